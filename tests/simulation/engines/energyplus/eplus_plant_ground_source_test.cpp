// The EnergyPlus plant's ground-source equipment in the expanded input:
// boilers and chillers that are ground-source heat pumps give way to the
// water-to-water units chosen for their power, and the others take their
// own curves.
#include "eplus_expanded_fixture.h"

#include "framework/model/text_lines.h"
#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/heat_rejection.h"

namespace
{

class EplusGroundSource : public TEplusExpanded
{
protected:
    EplusGroundSource()
    {
        EngineInputFile().AddLib(Lines(QStringLiteral("ground_source_library.txt")), QStringLiteral("EP."));
        // Five water-to-water units a mode, of 20, 40, 60, 100 and 200 kW,
        // each drawing a quarter of its capacity; wells of the first type
        // hold any of them.
        QString units;
        for (const char* mode : {"CH", "RF"}) {
            const char* rated[] = {"20000|5000", "40000|10000", "60000|15000", "100000|25000",
                                   "200000|50000"};
            for (int i = 0; i < 5; ++i)
                units += QStringLiteral("HP_WW%1%2=%3\n")
                             .arg(QLatin1String(mode))
                             .arg(i)
                             .arg(QLatin1String(rated[i]));
        }
        const QString library = QStringLiteral("[==V.BUILDING==]\nHP_NBCH=0|2|0|0\nHP_NBRF=0|2|0|0\n") +
                                units +
                                QStringLiteral("[==V.PLANT==]\nGEO_TPUI=10|30\n"
                                               "GEO_LONG=10000|20000|30000|40000\n"
                                               "GEO_MFLO=0.001|0.002|0.003|0.004\n");
        VarLibrary().loadLib(TextLines(library.toUtf8().constData()));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Building().HeatPumps().Execute();
    }

