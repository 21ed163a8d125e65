/*
 * Checks a refrigeration compressor's computed power, limits, validation, stored fields and
 * reference specific power. Each test builds a project through the fixture, whose project item
 * fixes the building kind and the refrigerants, then sets inputs on the compressor and reads the
 * derived values. A getter may return something other than what was set, because the refrigerant,
 * the building kind, the compressor type and the version-3 rules can replace or cap an input.
 * Expected powers are worked out from horsepower, motor efficiency and capacity.
 */
#include "rfg_test_support.h"

#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using F = TOrvrfgTypeRefrigerant;
using R = TOrvrfgIDrefrigerant;
using K = TOrvrfgCompressorType;

// Horsepower per kilowatt: dividing bhp by it gives kW, so 100 bhp is about 74.57 kW.
constexpr double kHp = 1.3410221084277331896;

class RfgCompressor : public TRfgTest
{
protected:
    // A compressor in a project whose item has that kind and final refrigerant
    // (the initial one is R-22, a halocarbon outside the HFC set).
    TOrvrfgCompresseur& NewCompressor(bool V3, TOrvProjectType Kind = TOrvProjectType::ptExistingBuilding,
                                      F Final = F::rtrfHalocarbone, R FinalId = R::rr404A)
    {
        TOrvrfgProject& project = NewProject(V3);
        // The cast is unchecked, so the component type passed to NewObject must match the class
        // named here; the same holds for the compressor below.
        auto& item = static_cast<TOrvrfgProjectItem&>(*project.NewObject(rctProjet));
        item.SetTypeOfProj(Kind);
        // Index 0 is the initial refrigerant, the same in all tests; index 1 is the final one,
        // which the tests vary to move the temperature limit and the choices offered.
        item.SetRefrigerant(0, F::rtrfHalocarbone);
        item.SetIDrefrigerant(0, R::rr22);
        item.SetRefrigerant(1, Final);
        item.SetIDrefrigerant(1, FinalId);
        return static_cast<TOrvrfgCompresseur&>(*project.NewObject(rctCompresseur));
    }
};

}  // namespace

TEST_F(RfgCompressor, PowerOfTheGroup)
{
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    compressor.SetNumberOf(2);
    compressor.SetPuissanceBHP(100);
    compressor.SetEfficiency(80);
    compressor.SetCapacityTR(50);
    // Power is the electrical input of one unit: 74.57 kW at the shaft / 0.8 is about 93.21 kW,
    // and over 50 TR that makes about 1.864 kW/TR. The count of 2 enters only the totals and
    // Puissance, about 186.4 kW.
    EXPECT_NEAR(compressor.Power(), 100 / kHp / 0.8, 1e-9);
    EXPECT_NEAR(compressor.KwTR(), 100 / kHp / 0.8 / 50, 1e-12);
    EXPECT_DOUBLE_EQ(compressor.TotalBHP(), 200);
    EXPECT_DOUBLE_EQ(compressor.TotalTR(), 100);
    EXPECT_NEAR(compressor.Puissance(), 2 * 100 / kHp / 0.8, 1e-9);
    // Outside the version-3 rules there is no programme curve.
    EXPECT_EQ(compressor.ReferenceCurve(), TOrvrfgOrvReference::rorIndefini);
    EXPECT_DOUBLE_EQ(compressor.ReferenceKwTR(), 0);

    // Without a capacity the specific power is 0 instead of a division by zero.
    compressor.SetCapacityTR(0);
    EXPECT_DOUBLE_EQ(compressor.InputKwTR(), 0);
}

