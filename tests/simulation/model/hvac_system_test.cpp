/*
 * Checks the systems of a building, from the kinds that follow from their type to their names,
 * spaces, links, air flows and saved state. Tests create systems through the building, which
 * numbers them and keeps them in its list; spaces are then attached by index and make-up air units
 * by AddOutSideAirto or by a stored index. Many answers depend on those links, so the order of the
 * calls in a test matters. Where the supply or a link changes a system's kind, SetKindFlags is
 * called before the kind is read.
 */
#include "simulation/model/hvac_system.h"

#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_systems.h"
#include "support/model_doubles.h"

#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace
{

using T = TOrvHvacSystemType;

class HvacSystem : public ::testing::Test
{
protected:
    TOrvHvacCustomSystem& Add(T Type, T SubType = T::sysNil)
    {
        // A null result is reported here, but the function still goes on to dereference it: the
        // ASSERT macros cannot be used in a function that returns a value. A test that expects
        // null calls NewHvac itself.
        TOrvHvacCustomSystem* system = building.NewHvac(Type, SubType, true);
        EXPECT_NE(system, nullptr);
        return *system;
    }
    TOrvCustomBuildingSpace& AddSpace() { return *building.NewSpace(TOrvCalculationType::ctDOE2, false); }
    void TearDown() override { FreeGlobalInputFiles(); }

    // The building is given pointers to these three doubles, so they are declared before it:
    // members are built in this order and destroyed in reverse.
    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, &rule, &calculation};
};

TEST_F(HvacSystem, EachTypeGivesItsKinds)
{
    struct TCase
    {
        T Type;
        bool Central, MultiZone, BuiltUp, DualDuct, Variable, MakeUpAir;
        const char* Keyword;
    };
    // Keywords are not unique: sys6 and sys7 share PVAVS, and sys10 and sys11 share DDS, so a
    // keyword alone does not give back the type. Within each pair only the Variable column
    // differs.
    const TCase cases[] = {
        {T::sys0, true, true, false, false, false, true, "SysAM"},
        {T::sys1, false, false, false, false, false, false, "FPFC"},
        {T::sys3, false, false, false, false, false, false, "HP"},
        {T::sys4, true, false, false, false, false, false, "PSZ"},
        {T::sys5, true, false, true, false, false, false, "SZRH"},
        {T::sys6, true, true, false, false, false, false, "PVAVS"},
        {T::sys7, true, true, false, false, true, false, "PVAVS"},
        {T::sys8, true, true, true, false, false, false, "RHFS"},
        {T::sys9, true, true, true, false, true, false, "VAVS"},
        {T::sys10, true, true, true, true, false, false, "DDS"},
        {T::sys11, true, true, true, true, true, false, "DDS"},
        {T::sys13, false, false, false, false, false, false, "PTAC"},
        {T::sysNil, true, false, false, false, false, false, "NONE"},
    };
    for (const TCase& c : cases) {
        TOrvHvacCustomSystem& s = Add(c.Type);
        const int type = static_cast<int>(c.Type);
        EXPECT_EQ(s.sysCentral(), c.Central) << type;
        EXPECT_EQ(s.sysMultiZone(), c.MultiZone) << type;
        EXPECT_EQ(s.sysBuiltUp(), c.BuiltUp) << type;
        EXPECT_EQ(s.sysDualDuct(), c.DualDuct) << type;
        EXPECT_EQ(s.sysVariable(), c.Variable) << type;
        EXPECT_EQ(s.sysMakeUpAir(), c.MakeUpAir) << type;
        EXPECT_FALSE(s.sysIndirect()) << type;
        EXPECT_EQ(HvacSystemKeyword(c.Type), QLatin1String(c.Keyword)) << type;
    }
    // The undefined type counts as a single-zone, packaged, simple-duct,
    // constant-volume system.
    TOrvHvacCustomSystem& none = Add(T::sysNil);
    EXPECT_TRUE(none.sysSingleZone() && none.sysPackaged() && none.sysSimpleDuct() && none.sysConstant());
    EXPECT_EQ(HvacSystemCaption(T::sysNil, TOrvLanguage::lgFrench), QStringLiteral("non-défini"));
    EXPECT_EQ(HvacSystemCaption(T::sys4, TOrvLanguage::lgEnglish), QStringLiteral("sys4"));
}

