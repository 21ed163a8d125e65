#include "rfg_test_support.h"

#include "framework/base/short_codes.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "support/captured_messages.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

// A 100 TR compressor serving one zone through one evaporator; the project
// has one period of 50 h a week ("Jour").
class RfgAttributions : public TRfgTest
{
protected:
    RfgAttributions()
    {
        TOrvrfgProject& project = NewProject(false);
        Info = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Info->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        Info->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
        Info->RequisOperation().SetHrsSemPer(0, 50);
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        Zone->SetNbSemFonctProcede(52);
        Zone->SetPeriodeOperation(0, true);
        Zone->RequisRefrig().Conditionnement = 100;
        TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
        evaporator->Link(Zone, true);
        Komp = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
        Komp->Link(evaporator, true);
        Komp->SetCapacityTR(100);
    }

    TOrvrfgAttribKomp* Period0()
    {
        Komp->UpdateAttributions();
        TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
        return zone ? zone->GetItem(0) : nullptr;
    }

    TOrvrfgProjectItem* Info = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgCompresseur* Komp = nullptr;
};

}  // namespace

TEST_F(RfgAttributions, ProfileOfOnePeriod)
{
    Komp->SetAttribPoint(*Zone, 0, 0, 50, 80);
    Komp->SetAttribPoint(*Zone, 0, 1, 50, 40);
    TOrvrfgAttribKomp* period = Period0();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->NbOfItems(), 2);
    EXPECT_DOUBLE_EQ(period->TempsTRTotal(), 60);
    EXPECT_DOUBLE_EQ(period->TauxChargeMoyen(), 0.6);
    EXPECT_DOUBLE_EQ(period->RequisTRmoyen(), 60);
    EXPECT_DOUBLE_EQ(period->RequisTR(), 80);
    EXPECT_DOUBLE_EQ(period->RequisTRpc(), 80);
    // 60 TR of the zone's 100 TR net load.
    EXPECT_DOUBLE_EQ(period->TauxUtilisation(), 0.6);
    EXPECT_TRUE(period->Enabled());
    EXPECT_NEAR(period->HrsFonctAn(), 50 * 365.0 / 7.0, 1e-9);
    EXPECT_NEAR(Komp->HrsFonctAn(), 50 * 365.0 / 7.0, 1e-9);
    EXPECT_EQ(period->GetProfils().Lines(), (QStringList{" n° 1=50% @ 80,0 TR", " n° 2=50% @ 40,0 TR"}));
    EXPECT_DOUBLE_EQ(period->GetItemValue(1, 1), 40);
    EXPECT_DOUBLE_EQ(period->GetItemValue(2, 0), -1);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetRequisTR(0), 60);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetRatioTRmoyen(Zone), 1);
    EXPECT_DOUBLE_EQ(Zone->TRfournis(0), 60);

    // Point editing: out-of-range indexes are ignored.
    period->updateItem(5, 1, 1);
    period->DeleteItem(-1);
    period->updateItem(0, 100, 10);
    period->DeleteItem(1);
    EXPECT_EQ(period->NbOfItems(), 1);
    EXPECT_DOUBLE_EQ(period->TempsTRTotal(), 10);
}

TEST_F(RfgAttributions, PointsThatDoNotCountAndOlderSeparators)
{
    const QString id = Zone->XmlID();
    Komp->AttribList().SetText(id + "0=25,5\n" + id + "1=10.5\n" +  // "," from another locale
                               id + "2=0\n" + id + "3=10\n" +       // no time share
                               id + "4=abc\n" + id + "5=10\n" +     // not a number
                               id + "6=10\n");                      // no TR
    TOrvrfgAttribKomp* period = Period0();
    ASSERT_NE(period, nullptr);
    ASSERT_EQ(period->NbOfItems(), 1);
    EXPECT_DOUBLE_EQ(period->GetItemValue(0, 0), 25.5);
    EXPECT_DOUBLE_EQ(period->GetItemValue(0, 1), 10.5);
}