TEST_F(RfgCompressor, VersionThreeUsesTheMotorCurveAndTheProgrammeCurve)
{
    TOrvrfgCompresseur& compressor =
        NewCompressor(true, TOrvProjectType::ptNewConstruction, F::rtrfAmmoniac, R::rr717);
    compressor.Project()->Info()->SetReferenceCurve(TOrvrfgOrvReference::rorAmmoniacCentral);
    compressor.SetPuissanceBHP(100);
    compressor.SetEfficiency(80);
    compressor.SetTempSatSuccion(20);
    // The 80 entered above is not used under the version-3 rules: the getter gives 0 and the
    // efficiency comes from the project's motor curve at 100 bhp.
    EXPECT_DOUBLE_EQ(compressor.Efficiency(), 0);
    const double e = compressor.Project()->GetPolyValue(0, 100);
    // The next figures divide by e, so a zero must stop the test here.
    ASSERT_GT(e, 0);
    EXPECT_DOUBLE_EQ(compressor.PolyEfficiency(), e);
    // The four terms are the programme curve at a saturated suction of 20 and add up to 1.3304
    // bhp/TR; kHp and the motor efficiency turn that into kW/TR.
    EXPECT_NEAR(compressor.ReferenceKwTR(), (1.8124 - 0.61 + 0.16 - 0.032) / kHp / e, 1e-12);
    // New construction is always a new compressor.
    compressor.SetIsNew(0);
    EXPECT_EQ(compressor.IsNew(), 1);
    EXPECT_FALSE(compressor.IsNewEnabled());

    // A piston compressor of an ammonia plant is an open reciprocating one.
    compressor.SetCompressorType(K::rktPiston);
    EXPECT_EQ(compressor.CompressorType(), K::rktReciproque);
    // The saved text must follow the converted type, not the piston that was set.
    compressor.SaveVar();
    EXPECT_EQ(compressor.SLvar().Values("TYPE"), "Réciproque ouvert");
}

TEST_F(RfgCompressor, CondensingTemperatureBoundByTheRefrigerant)
{
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    EXPECT_DOUBLE_EQ(compressor.TempCondensationMax(), 105);
    // A value above the maximum is capped on reading: 110 gives 105, so the lowering is 105 - 105
    // = 0.
    compressor.SetTempCondensation(110);
    EXPECT_DOUBLE_EQ(compressor.TempCondensation(), 105);
    EXPECT_DOUBLE_EQ(compressor.AbaissementSCT(), 0);
    // Below the maximum the lowering is the difference: 105 - 90 = 15.
    compressor.SetTempCondensation(90);
    EXPECT_DOUBLE_EQ(compressor.AbaissementSCT(), 15);
    // Zero counts as no temperature entered: the lowering is 0, not 105.
    compressor.SetTempCondensation(0);
    EXPECT_DOUBLE_EQ(compressor.AbaissementSCT(), 0);

    // R-22 kept (a refrigerant with limitations): the maximum, no lowering,
    // and the compressor stays.
    TOrvrfgCompresseur& limited = NewCompressor(false, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, R::rr22);
    // The setters are called with values that would be accepted for R-404A, to show that this
    // refrigerant overrides them: 90 reads as 105, and a replacement (2) reads as 0.
    limited.SetTempCondensation(90);
    limited.SetIsNew(2);
    EXPECT_DOUBLE_EQ(limited.TempCondensation(), 105);
    EXPECT_DOUBLE_EQ(limited.AbaissementSCT(), 0);
    EXPECT_EQ(limited.IsNew(), 0);
    EXPECT_FALSE(limited.IsNewEnabled());
    EXPECT_FALSE(limited.SubCoolingEnabled());
    limited.SetSubCooling(true);
    EXPECT_FALSE(limited.SubCooling());

    TOrvrfgCompresseur& ammonia = NewCompressor(false, TOrvProjectType::ptExistingBuilding, F::rtrfAmmoniac, R::rr717);
    // Ammonia has a lower maximum, so 100 is capped at 95 where R-404A would keep it.
    ammonia.SetTempCondensation(100);
    EXPECT_DOUBLE_EQ(ammonia.TempCondensation(), 95);
}

TEST_F(RfgCompressor, OnlyAScrewCompressorRunsAtPartLoad)
{
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    // No type is set beforehand, so part load is accepted on the type a new compressor starts
    // with.
    compressor.SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    EXPECT_TRUE(compressor.IsChargPartielle());
    // Changing the type is enough to make the mode read as continuous; SetTypeFonct is not called
    // again.
    compressor.SetCompressorType(K::rktScroll);
    EXPECT_EQ(compressor.TypeFonct(), TOrvrfgCompressorTypeFonction::rktfContinu);
    EXPECT_FALSE(compressor.IsChargPartielle());
}