TEST_F(HvacSystem, ASingleZoneUnitOfNegativeSupplyIsAMakeUpAirUnit)
{
    TOrvHvacCustomSystem& unit = Add(T::sys4);
    // A supply of -1 acts as a mark rather than a flow: it makes this single-zone unit a make-up
    // air unit. IsSysAm stays false, since it does not cover the single-zone case that
    // IsSysAmMonoZone answers.
    unit.VentilationSystem().SetSupply(-1);
    unit.SetKindFlags();
    EXPECT_TRUE(unit.sysMakeUpAir());
    EXPECT_TRUE(unit.IsSysAmMonoZone());
    EXPECT_TRUE(unit.IsAirSupplier());
    EXPECT_FALSE(unit.IsSysAm());

    // The change can be undone: with a supply of 0 the unit is an ordinary packaged single-zone
    // system again and supplies no one.
    unit.VentilationSystem().SetSupply(0);
    unit.SetKindFlags();
    EXPECT_FALSE(unit.sysMakeUpAir());
    EXPECT_TRUE(unit.sysPackaged() && unit.IsSingleZone());
    EXPECT_FALSE(unit.IsAirSupplier());

    // Supplying another system makes it indirect.
    unit.AddOutSideAirto(&Add(T::sys1));
    unit.SetKindFlags();
    EXPECT_TRUE(unit.sysIndirect());
    EXPECT_TRUE(unit.IsIndirectSupplier());
    EXPECT_TRUE(unit.IsAirSupplier());
}

TEST_F(HvacSystem, AMakeUpAirSystemIsBuiltUpBehindABuiltUpUnitOnly)
{
    // The second type stands for the unit behind the make-up air system: sys5 is built-up and sys4
    // is packaged, and sys0 takes over that kind.
    EXPECT_TRUE(Add(T::sys0, T::sys5).sysBuiltUp());
    EXPECT_FALSE(Add(T::sys0, T::sys4).sysBuiltUp());
    EXPECT_TRUE(Add(T::sys0, T::sys4).IsSysAm());
}

TEST_F(HvacSystem, WritableKindsClearTheirPartners)
{
    // sys9 starts as central, multi-zone, built-up and variable, with a simple duct. The setters
    // run one after another on this same system, so each check also depends on the calls before
    // it.
    TOrvHvacCustomSystem& s = Add(T::sys9);
    s.SetsysMakeUpAir(true);
    EXPECT_TRUE(s.sysMakeUpAir());
    EXPECT_FALSE(s.sysVariable());
    s.SetsysIndirect(true);
    EXPECT_TRUE(s.sysIndirect());
    EXPECT_FALSE(s.sysMakeUpAir());
    s.SetsysVariable(true);
    EXPECT_FALSE(s.sysIndirect());
    s.SetsysConstant(true);
    EXPECT_FALSE(s.sysVariable());
    EXPECT_TRUE(s.sysConstant());
    s.SetsysZonal(true);
    EXPECT_FALSE(s.sysCentral());
    s.SetsysCentral(true);
    s.SetsysSingleZone(true);
    EXPECT_FALSE(s.sysMultiZone());
    s.SetsysPackaged(false);
    EXPECT_TRUE(s.sysBuiltUp());
    // Passing false to one kind of a pair turns its partner on; sys9 had no dual duct before this
    // call.
    s.SetsysSimpleDuct(false);
    EXPECT_TRUE(s.sysDualDuct());
}

