/*
 * Checks when a measure may apply, what its inputs must hold and how its state is saved and
 * numbered. Plant builds a linked zone, evaporator, compressor and condenser with chosen
 * refrigerants; a test then changes one piece of data at a time and reads the numbers of the
 * reasons or errors the measure reports. An empty list of numbers means that nothing stands in the
 * way. Those lists are filled by IsEnabled and IsValid, so the evaluation has to run before its
 * list is read.
 */
#include "rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using K = TOrvrfgTypeMesure;
using F = TOrvrfgTypeRefrigerant;
using R = TOrvrfgIDrefrigerant;

QList<int> EnabledNumbers(const TOrvrfgMesure& Measure)
{
    // Called for its effect on EnabledList and not for its answer. Without it the loop would read
    // the reasons of an earlier evaluation, or none, after the plant has changed.
    static_cast<void>(Measure.IsEnabled());
    QList<int> numbers;
    for (int i = 0; i < Measure.EnabledList().Count(); ++i)
        numbers.append(Measure.EnabledList().Numbers(i));
    return numbers;
}

// Unlike EnabledNumbers, this evaluates nothing: the caller must have run IsValid since the last
// change of inputs.
QList<int> ErrorNumbers(const TOrvrfgMesure& Measure)
{
    QList<int> numbers;
    for (int i = 0; i < Measure.ErrorsList().Count(); ++i)
        numbers.append(Measure.ErrorsList().Numbers(i));
    return numbers;
}

class RfgMeasureRules : public TRfgTest
{
protected:
    // An item of that kind with refrigerants initial and final, a
    // compressor, a condenser and an evaporator on a warehouse zone, linked.
    TOrvrfgProject& Plant(bool V3, TOrvProjectType Kind, F Family0, R Refrigerant0, F Family1, R Refrigerant1)
    {
        TOrvrfgProject& project = NewProject(V3);
        auto* item = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        item->SetTypeOfProj(Kind);
        // Index 0 is the refrigerant before the project and index 1 the one after it.
        item->SetRefrigerant(0, Family0);
        item->SetIDrefrigerant(0, Refrigerant0);
        item->SetRefrigerant(1, Family1);
        item->SetIDrefrigerant(1, Refrigerant1);
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Evaporator = project.NewObject(rctEvaporateur);
        // The links form one chain: the evaporator to the zone, then the compressor to the
        // evaporator and to the condenser. Rules that look at another piece of equipment depend on
        // it.
        Evaporator->Link(Zone, true);
        Compressor = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
        Compressor->Link(Evaporator, true);
        Condenser = static_cast<TOrvrfgCondenseur*>(project.NewObject(rctCondenseur));
        Compressor->Link(Condenser, true);
        return project;
    }
    // The same halocarbon is kept before and after, in an existing building and by default outside
    // the version-3 rules. Tests start from this plant and alter what they need.
    TOrvrfgProject& HalocarbonRetrofit(bool V3 = false)
    {
        return Plant(V3, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, R::rr404A,
                     F::rtrfHalocarbone, R::rr404A);
    }

    // Null until Plant has run, and replaced by the newest equipment if it runs again.
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgObject* Evaporator = nullptr;
    TOrvrfgCompresseur* Compressor = nullptr;
    TOrvrfgCondenseur* Condenser = nullptr;
};

}  // namespace

TEST_F(RfgMeasureRules, ACheckedMeasureThatNoLongerAppliesIsUnchecked)
{
    HalocarbonRetrofit();
    TOrvrfgMesure* valves = Evaporator->GetMesure(K::rmVanExpElecSysDX, 0);
    valves->SetChecked(true);
    EXPECT_TRUE(valves->IsActive());
    EXPECT_TRUE(valves->IsChecked());
    // Electronic valves need a halocarbon plant.
    static_cast<TOrvrfgProjectItem*>(Zone->Project()->Info())->SetRefrigerant(1, F::rtrfAmmoniac);
    // No call unchecks the measure: changing the final refrigerant is enough for it to lose its
    // activity and its check.
    EXPECT_FALSE(valves->IsActive());
    EXPECT_FALSE(valves->IsChecked());
    EXPECT_EQ(EnabledNumbers(*valves), QList<int>{10102});
}

