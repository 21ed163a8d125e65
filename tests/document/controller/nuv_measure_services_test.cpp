/*
 * Checks how the measure services put a question to the engine's coefficients and what they answer
 * when none comes back. The fixture installs a fake as the process-wide reference data; the
 * services reach it through there, and its simple formulas make each argument visible in the
 * result.
 */
#include "document/controller/nuv_measure_services.h"

#include "document/controller/nuv_application.h"
#include "support/process_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Answers the coefficients as the engine project would, or fails them.
class FakeCoefficients : public TOrvNullEngineServices
{
public:
    bool Fail = false;
    double GetComputedLightingDensity(TOrvInteriorLighting& Repartition, int Regulation, double Share,
                                      double Density) const override
    {
        // Changes the record on purpose, so a test can see whether the service passed on the
        // caller's record or a copy.
        Repartition[0].ReductionRatio = 0.5;
        return Fail ? -1 : Density * (1 - Regulation * 0.1 * Share / 100);
    }
    void ResetRemplacement(TOrvInteriorLighting& Repartition, bool Reset) const override
    {
        Repartition[1].ReductionRatio = Reset ? 0 : 1;
    }
    double GetExitSignsPower(int Kind) const override { return Fail ? -1 : 10 + Kind; }
    double GetComputedRangeHoodFlow(int Old, int New, double Flow) const override
    {
        return Fail ? -1 : Flow * (Old - New);
    }
    double GetComputedElectricalCookingPower(double Power, double Plates, double Ranges, bool OldPlate,
                                             bool OldRange, bool NewPlate, bool NewRange) const override
    {
        if (Fail)
            return -1;
        // The weights keep the arguments apart: each flag has its own power of two, so a swapped
        // pair changes the sum.
        return Power + Plates * 1000 + Ranges * 100 + OldPlate * 8 + OldRange * 4 + NewPlate * 2 + NewRange;
    }
};

class NuvMeasureServices : public testing::Test
{
protected:
    NuvMeasureServices() { SetReferenceData(&Coefficients); }
    // The fake dies with the fixture, so the global pointer must be cleared first.
    ~NuvMeasureServices() override { SetReferenceData(nullptr); }

    FakeCoefficients Coefficients;
    QTemporaryDir Folder;
    TOrvNuvApplication Application{TOrvNuvEnvironment{Folder.path() + u'/', {}, "orv.INI"}};
    TOrvNuvMeasureServices Services{Application};
};

TEST_F(NuvMeasureServices, CoefficientsComeFromTheEngineProject)
{
    TOrvInteriorLighting record;
    // The service takes the density before the share: 10 * (1 - 2 * 0.1 * 50 / 100) = 9.
    EXPECT_DOUBLE_EQ(Services.GetComputedLightingDensity(record, 2, 10, 50), 9);
    EXPECT_EQ(record[0].ReductionRatio, 0);  // the caller's record is left as it was
    Services.ResetRemplacement(record, false);
    EXPECT_EQ(record[1].ReductionRatio, 1);
    EXPECT_DOUBLE_EQ(Services.GetExitSignsPower(1), 11);
    EXPECT_DOUBLE_EQ(Services.GetComputedRangeHoodFlow(3, 1, 100), 200);
    // Arguments reach the project in its own order.
    EXPECT_DOUBLE_EQ(Services.GetComputedElectricalCookingPower(true, false, true, false, 2, 3, 5), 3214);
}

TEST_F(NuvMeasureServices, WithoutAnAnswerNothingIsSaved)
{
    Coefficients.Fail = true;
    TOrvInteriorLighting record;
    // A negative coefficient means no answer. Density, flow and power then come back unchanged as
    // 10, 100 and 5, and the exit signs give 0.
    EXPECT_DOUBLE_EQ(Services.GetComputedLightingDensity(record, 2, 10, 50), 10);
    EXPECT_DOUBLE_EQ(Services.GetExitSignsPower(1), 0);
    EXPECT_DOUBLE_EQ(Services.GetComputedRangeHoodFlow(3, 1, 100), 100);
    EXPECT_DOUBLE_EQ(Services.GetComputedElectricalCookingPower(true, false, true, false, 2, 3, 5), 5);
}

TEST_F(NuvMeasureServices, CodesConvertAsTheModelBuilderDoes)
{
    EXPECT_EQ(Services.LightingControlCodeToRegulation(1483), 3);
    EXPECT_EQ(Services.LightingControlCodeToRegulation(0), 0);
    // Codes 2 and 3 change places.
    EXPECT_EQ(Services.ExteriorLightingCodeToType(2), 3);
    EXPECT_EQ(Services.ExteriorLightingCodeToType(3), 2);
}

}  // namespace
