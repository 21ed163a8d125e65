#include <QApplication>

#include "support/process_state.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    // After the result printer, so that its failures are printed with the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(test_support::NewProcessStateGuard().release());
    return RUN_ALL_TESTS();
}
