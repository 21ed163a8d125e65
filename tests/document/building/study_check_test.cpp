/*
 * Runs the study's value check on small XML studies and compares what it leaves behind. The check
 * fills in missing values, bounds stored ones and recomputes totals, and the order of those steps
 * shows in the results. The tests load a study, set flags on the loaded elements if needed, run
 * the check and read the elements back. Rules that link the reference study to the proposed one
 * are run from the root, the others from a single study.
 */
#include "document/building/study_record.h"
#include "document/building/study_fixture.h"
#include "framework/base/orv_exception.h"

namespace
{

using StudyCheckTest = StudyFixture;

}  // namespace

// With nothing stored, each value read here comes from the check itself. Texts end empty, flags
// and plain integers at "0", and choices at 1, with a few elements having a default of their own.
TEST_F(StudyCheckTest, AnEmptyStudyEndsWithEveryDefault)
{
    Load(QString());
    refStudy->CheckValues();
    TXMLEtudeContainer* s = refStudy;
    for (TXMLElementVokelle* text : {s->Get_Vocation(), s->Get_ClientName(), s->Get_WorkStatement()})
        EXPECT_EQ(text->Get_Value(), "") << text->LocalName().toStdString();
    for (TXMLElementVokelle* flag : {s->Get_New(), s->Get_Maintenance(), s->Get_ToskRateAvailable(),
                                     s->Get_cbxRoofsIsolation(), s->Get_ExtLightingRegulationCentralized()})
        EXPECT_EQ(flag->Get_Value(), "0") << flag->LocalName().toStdString();
    for (TXMLElementVokelle* integer :
         {s->Get_CodeSCIAN(), s->Get_ProjectConstruction(), s->Get_ProjectOtherOrg(), s->Get_ProjectOtherEnergy()})
        EXPECT_EQ(integer->Get_Value(), "0") << integer->LocalName().toStdString();
    EXPECT_EQ(s->Get_ClientOrvAccountNumber()->Get_Value(), "1");
    EXPECT_EQ(s->Get_ExitLightType()->Get_Value(), "1");
    EXPECT_EQ(s->Get_BldgZoneInputMode()->Get_Value(), "1");
    TXMLElementVokelle* choices[] = {s->Get_ClientAdmRecipientNameGender(), s->Get_DHWEnergy(), s->Get_WindowTypeW(),
                                     s->Get_AdmProjectPhase(), s->Get_PrescRespTitle()};
    for (TXMLElementVokelle* choice : choices)
        EXPECT_EQ(choice->Get_ValueDouble(), 1) << choice->LocalName().toStdString();
    const struct
    {
        TXMLElementVokelle* Element;
        double Number;
    } numbers[] = {{s->Get_ExtLightingPct(), 0},
                   {s->Get_ExtLightingRegulationCentralizedPct(), 75},
                   {s->Get_WindowUN(), 0.18},
                   {s->Get_WindowSCE(), 0.2},
                   {s->Get_WindowCARSW(), 0.05},
                   {s->Get_EnergyHistoryPropane(), 0},
                   {s->Get_EnergyHistoryMazout6Costs(), 0},
                   {s->Get_EnergyHistoryElectricityFrom(), 40909},
                   {s->Get_TotalNetGazSaving(), 0},
                   {s->Get_DHWSchedule(), 0},
                   {s->Get_AdmSoummisionReceptionDate(), 40909}};
    for (const auto& n : numbers)
        EXPECT_EQ(Stored(n.Element), QString::number(n.Number)) << n.Element->LocalName().toStdString();
    EXPECT_EQ(s->Get_ProjectRun()->Get_Value(), "2012.01.01");
    EXPECT_EQ(s->Get_ProjectProvince()->Get_Value(), "Québec");
    EXPECT_EQ(s->Get_RegulationChaudiereAjustementTempExt()->Get_Value(), "2048");
    // The towers run their own check.
    EXPECT_EQ(Stored(s->Get_ChillerWaterTower()->Get_CoolingTowerHeight()), "0");
    EXPECT_EQ(s->Get_HeatPumpWaterTower()->Get_CoolingTowerType()->Get_ValueDouble(), 1);
}