TEST_F(RfgCompressor, Checks)
{
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    compressor.SetName("C");
    compressor.SetDesc("C");
    compressor.SetManufacturier("M");
    compressor.SetNoModele("X");
    compressor.SetNumberOf(1);
    compressor.Link(compressor.Project()->NewObject(rctCondenseur), true);
    compressor.Link(compressor.Project()->NewObject(rctEvaporateur), true);
    // The name, description, maker, model, count, links and reference data are filled in first, so
    // that the numbers found below come from the fields still left open.
    compressor.SetCompressorType(K::rktIndefini);
    compressor.SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfIndefini);
    compressor.SetSubCooling(true);  // R-404A: subcooling is offered
    // Outside the version-3 rules the existing unit's data are the reference.
    TOrvrfgReferenceKomp& reference = compressor.Reference();
    reference.SetDesc("Ancien");
    reference.SetManufacturier("M");
    reference.SetNoModele("X");
    reference.SetPuissanceBHP(100);
    reference.SetCapacityTR(50);
    reference.SetEfficiency(90);
    EXPECT_FALSE(compressor.IsValid());
    // The list is compared whole and in order, so a new check, or one that runs earlier or later,
    // changes this expectation.
    EXPECT_EQ(Numbers(compressor), (QList<int>{13003, 13004, 13005, 13000, 13007}));

    // A screw compressor needs its oil cooling and its operating mode.
    compressor.SetCompressorType(K::rktVis);
    // With the type known, these four values clear all five numbers above; the screw type then
    // brings two of its own.
    compressor.SetPuissanceBHP(100);
    compressor.SetCapacityTR(50);
    compressor.SetEfficiency(90);
    compressor.SetAuxPower(2);
    EXPECT_FALSE(compressor.IsValid());
    EXPECT_EQ(Numbers(compressor), (QList<int>{13002, 13001}));
    // Each of the two settings answers one of the remaining numbers, after which the compressor is
    // valid.
    compressor.SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrInjectionLiquide);
    compressor.SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfContinu);
    EXPECT_TRUE(compressor.IsValid());
    // Other types need neither.
    compressor.SetCompressorType(K::rktScroll);
    compressor.SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrIndefini);
    compressor.SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfIndefini);
    EXPECT_TRUE(compressor.IsValid());
}

