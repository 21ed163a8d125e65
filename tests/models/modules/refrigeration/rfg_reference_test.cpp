/*
 * Checks how a compressor's reference unit and the project's reference curve follow from the kind
 * of project, the refrigerants, the powers and the zones. The fixture builds a fresh project with
 * one project item and one compressor; a test then changes the inputs and reads the object
 * returned by Reference(), which answers from the current state of its compressor. The curve is
 * instead held by the project item, either set directly or worked out by ExecuteReference(), so
 * that call has to come after the zones are filled in. Rules are compared with and without version
 * 3 because the same plant gives different answers.
 */
#include "rfg_test_support.h"

#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using F = TOrvrfgTypeRefrigerant;
using R = TOrvrfgIDrefrigerant;
using Cfg = TOrvrfgTypeConfigKomp;
using S = TOrvrfgTypeScenarioReference;
using Curve = TOrvrfgOrvReference;

class RfgReference : public TRfgTest
{
protected:
    // Starts a new project on each call and returns a compressor that belongs to it. Index 0 takes
    // the refrigerant before the project and index 1 the one after it. The casts are unchecked, so
    // they hold only while NewObject() builds the class that goes with the rct constant.
    TOrvrfgCompresseur& NewCompressor(bool V3, TOrvProjectType Kind, F Initial, F Final)
    {
        TOrvrfgProject& project = NewProject(V3);
        Item = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Item->SetTypeOfProj(Kind);
        Item->SetRefrigerant(0, Initial);
        // Keeps the refrigerant consistent with its family: ammonia gets R-717 and any other
        // family R-404A, so callers pass families alone.
        Item->SetIDrefrigerant(0, Initial == F::rtrfAmmoniac ? R::rr717 : R::rr404A);
        Item->SetRefrigerant(1, Final);
        Item->SetIDrefrigerant(1, Final == F::rtrfAmmoniac ? R::rr717 : R::rr404A);
        return static_cast<TOrvrfgCompresseur&>(*project.NewObject(rctCompresseur));
    }

    // Moves to the new project's item at each NewCompressor() call; the item of an earlier project
    // can no longer be reached through it.
    TOrvrfgProjectItem* Item = nullptr;
};

}  // namespace

// Thresholds of the test library: CREF = 100 | 15 | 50 | 0 (hp, hp, hp, °F).
TEST_F(RfgReference, ScenarioAndConfigurationFollowTheProjectAndThePower)
{
    using K = TOrvProjectType;
    struct Case
    {
        const char* Name;
        K Kind;
        F Initial;
        F Final;
        double Bhp;
        int Units;
        double ZoneTemperature;
        S Scenario;
        Cfg Configuration;
    };
    // In the new-construction rows the total power counts: 60 x 2 = 120 hp passes 100 and gives
    // the ammonia scenario, 60 x 1 does not. Exactly 15 hp still falls in the tiny class. At 30
    // hp, between 15 and 50, the zone decides: 5 °F gives the rtckUnitMonoBlocExt unit and -5 °F
    // the central one, while 30 x 2 = 60 is central. For an existing halocarbon plant the single
    // unit counts: 15 hp x 3 at -5 °F stays rtckUnitMonoBlocExt although the total is 45.
    const Case cases[] = {
        {"new ammonia, large", K::ptNewConstruction, F::rtrfAmmoniac, F::rtrfAmmoniac, 60, 2, 0,
         S::rtsrAmmoniac95F, Cfg::rtckCentDoublVisRecip},
        {"new ammonia, small", K::ptNewConstruction, F::rtrfAmmoniac, F::rtrfAmmoniac, 60, 1, 0,
         S::rtsrHalocarbone105F, Cfg::rtckCentSemiHermAuton},
        {"new halocarbon, tiny", K::ptNewConstruction, F::rtrfHalocarbone, F::rtrfHalocarbone, 15, 1, 0,
         S::rtsrHalocarbone105F, Cfg::rtckUnitMonoBlocExt},
        {"new halocarbon, large", K::ptNewConstruction, F::rtrfHalocarbone, F::rtrfHalocarbone, 30, 2, 0,
         S::rtsrHalocarbone105F, Cfg::rtckCentSemiHermAuton},
        {"new halocarbon, warm zone", K::ptNewConstruction, F::rtrfHalocarbone, F::rtrfHalocarbone, 30, 1, 5,
         S::rtsrHalocarbone105F, Cfg::rtckUnitMonoBlocExt},
        {"new halocarbon, cold zone", K::ptNewConstruction, F::rtrfHalocarbone, F::rtrfHalocarbone, 30, 1, -5,
         S::rtsrHalocarbone105F, Cfg::rtckCentSemiHermAuton},
        {"existing ammonia", K::ptExistingBuilding, F::rtrfAmmoniac, F::rtrfAmmoniac, 10, 1, 0,
         S::rtsrAmmoniac95F, Cfg::rtckCentDoublVisRecip},
        {"existing halocarbon to ammonia", K::ptExistingBuilding, F::rtrfHalocarbone, F::rtrfAmmoniac, 200, 1,
         5, S::rtsrHalocarbone105F, Cfg::rtckUnitMonoBlocExt},
        {"existing halocarbon, one small unit", K::ptExistingBuilding, F::rtrfHalocarbone, F::rtrfHalocarbone,
         15, 3, -5, S::rtsrHalocarbone105F, Cfg::rtckUnitMonoBlocExt},
        {"existing halocarbon, large unit kept", K::ptExistingBuilding, F::rtrfHalocarbone,
         F::rtrfHalocarbone, 50, 1, 5, S::rtsrHalocarbone105F, Cfg::rtckCentDoublVisRecip},
    };
    for (const Case& c : cases) {
        TOrvrfgCompresseur& compressor = NewCompressor(false, c.Kind, c.Initial, c.Final);
        compressor.SetPuissanceBHP(c.Bhp);
        compressor.SetNumberOf(c.Units);
        auto& zone = static_cast<TOrvrfgZone&>(*compressor.Project()->NewObject(rctZone));
        zone.SetTemperature(c.ZoneTemperature);
        TOrvrfgObject* evaporator = compressor.Project()->NewObject(rctEvaporateur);
        // The compressor is tied to the zone through the evaporator, so both links must exist
        // before the reference is read. The warm and cold rows differ only in the zone's
        // temperature and would otherwise have nothing to tell them apart.
        evaporator->Link(&zone, true);
        compressor.Link(evaporator, true);
        const TOrvrfgReferenceKomp& reference = compressor.Reference();
        EXPECT_EQ(reference.Scenario(), c.Scenario) << c.Name;
        EXPECT_EQ(reference.Configuration(), c.Configuration) << c.Name;
    }
    // No scenario nor configuration under the version-3 rules.
    TOrvrfgCompresseur& v3 = NewCompressor(true, K::ptNewConstruction, F::rtrfAmmoniac, F::rtrfAmmoniac);
    EXPECT_EQ(v3.Reference().Scenario(), S::rtsrIndefini);
    EXPECT_EQ(v3.Reference().Configuration(), Cfg::rtckIndefini);
}