TEST_F(RfgAttributions, CleaningKeepsServedZonesOperatingPeriodsAndAWarehousesFirstPoint)
{
    const QString id = Zone->XmlID();
    Komp->AttribList().SetText(id + "0=50\n" + id + "1=10\n" + id + "2=50\n" + id + "3=10\n" +  // period 0
                               id + "10=50\n" + id + "11=10\n" +  // period 1 has no hours
                               id + "x=1\n" +                     // no number
                               "OTHER0=50\n");                    // a zone not served
    Komp->CleanAttribList();
    EXPECT_EQ(Komp->AttribList().Count(), 4);
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Komp->CleanAttribList();
    EXPECT_EQ(Komp->AttribList().Lines(), (QStringList{id + "0=50", id + "1=10"}));
}

TEST_F(RfgAttributions, PartLoadFactor)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    struct Case
    {
        double Tr;
        double Factor;
    };
    for (const Case& c : {Case{100, 1.0}, Case{80, 1.111111}, Case{60, 1.222222}, Case{30, 1.222222}}) {
        Komp->AttribList().Clear();
        Komp->SetAttribPoint(*Zone, 0, 0, 100, c.Tr);
        Komp->UpdateAttributions();
        EXPECT_NEAR(Komp->Attribution().GetFacteurChargePer(0), c.Factor, 1e-6) << c.Tr;
    }
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfContinu);
    EXPECT_DOUBLE_EQ(Komp->Attribution().GetFacteurChargePer(0), 1);
}

TEST_F(RfgAttributions, ChecksOfTheZoneAttributions)
{
    // No point: the zone gets no hours.
    Komp->UpdateAttributions();
    TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->GetIsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 13006);

    // A point needing more than the compressor gives.
    Komp->SetAttribPoint(*Zone, 0, 0, 10, 120);
    Komp->UpdateAttributions();
    zone = Komp->Attribution().FindByZone(Zone);
    EXPECT_FALSE(zone->GetIsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 13009);
    EXPECT_EQ(Komp->Attribution().NbErrors(), 1);
    EXPECT_FALSE(Komp->IsValid());
    Komp->ExecuteErrors();
    EXPECT_EQ(Komp->ListErrors().Lines().filter(Zone->LongName()).size(), 1);
}

TEST_F(RfgAttributions, CompressorTooSmallForAPeriod)
{
    Komp->SetName("K");
    Komp->SetManufacturier("M");
    Komp->SetNoModele("X");
    Komp->SetPuissanceBHP(100);
    Komp->SetEfficiency(90);
    Komp->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrInjectionLiquide);
    // A second zone on the same evaporator: each zone's need fits the
    // compressor, their sum may not (0.1 TR of margin).
    auto* second = static_cast<TOrvrfgZone*>(Komp->Project()->NewObject(rctZone));
    second->SetPeriodeOperation(0, true);
    Komp->LinkList(rctEvaporateur)->First()->Link(second, true);
    struct Case
    {
        double Tr;
        bool Error;
    };
    for (const Case& c : {Case{50.05, false}, Case{50.2, true}}) {
        Komp->AttribList().Clear();
        Komp->SetAttribPoint(*Zone, 0, 0, 100, 50);
        Komp->SetAttribPoint(*second, 0, 0, 100, c.Tr);
        Komp->UpdateAttributions();
        Komp->IsValid();
        EXPECT_EQ(Numbers(*Komp).contains(13008), c.Error) << c.Tr;
    }
}

TEST_F(RfgAttributions, Warnings)
{
    Komp->SetCompressorType(TOrvrfgCompressorType::rktVis);
    Komp->SetTypeFonct(TOrvrfgCompressorTypeFonction::rktfChargePartielle);
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 95);  // 95 % of the zone's net load
    Komp->UpdateAttributions();
    EXPECT_FALSE(Komp->WarningFonctChargPart());
    Komp->Project()->Warnings().Clear();
    Komp->Attribution().AddWarnings();
    ASSERT_EQ(Komp->Project()->Warnings().Count(), 1);
    EXPECT_EQ(Komp->Project()->Warnings().Numbers(0), 13201);

    Komp->AttribList().Clear();
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 50);  // half load
    Komp->UpdateAttributions();
    EXPECT_TRUE(Komp->WarningFonctChargPart());
    Komp->Project()->Warnings().Clear();
    Komp->AddWarnings();
    ASSERT_GE(Komp->Project()->Warnings().Count(), 1);
    EXPECT_EQ(Komp->Project()->Warnings().Numbers(0), 13200);
}