TEST_F(RfgCompressor, StoredFieldsRoundTripAndAssign)
{
    // The values are chosen to survive the getters' rules: 90 lies under the 105 maximum, the
    // screw type allows part load, and R-404A in an existing building allows subcooling and a
    // replacement.
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    compressor.SetCompressorType(K::rktVis);
    compressor.SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrNewThermosiphon);
    compressor.SetTempSatSuccion(-20);
    compressor.SetTempCondensation(90);
    compressor.SetPuissanceBHP(150);
    compressor.SetEfficiency(92);
    compressor.SetCapacityTR(60);
    compressor.SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    compressor.SetIsNew(2);
    compressor.SetSubCooling(true);
    compressor.SetEconomizer(true);
    compressor.SetDeltaTssT(5);
    compressor.SetAuxPower(3);
    TOrvrfgReferenceKomp& reference = compressor.Reference();
    reference.SetDesc("Ancien");
    reference.SetNoModele("M-1");
    reference.SetManufacturier("Fab");
    reference.SetPuissanceBHP(120);
    reference.SetEfficiency(85);
    reference.SetCapacityTR(55);
    compressor.SaveVar();
    EXPECT_EQ(compressor.SLvar().Values("TYPR"), "Nouveau Thermosiphon");
    // Pins the stored form of a number: a point and four decimals.
    EXPECT_EQ(compressor.SLvar().Values("SST"), "-20.0000");

    TOrvrfgCompresseur& copy = NewCompressor(false);
    // Emptying the list first makes sure that whatever LoadVar reads comes from the saved
    // compressor.
    copy.SLvar().Clear();
    copy.SLvar().AddStrings(compressor.SLvar());
    copy.LoadVar();
    TOrvrfgCompresseur& assigned = NewCompressor(false);
    // Assign is tested apart from the text form: it copies from the object itself, and both
    // results must then agree on every field below, including those of the reference unit.
    assigned.Assign(compressor);
    for (const TOrvrfgCompresseur* c : {&copy, &assigned}) {
        EXPECT_EQ(c->CompressorType(), K::rktVis);
        EXPECT_EQ(c->TypeRefroi(), TOrvrfgCompressorTypeRefroi::rktrNewThermosiphon);
        EXPECT_DOUBLE_EQ(c->TempSatSuccion(), -20);
        EXPECT_DOUBLE_EQ(c->TempCondensation(), 90);
        EXPECT_DOUBLE_EQ(c->PuissanceBHP(), 150);
        EXPECT_DOUBLE_EQ(c->Efficiency(), 92);
        EXPECT_DOUBLE_EQ(c->CapacityTR(), 60);
        EXPECT_EQ(c->TypeFonct(), TOrvrfgCompressorTypeFonction::rktfChargePartielle);
        EXPECT_EQ(c->IsNew(), 2);
        EXPECT_TRUE(c->SubCooling());
        EXPECT_TRUE(c->Economizer());
        EXPECT_DOUBLE_EQ(c->DeltaTssT(), 5);
        EXPECT_DOUBLE_EQ(c->AuxPower(), 3);
        EXPECT_EQ(c->Reference().Desc(), "Ancien");
        EXPECT_EQ(c->Reference().NoModele(), "M-1");
        EXPECT_EQ(c->Reference().Manufacturier(), "Fab");
        EXPECT_DOUBLE_EQ(c->Reference().PuissanceBHP(), 120);
        EXPECT_DOUBLE_EQ(c->Reference().Efficiency(), 85);
        EXPECT_DOUBLE_EQ(c->Reference().CapacityTR(), 55);
    }
}

TEST_F(RfgCompressor, OlderKeepFlagAndUnknownTexts)
{
    struct Case
    {
        const char* Line;
        int IsNew;
    };
    // NEW is the older keep flag, with the opposite sense: 1 keeps the compressor (0) and 0 makes
    // it new (1). It wins over the NEWC=2 line that is added in each case; the last case has no
    // NEW line, so NEWC decides.
    for (const Case& c : {Case{"NEW=1", 0}, Case{"NEW=0", 1}, Case{"NEWC=2", 2}}) {
        TOrvrfgCompresseur& compressor = NewCompressor(false);
        compressor.SLvar().Clear();
        compressor.SLvar().Add(QString::fromUtf8(c.Line));
        compressor.SLvar().Add(QStringLiteral("NEWC=2"));
        // A type text that is not known loads as undefined and does not disturb the other fields.
        compressor.SLvar().Add(QStringLiteral("TYPE=pompe"));
        compressor.LoadVar();
        EXPECT_EQ(compressor.IsNew(), c.IsNew) << c.Line;
        EXPECT_EQ(compressor.CompressorType(), K::rktIndefini);
    }
}

TEST_F(RfgCompressor, ZonesThroughTheEvaporators)
{
    TOrvrfgCompresseur& compressor = NewCompressor(true);
    TOrvrfgProject& project = *compressor.Project();
    EXPECT_FALSE(compressor.HaveZones());
    auto& zone = static_cast<TOrvrfgZone&>(*project.NewObject(rctZone));
    zone.SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    // The compressor has no direct link to the zone; it reaches it through this evaporator.
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    evaporator->Link(&zone, true);
    compressor.Link(evaporator, true);
    EXPECT_TRUE(compressor.HaveZones());
    EXPECT_FALSE(compressor.IsLinkedToEntrepot());
    // The link stays as it is and only the zone's type changes, so the answer must follow the
    // zone's current type rather than the one it had when linked.
    zone.SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    EXPECT_TRUE(compressor.IsLinkedToEntrepot());
}