TEST_F(RfgReference, RefrigerantCondenserAndTemperatures)
{
    TOrvrfgCompresseur& compressor =
        NewCompressor(false, TOrvProjectType::ptExistingBuilding, F::rtrfAmmoniac, F::rtrfAmmoniac);
    compressor.SetTempSatSuccion(10);
    compressor.SetDeltaTssT(4);
    compressor.SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrExistingThermosiphon);
    // Held across the changes below: after SetIsNew() the same object gives the new answer without
    // being fetched again.
    const TOrvrfgReferenceKomp& reference = compressor.Reference();
    EXPECT_EQ(reference.Refrigerant(), F::rtrfAmmoniac);
    EXPECT_EQ(reference.Condenseur(), TOrvCondenserType::rctEvaporative);
    EXPECT_DOUBLE_EQ(reference.TempCondensation(), 95);
    // Saturated suction less DeltaTssT: 10 - 4 = 6.
    EXPECT_DOUBLE_EQ(reference.TempSatSuccion(), 6);
    EXPECT_EQ(reference.TypeRefroi(), TOrvrfgCompressorTypeRefroi::rktrThermosiphon);
    compressor.SetIsNew(1);
    EXPECT_EQ(reference.TypeRefroi(), TOrvrfgCompressorTypeRefroi::rktrInjectionLiquide);
    // Criteria are indexed from 0, so 1 is the second CREF threshold.
    EXPECT_DOUBLE_EQ(reference.GetReferenceCriterion(1), 15);
    EXPECT_EQ(reference.Name(), compressor.Name());

    // Under the version-3 rules the family follows the programme curve.
    TOrvrfgCompresseur& v3 =
        NewCompressor(true, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, F::rtrfHalocarbone);
    // Undefined although both refrigerants of the project are halocarbons, because no curve has
    // been set yet.
    EXPECT_EQ(v3.Reference().Refrigerant(), F::rtrfIndefini);
    EXPECT_EQ(v3.Reference().Condenseur(), TOrvCondenserType::rctNone);
    Item->SetReferenceCurve(Curve::rorHaloCarboneMonoBloc);
    EXPECT_EQ(v3.Reference().Refrigerant(), F::rtrfHalocarbone);
    EXPECT_DOUBLE_EQ(v3.Reference().TempCondensation(), 105);

    // This is still the reference of the first compressor, so its project must outlive the second
    // NewCompressor() call. The caller owns the returned list.
    const std::unique_ptr<TOrvrfgVarList> requirements = reference.GetListExigences();
    EXPECT_EQ(requirements->Count(), 6);  // screw compressor, no subcooling
}