TEST_F(RfgMeasureRules, ARefrigerantWithLimitationsExcludesTheKindsThatNeedItsPressure)
{
    // R-22 kept in an existing plant outside the version-3 rules.
    TOrvrfgProject& project = Plant(false, TOrvProjectType::ptExistingBuilding, F::rtrfHalocarbone, R::rr22,
                                    F::rtrfHalocarbone, R::rr22);
    ASSERT_TRUE(project.Info()->RefrigerantHaveLimitations());
    // Built after Plant because the entries copy the equipment pointers, which are null before it.
    // The last four kinds are the counterpart: the limitation must not reach them.
    const struct
    {
        TOrvrfgObject* Owner;
        K Kind;
        bool Limited;
    } cases[] = {
        {Compressor, K::rmRefroiTSiphon, true}, {Compressor, K::rmElevSST, true},
        {Compressor, K::rmReducSCT, true},      {Compressor, K::rmSousRefroi, true},
        {Compressor, K::rmAutreKomp, true},     {Condenser, K::rmDechFlott, true},
        {Compressor, K::rmConvHaloAmmo, false}, {Compressor, K::rmKompPerf, false},
        {Compressor, K::rmCtrlMultKomp, false}, {Compressor, K::rmEconomizer, false},
    };
    for (const auto& c : cases) {
        const QList<int> numbers = EnabledNumbers(*c.Owner->GetMesure(c.Kind, 0));
        // Looks for 13107 among the numbers and does not compare the whole list, since a kind can
        // be held back for other reasons too; thermosiphon cooling, for one, also reports 13102
        // until the compressor has it.
        EXPECT_EQ(numbers.contains(13107), c.Limited) << static_cast<int>(c.Kind);
    }
}

TEST_F(RfgMeasureRules, CompressorKindsFollowTheCompressorData)
{
    HalocarbonRetrofit();
    // Evaluates anew on each call, so the same lambda serves before and after the compressor's
    // data change.
    const auto numbers = [this](K Kind) { return EnabledNumbers(*Compressor->GetMesure(Kind, 0)); };
    EXPECT_EQ(numbers(K::rmRefroiTSiphon), QList<int>{13102});
    EXPECT_EQ(numbers(K::rmElevSST), QList<int>{13103});
    EXPECT_EQ(numbers(K::rmSousRefroi), QList<int>{13108});
    EXPECT_EQ(numbers(K::rmEconomizer), QList<int>{13110});
    // Two conditions fail at once and both are reported, in this order. Going back to one
    // compressor at the end brings back 13106 alone, so that number follows the compressor count
    // and 13105 the other data.
    EXPECT_EQ(numbers(K::rmCtrlMultKomp), (QList<int>{13105, 13106}));
    Compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrNewThermosiphon);
    Compressor->SetDeltaTssT(5);
    Compressor->SetSubCooling(true);
    Compressor->SetEconomizer(true);
    Compressor->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    Compressor->SetNumberOf(2);
    for (K kind : {K::rmRefroiTSiphon, K::rmElevSST, K::rmSousRefroi, K::rmEconomizer, K::rmCtrlMultKomp})
        EXPECT_EQ(numbers(kind), QList<int>{}) << static_cast<int>(kind);
    // The programme's minimum number of compressors travels with the message.
    Compressor->SetNumberOf(1);
    static_cast<void>(Compressor->GetMesure(K::rmCtrlMultKomp, 0)->IsEnabled());
    EXPECT_EQ(Compressor->GetMesure(K::rmCtrlMultKomp, 0)->EnabledList().Strings(0).isEmpty(), false);
    EXPECT_EQ(numbers(K::rmCtrlMultKomp), QList<int>{13106});
}