TEST_F(HvacSystem, NamesTagsAndNumbers)
{
    TOrvHvacCustomSystem& first = Add(T::sys4);
    TOrvHvacCustomSystem& second = Add(T::sys12);
    EXPECT_EQ(first.RefNo(), 1);
    // The tag is built from the system's number, here 2, while SystemTag and the section name are
    // built from its type, here 12.
    EXPECT_EQ(second.GetTag(), QStringLiteral("SYST-2"));
    EXPECT_EQ(second.SystemTag(), QStringLiteral("SYS12"));
    EXPECT_EQ(second.GetNameSection(), QStringLiteral("12"));
    EXPECT_EQ(second.HvacSystems(), &building.HvacSystems());
    // A "$" in a name is replaced by "_", and a name longer than 70 characters is cut to 70, as
    // the 81 given below show.
    first.SetName(QStringLiteral("A$B"));
    EXPECT_EQ(first.Name(), QStringLiteral("A_B"));
    first.SetName(QString(81, u'x'));
    EXPECT_EQ(first.Name().size(), 70);
    EXPECT_TRUE(second.NeedChiller(0));
    EXPECT_FALSE(second.NeedChiller(1));
    EXPECT_TRUE(Add(T::sys8).NeedChiller(2));
    EXPECT_TRUE(building.NeedChiller());
}

TEST_F(HvacSystem, ServedSpacesPointBackToTheirSystem)
{
    AddSpace();
    TOrvCustomBuildingSpace& second = AddSpace();
    TOrvHvacCustomSystem& s = Add(T::sys4);
    EXPECT_FALSE(s.GetEnabled());
    EXPECT_TRUE(s.HasNoBuildingSpaces());
    // Indices start at 0, so 1 is the second space. With two spaces, 2 is just past the end and -1
    // is before the start; both are ignored without an error.
    s.AddSpace(1);
    s.AddSpace(2);
    s.AddSpace(-1);
    ASSERT_EQ(s.BuildingSpaces().Count(), 1);
    EXPECT_EQ(s.BuildingSpaces().GetItem(0), &second);
    EXPECT_EQ(second.HvacSystem(), &s);
    EXPECT_TRUE(s.GetEnabled());

    // A make-up air unit counts the systems it supplies, not spaces.
    TOrvHvacCustomSystem& unit = Add(T::sys0);
    unit.AddSpace(0);
    EXPECT_TRUE(unit.HasNoBuildingSpaces());
    unit.AddOutSideAirto(&s);
    EXPECT_FALSE(unit.HasNoBuildingSpaces());
    EXPECT_TRUE(s.IsConnectedToPolyAirMakeUp());
}

TEST_F(HvacSystem, WithAGeometrySpacesAreFoundByTheirSpaceIndex)
{
    // The project must be told to make geometries before NewGeometry is called; the cast to
    // TFakeGeometry below relies on the geometry being the project's fake.
    project.MakesGeometries = true;
    TStubBuilding geometric(&project, &rule, &calculation);
    TStringList list;
    list.Add(QStringLiteral("GTYP=RECT"));
    geometric.NewGeometry(list);
    auto& geometry = static_cast<TFakeGeometry&>(*geometric.Geometry());
    struct TSpace
    {
        int Level, Index;
        bool Plenum;
    };
    for (const TSpace& s : {TSpace{1, 0, true}, {1, 3, false}, {2, 0, true}, {2, 3, false}, {2, 4, false}}) {
        auto space = std::make_unique<TFakeGeometricSpace>(QString(), QString(), s.Plenum);
        space->SetLevelNo(s.Level);
        space->SetIdxSpace(s.Index);
        geometry.Spaces.push_back(std::move(space));
    }
    // Building spaces pair with geometric spaces by position, so these four stand for the first
    // four: plenum and space 3 on level 1, then plenum and space 3 on level 2.
    for (int i = 0; i < 4; ++i)
        geometric.NewSpace(TOrvCalculationType::ctDOE2, false);
    TOrvHvacCustomSystem* first = geometric.NewHvac(T::sys6, T::sysNil, true);
    TOrvHvacCustomSystem* second = geometric.NewHvac(T::sys6, T::sysNil, true);
    // The fifth geometric space has no building space.
    first->AddSpace(3);
    // AddSpace takes the space index within a level here, not a position in the list. Index 3
    // exists on both levels and gives the building spaces at positions 1 and 3. Index 4 exists
    // only on level 2 and has no building space, so nothing is attached, yet the plenum of that
    // level, at position 2, is still found.
    second->AddSpace(4);
    ASSERT_EQ(first->BuildingSpaces().Count(), 2);
    EXPECT_EQ(first->BuildingSpaces().GetItem(1), geometric.BuildingSpaces().GetItem(3));
    EXPECT_EQ(first->PlenumBuildingSpace(), geometric.BuildingSpaces().GetItem(0));
    EXPECT_EQ(second->BuildingSpaces().Count(), 0);
    EXPECT_EQ(second->PlenumBuildingSpace(), geometric.BuildingSpaces().GetItem(2));
}

