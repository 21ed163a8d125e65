/*
 * Runs a worked refrigeration plant through the whole savings calculation and compares the results
 * with figures computed outside the model. The fixture builds the plant and keeps pointers to its
 * parts; its tests tick measures or change inputs, call Execute, then read the results. Those come
 * from each compressor's three lists, where the technical sheet starts from the reference energy
 * and the efficient measures from what the sheet leaves, and from the financial aid and records of
 * the project. Inputs have to be set before Execute, since the tests read what that run computed.
 */
#include "rfg_test_support.h"
#include "rfg_worked_plant.h"

#include "framework/base/number_text.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"

#include <gtest/gtest.h>

// The worked plant: fixtures/models/refrigeration/worked_plant.py computes
// its figures from the model's formulas, independently of this code:
//   compressor 0.99426648148 kW/TR, reference 1.49139972222 kW/TR
//   evaporator fans 7.4569986111 kW, 65 323.3078 kWh
//   lighting: 5.6869027219 TR off the internal load
//   zone ton-hours after 216 631.2001, before 221 612.9268
//   reference energy after 323 083.7116, before 330 513.4575
//   actual compressor 215 389.1411, after the valves 193 850.2270
//   valves 21 538.9141, fan control 13 064.6616 (auxiliary)
//   technical sheet 107 694.5705, capped at 80 770.9279 (25 %)
//   EconKomps 80 771 (limited), EconAuxAut 34 604, EconReducCharge 7 430,
//   reference 388 406, Economies1 115 375, Economies2 233 044,
//   Economies3 115 375, total 122 805 kWh, support 6 140.25 $.

namespace
{

using enum TOrvrfgComponentType;
using K = TOrvrfgTypeMesure;
using F = TOrvrfgTypeRefrigerant;
using R = TOrvrfgIDrefrigerant;

// A number as a listing writes it.
QString Listed(double Value, int Decimals)
{
    // The list writes the line as "x=number", and section from field 1 keeps all that follows the
    // first equals sign. Expected texts thus go through the same formatter as the listings, so a
    // test need not know the decimal separator in force.
    TOrvvarList sl;
    sl.addFmt(QStringLiteral("x"), Value, TOrvNumFmt{.Decimals = Decimals});
    return sl.Lines().first().section(u'=', 1);
}

// The component pointers describe the plant of the latest Plant() call. A test that builds two
// plants must read what it needs from the first before building the second.
class RfgSavingsChain : public TRfgTest
{
protected:
    // The worked plant without its measures, with Compressors compressors
    // sharing the zone equally.
    TOrvrfgProject& Plant(int Compressors = 1)
    {
        // The worked figures hold with the version-3 flag off, while NewProject turns it on by
        // default.
        TOrvrfgProject& project = NewProject(false);
        const TRfgWorkedPlant plant = MakeWorkedPlant(project, Compressors);
        Item = plant.Item;
        Zone = plant.Zone;
        Evaporator = plant.Evaporator;
        Condenser = plant.Condenser;
        Komps = plant.Komps;
        return project;
    }

    // Ticks one measure for each path through the chain: the valves lower the compressor's
    // specific power, the fan control saves auxiliary energy, and the lighting lowers the zone's
    // load. Needs Plant() first, because it reads Evaporator and Zone, and must come before
    // Execute for the run to count the measures.
    void CheckMeasures()
    {
        TOrvrfgMesure* valves = Evaporator->GetMesure(K::rmVanExpElecSysDX, 0);
        valves->SetChecked(true);
        TOrvrfgMesure* fans = Evaporator->GetMesure(K::rmCtrlEvapCharg, 0);
        fans->SetChecked(true);
        Lighting = Zone->GetMesure(K::rmReducGainInt, 0);
        Lighting->SetChecked(true);
        // In kW: 20 x 3412.14 / 12000 = 5.6869 TR of load, the figure the tests expect from
        // DeltaTR.
        Lighting->InputVar().Puissance = 20;
    }

    // Every error of the project, to see why it is not valid.
    static QString Errors(TOrvrfgProject& Project) { return Project.ListErrors().Lines().join(u'\n'); }

