#include <QCoreApplication>

#include "support/private_home.h"
#include "support/process_state.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Test processes run side by side: none may see what another writes.
    const test_support::TPrivateHome home;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    // After the result printer, so that its failures are printed with the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(test_support::NewProcessStateGuard().release());
    return RUN_ALL_TESTS();
}