TEST_F(HvacSystem, TheTwinIsTheSystemOfTheSameRecordInTheOtherBuilding)
{
    TStubBuilding other(&project, &rule, &calculation);
    building.SetOtherBuilding(&other);
    TOrvCustomBuildingSpace& space = AddSpace();
    TOrvCustomBuildingSpace& twinSpace = *other.NewSpace(TOrvCalculationType::ctDOE2, false);
    space.SetOtherBuildingSpace(&twinSpace);
    TOrvHvacCustomSystem& s = Add(T::sys4);
    s.SetXMLID(QStringLiteral("Sys-A"));
    // At this point no system in the other building has the identifier, so the system counts as
    // new.
    EXPECT_TRUE(s.IsNew());
    TOrvHvacCustomSystem* twin = other.NewHvac(T::sys4, T::sysNil, true);
    twin->SetXMLID(QStringLiteral("SYS-a"));
    // The twin is found although "Sys-A" and "SYS-a" differ in case.
    EXPECT_EQ(s.OtherSystem(), twin);
    s.AddSpace(0);
    // The twin exists but does not yet serve the twin space, so the spaces are not the same.
    EXPECT_FALSE(s.HasSameSpaces());
    twin->AddSpace(0);
    // The twin space's system has the record's identifier in another case.
    EXPECT_FALSE(s.HasSameSpaces());
    twin->SetXMLID(QStringLiteral("Sys-A"));
    EXPECT_TRUE(s.HasSameSpaces());
}

TEST_F(HvacSystem, ARemovedSystemsNumberIsNotGivenAgain)
{
    AddSpace();
    TOrvHvacCustomSystem& a = Add(T::sys0);
    TOrvHvacCustomSystem& b = Add(T::sys4);
    Add(T::sys4);
    b.AddSpace(0);
    a.AddOutSideAirto(&b);
    // Removing a system also clears the links to it: b loses its make-up air unit here, and the
    // space loses its system when b goes.
    building.HvacSystems().Remove(&a);
    EXPECT_EQ(building.HvacSystems().OfsNo(), 1);
    EXPECT_EQ(b.SysAirMakeUp(), nullptr);
    building.HvacSystems().Remove(&b);
    EXPECT_EQ(building.BuildingSpaces().GetItem(0)->HvacSystem(), nullptr);
    // Numbers 1 to 3 were given and one system is left. The next gets 4, not 2, so the numbers of
    // the removed systems stay unused.
    EXPECT_EQ(Add(T::sys5).RefNo(), 4);
}