    // Plain pointers to objects that belong to the project; once a component is removed from it,
    // its pointer here must not be followed.
    TOrvrfgProjectItem* Item = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgEvaporateur* Evaporator = nullptr;
    TOrvrfgCondenseur* Condenser = nullptr;
    std::vector<TOrvrfgCompresseur*> Komps;
    // Stays null until CheckMeasures or the test itself sets it; Plant does not touch it.
    TOrvrfgMesure* Lighting = nullptr;
};

}  // namespace

// Follows the figures listed at the top from the compressor's lists to the aid and the records.
// Energies are compared within 0.001 kWh, as the worked figures carry four decimals, while the
// aid's amounts are whole kWh and must match exactly.
TEST_F(RfgSavingsChain, TheWorkedPlantGivesItsHandComputedFigures)
{
    TOrvrfgProject& project = Plant();
    CheckMeasures();
    project.Execute();
    ASSERT_TRUE(project.IsValid()) << Errors(project).toStdString();

    // The figures chain together: 323 083.7116 less the sheet's 107 694.5705 leaves 215 389.1411,
    // and the valves take 10 % of that, 21 538.9141, leaving 193 850.2270.
    const TOrvrfgMesuresList& lists = Komps[0]->MesuresList();
    EXPECT_NEAR(lists.ConsKompRef(), 323083.7116, 1e-3);
    EXPECT_NEAR(lists.ConsKompAvant(), 330513.4575, 1e-3);
    EXPECT_NEAR(lists.ConsKompFicTech(), 215389.1411, 1e-3);
    EXPECT_NEAR(lists.ConsKompEffMes(), 193850.2270, 1e-3);
    EXPECT_NEAR(lists.Fic().kWhKomp(), 107694.5705, 1e-3);
    EXPECT_NEAR(lists.Eff().kWhKomp(), 21538.9141, 1e-3);
    EXPECT_NEAR(lists.kWhAux(), 13064.6616, 1e-3);
    // The reference list works backwards from the plant as it stands. Step 0 has the compressor's
    // 100 TR, and step 1 adds back the load the lighting measure removed, giving 105.6869 TR. This
    // is why ConsKompAvant is larger than ConsKompRef.
    EXPECT_NEAR(lists.Ref().Capacity(1), 100 + 5.6869027219, 1e-9);
    EXPECT_NEAR(Lighting->DeltaTR(), 5.6869027219, 1e-9);

    TOrvrfgFinancialAid& aid = *project.AppFin();
    // The sheet's 107 694.5705 kWh exceeds 25 % of the reference energy, 0.25 x 323 083.7116 = 80
    // 770.9279, so the cap applies, the limited flag is set and the amount rounds to 80 771.
    EXPECT_EQ(aid.GetEconKomps(), 80771);
    EXPECT_TRUE(aid.GetEconKompsLimited());
    // Valves and fan control together: 21 538.9141 + 13 064.6616 = 34 603.5757, rounded up.
    EXPECT_EQ(aid.GetEconAuxAut(), 34604);
    // The lighting's share is the gap between the two reference energies: 330 513.4575 - 323
    // 083.7116 = 7 429.7459.
    EXPECT_EQ(aid.GetEconReducCharge(), 7430);
    // Compressor and fan energies lose their decimals before they are added: 323 083 + 65 323 =
    // 388 406. Adding first would give 388 407.
    EXPECT_EQ(aid.GetReferenceConsumption(), 388406);
    EXPECT_EQ(aid.GetEconomies1(), 115375);
    EXPECT_EQ(aid.GetEconomies2(), 233044);
    EXPECT_EQ(aid.GetEconomies3(), 115375);
    // Savings of 115 375 plus the load reduction's 7 430; the support of 6 140.25 $ comes to 0.05
    // $ for each of these kWh.
    EXPECT_EQ(aid.GetTotalKwhSavings(), 122805);
    EXPECT_NEAR(aid.Dollars(), 6140.25, 1e-6);

    // The records: one per code; the first carries the plant's figures.
    const TOrvPmeEEEmeasures& records = project.EEEmeasures();
    const TOrvPmeEEEmeasure* lighting = records.GetMeasure("SRE0001");
    ASSERT_NE(lighting, nullptr);
    EXPECT_EQ(lighting->KwhSavings(), 122805);
    EXPECT_EQ(lighting->ReferenceConsumption(), 388406);
    EXPECT_EQ(lighting->Info().Equipment(), "Zone: Zone/Procédé 1");
    // The valves' record exists but holds zero kWh, because the first record already carries the
    // whole plant. With savings here too, the total over the records would count them twice.
    ASSERT_NE(records.GetMeasure("SRE0007"), nullptr);
    EXPECT_EQ(records.GetMeasure("SRE0007")->KwhSavings(), 0);
    EXPECT_NE(records.GetMeasure("SRE0023"), nullptr);
    // The condensing temperature 10 °F below the maximum: its measure
    // applies by itself.
    EXPECT_NE(records.GetMeasure("SRE0015"), nullptr);
    EXPECT_EQ(records.KwhSavings(), 122805);
}

