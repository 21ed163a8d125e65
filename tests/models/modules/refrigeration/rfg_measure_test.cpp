/*
 * Checks which measures a component receives when it is created, and the numbering, names, codes
 * and sort order they carry. Each test makes a project through the fixture, adds the rctProjet
 * object, then the components, and reads the measures back from a component by kind and index, or
 * from the list of the whole project. The flag passed to NewProject selects one of two rule sets,
 * and the same component type can carry different kinds under each.
 */
#include "rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using K = TOrvrfgTypeMesure;

// Gives each kind once, in the order of its first appearance. The tests compare whole lists, so
// that order counts, while a kind held three times still gives one entry.
QList<K> Kinds(const TOrvrfgObject* Object)
{
    QList<K> kinds;
    for (TOrvrfgMesure* measure : Object->Mesures())
        if (!kinds.contains(measure->TypeOfMes()))
            kinds.append(measure->TypeOfMes());
    return kinds;
}

class RfgMeasures : public TRfgTest
{};

}  // namespace

TEST_F(RfgMeasures, EachComponentCarriesTheKindsOfItsType)
{
    TOrvrfgProject& v3 = NewProject(true);
    v3.NewObject(rctProjet);
    EXPECT_EQ(Kinds(v3.NewObject(rctCondenseur)), (QList<K>{K::rmDechFlott, K::rmEfvVentCond}));
    EXPECT_EQ(Kinds(v3.NewObject(rctZone)),
              (QList<K>{K::rmReducGainInt, K::rmAutreImpakChargRefr, K::rmEfvPompSec}));

    TOrvrfgProject& earlier = NewProject(false);
    earlier.NewObject(rctProjet);
    EXPECT_EQ(Kinds(earlier.NewObject(rctZone)),
              (QList<K>{K::rmCtrlChaufDal, K::rmIsoThermEspRefr, K::rmReducInfil, K::rmReducGainInt,
                        K::rmAutreImpakChargRefr, K::rmEfvPompSec}));
}

TEST_F(RfgMeasures, AMultipleKindGivesThreeNumberedMeasures)
{
    TOrvrfgProject& project = NewProject(false);
    project.NewObject(rctProjet);
    TOrvrfgObject* compressor = project.NewObject(rctCompresseur);
    for (int i = 0; i < 3; ++i) {
        // The index starts at 0 but the printed number at 1, so index 0 carries the tag ".1" and
        // index 2 the tag ".3".
        TOrvrfgMesure* other = compressor->GetMesure(K::rmAutreKomp, i);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->MultTag(), QStringLiteral(".%1").arg(i + 1));
        EXPECT_EQ(
            other->GetName(),
            QStringLiteral("Autre mesure pour compresseur justifiée par une fiche technique.%1").arg(i + 1));
        EXPECT_EQ(other->Desc(), QStringLiteral("Autre mesure compresseur.%1").arg(i + 1));
        EXPECT_EQ(other->OwnerObject(), compressor);
        EXPECT_FALSE(other->IsChecked());
    }
    // Index 3 would be a fourth measure; the lookup answers null past the last one, so callers
    // must test the pointer.
    EXPECT_EQ(compressor->GetMesure(K::rmAutreKomp, 3), nullptr);
}

TEST_F(RfgMeasures, IdentityComesFromTheCatalogue)
{
    TOrvrfgProject& project = NewProject();
    project.NewObject(rctProjet);
    TOrvrfgObject* compressor = project.NewObject(rctCompresseur);
    compressor->SetName("C1");
    TOrvrfgMesure* subcooling = compressor->GetMesure(K::rmSousRefroi, 0);
    ASSERT_NE(subcooling, nullptr);
    EXPECT_EQ(subcooling->CODmes(), "SRE0008");
    EXPECT_EQ(subcooling->IDmes(), 6);
    EXPECT_TRUE(subcooling->IsAuto());
    EXPECT_EQ(subcooling->TypeOfMesList(), TOrvrfgMesuresListType::rmltEfficace);
    EXPECT_EQ(subcooling->TagSuff(), "Mesure n° 6");
    EXPECT_EQ(subcooling->LongName(), "Mesure n° 6 : Utilisation du sous-refroidissement");
    EXPECT_EQ(subcooling->TVname(), "Sous-refroidissement / C1");
    EXPECT_EQ(RfgMeasureRow(K::rmVanExpElecSysDX).Code, u"SRE0007");
    // Identifiers are unique in the project's measure list.
    QStringList ids = project.Mesures().GetListIDs().Lines();
    // removeDuplicates returns how many entries it took out, so 0 means that no identifier occurs
    // twice.
    EXPECT_EQ(ids.removeDuplicates(), 0);
}

TEST_F(RfgMeasures, EnglishProjectsNameTheirMeasuresInEnglish)
{
    Main.SetLanguage(TOrvLanguage::lgEnglish);
    TOrvrfgProject& project = NewProject();
    project.NewObject(rctProjet);
    TOrvrfgMesure* economizer = project.NewObject(rctCompresseur)->GetMesure(K::rmEconomizer, 0);
    EXPECT_EQ(economizer->NameTypeMes(), "Economizer use");
    // The check above is an EXPECT, which lets the test run on after a mismatch, so French is set
    // again either way.
    Main.SetLanguage(TOrvLanguage::lgFrench);
}

TEST_F(RfgMeasures, SortOrders)
{
    TOrvrfgProject& project = NewProject(false);
    project.NewObject(rctProjet);
    TOrvrfgObject* first = project.NewObject(rctCompresseur);
    TOrvrfgObject* second = project.NewObject(rctCompresseur);
    TOrvrfgMesure* a = first->GetMesure(K::rmAutreKomp, 0);
    TOrvrfgMesure* b = second->GetMesure(K::rmAutreKomp, 0);
    TOrvrfgMesure* subcooling = second->GetMesure(K::rmSousRefroi, 0);
    // Both are the first measure of one kind, so the kind cannot decide; the one on the compressor
    // added first comes first.
    EXPECT_LT(CompareMesuresByKind(a, b), 0);
    EXPECT_GT(CompareMesuresByKind(a, subcooling), 0);
    EXPECT_EQ(CompareMesuresByKind(a, a), 0);
    EXPECT_LT(CompareMesuresByOrder(subcooling, a), 0);  // order 0 before 22
    // Identifiers are set by hand to make the tie predictable: "B" sorts before "A", hence a
    // positive result for a against b.
    a->SetXmlID("A");
    b->SetXmlID("B");
    EXPECT_GT(CompareMesuresByOrder(a, b), 0);  // same order: identifiers descending
}