TEST_F(HvacSystem, MakeUpAirIsLinkedByIndexAndTakesNoSupplyOfItsOwn)
{
    TOrvHvacCustomSystem& unit = Add(T::sys0);
    unit.VentilationSystem().SetSupply(500);
    TOrvHvacCustomSystem& served = Add(T::sys4);
    TOrvHvacCustomSystem& alone = Add(T::sys4);
    TOrvHvacCustomSystem& beyond = Add(T::sys4);
    served.SetIdxAirMakeUp(0);
    // With four systems the valid indices are 0 to 3, so 4 is just past the end and must give no
    // link.
    beyond.SetIdxAirMakeUp(4);
    alone.VentilationSystem().SetSupply(100);
    EXPECT_EQ(building.HvacSystems().Supply(), 600);
    // Linking turns the stored indices into pointers, so it runs once the systems are all in the
    // list. It also clears the unit's supply of 500, which takes the total from 600 to 100.
    building.HvacSystems().LinkAirMakeUp();
    EXPECT_EQ(served.SysAirMakeUp(), &unit);
    EXPECT_EQ(unit.SysOutsideAirTo().Count(), 1);
    EXPECT_EQ(unit.VentilationSystem().Supply(), 0);
    EXPECT_EQ(unit.VentilationSystem().OwnFlow(), 0);
    EXPECT_EQ(alone.SysAirMakeUp(), nullptr);
    EXPECT_EQ(beyond.SysAirMakeUp(), nullptr);
    EXPECT_EQ(building.HvacSystems().Supply(), 100);
}

TEST_F(HvacSystem, TheListFindsAndListsItsSystems)
{
    for (int i = 0; i < 5; ++i)
        Add(T::sys4).SetXMLID(QStringLiteral("id%1").arg(i));
    const TOrvHvacSystems& list = building.HvacSystems();
    // An identifier is found whatever its case, but a tag must match exactly, as the lower-case
    // "syst-5" shows.
    EXPECT_EQ(list.ItemByXMLID(QStringLiteral("ID3")), list.GetItem(3));
    EXPECT_EQ(list.FindRefNo(2), list.GetItem(1));
    EXPECT_EQ(list.FindHvacFromTag(QStringLiteral("SYST-5")), list.GetItem(4));
    EXPECT_EQ(list.FindHvacFromTag(QStringLiteral("syst-5")), nullptr);
    // Four tags go on a line; the fifth starts a new line that is padded with blanks.
    EXPECT_EQ(list.ListTags(), QStringLiteral(" SYST-1 SYST-2 SYST-3 SYST-4\r\n                 SYST-5 "));
}

TEST_F(HvacSystem, TheBuildingSizesItsSystemsAndKeepsThemInItsRunInformation)
{
    building.InitAutoSize();
    EXPECT_FALSE(building.GoAutoSize(TOrvDoe2SectionType::dstSYSTEMS));
    Add(T::sys4).SetName(QStringLiteral("Toiture"));
    Add(T::sys9);
    // InitAutoSize runs again after the systems are added; the first call was made on a building
    // without any and left nothing to size.
    building.InitAutoSize();
    EXPECT_TRUE(building.GoAutoSize(TOrvDoe2SectionType::dstSYSTEMS));

    project.MakesHvacSystems = false;
    // NewHvac gives null when the project makes no system, so a caller has to be ready for it.
    EXPECT_EQ(building.NewHvac(T::sys4, T::sysNil, true), nullptr);
    project.MakesHvacSystems = true;
}

TEST_F(HvacSystem, TheRunInformationKeepsTheSystemsAndTheirCorrections)
{
    QTemporaryDir folder;
    calculation.ResultsFolder = folder.path() + u'/';
    building.SetRefNo(1);
    Add(T::sys4).SetName(QStringLiteral("Toiture"));
    Add(T::sys9).SetName(QStringLiteral("Central"));
    // The first system is removed so that the one saved has number 2 at position 0; reloading must
    // keep that number and not count again from 1.
    building.HvacSystems().Remove(building.HvacSystems().GetItem(0));
    building.HvacSystems().SetCorrRefgKwh(12, 5.5);
    building.HvacSystems().SetCorrSpaceHeat(0, 2);
    building.ExecuteInfo();

    // A second building with the same calculation and number reads what the first one wrote, so
    // the values checked below come from the file.
    TStubBuilding reloaded(&project, &rule, &calculation);
    reloaded.SetRefNo(1);
    QString message;
    ASSERT_EQ(reloaded.Load(message), 0) << message.toStdString();
    ASSERT_EQ(reloaded.HvacSystems().Count(), 1);
    const TOrvHvacCustomSystem* system = reloaded.HvacSystems().GetItem(0);
    EXPECT_EQ(system->RefNo(), 2);
    EXPECT_EQ(system->TypeOf(), T::sys9);
    EXPECT_EQ(system->SubType(), T::sysNil);
    EXPECT_EQ(system->Name(), QStringLiteral("Central"));
    EXPECT_EQ(reloaded.CorrectedRefrigerationKwh(12), 5.5);
    EXPECT_EQ(reloaded.CorrectedSpaceHeatKwh(0), 2);
}