// Splitting a zone between two compressors must neither double nor lose the savings of its
// lighting measure.
TEST_F(RfgSavingsChain, AZoneMeasureOnTwoCompressorsSavesWhatItSavesOnOne)
{
    TOrvrfgProject& single = Plant(1);
    CheckMeasures();
    single.Execute();
    // Kept in a local, since the next Plant and CheckMeasures calls point the fixture's members at
    // the second project.
    const int alone = single.AppFin()->GetEconReducCharge();
    ASSERT_EQ(alone, 7430);

    TOrvrfgProject& shared = Plant(2);
    CheckMeasures();
    shared.Execute();
    EXPECT_EQ(shared.AppFin()->GetEconReducCharge(), alone);
    // Each compressor computes its copy of the measure.
    const TOrvrfgMesuresRef& reference = Komps[1]->MesuresList().Ref();
    // One zone measure gives each compressor one copy, which points back to it through Source and
    // carries its rank in its name. With two equal shares a copy holds 5.6869 / 2 = 2.8435 TR.
    ASSERT_EQ(reference.Count(), 1);
    const TOrvrfgMesureKomp* copy = reference.Mesure(0);
    EXPECT_EQ(copy->Source(), Lighting);
    EXPECT_EQ(copy->GetName(),
              "Éclairage efficace menant à une réduction de la charge de réfrigération  2 de 2");
    EXPECT_NEAR(copy->DeltaCapacity(), 5.6869027219 / 2, 1e-9);
    // The measure of the project's list adds its copies up.
    EXPECT_NEAR(Lighting->DeltaTR(), 5.6869027219, 1e-9);
}

// Fan control saves auxiliary energy, which is split over the compressors the evaporator serves:
// 13 064.6616 / 3 = 4 354.8872 kWh for each copy.
TEST_F(RfgSavingsChain, AnEvaporatorOnThreeCompressorsSharesItsAuxiliarySavings)
{
    TOrvrfgProject& project = Plant(3);
    TOrvrfgMesure* fans = Evaporator->GetMesure(K::rmCtrlEvapCharg, 0);
    fans->SetChecked(true);
    // A second run reuses the copies of the first and gives the same figures.
    project.Execute();
    // If the run added fresh copies instead of reusing them, Count() below would be 2 and the sum
    // would no longer match.
    project.Execute();
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
        const TOrvrfgMesuresEff& efficient = Komps[static_cast<std::size_t>(c)]->MesuresList().Eff();
        ASSERT_EQ(efficient.Count(), 1);
        const TOrvrfgMesureKomp* copy = efficient.Mesure(0);
        EXPECT_EQ(copy->IdxOfNbTag(), QStringLiteral("  %1 de 3").arg(c + 1));
        EXPECT_NEAR(copy->kWhAux(), 13064.6616 / 3, 1e-3);
        sum += copy->EconomieskWh();
    }
    // The evaporator's own measure reports the sum of its copies, so the split stays invisible at
    // project level.
    EXPECT_NEAR(fans->EconomieskWh(), sum, 1e-9);
    EXPECT_NEAR(fans->EconomieskWh(), 13064.6616, 1e-3);
}