TEST_F(RfgAttributions, AWarehouseIsKeptColdOutsideItsHours)
{
    // 2 TR of the warehouse's 10 TR net load come through its walls.
    Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    Zone->RequisRefrig().Conditionnement = 6;
    Zone->RequisRefrig().SetConductionParois(2);
    Zone->RequisRefrig().SetInfiltrationPortes(1);
    Zone->RequisRefrig().ChargeInterne = 1;
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 10);
    Komp->UpdateAttributions();
    const TOrvrfgAttribKomps* zone = Komp->Attribution().FindByZone(Zone);
    ASSERT_NE(zone, nullptr);
    const double weeks = 365.0 / 7.0;
    const double operating = 50 * weeks;
    EXPECT_NEAR(zone->HrsFonctAn(), 8760, 1e-9);
    // Outside the operating hours: the wall load at the share this
    // compressor gives during them (all of it).
    EXPECT_DOUBLE_EQ(Zone->RatioTRfournisOP(Komp), 1);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(RfgNonOperatingLoad), 2);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(RfgOperatingMean), 10);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(1), 2);  // a period it does not operate in
    EXPECT_NEAR(zone->RequisTRmoyen(), (operating * 10 + (8760 - operating) * 2) / 8760, 1e-9);
    EXPECT_NEAR(zone->GetRequisTRratio(RfgAnnualMean), zone->RequisTRmoyen() / 10, 1e-12);
    EXPECT_DOUBLE_EQ(zone->GetRequisTRmoyenPer(-4), 0);

    // No period served: no hours at all, not even outside them.
    Komp->AttribList().Clear();
    Komp->UpdateAttributions();
    EXPECT_DOUBLE_EQ(Komp->Attribution().FindByZone(Zone)->HrsFonctAn(), 0);
}

// Zone IDs that begin one another, as a text written elsewhere may hold: each
// line is read by the longest ID that begins it, so each zone keeps its own
// points through a save and a reopening.
class RfgAttributionKeys : public RfgAttributions
{
protected:
    RfgAttributionKeys()
    {
        Info->RequisOperation().SetPeriodName(2, QStringLiteral("Nuit"));
        Info->RequisOperation().SetHrsSemPer(2, 20);
        Zone->SetPeriodeOperation(2, true);
        Other = static_cast<TOrvrfgZone*>(Zone->Project()->NewObject(rctZone));
        Other->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        Other->SetNbSemFonctProcede(52);
        Other->SetPeriodeOperation(0, true);
        Other->SetPeriodeOperation(2, true);
        Other->RequisRefrig().Conditionnement = 100;
        TOrvrfgObject* evaporator = Zone->Project()->NewObject(rctEvaporateur);
        evaporator->Link(Other, true);
        Komp->Link(evaporator, true);
        Zone->SetXmlID(QStringLiteral("Z1"));
        Other->SetXmlID(QStringLiteral("Z12"));
    }
    // The points of each period of a zone, as "time@TR" texts.
    static QStringList Points(TOrvrfgCompresseur& Compressor, const TOrvrfgZone& ZoneOf)
    {
        QStringList points;
        TOrvrfgAttribKomps* zone = Compressor.Attribution().FindByZone(&ZoneOf);
        for (int p = 0; zone && p < zone->Count(); ++p)
            for (int i = 0; i < zone->GetItem(p)->NbOfItems(); ++i)
                points << QStringLiteral("%1:%2@%3")
                              .arg(p)
                              .arg(zone->GetItem(p)->GetItemValue(i, 0))
                              .arg(zone->GetItem(p)->GetItemValue(i, 1));
        return points;
    }

    TOrvrfgZone* Other = nullptr;
};

TEST_F(RfgAttributionKeys, ZonesWhoseIDsBeginOneAnotherKeepTheirOwnPointsThroughASave)
{
    Komp->SetAttribPoint(*Zone, 0, 0, 100, 30);   // Z10, Z11
    Komp->SetAttribPoint(*Other, 2, 0, 100, 20);  // Z1220, Z1221
    TCapturedMessages log;
    auto* copy = static_cast<TOrvrfgProject*>(Main.AddProject(Zone->Project()->GetValues()));
    ASSERT_NE(copy, nullptr);
    TOrvrfgCompresseur* compressor = copy->Compresseurs().Compresseur(0);
    compressor->UpdateAttributions();
    EXPECT_EQ(compressor->AttribList().Count(), 4);
    EXPECT_EQ(Points(*compressor, *static_cast<TOrvrfgZone*>(copy->Zones().GetItem(0))),
              QStringList{"0:100@30"});
    EXPECT_EQ(Points(*compressor, *static_cast<TOrvrfgZone*>(copy->Zones().GetItem(1))),
              QStringList{"2:100@20"});
    EXPECT_TRUE(log.Texts("orv.models").isEmpty());
}