TEST_F(HvacSystem, ASystemOfNoTypeIsNotReloaded)
{
    QTemporaryDir folder;
    calculation.ResultsFolder = folder.path() + u'/';
    building.SetRefNo(1);
    TStringList lines;
    // Each system has keys that end in its position. Types 15 and -1 are not accepted and their
    // systems are skipped, while 14 is read as sysNil, so only C remains.
    lines.SetText(QStringLiteral("SN=3\nR0=1\nT0=15\nS0=A\nR1=2\nT1=-1\nS1=B\nR2=3\nT2=14\nS2=C"));
    lines.SaveToFile(building.GetFileName() + QStringLiteral(".ini"));
    QString message;
    ASSERT_EQ(building.Load(message), 0);
    ASSERT_EQ(building.HvacSystems().Count(), 1);
    EXPECT_EQ(building.HvacSystems().GetItem(0)->Name(), QStringLiteral("C"));
    EXPECT_EQ(building.HvacSystems().GetItem(0)->TypeOf(), T::sysNil);
}

TEST_F(HvacSystem, ItsOwnListNamesItsSpacesItsSupplierAndItsSupply)
{
    struct TCase
    {
        const char* Zones;
        std::vector<int> Spaces;
    };
    // Zones are numbered from 1 in the list and from 0 in the building, so "3,,5" gives 2 and 4.
    // Blanks around a number are dropped, and empty entries, text and numbers outside 1 to 6 are
    // passed over without stopping the rest.
    const TCase cases[] = {
        {"3,,5", {2, 4}}, {"3,x", {2}}, {" 1 , 2 ", {0, 1}}, {"9,0,-3", {}}, {"", {}},
    };
    for (int i = 0; i < 6; ++i)
        AddSpace();
    for (const TCase& c : cases) {
        TOrvHvacCustomSystem& s = Add(T::sys6);
        TStringList list;
        list.SetText(QStringLiteral("ZONES=%1").arg(QLatin1String(c.Zones)));
        s.loadVar(list);
        std::vector<int> attached;
        for (const TOrvCustomBuildingSpace* space : s.BuildingSpaces())
            attached.push_back(building.BuildingSpaces().IndexOf(space));
        EXPECT_EQ(attached, c.Spaces) << c.Zones;
    }

    TOrvHvacCustomSystem& s = Add(T::sys4);
    TStringList list;
    // SYS_AM also counts from 1, so 2 becomes index 1. The zone list repeats one zone 120 times:
    // repeats are kept as separate entries, and only the limit on their number cuts them.
    list.SetText(QStringLiteral("SYS_AM=2\nSNAME=Toit$1\nXMLID=S-9\nDEBIT_VENT=-1\nZONES=") +
                 QStringLiteral("1,").repeated(120));
    s.loadVar(list);
    EXPECT_EQ(s.IdxAirMakeUp(), 1);
    EXPECT_EQ(s.Name(), QStringLiteral("Toit_1"));
    EXPECT_EQ(s.XMLID(), QStringLiteral("S-9"));
    EXPECT_EQ(s.VentilationSystem().Supply(), -1);
    // At most 99 served spaces are read.
    EXPECT_EQ(s.BuildingSpaces().Count(), 99);
    // The same system is loaded again each time, so these checks show that a missing or unreadable
    // value does not keep the earlier one: the index goes from 1 to -1 and the supply from -1 to
    // 0.
    for (const char* value : {"SYS_AM=x", "SYS_AM=", "OTHER=1"}) {
        list.SetText(QLatin1String(value));
        s.loadVar(list);
        EXPECT_EQ(s.IdxAirMakeUp(), -1) << value;
        EXPECT_EQ(s.VentilationSystem().Supply(), 0) << value;
    }
}