// Two evaporators on one compressor each get the same valve measure. The gains must not add up to
// 20 %, nor compound to 1 - 0.9 x 0.9 = 19 %: the mean of 10 % and 10 % is applied once.
TEST_F(RfgSavingsChain, SameKindMeasuresOfOneCompressorCountOnceAsAGroup)
{
    TOrvrfgProject& project = Plant();
    auto* second = static_cast<TOrvrfgEvaporateur*>(project.NewObject(rctEvaporateur));
    second->Link(Zone, true);
    // The second evaporator must be linked to the compressor as well as to the zone, so that its
    // valve measure reaches the same efficient list.
    Komps[0]->Link(second, true);
    TOrvrfgMesure* first = Evaporator->GetMesure(K::rmVanExpElecSysDX, 0);
    TOrvrfgMesure* other = second->GetMesure(K::rmVanExpElecSysDX, 0);
    first->SetChecked(true);
    other->SetChecked(true);
    project.Execute();
    const TOrvrfgMesuresEff& efficient = Komps[0]->MesuresList().Eff();
    ASSERT_EQ(efficient.Count(), 2);
    // Step 0 of the efficient chain, before either valve measure; the expected values are
    // fractions of it, so the test does not depend on the load the extra evaporator brings.
    const double start = efficient.Energy(0);
    // Both start from the group's start; only the last counts the group's
    // savings: the mean reduction, 10 % of the specific power.
    EXPECT_EQ(efficient.Mesure(0)->kWhKomp(), 0);
    EXPECT_NEAR(efficient.Mesure(1)->kWhKomp(), start * 0.10, 1e-6);
    EXPECT_NEAR(efficient.Mesure(1)->SpecPower(), efficient.SpecPower(0) * 0.90, 1e-12);
    EXPECT_NEAR(efficient.Energy(1), start * 0.90, 1e-6);
}

// With an empty efficient list the chain still has a start and an end, and step 1 equals step 0.
// The technical sheet keeps its gain, as it compares the compressor with its reference and needs
// no ticked measure.
TEST_F(RfgSavingsChain, ACompressorWithoutMeasures)
{
    TOrvrfgProject& project = Plant();
    project.Execute();
    const TOrvrfgMesuresList& lists = Komps[0]->MesuresList();
    EXPECT_EQ(lists.Eff().Count(), 0);
    EXPECT_DOUBLE_EQ(lists.ConsKompEffMes(), lists.ConsKompFicTech());
    EXPECT_DOUBLE_EQ(lists.Eff().SpecPower(1), lists.Eff().SpecPower(0));
    // The technical sheet: reference energy x (1 - kW/TR / reference kW/TR).
    EXPECT_NEAR(lists.Fic().kWhKomp(),
                lists.ConsKompRef() * (1 - Komps[0]->kWTR() / Komps[0]->Reference().kWTR()), 1e-6);
    EXPECT_NEAR(lists.Fic().kWhKomp(), 107694.5705, 1e-3);
}

// Subcooling is switched on through the compressor's own setting, not by ticking the measure, and
// its auxiliary power counts as extra consumption.
TEST_F(RfgSavingsChain, SubcoolingAddsConsumptionAndSavesNothing)
{
    TOrvrfgProject& project = Plant();
    Komps[0]->SetSubCooling(true);
    Komps[0]->SetAuxPower(10);
    project.Execute();
    TOrvrfgMesure* subcooling = Komps[0]->GetMesure(K::rmSousRefroi, 0);
    ASSERT_TRUE(subcooling->IsActive());
    // The compressor draws 100 TR x 0.99427 kW/TR = 99.43 kW, so 10 kW of auxiliaries add about
    // 10.06 % of the energy at step 0. The minus sign marks consumption, and the reported savings
    // stop at zero instead of going negative.
    const auto* computed = static_cast<TOrvrfgMesureKomp*>(subcooling);
    // -E x aux kW / (C x S): 10 kW against the compressor's 99.43 kW.
    const TOrvrfgMesuresEff& efficient = Komps[0]->MesuresList().Eff();
    EXPECT_NEAR(computed->kWhAux(), -efficient.Energy(0) * 10 / (100 * Komps[0]->kWTR()), 1e-6);
    EXPECT_LT(computed->kWhAux(), 0);
    EXPECT_EQ(subcooling->EconomieskWh(), 0);
}