TEST_F(RfgCompressor, AReplacementInAnExistingBuildingNeedsTheExistingUnit)
{
    TOrvrfgCompresseur& compressor = NewCompressor(true);
    compressor.SetIsNew(1);
    EXPECT_FALSE(compressor.NeedExistingCompressor());
    // Under the version-3 rules only the replacement value 2 asks for the existing unit's data
    // here; a new compressor (1) has no unit to compare with.
    compressor.SetIsNew(2);
    EXPECT_TRUE(compressor.NeedExistingCompressor());
    EXPECT_FALSE(NewCompressor(false).NeedExistingCompressor());
}

TEST_F(RfgCompressor, ReferenceSpecificPower)
{
    // Outside the version-3 rules: the existing unit's own figures, with the
    // compressor's motor efficiency unless it replaces that unit.
    TOrvrfgCompresseur& compressor = NewCompressor(false);
    compressor.SetPuissanceBHP(100);
    compressor.SetEfficiency(80);
    compressor.SetCapacityTR(50);
    compressor.Reference().SetPuissanceBHP(120);
    compressor.Reference().SetCapacityTR(50);
    // The reference has no efficiency of its own here, so the compressor's 0.8 is used: 120 bhp
    // over 50 TR gives about 2.237 kW/TR. The compressor itself needs about 1.864, less than its
    // reference, hence no warning.
    EXPECT_NEAR(compressor.ReferenceKwTRValue(), 120 / kHp / 0.8 / 50, 1e-12);
    EXPECT_FALSE(compressor.WarningRendement());
    compressor.Project()->AddWarnings();
    EXPECT_EQ(compressor.Project()->Warnings().Count(), 0);
    // At 90 bhp the reference falls to about 1.678 kW/TR, below the compressor's 1.864, so the new
    // unit would be the worse one and the warning appears.
    compressor.Reference().SetPuissanceBHP(90);
    EXPECT_TRUE(compressor.WarningRendement());
    compressor.Project()->AddWarnings();
    ASSERT_EQ(compressor.Project()->Warnings().Count(), 1);
    EXPECT_EQ(compressor.Project()->Warnings().Numbers(0), 13202);

    TOrvrfgCompresseur& v3 =
        NewCompressor(true, TOrvProjectType::ptExistingBuilding, F::rtrfAmmoniac, R::rr717);
    v3.Project()->Info()->SetReferenceCurve(TOrvrfgOrvReference::rorAmmoniacCentral);
    v3.SetPuissanceBHP(100);
    v3.SetCapacityTR(50);
    v3.SetTempSatSuccion(25);
    v3.SetDeltaTssT(5);                // the reference runs at 20 °F
    v3.Reference().SetPuissanceBHP(60);  // 1.2 bhp/TR, better than the curve
    v3.Reference().SetCapacityTR(50);
    // The motor efficiency is taken at the reference unit's 60 bhp, not at the compressor's 100.
    const double e = v3.Project()->GetPolyValue(0, 60);
    // The suction of 25 less the difference of 5 gives 20, hence the same 1.3304 bhp/TR as in the
    // version-3 test above.
    const double curve = (1.8124 - 0.61 + 0.16 - 0.032) / kHp / e;
    const double measured = 60 / kHp / e / 50;
    v3.SetIsNew(2);
    // As a replacement, the compressor is held to the existing unit, whose 1.2 bhp/TR is below the
    // curve's 1.3304 at the same motor efficiency.
    EXPECT_NEAR(v3.ReferenceKwTRValue(), measured, 1e-12);
    v3.SetIsNew(1);
    // A new compressor is held to the curve with its own motor efficiency: multiplying by e
    // cancels the division inside curve, and PolyEfficiency takes its place. The existing unit's
    // figures no longer count.
    EXPECT_NEAR(v3.ReferenceKwTRValue(), curve / v3.PolyEfficiency() * e, 1e-12);
    v3.SetIsNew(0);
    // A compressor that stays is its own reference, so the two figures are equal and there is
    // nothing to warn about.
    EXPECT_DOUBLE_EQ(v3.ReferenceKwTRValue(), v3.KwTR());
    EXPECT_FALSE(v3.WarningRendement());
}