TEST_F(HvacSystem, AVentilationFlowStaysWithinItsBounds)
{
    TOrvHvacVentilationSystem& ventilation = Add(T::sys6).VentilationSystem();
    // The flow is the own flow held between 10 and 9999999, so even zero and negative values give
    // 10.
    const std::pair<double, double> cases[] = {{0, 10}, {-5, 10}, {500, 500}, {1e9, 9999999}};
    for (const auto& [own, flow] : cases) {
        ventilation.SetOwnFlow(own);
        EXPECT_EQ(ventilation.Flow(), flow) << own;
    }
    EXPECT_FALSE(ventilation.Autosize());
}

TEST_F(HvacSystem, AnAirSupplierCarriesTheOutsideAirOfTheSpacesItServes)
{
    AddSpace().ExhaustSpec().SetFlow(300);
    // 300 cfm of outside air, 200 of them exhausted.
    TOrvCustomBuildingSpace& servedSpace = AddSpace();
    servedSpace.ExhaustSpec().SetFlow(200);
    // An area of 1000 at a density of 100 gives 10 people, and 30 for each makes the 300 of
    // outside air.
    servedSpace.SetZoneArea(1000);
    servedSpace.Occupancy().SetDensity(100);
    servedSpace.SetMinOutsideAir(30);
    TOrvHvacCustomSystem& unit = Add(T::sys0);
    TOrvHvacCustomSystem& served = Add(T::sys6);
    unit.AddSpace(0);
    served.AddSpace(1);
    unit.AddOutSideAirto(&served);
    // A make-up air unit counts only the spaces of the systems it supplies.
    EXPECT_DOUBLE_EQ(unit.VentilationSystem().Flow(), 300.05);
    EXPECT_TRUE(unit.VentilationSystem().Autosize());

    TOrvHvacCustomSystem& mono = Add(T::sys4);
    mono.VentilationSystem().SetSupply(-1);
    mono.SetKindFlags();
    // This unit serves the first space directly and does count it, unlike the one above: the flow
    // follows from that space's exhaust of 300.
    mono.AddSpace(0);
    EXPECT_DOUBLE_EQ(mono.VentilationSystem().Flow(), 300.05);

    // Recovery counts only with the return air; the unit then carries the
    // air after recovery: half of what the space does not exhaust.
    TOrvHvacVentilationSystem& ventilation = unit.VentilationSystem();
    ventilation.RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtOther);
    ventilation.RecoverySystem().SetOwnEfficiency(0.5);
    ventilation.RecoverySystem().SetEnabled(true);
    EXPECT_FALSE(unit.HasRecovery());
    // With both systems enabled, the space's 300 splits into 200 exhausted and 100 that can be
    // recovered; half of the 100 is saved, which leaves 250.
    ventilation.ReturnAirSystem().SetEnabled(true);
    EXPECT_TRUE(unit.IsSysAmAndHasRecovery());
    EXPECT_TRUE(served.HasAirMakeUpAndRecovery());
    EXPECT_DOUBLE_EQ(servedSpace.OutsideAirFlowRec(), 250);
    EXPECT_DOUBLE_EQ(ventilation.Flow(), 250.05);
    EXPECT_DOUBLE_EQ(ventilation.GetFlowAmRatio(), 300.05 / 250.05);
    EXPECT_TRUE(unit.HasExhaust());
}