// Zero shaft power makes the reference kW/TR zero. The zero has to pass through the chain as an
// energy of zero, although the technical sheet's formula divides by that value.
TEST_F(RfgSavingsChain, WithoutAReferenceSpecificPowerTheEfficientChainStartsAtZero)
{
    TOrvrfgProject& project = Plant();
    Komps[0]->Reference().SetPuissanceBHP(0);
    project.Execute();
    EXPECT_EQ(Komps[0]->MesuresList().Ref().SpecPower(0), 0);
    EXPECT_EQ(Komps[0]->MesuresList().ConsKompFicTech(), 0);
}

// A lighting measure cannot remove more heat than the zone's internal load holds: 10 kW would be
// 2.84 TR, but only 2 TR are there to take.
TEST_F(RfgSavingsChain, LightingIsCappedAtTheInternalLoad)
{
    TOrvrfgProject& project = Plant();
    Zone->RequisRefrig().ChargeInterne = 2;
    Lighting = Zone->GetMesure(K::rmReducGainInt, 0);
    Lighting->SetChecked(true);
    Lighting->InputVar().Puissance = 10;  // 2.84 TR
    project.Execute();
    EXPECT_DOUBLE_EQ(Lighting->DeltaTR(), 2);
    // The cast is unchecked: it relies on the measure being a TOrvrfgMesureKomp, the type that
    // offers PuisRef.
    const auto* computed = static_cast<TOrvrfgMesureKomp*>(Lighting);
    // The power of the lighting the load reduction stands for, through the
    // compressor's COP.
    const double cop = 3.5168528420666686457 / Komps[0]->kWTR();
    // The constant in the COP is 12000 / 3412.14, the kW in one TR. The conversions cancel,
    // leaving 2 TR x 0.99427 kW/TR = 1.9885 kW.
    EXPECT_NEAR(computed->PuisRef(), 2 / 3412.14163312794 * 12000 / cop, 1e-9);
}

// Both -60 and -40 give 0.5, so the factor stops falling at the cold end.
TEST(RfgFloatingHead, FactorOfTheSuctionTemperature)
{
    for (const auto& [sst, factor] : {std::pair{-60.0, 0.5}, {-40.0, 0.5}, {15.0, 1.25}, {35.0, 1.5}})
        EXPECT_DOUBLE_EQ(RfgFloatingHeadFactor(sst), factor) << sst;
}

// Both measures are filed under the same code, SRE0008, so looking up by code alone cannot tell
// them apart. The test walks all the records and checks that each measure has its own, subcooling
// first.
TEST_F(RfgSavingsChain, RecordsKeepSubcoolingAndTheEconomizerApart)
{
    TOrvrfgProject& project = Plant();
    Komps[0]->SetSubCooling(true);
    Komps[0]->SetAuxPower(1);
    Komps[0]->SetEconomizer(true);
    project.Execute();
    ASSERT_TRUE(Komps[0]->GetMesure(K::rmSousRefroi, 0)->IsActiveAndValid());
    ASSERT_TRUE(Komps[0]->GetMesure(K::rmEconomizer, 0)->IsActiveAndValid());
    int shared = 0;
    QStringList names;
    for (const TOrvPmeEEEmeasure* record : project.EEEmeasures())
        if (record->HalvekCode() == "SRE0008") {
            ++shared;
            names.append(record->Name());
        }
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(names, (QStringList{"Utilisation du sous-refroidissement", "Utilisation d'un économiseur"}));
}