TEST_F(RfgMeasureRules, FloatingHeadOnAmmoniaWaitsForOverfeeding)
{
    Plant(false, TOrvProjectType::ptExistingBuilding, F::rtrfAmmoniac, R::rr717, F::rtrfAmmoniac, R::rr717);
    Compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrThermosiphon);
    TOrvrfgMesure* floating = Condenser->GetMesure(K::rmDechFlott, 0);
    floating->SetChecked(true);
    EXPECT_EQ(EnabledNumbers(*floating), QList<int>{15101});
    EXPECT_FALSE(floating->IsActive());

    TOrvrfgMesure* overfeeding = Evaporator->GetMesure(K::rmSuraEvapPomp, 0);
    overfeeding->SetChecked(true);
    ASSERT_TRUE(overfeeding->IsActive());
    // Checked a second time because a measure that does not apply loses its check when evaluated;
    // lifting the obstacle does not restore it.
    floating->SetChecked(true);
    EXPECT_TRUE(floating->IsActive());
    // Heat recovery excludes it.
    Condenser->SetRecuperation(true);
    EXPECT_EQ(EnabledNumbers(*floating), QList<int>{14100});
}

TEST_F(RfgMeasureRules, HotGasDefrostNeedsTheProgrammeMinimumOfUnits)
{
    HalocarbonRetrofit();
    TOrvrfgProject& project = *Zone->Project();
    project.SetIsV3(false);
    TOrvrfgMesure* defrost = Evaporator->GetMesure(K::rmDegivGazCho, 0);
    ASSERT_NE(defrost, nullptr);
    Evaporator->SetNumberOf(1);
    Zone->RequisRefrig().Conditionnement = 40;
    // Each round breaks one rule: one unit with a load of 40 gives 12100, and two units with a
    // load of 10 give 11100.
    EXPECT_EQ(EnabledNumbers(*defrost), QList<int>{12100});
    EXPECT_TRUE(defrost->EnabledList().Strings(0).contains(u"12100"));
    Evaporator->SetNumberOf(2);
    Zone->RequisRefrig().Conditionnement = 10;
    EXPECT_EQ(EnabledNumbers(*defrost), QList<int>{11100});
}

TEST_F(RfgMeasureRules, InputChecksOfAnActiveMeasure)
{
    HalocarbonRetrofit();
    TOrvrfgMesure* pumps = Zone->GetMesure(K::rmEfvPompSec, 0);
    pumps->SetChecked(true);
    // Has to come before ErrorNumbers, which only reads what this call found. The list is compared
    // in order, so the sequence of the five errors is fixed as well.
    EXPECT_FALSE(pumps->IsValid());
    EXPECT_EQ(ErrorNumbers(*pumps), (QList<int>{15002, 15020, 15021, 15022, 15018}));
    // A reference, so the values below land in the measure itself and the next IsValid sees them.
    TOrvrfgMesInputVar& in = pumps->InputVar();
    in.Desc = "P-1";
    in.NumberOf = 2;
    in.Puissance = 10;
    in.Pourcentage = 90;
    in.NbHeures = 1000;
    EXPECT_TRUE(pumps->IsValid());
    EXPECT_TRUE(ErrorNumbers(*pumps).isEmpty());
    // The pump's motor: 90 % as entered outside the version-3 rules.
    EXPECT_DOUBLE_EQ(in.PolyEfficiency(), 0.90);
    // An inactive measure is valid but not active and valid.
    TOrvrfgMesure* lighting = Zone->GetMesure(K::rmReducGainInt, 0);
    EXPECT_TRUE(lighting->IsValid());
    EXPECT_FALSE(lighting->IsActiveAndValid());
}