// The missing gain is the shading coefficient divided by 1.15, taken before that coefficient is
// bounded to 0.2..0.9. For 0.95 it is 0.95 / 1.15, about 0.826; bounding first would give 0.9 /
// 1.15, about 0.783.
TEST_F(StudyCheckTest, SolarGainDefaultsFromTheShadingCoefficientBeforeItIsBounded)
{
    const struct
    {
        QString Study;
        // A stored gain of 0.6 is kept and not derived again. For 0.01 the quotient is about
        // 0.009, which its own lower bound raises to 0.05, while the coefficient rises to 0.2.
        double Cars;
        double Shading;
    } cases[] = {{Num("WindowSCN", 0.46), 0.4, 0.46},
                 {Num("WindowSCN", 0.95), 0.95 / 1.15, 0.9},
                 {Num("WindowSCN", 0.95) + Num("WindowCARSN", 0.6), 0.6, 0.9},
                 {Num("WindowSCN", 0.01), 0.05, 0.2}};
    for (const auto& c : cases) {
        Load(c.Study);
        refStudy->CheckValues();
        EXPECT_DOUBLE_EQ(refStudy->Get_WindowCARSN()->Get_ValueDouble(), c.Cars) << c.Study.toStdString();
        EXPECT_DOUBLE_EQ(refStudy->Get_WindowSCN()->Get_ValueDouble(), c.Shading) << c.Study.toStdString();
    }
}

// Each row stores one number outside or inside its range and names the element to read back. The
// reference roof and wall values stay at -1 here, so the insulation rows show the bounds of an
// existing building alone: 15 for roofs and 12 for walls.
TEST_F(StudyCheckTest, ValuesOfTheNewAndTheExistingBuildingKeepToTheirBounds)
{
    // An answer of 1.0 separates the two hot-water rows. Electricity takes the default of 100 in
    // place of the stored 40, while fuel keeps its own number and merely has it raised to the
    // minimum of 50.
    data.Efficiency = 1.0;  // default efficiency 100
    const struct
    {
        const char* Name;
        QString Study;
        const char16_t* Element;
        double Expected;
    } cases[] = {
        {"new lighting", Txt("New", "1") + Num("ExtLightingPct", 40), u"ExtLightingPct", 100},
        {"existing lighting", Num("ExtLightingPct", 40), u"ExtLightingPct", 40},
        {"existing lighting above", Num("ExtLightingPct", 150), u"ExtLightingPct", 100},
        {"fuel hot water", Num("DHWEnergy", 1002) + Num("DHWEfficiency", 40),
         u"DHWEfficiency", 50},
        {"electric hot water", Num("DHWEnergy", 1001) + Num("DHWEfficiency", 40),
         u"DHWEfficiency", 100},
        {"existing roofs", Num("RoofsIsolation", 10), u"RoofsIsolation", 15},
        {"existing walls", Num("WallsIsolation", 10), u"WallsIsolation", 12},
        {"hot-water consumption", Num("DHWConsumption", 4000), u"DHWConsumption", 3171.1},
    };
    for (const auto& c : cases) {
        Load(c.Study);
        refStudy->CheckValues();
        EXPECT_DOUBLE_EQ(refStudy->ChildByName<TXMLElementVokelle>(c.Element)->ValueAsDouble(-1), c.Expected)
            << c.Name;
    }
    // An unacceptable bit set is replaced as a whole: 300 becomes 2048, with none of its bits
    // carried over. 4096 is accepted as it stands, so the default does not overwrite a valid
    // choice.
    for (const char* regulation : {"300", "4096"}) {
        Load(Txt("RegulationChaudiereAjustementTempExt", QString::fromLatin1(regulation)));
        refStudy->CheckValues();
        EXPECT_EQ(refStudy->Get_RegulationChaudiereAjustementTempExt()->Get_Value(),
                  QString::fromLatin1(regulation) == u"300" ? "2048" : "4096");
    }
}

// For a new building the reference value wins over a stored number unless the element is marked as
// changed. A marked element keeps the user's number, which is then bounded to 5..70.
TEST_F(StudyCheckTest, ANewBuildingTakesTheReferenceInsulationUnlessTheUserEnteredIt)
{
    data.Roof = 22;
    data.Wall = 14;
    Load(Txt("New", "1") + Num("RoofsIsolation", 80) + Num("WallsIsolation", 3));
    refStudy->CheckValues();
    EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_ValueDouble(), 22);
    EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 14);

    Load(Txt("New", "1") + Num("RoofsIsolation", 80) + Num("WallsIsolation", 3));
    // The marks go on after Load, which builds the elements anew, and before the check, which
    // reads them. With them 80 is cut to 70 and 3 is raised to 5, instead of becoming 22 and 14.
    refStudy->Get_RoofsIsolation()->Set_PropChanged(true);
    refStudy->Get_WallsIsolation()->Set_PropChanged(true);
    refStudy->CheckValues();
    EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_ValueDouble(), 70);
    EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 5);

    // Without reference values an empty insulation stays empty.
    data.Roof = -1;
    data.Wall = -1;
    Load(Txt("New", "1") + Num("WallsIsolation", 3));
    refStudy->CheckValues();
    // The unmarked wall value of 3 also stays below the minimum of 5 that applied to the marked
    // one, so without a reference value it is neither replaced nor bounded.
    EXPECT_EQ(Stored(refStudy->Get_RoofsIsolation()), "<none>");
    EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 3);
}