TEST_F(RfgReference, TheExistingUnitIsCheckedOnlyWhenItCounts)
{
    TOrvrfgCompresseur& compressor =
        NewCompressor(false, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, F::rtrfHalocarbone);
    compressor.SetName("K");
    TOrvrfgReferenceKomp& reference = compressor.Reference();
    EXPECT_TRUE(reference.IsActive());
    EXPECT_FALSE(reference.IsValid());
    // List equality includes the order, so reordering the reference's checks fails here even if
    // the same six numbers come out.
    EXPECT_EQ(Numbers(reference), (QList<int>{19007, 19005, 19004, 13003, 13004, 13005}));
    compressor.IsValid();
    // The count for the object adds the six errors of its reference to the compressor's own, so a
    // user sees both under the compressor.
    EXPECT_EQ(compressor.NbErrorsOfObject(), Numbers(compressor).size() + 6);
    compressor.ExecuteErrors();
    EXPECT_TRUE(compressor.ListErrors().Lines().last().startsWith(reference.TagName() + " : "));

    // Under the version-3 rules only a replacement needs it.
    TOrvrfgCompresseur& v3 =
        NewCompressor(true, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, F::rtrfHalocarbone);
    // An inactive reference passes as valid with nothing filled in, which spares a compressor that
    // is not replaced from errors about data it does not need.
    EXPECT_FALSE(v3.Reference().IsActive());
    EXPECT_TRUE(v3.Reference().IsValid());
    v3.SetIsNew(2);
    EXPECT_TRUE(v3.Reference().IsActive());
    EXPECT_FALSE(v3.Reference().IsValid());
}

TEST_F(RfgReference, CurveOfTheProject)
{
    using K = TOrvProjectType;
    struct Case
    {
        const char* Name;
        bool V3;
        K Kind;
        F Initial;
        double Floor;      // one warehouse of that floor area
        double ProcessTR;  // and a process of that load, when > 0
        double Suction;
        Curve Expected;
    };
    // The warehouse adds a load of 10 to the process, so rows two to five carry 50, 100, 350 and
    // 700 in their two zones. The first two rows give the same curve for different reasons: a
    // floor area of 20000, then a small load on 30000. The last two rows differ only in the
    // version, which shows that no curve is chosen outside version 3.
    const Case cases[] = {
        {"small warehouses", true, K::ptNewConstruction, F::rtrfHalocarbone, 20000, 0, 0,
         Curve::rorHaloCarboneMonoBloc},
        {"small load", true, K::ptNewConstruction, F::rtrfHalocarbone, 30000, 40, 0,
         Curve::rorHaloCarboneMonoBloc},
        {"below the line", true, K::ptNewConstruction, F::rtrfHalocarbone, 30000, 90, 0,
         Curve::rorHaloCarboneCentral},
        {"above the line", true, K::ptNewConstruction, F::rtrfHalocarbone, 30000, 340, 0,
         Curve::rorAmmoniacCentral},
        {"warm, above the second segment", true, K::ptNewConstruction, F::rtrfHalocarbone, 30000, 690, 30,
         Curve::rorAmmoniacCentral},
        {"existing ammonia plant", true, K::ptExistingBuilding, F::rtrfAmmoniac, 20000, 0, 0,
         Curve::rorAmmoniacCentral},
        {"not version 3", false, K::ptExistingBuilding, F::rtrfAmmoniac, 20000, 0, 0, Curve::rorIndefini},
    };
    for (const Case& c : cases) {
        TOrvrfgCompresseur& compressor = NewCompressor(c.V3, c.Kind, c.Initial, F::rtrfHalocarbone);
        compressor.SetTempSatSuccion(c.Suction);
        TOrvrfgProject& project = *compressor.Project();
        auto& warehouse = static_cast<TOrvrfgZone&>(*project.NewObject(rctZone));
        warehouse.SetSuperficiePlancher(c.Floor);
        warehouse.RequisRefrig().Conditionnement = 10;
        // Without a process load no second zone is created, leaving the warehouse alone in the
        // project.
        if (c.ProcessTR > 0) {
            auto& process = static_cast<TOrvrfgZone&>(*project.NewObject(rctZone));
            process.SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
            process.RequisRefrig().Conditionnement = c.ProcessTR;
        }
        // The curve is worked out on request, so this must follow the suction temperature and the
        // zone loads set above.
        Item->ExecuteReference();
        EXPECT_EQ(Item->ReferenceCurve(), c.Expected) << c.Name;
    }
}
