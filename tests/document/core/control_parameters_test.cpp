#include "document/core/control_parameters.h"

#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

TEST(ControlParametersTest, AnInstalledObjectReplacesTheDefault)
{
    TOrvNuvControlParameters own;
    SetNuvControlParameters(&own);
    NuvControlParameters().SetDisplayingData(true);
    EXPECT_EQ(own.DisplayingDataCount(), 1);
    SetNuvControlParameters(nullptr);
    EXPECT_EQ(NuvControlParameters().DisplayingDataCount(), 0);
    try {
        NuvControlParameters().SetDisplayingData(false);
        FAIL();
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), "ERREUR : DisplayingData à Zero !!!");
    }
    EXPECT_EQ(NuvControlParameters().DisplayingDataCount(), 0);
}