// In this flavour a new and an existing building give the same result. The missing roof value
// takes the reference 22 as both value and default. The stored wall value is not replaced by the
// reference 14: its 80 is recorded as the default first, and then the value alone is cut to 70.
TEST_F(StudyCheckTest, TheLaboratoryFlavourRecordsTheReferenceInsulationAsDefault)
{
    host.FFlavour = TOrvFlavour::flTarvik;
    data.Roof = 22;
    data.Wall = 14;
    for (bool isNew : {true, false}) {
        Load(Txt("New", isNew ? "1" : "0") + Num("WallsIsolation", 80));
        refStudy->CheckValues();
        EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_ValueDouble(), 22) << isNew;
        EXPECT_DOUBLE_EQ(refStudy->Get_RoofsIsolation()->Get_DefModValueDouble(), 22) << isNew;
        EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_ValueDouble(), 70) << isNew;
        EXPECT_DOUBLE_EQ(refStudy->Get_WallsIsolation()->Get_DefModValueDouble(), 80) << isNew;
    }
}

// The fixture's efficiency answer of -1 stands for a failed lookup. Even electricity, which
// otherwise follows its default, then keeps its stored number, raised from 40 to the minimum of
// 50. No default is recorded, and an absent efficiency is not created.
TEST_F(StudyCheckTest, AFailedHotWaterLookupOnlyBoundsAStoredEfficiency)
{
    for (int energy : {1001, 1002}) {
        Load(Num("DHWEnergy", energy) + Num("DHWEfficiency", 40));
        refStudy->CheckValues();
        EXPECT_DOUBLE_EQ(refStudy->Get_DHWEfficiency()->Get_ValueDouble(), 50) << energy;
        EXPECT_FALSE(refStudy->Get_DHWEfficiency()->HasDefModValueDouble()) << energy;
        Load(Num("DHWEnergy", energy));
        refStudy->CheckValues();
        EXPECT_EQ(Stored(refStudy->Get_DHWEfficiency()), "<none>") << energy;
    }
}

// The check starts at the root because the rule needs both studies. The station and its region
// code move together: 9 becomes 5, and 4052 appears in a proposed study that had no region.
TEST_F(StudyCheckTest, TheProposedStudyOfAnExistingBuildingTakesTheReferenceWeather)
{
    const QString weather = QStringLiteral("<WeatherData><Value>Station 5</Value><ValueDouble>5</ValueDouble>"
                                           "<PEBCValueDouble>4052</PEBCValueDouble></WeatherData>");
    Load(weather, Num("WeatherData", 9));
    root->CheckValues();
    EXPECT_EQ(Stored(propStudy->Get_WeatherData()), "5");
    EXPECT_EQ(Stored(propStudy->Get_WeatherData(), u"PEBCValueDouble"), "4052");

    // New on the reference study is enough to switch the copy off, so the proposed study keeps its
    // own station 9.
    Load(Txt("New", "1") + weather, Num("WeatherData", 9));
    root->CheckValues();
    EXPECT_EQ(Stored(propStudy->Get_WeatherData()), "9");
}

// The index text is read as base-36 digits: "1Z" is 1 * 36 + 35 = 71, which becomes both the value
// and the default. A number already stored wins over the text, so 5 stays.
TEST_F(StudyCheckTest, AnOldFileTakesItsHotWaterScheduleFromTheIndexText)
{
    Load(Txt("DHWScheduleIdx", "1Z"));
    refStudy->CheckValues();
    EXPECT_DOUBLE_EQ(refStudy->Get_DHWSchedule()->Get_ValueDouble(), 71);
    EXPECT_DOUBLE_EQ(refStudy->Get_DHWSchedule()->Get_DefModValueDouble(), 71);

    Load(Txt("DHWScheduleIdx", "1Z") + Num("DHWSchedule", 5));
    refStudy->CheckValues();
    EXPECT_DOUBLE_EQ(refStudy->Get_DHWSchedule()->Get_ValueDouble(), 5);

    // A character that is no such digit raises the conversion error out of the check instead of
    // falling back to a default.
    Load(Txt("DHWScheduleIdx", "é"));
    EXPECT_THROW(refStudy->CheckValues(), EConvertError);
}