TEST_F(HvacSystem, ASystemWithoutSupplyHasNoFlowAndOneBelowItsExhaustTooLittle)
{
    AddSpace().ExhaustSpec().SetFlow(300);
    TOrvHvacCustomSystem& s = Add(T::sys6);
    s.AddSpace(0);
    // Without a supply the ratio is 0 instead of a division by zero, so the missing flow shows in
    // HasNoFlow and not in the ratio.
    EXPECT_EQ(s.ExhaustToSupplyRatio(), 0);
    EXPECT_TRUE(s.HasNoFlow());
    s.VentilationSystem().SetSupply(200);
    EXPECT_FALSE(s.HasNoFlow());
    // An exhaust of 300 against a supply of 200 gives 1.5; above 1 more air leaves than is
    // supplied.
    EXPECT_DOUBLE_EQ(s.ExhaustToSupplyRatio(), 1.5);
    EXPECT_TRUE(s.IsUnderFlow());
    // A flow the engine sizes is neither.
    s.VentilationSystem().SetAutosize(true);
    EXPECT_FALSE(s.IsUnderFlow());
    s.VentilationSystem().SetSupply(0);
    EXPECT_FALSE(s.HasNoFlow());
    // A zonal system needs no flow.
    EXPECT_FALSE(Add(T::sys2).HasNoFlow());
}

TEST_F(HvacSystem, TheValueIndexFollowsTheMakeUpAirAndIndirectSupply)
{
    // A sys0 unit gets 0 in front of a packaged unit and 1 in front of a built-up one. Below, a
    // plain system gets 0, a single-zone make-up air unit 1 and an indirect supplier 2.
    EXPECT_EQ(Add(T::sys0, T::sys4).ValueIndex(), 0);
    EXPECT_EQ(Add(T::sys0, T::sys5).ValueIndex(), 1);
    EXPECT_EQ(Add(T::sys6).ValueIndex(), 0);
    TOrvHvacCustomSystem& mono = Add(T::sys4);
    mono.VentilationSystem().SetSupply(-1);
    mono.SetKindFlags();
    EXPECT_EQ(mono.ValueIndex(), 1);
    TOrvHvacCustomSystem& indirect = Add(T::sys5);
    indirect.AddOutSideAirto(&Add(T::sys2));
    indirect.SetKindFlags();
    EXPECT_EQ(indirect.ValueIndex(), 2);
}

TEST_F(HvacSystem, AZonalSystemBehindAMakeUpAirUnitTakesTheLibrarySizingRatio)
{
    // The two values of DIM_RAT serve two cases: 0.8 behind a sys0 unit and 0.9 behind a
    // single-zone sys4. The library is loaded before InitGlobalVarFiles runs.
    VarLibrary().loadLib(TStringList(QStringList{"[==V.SYS==]", "X=1", "[==V.SYS2==]", "DIM_RAT=0.8|0.9"}));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    TOrvHvacCustomSystem& zonal = Add(T::sys2);
    zonal.SetSizingRatio(1.2);
    EXPECT_DOUBLE_EQ(zonal.SizingRatio(), 1.2);
    TOrvHvacCustomSystem& unit = Add(T::sys0);
    // The link alone changes the answer: the 1.2 set above gives way to the library's value.
    unit.AddOutSideAirto(&zonal);
    EXPECT_DOUBLE_EQ(zonal.SizingRatio(), 0.8);
    TOrvHvacCustomSystem& other = Add(T::sys2);
    TOrvHvacCustomSystem& mono = Add(T::sys4);
    mono.AddOutSideAirto(&other);
    EXPECT_DOUBLE_EQ(other.SizingRatio(), 0.9);
    // A central system keeps its own.
    TOrvHvacCustomSystem& central = Add(T::sys6);
    unit.AddOutSideAirto(&central);
    EXPECT_DOUBLE_EQ(central.SizingRatio(), 1);
}

}  // namespace