    TOrvEplusPlant& Plant() const { return dynamic_cast<TOrvEplusPlant&>(Building().Plant()); }
    // Power in millions of Btu/h, electric efficiency (1 / COP).
    static TOrvPlantEquipment& Use(TOrvPlantEquipment& Equipment, double Power, double Efficiency)
    {
        Equipment.SetEnabled(true);
        Equipment.SetUnitCount(1);
        Equipment.Source().SetNominalPower(Power);
        Equipment.SetElectricEfficiency(Efficiency);
        return Equipment;
    }
    TOrvBoiler& Boiler(int Number, TOrvBoilerKind Kind, double Power, double Efficiency) const
    {
        TOrvBoiler& boiler = *Plant().Boilers().Boiler(Number - 1);
        Use(boiler, Power, Efficiency);
        boiler.SetKindOf(Kind);
        boiler.Source().SetTypeOf(Kind == TOrvBoilerKind::bkGroundSourceHeatPump
                                      ? TOrvHeatingSource::hsElectricity
                                      : TOrvHeatingSource::hsNaturalGas);
        return boiler;
    }
    TOrvChiller& Chiller(int Number, TOrvCoolingSystemCondensationType Condensation, double Power,
                         double Efficiency) const
    {
        TOrvChiller& chiller = *Plant().Chillers().Chiller(Number - 1);
        Use(chiller, Power, Efficiency);
        chiller.SetCondensationType(Condensation);
        return chiller;
    }
    QStringList Edited(const QString& Case) const
    {
        TOrvEplusExpandFile file(&Calculation(), Lines(Case + QStringLiteral(".idf")));
        Plant().ExecuteExpanded(file);
        const QStringList lines = Saved(file).Lines();
        // Whatever was edited, every tag written found its value.
        EXPECT_TRUE(lines.filter(QStringLiteral("???")).isEmpty()) << Case.toStdString();
        return lines;
    }
    // Two ground-source boilers on the hot-water loop (117 kW and 15 kW,
    // COP 4 and 2), a gas boiler on the low-temperature loop.
    void GroundSourceBoilers() const
    {
        using K = TOrvBoilerKind;
        Boiler(1, K::bkGroundSourceHeatPump, 0.4, 0.25);
        Boiler(2, K::bkGroundSourceHeatPump, 0.05, 0.5);
        Boiler(3, K::bkCommon, 0.2, 0).Curves().SetByIndex(TOrvCurveFit::HirFplr, QStringLiteral("BOIL2"));
    }
};

TEST_F(EplusGroundSource, GroundSourceBoilersGiveWayToHeatPumpsOnTheHotWaterLoop)
{
    // Boiler 1 takes the 100 and 20 kW units, boiler 2 the 20 kW one; their
    // source branches join the boilers' condenser loop, written from the
    // library, then the ground heat exchanger follows. Boiler 3 takes its
    // own part-load curve.
    GroundSourceBoilers();
    EXPECT_EQ(Edited(QStringLiteral("ground_source_boiler")), Golden(QStringLiteral("ground_source_boiler")));
}

TEST_F(EplusGroundSource, AGroundSourceChillerGivesWayToAHeatPumpAndItsTowerToTheGround)
{
    // Chiller 1 (15 kW, COP 5) takes the 20 kW unit; chiller 2 takes its
    // own curves.
    using C = TOrvCoolingSystemCondensationType;
    Chiller(1, C::csctGeothermal, 0.05, 0.2);
    TOrvChiller& electric = Chiller(2, C::csctCoolingTower, 0.2, 0.25);
    for (int curve : {TOrvCurveFit::CapFt, TOrvCurveFit::EirFt, TOrvCurveFit::EirFplr})
        electric.Curves().SetByIndex(curve, QStringLiteral("CENT2"));
    ASSERT_NE(Plant().CoolingTower(), nullptr);
    ASSERT_EQ(Plant().CoolingTower()->Name(), QStringLiteral("TWR-ER"));
    EXPECT_EQ(Edited(QStringLiteral("ground_source_chiller")),
              Golden(QStringLiteral("ground_source_chiller")));
}

TEST_F(EplusGroundSource, ASizingBuildingOrAPlantWithoutReplaceableGroundSourceKeepsItsEquipment)
{
    using K = TOrvBoilerKind;
    const QStringList input = Lines(QStringLiteral("ground_source_boiler.idf")).Lines();
    // The sizing run: the powers are not known yet.
    GroundSourceBoilers();
    Building().SetAutoSizeMode(2);
    EXPECT_EQ(Edited(QStringLiteral("ground_source_boiler")), input);
    // Without ground-source equipment the gas boiler keeps the expansion's
    // curve.
    Building().SetAutoSizeMode(-1);
    Plant().Boilers().Boiler(0)->SetEnabled(false);
    Plant().Boilers().Boiler(1)->SetEnabled(false);
    EXPECT_EQ(Edited(QStringLiteral("ground_source_boiler")), input);
    // A ground-source boiler past the second has no heat pumps to stand in
    // for it.
    Boiler(3, K::bkGroundSourceHeatPump, 0.2, 0.25);
    EXPECT_EQ(Edited(QStringLiteral("ground_source_boiler")), input);
    // Nor is one chosen for a ground-source boiler of no power.
    Boiler(1, K::bkGroundSourceHeatPump, 0, 0.25);
    EXPECT_EQ(Edited(QStringLiteral("ground_source_boiler")), input);
}

TEST_F(EplusGroundSource, MissingObjectsArePassedOverAndTheHeatPumpsStillWritten)
{
    // An expansion without the boilers' objects: its own text stays whole,
    // yet the source side and the exchanger are written after it.
    GroundSourceBoilers();
    const QStringList input = Lines(QStringLiteral("vav.idf")).Lines();
    const QStringList edited = Edited(QStringLiteral("vav"));
    EXPECT_EQ(edited.mid(0, input.size()), input);
    EXPECT_TRUE(
        edited.contains(QStringLiteral("! heat pump EQU-HW-2-HP heating: capacity 20000.00, power 5000.00, "
                                       "COP 2.0000, flows 0.00010000 0.00010000")));
    EXPECT_TRUE(edited.contains(QStringLiteral("! exchanger BOILER-GHX done")));
}

TEST_F(EplusGroundSource, ACurveAlreadyNamedOrMissingFromTheCurveSetStaysWithItsObject)
{
    // Beside a ground-source chiller, a chiller whose curve set names its
    // capacity curve as the expansion did and gives no temperature curve:
    // only its part-load curve changes, and only the expansion's part-load
    // curve goes.
    using C = TOrvCoolingSystemCondensationType;
    Chiller(1, C::csctGeothermal, 0.05, 0.2);
    TOrvChiller& electric = Chiller(2, C::csctCoolingTower, 0.2, 0.25);
    electric.Curves().SetByIndex(TOrvCurveFit::CapFt, QStringLiteral("CENT2"));
    electric.Curves().SetByIndex(TOrvCurveFit::EirFplr, QStringLiteral("CENT2"));
    TStringList input;
    input.SetText(
        QStringLiteral("Chiller:Electric:EIR,\nEQU-CHW-2,!- Name\n1,!- A\n2,!- B\n3,!- C\n4,!- D\n"
                       "5,!- E\n6,!- F\ncent2-cap-ft,!- G\nOld EIRFT,!- H\nOld EIRFPLR;!- I\n\n"
                       "Curve:Quadratic,\ncent2-cap-ft;!- Name\n\nCurve:Quadratic,\nOld EIRFT;!- Name\n\n"
                       "Curve:Quadratic,\nOld EIRFPLR;!- Name\n"));
    TOrvEplusExpandFile file(&Calculation(), input);
    Plant().ExecuteExpanded(file);
    const QStringList edited = Saved(file).Lines();
    // Written back in place: every value is longer than the field names'
    // column.
    EXPECT_EQ(edited.mid(8, 3),
              (QStringList{QStringLiteral("cent2-cap-ft,!- G"), QStringLiteral("Old EIRFT,!- H"),
                           QStringLiteral("CENT2-EIR-FPLR;!- I")}));
    EXPECT_EQ(edited.at(13), QStringLiteral("cent2-cap-ft;!- Name"));
    EXPECT_EQ(edited.at(16), QStringLiteral("Old EIRFT;!- Name"));
    EXPECT_EQ(edited.at(19), QStringLiteral("!XXX Old EIRFPLR;!- Name"));
}

}  // namespace