// A stored -1 is not the same as an absent element: PrescRespTitle keeps its -1 here but gets 1
// when the study is empty. The other two choices go from -1 to 1.
TEST_F(StudyCheckTest, UnsetChoicesTakeTheirDefaultExceptTheTwoThatMayStayUnset)
{
    Load(Num("PrescRespTitle", -1) + Num("AdmSimToolUsed", -1) + Num("ProjectClass", -1) +
         Num("ClientOrvAccountProjectTarif", -1));
    refStudy->CheckValues();
    EXPECT_EQ(refStudy->Get_PrescRespTitle()->Get_ValueDouble(), -1);
    EXPECT_EQ(refStudy->Get_AdmSimToolUsed()->Get_ValueDouble(), -1);
    EXPECT_EQ(refStudy->Get_ProjectClass()->Get_ValueDouble(), 1);
    EXPECT_EQ(refStudy->Get_ClientOrvAccountProjectTarif()->Get_ValueDouble(), 1);
}

// The stored totals are deliberately wrong, so a value left untouched would show. The net is R
// minus X, and the later totals build on it, which makes the order of the recomputation matter.
TEST_F(StudyCheckTest, NetSavingsAreRecomputedFromTheMeasuresAndTheExcluded)
{
    Load(Num("EEnergyElectricityR", 500) + Num("EEnergyElectricityX", 30) +
         Num("EEnergyElectricityNCorrected", 999) + Num("GeneratedNetElectricSaving", 7) +
         Num("EEMesureOtherCosts", 5) + Num("AidekWh", 2) + Num("AidekWhAutre", 3) + Num("AidekWhTotal", 99));
    refStudy->CheckValues();
    // Without measures the building's total of R is 0.
    EXPECT_DOUBLE_EQ(refStudy->Get_EEnergyElectricityR()->Get_ValueDouble(), 0);
    // 0 - 30 gives -30, and the corrected net follows it in place of 999. A negative net is not
    // raised to 0.
    EXPECT_DOUBLE_EQ(refStudy->Get_EEnergyElectricityN()->Get_ValueDouble(), -30);
    EXPECT_DOUBLE_EQ(refStudy->Get_EEnergyElectricityNCorrected()->Get_ValueDouble(), -30);
    // The total adds the generated saving to the net, -30 + 7 = -23. The costs are the other costs
    // alone, as there are no measures, and the aid is 2 + 3 = 5 instead of the stored 99.
    EXPECT_DOUBLE_EQ(refStudy->Get_TotalNetElectricSaving()->Get_ValueDouble(), -23);
    EXPECT_DOUBLE_EQ(refStudy->Get_EEMesureTotalCosts()->Get_ValueDouble(), 5);
    EXPECT_DOUBLE_EQ(refStudy->Get_AidekWhTotal()->Get_ValueDouble(), 5);
}

// Without a host no list can be found, so the check throws at the first list it needs. Nothing is
// rolled back, and a caller that catches the error holds a partly checked study.
TEST_F(StudyCheckTest, AMissingListStopsTheCheckWithWhatIsWrittenKept)
{
    SetOrvDocumentHost(nullptr);
    Load(Txt("ProjectTitle", "Usine") + Num("CodeSCIAN", -4));
    try {
        refStudy->CheckValues();
        FAIL() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), "Liste NameGender non existante");
    }
    // The code was corrected from -4 to 0 before the error. The recipient's name still has no
    // Value child.
    EXPECT_EQ(refStudy->Get_CodeSCIAN()->Get_Value(), "0");
    EXPECT_EQ(Stored(refStudy->Get_ClientAdmRecipientName(), u"Value"), "<none>");
    SetOrvDocumentHost(&host);
}

TEST_F(StudyCheckTest, AnExistingBuildingGetsItsProposedExteriorLightingPower)
{
    // The proposed type 3 needs an entry in the list before the check runs, since choices are
    // looked up there.
    host.GetListByName(QStringLiteral("ExtLightingType"))->AddItem(3, "3", "3", 0);
    Load(Num("ExtLightingType", 1) + Num("ExtLightingPower", 10),
         Num("ExtLightingType", 3) + Num("ExtLightingPct", 50));
    // Going from type 1 to type 3 at 50 % with the ratio 0.4 gives 10 * (1 - 0.4 * 0.5) = 8. The
    // root's check writes it into the proposed study.
    root->CheckValues();
    EXPECT_DOUBLE_EQ(propStudy->Get_ExtLightingPower()->Get_ValueDouble(), 8);

    // For a new building the proposed power is not derived, so the 10 entered there stays.
    Load(Txt("New", "1") + Num("ExtLightingType", 1) + Num("ExtLightingPower", 10),
         Num("ExtLightingType", 3) + Num("ExtLightingPower", 10));
    root->CheckValues();
    EXPECT_DOUBLE_EQ(propStudy->Get_ExtLightingPower()->Get_ValueDouble(), 10);
}