// Each kind of a group with active and valid measures, in catalogue order,
// with their number; unchecked kinds and other groups stay out.
TEST_F(RfgSavingsChain, TheMeasuresOfAGroupAreCountedByKind)
{
    // Two compressors show what is counted: subcooling is on for both and gives 2, the economizer
    // for one and gives 1. The valves and the fan control give 1 although their evaporator serves
    // both compressors, so the numbers count the components' measures and not the copies per
    // compressor.
    TOrvrfgProject& project = Plant(2);
    for (TOrvrfgCompresseur* komp : Komps) {
        komp->SetSubCooling(true);
        komp->SetAuxPower(1);
    }
    Komps[0]->SetEconomizer(true);
    CheckMeasures();
    project.Execute();
    ASSERT_TRUE(Lighting->IsActiveAndValid()) << Errors(project).toStdString();

    EXPECT_EQ(
        project.Mesures().GetListAndNumberByType(1).Lines(),
        QStringList({"Mesure n° 6 : Utilisation du sous-refroidissement=2",
                     "Mesure n° 10 : Remplacement des soupapes de détente thermostatique par des soupapes "
                     "électroniques pour systèmes à détente directe (DX)=1",
                     "Mesure n° 14 : Tout type de commande des ventilateurs des évaporateurs selon la "
                     "charge=1"}));
    // The condensing temperature measure reaches 2 without being ticked here, as it applies by
    // itself.
    EXPECT_EQ(project.Mesures().GetListAndNumberByType(0).Lines(),
              QStringList({"Mesure n° 3 : Abaissement de la température nominale de condensation=2",
                           "Mesure n° 23 : Utilisation d'un économiseur=1"}));
    EXPECT_EQ(project.Mesures().GetListAndNumberByType(2).Lines(),
              QStringList({"Mesure n° 20 : Éclairage efficace menant à une réduction de la charge de "
                           "réfrigération=1"}));
    // There are three groups, 0 to 2; a number past them gives an empty list.
    EXPECT_TRUE(project.Mesures().GetListAndNumberByType(3).Lines().isEmpty());
}

// Checks the text of the listings against the values the objects return, so a listing line that
// drifts from its getter is caught.
TEST_F(RfgSavingsChain, ListingsOfTheChainAndOfTheAid)
{
    TOrvrfgProject& project = Plant();
    CheckMeasures();
    project.Execute();
    const auto listing = [](auto& Object) {
        TOrvvarList sl;
        Object.Vlist(sl);
        return sl.Lines().join(u'\n');
    };
    // The energy lines are written without decimals, hence the rounding to whole kWh.
    const auto whole = [](double Value) { return Listed(Value, 0); };
    const TOrvrfgMesuresList& lists = Komps[0]->MesuresList();
    const QString chain = listing(Komps[0]->MesuresList());
    EXPECT_TRUE(chain.contains("Projet 0 Mesures")) << qPrintable(chain);
    // Only the first pair spells out its type; the other entries take theirs from it.
    for (const auto& [key, value] : {std::pair{"ConsKompRef=", lists.ConsKompRef()},
                                     {"ConsKompAvant=", lists.ConsKompAvant()},
                                     {"ConsKompFicTech=", lists.ConsKompFicTech()},
                                     {"ConsKompEffMes=", lists.ConsKompEffMes()},
                                     {"kWhAux=", lists.kWhAux()},
                                     {"ConsRefMes[rmReducGainInt]=", 0.0}})
        EXPECT_TRUE(chain.contains(QString::fromLatin1(key) + whole(value))) << key;
    // The reference list's chain, and the lighting measure computed in it.
    EXPECT_TRUE(chain.contains("Energy.1=" + whole(lists.Ref().Energy(1))));
    EXPECT_TRUE(chain.contains("DeltaCapacity=" + Listed(5.6869027219, 4)));

    const QString aid = listing(*project.AppFin());
    EXPECT_TRUE(aid.contains("EconKomps=" + whole(80771))) << qPrintable(aid);
    EXPECT_TRUE(aid.contains("Economies2=" + whole(233044)));
    // The reference energy is 323 083.7116, which would round to 323 084: the aid keeps the whole
    // part, the same figure that enters its reference of 388 406.
    EXPECT_TRUE(aid.contains("ConsComps.Compresseurs=" + whole(323083)));
}