TEST_F(RfgAttributionKeys, AKeyEitherZoneCouldOwnIsReadAsTheLongerIDsWithOneWarning)
{
    // "Z120" is Z12's period 0 or Z1's period 2.
    Komp->AttribList().SetText(QStringLiteral("Z120=50\nZ121=40\nZ10=25\nZ11=10\n"));
    TCapturedMessages log;
    auto* copy = static_cast<TOrvrfgProject*>(Main.AddProject(Zone->Project()->GetValues()));
    ASSERT_NE(copy, nullptr);
    TOrvrfgCompresseur* compressor = copy->Compresseurs().Compresseur(0);
    compressor->UpdateAttributions();
    EXPECT_EQ(Points(*compressor, *static_cast<TOrvrfgZone*>(copy->Zones().GetItem(0))),
              QStringList{"0:25@10"});
    EXPECT_EQ(Points(*compressor, *static_cast<TOrvrfgZone*>(copy->Zones().GetItem(1))),
              QStringList{"0:50@40"});
    const QStringList warnings = log.Texts("orv.models");
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].contains("\"Z120\"")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("zone Z12's")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains("\"Z121\"")) << warnings[1].toStdString();
}

// Letter case does not mark where an ID ends either: "Z120" begins with
// "z12" as much as with "Z1", so it is the longer one's period 0.
TEST_F(RfgAttributionKeys, ALongerIDInOtherLetterCaseStillOwnsTheKeysItBegins)
{
    Other->SetXmlID(QStringLiteral("z12"));
    Komp->AttribList().SetText(QStringLiteral("Z120=50\nZ121=40\nZ10=25\nZ11=10\n"));
    Komp->UpdateAttributions();
    EXPECT_EQ(Points(*Komp, *Zone), QStringList{"0:25@10"});
    EXPECT_EQ(Points(*Komp, *Other), QStringList{"0:50@40"});
}

// A point's lines are named by the zone's ID and the number as the program
// writes it: any letter case, the first line of a name, no leading zero, no
// other digits, "=" required.
TEST_F(RfgAttributionKeys, OnlyLinesNamedByTheIDAndThePlainNumberArePoints)
{
    const struct
    {
        const char* lines;
        QStringList points;  // of zone Z1
    } cases[] = {
        {"z10=25\nZ11=10\n", {"0:25@10"}}, {"Z10=25\nZ11=10\nz10=99\n", {"0:25@10"}},
        {"Z100=25\nZ101=10\n", {}},        {"Z10=25\nZ11\n", {}},
        {"Z1\uFF10=25\nZ11=10\n", {}},     {"Z1+0=25\nZ11=10\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Komp->AttribList().SetText(QString::fromUtf8(c.lines));
        Komp->UpdateAttributions();
        EXPECT_EQ(Points(*Komp, *Zone), c.points);
    }
}

// The program draws no zone ID that begins another or that another begins.
TEST_F(RfgAttributionKeys, ADrawnZoneIDThatWouldBeginOrExtendAnotherIsDrawnAgain)
{
    const auto clock = [] { return QDateTime(QDate(2026, 12, 18), QTime(10, 30, 45, 123)); };
    const QString stamp = NewUniqueCode(nullptr, {clock, [](int) { return 0; }}).left(8);
    // The zone's random pairs: "AB", then "AC", then "CD"; its measures' any.
    const int pairs[] = {10, 11, 10, 12, 12, 13};
    int draw = 0;
    Main.SetUniqueCodeSources({clock, [&](int Bound) {
                                   return draw < 6
                                              ? pairs[draw++]
                                              : static_cast<int>(QRandomGenerator::global()->bounded(Bound));
                               }});
    Zone->SetXmlID(stamp + "A");          // begins every code drawn with "A"
    Other->SetXmlID(stamp + "AB" + "7");  // begun by the first code
    EXPECT_EQ(Zone->Project()->NewObject(rctZone)->XmlID(), stamp + "CD");
}