TEST_F(RfgMeasureRules, CheckingFloatingHeadRaisesItsTemperatureToTheMinimum)
{
    HalocarbonRetrofit();
    TOrvrfgMesure* floating = Condenser->GetMesure(K::rmDechFlott, 0);
    // Set below the minimum before checking: 60 is raised to 80. The later 85 is kept, which shows
    // that 80 is a floor and not a fixed value.
    floating->InputVar().Temperature = 60;
    floating->SetChecked(true);
    // Halocarbon (family 2): 80 °F.
    EXPECT_DOUBLE_EQ(floating->InputVar().MinTemperature, 80);
    EXPECT_DOUBLE_EQ(floating->InputVar().Temperature, 80);
    floating->InputVar().Temperature = 85;
    floating->SetChecked(true);
    EXPECT_DOUBLE_EQ(floating->InputVar().Temperature, 85);
}

TEST_F(RfgMeasureRules, InputsAreKeptInTheOwnerLinesUnderTheKindAndIndex)
{
    TOrvrfgProject& project = HalocarbonRetrofit();
    Compressor->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrThermosiphon);
    Evaporator->GetMesure(K::rmVanExpElecSysDX, 0)->SetChecked(true);
    TOrvrfgMesure* floating = Condenser->GetMesure(K::rmDechFlott, 0);
    floating->SetChecked(true);
    floating->InputVar().Temperature = 85.5;
    // Writes the measures' state into the condenser's lines, which are read just below. Index 0 of
    // this kind is stored as MES080 and its temperature as M080T, with four decimals: 85.5 becomes
    // 85.5000.
    Condenser->SaveVar();
    EXPECT_EQ(Condenser->SLvar().GetVarS("MES080", QString()), "1");
    EXPECT_EQ(Condenser->SLvar().GetVarS("M080T", QString()), "85.5000");
    // An unchecked manual measure writes its state only; automatic ones nothing.
    EXPECT_EQ(Condenser->SLvar().GetVarS("MES130", QString()), "0");
    EXPECT_EQ(Condenser->SLvar().IndexOfName("M130C"), -1);
    Compressor->SaveVar();
    EXPECT_EQ(Compressor->SLvar().IndexOfName("MES060"), -1);
    EXPECT_EQ(Compressor->SLvar().GetVarS("MES071", QString()), "0");

    // A full round trip: the project is turned into text and loaded as a second project, so the
    // values below come from the text and not from the objects above.
    const TStringList text = project.GetValues();
    auto& copy = static_cast<TOrvrfgProject&>(*Main.AddProject(text));
    copy.SetIsV3(false);
    TOrvrfgMesure* restored = copy.Condenseurs().GetItem(0)->GetMesure(K::rmDechFlott, 0);
    EXPECT_TRUE(restored->IsChecked());
    EXPECT_DOUBLE_EQ(restored->InputVar().Temperature, 85.5);
    // Lines stored as not checked give cleared inputs.
    TOrvrfgMesure* speed = copy.Condenseurs().GetItem(0)->GetMesure(K::rmEfvVentCond, 0);
    // -1 is the cleared selection.
    EXPECT_EQ(speed->InputVar().Selection, -1);
}

TEST_F(RfgMeasureRules, IndexTagNumbersActiveMeasuresOfOneKind)
{
    HalocarbonRetrofit();
    TOrvrfgProject& project = *Zone->Project();
    TOrvrfgObject* second = project.NewObject(rctEvaporateur);
    second->Link(Zone, true);
    TOrvrfgMesure* first = Evaporator->GetMesure(K::rmVanExpElecSysDX, 0);
    TOrvrfgMesure* other = second->GetMesure(K::rmVanExpElecSysDX, 0);
    first->SetChecked(true);
    // A lone active measure needs no number. Once the second is active, the first changes from an
    // empty tag to -1 without being touched, so the tag follows the current state of the whole
    // project. DescIdx appends it to the description.
    EXPECT_EQ(first->indexTag(), "");
    other->SetChecked(true);
    EXPECT_EQ(first->indexTag(), "-1");
    EXPECT_EQ(other->indexTag(), "-2");
    EXPECT_EQ(other->DescIdx(), "Soupapes électroniques-2");
}