// When a compressor serves two zones, its reference list divides each step's energy between them,
// and the parts must add up to the whole.
TEST_F(RfgSavingsChain, AReferenceListOfSeveralZonesListsEachZonesEnergy)
{
    TOrvrfgProject& project = Plant();
    auto* second = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    // The zone's name becomes part of the listing's key, "ConsZone.0.Quai".
    second->SetName("Quai");
    second->SetPeriodeOperation(0, true);
    second->RequisRefrig().SetConductionParois(10);
    second->RequisRefrig().Conditionnement = 10;
    auto* evaporator = project.NewObject(rctEvaporateur);
    evaporator->Link(second, true);
    Komps[0]->Link(evaporator, true);
    Komps[0]->SetAttribPoint(*second, 0, 0, 100, 10);
    project.Execute();
    const TOrvrfgMesuresRef& reference = Komps[0]->MesuresList().Ref();
    ASSERT_EQ(reference.ZoneCount(), 2);
    // The first index is the step in the chain, the second the zone in the order of the list, so
    // (0, 1) is the added zone.
    EXPECT_NEAR(reference.consZone(0, 0) + reference.consZone(0, 1), reference.Energy(0), 1e-6);
    TOrvvarList sl;
    Komps[0]->MesuresList().Ref().Vlist(sl);
    EXPECT_TRUE(sl.Lines().join(u'\n').contains("ConsZone.0.Quai=" + Listed(reference.consZone(0, 1), 0)));
}

// Removing a component frees its measures, while the compressors' lists hold copies made from
// them. The lists have to drop these at once, not at the next run.
TEST_F(RfgSavingsChain, ARemovedComponentLeavesNoMeasureInTheLists)
{
    TOrvrfgProject& project = Plant(2);
    CheckMeasures();
    project.Execute();
    ASSERT_EQ(Komps[0]->MesuresList().Ref().Count(), 1);
    ASSERT_EQ(Komps[0]->MesuresList().Eff().Count(), 2);
    // From here Evaporator, Zone and Lighting point to freed objects, so the rest of the test goes
    // through the compressors and the project only.
    project.Evaporateurs().RemoveObject(Evaporator);
    project.Zones().RemoveObject(Zone);
    // Read before the next run: nothing refers to the freed measures.
    for (const TOrvrfgCompresseur* compressor : Komps) {
        EXPECT_EQ(compressor->MesuresList().Ref().Count(), 0);
        EXPECT_EQ(compressor->MesuresList().Eff().Count(), 0);
        EXPECT_EQ(compressor->MesuresList().ConsRefMesTot(), 0);
    }
    project.Execute();
    EXPECT_EQ(project.AppFin()->GetEconReducCharge(), 0);
}

// The dependency also runs the other way: a zone's loads point to a compressor's reference list,
// and that pointer must be cleared when the compressor goes.
TEST_F(RfgSavingsChain, ARemovedCompressorLeavesNoZoneLoadReadingItsMeasures)
{
    TOrvrfgProject& project = Plant(2);
    CheckMeasures();
    project.Execute();
    // The zone's loads read the reference list of the last compressor computed.
    const TOrvrfgMesures* last = &Komps[1]->MesuresList().Ref();
    ASSERT_EQ(Zone->GetCharge(0).Mesures(), last);
    ASSERT_EQ(Zone->GetCharge(1).Mesures(), last);

    project.Compresseurs().RemoveObject(Komps[1]);
    EXPECT_EQ(Zone->GetCharge(0).Mesures(), nullptr);
    EXPECT_EQ(Zone->GetCharge(1).Mesures(), nullptr);
    // The next run points the loads at the compressor that is left.
    project.Execute();
    EXPECT_EQ(Zone->GetCharge(1).Mesures(), &Komps[0]->MesuresList().Ref());
}
