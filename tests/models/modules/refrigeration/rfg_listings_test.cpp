/*
 * Builds small refrigeration projects in memory and checks the lines that the project, its
 * objects, measures, inputs and lists write about themselves. A test sets data on the model, has
 * Vlist fill a TOrvvarList, then compares the resulting strings. Calling contains on a QStringList
 * needs a whole line to be equal, prefix and decimals included, while Find and filter accept part
 * of one. The lines are a snapshot, so a test that changes the model has to list again to see the
 * effect.
 */
#include "models/modules/refrigeration/rfg_project.h"

#include "models/modules/refrigeration/rfg_report_test_support.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgListing : public TRfgReportTest
{
protected:
    static QStringList Listing(TOrvObject0& object)
    {
        TOrvvarList sl;
        object.Vlist(sl);
        return sl.Lines();
    }
    // First line from `From` on that holds Text; -1 when none.
    static qsizetype Find(const QStringList& Lines, const QString& Text, qsizetype From = 0)
    {
        for (qsizetype i = From; i < Lines.size(); ++i)
            if (Lines[i].contains(Text))
                return i;
        return -1;
    }
    // Records the measures' addresses in their present sequence, so two results can be compared to
    // tell whether the stored order moved.
    static QList<TOrvrfgMesure*> Order(const TOrvrfgOwnMesures& measures)
    {
        QList<TOrvrfgMesure*> order;
        for (int i = 0; i < measures.Count(); ++i)
            order.append(measures.GetItem(i));
        return order;
    }
};

// The two measures are picked so that storage order and kind order disagree: the one with the
// higher kind number is stored first. A listing that merely followed storage would fail.
TEST_F(RfgListing, TheProjectListsItsMeasuresByKindWithoutReorderingThem)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* first = project.NewObject(rctZone);
    TOrvrfgObject* second = project.NewObject(rctZone);
    // The first zone's last kind and the second zone's first one.
    ASSERT_GE(first->Mesures().Count(), 2);
    TOrvrfgMesure* late = first->Mesures().GetItem(first->Mesures().Count() - 1);
    TOrvrfgMesure* early = second->Mesures().GetItem(0);
    ASSERT_LT(static_cast<int>(early->TypeOfMes()), static_cast<int>(late->TypeOfMes()));
    late->SetChecked(true);
    early->SetChecked(true);
    // Taken after both checks and before the listing, so a difference found later comes from the
    // listing itself.
    const QList<TOrvrfgMesure*> stored = Order(project.Mesures());
    ASSERT_LT(stored.indexOf(late), stored.indexOf(early));

    const QStringList lines = Listing(project);
    EXPECT_EQ(Order(project.Mesures()), stored);
    // Names are searched from this heading on, so the same text earlier in the project's lines
    // cannot satisfy the test.
    const qsizetype list = Find(lines, QStringLiteral(" +++++++ ") + project.Mesures().TagName());
    ASSERT_GE(list, 0) << qPrintable(lines.join(u'\n'));
    const qsizetype a = Find(lines, early->TVname(), list);
    const qsizetype b = Find(lines, late->TVname(), list);
    // Covers missing lines too: if early is absent, a is -1 and not above list; if late is absent,
    // b is -1 and not above a.
    EXPECT_TRUE(a > list && b > a) << a << " " << b;
}

TEST_F(RfgListing, AnObjectListsItsStateLinksAndMeasurePartners)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* zone = project.NewObject(rctZone);
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    TOrvrfgObject::LinkTo(zone, evaporator);
    zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0)->SetChecked(true);

    const QStringList lines = Listing(*zone);
    EXPECT_EQ(lines.first(),
              QStringLiteral("----------  ") + zone->TVname() + QStringLiteral(" ---------- ="));
    // Whole lines are compared, so the > before Name, its absence before XmlID and the three
    // spaces before IsActive are all part of the expectation.
    for (const QString& line :
         {QStringLiteral(">Name=") + zone->Name(), QStringLiteral("XmlID=") + zone->XmlID(),
          QStringLiteral("P16 Évaporateurs=1"), QStringLiteral("+++ Évaporateur #1=") + evaporator->Name(),
          QStringLiteral("P18 Zones/Procédés=1"), QStringLiteral("RefNo=0"),
          QStringLiteral("   IsActive=Oui")})
        EXPECT_TRUE(lines.contains(line)) << qPrintable(line) << "\n" << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("--- P17 ---=0")));
}

TEST_F(RfgListing, TheProjectItemListsItsRefrigerantsCostsAndPeriods)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgProjectItem& item = *project.Info();
    item.SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
    // Index 1 is the final refrigerant and index 0 the initial one. Only index 1 is set, so the
    // initial family has to read as undefined below.
    item.SetRefrigerant(1, TOrvrfgTypeRefrigerant::rtrfAmmoniac);
    item.SetIDrefrigerant(1, TOrvrfgIDrefrigerant::rr717);
    item.SetCostsEquipments(1000);
    // Weekly hours become yearly hours by the day: 70 / 7 = 10 hours a day, times 365 = 3650.
    // Counting 52 weeks would give 3640 and fail.
    item.RequisOperation().SetHrsSemPer(0, 70);

    QStringList lines = Listing(item);
    for (const char* line :
         {"Refrigerant.final=Ammoniac", "IDRefrigerant.final=R-717", "FinalRefrigerantIsAmmoniac=Oui",
          "CostsEquipments=1000", "TotalCosts=1000", "NbPeriods=1", "HeuresAnPer.Période n° 1=3650.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Refrigerant.initial=Non défini")));

    // The 1000 entered is not touched; leaving the version-3 rules is enough to drop the cost line
    // from a new listing.
    project.SetIsV3(false);
    lines = Listing(item);
    EXPECT_FALSE(lines.contains(QStringLiteral("CostsEquipments=1000")));
}

}  // namespace

namespace
{

// Runs the same inputs through two writers: Vlist uses a decimal point and Varlist a decimal
// comma, so 12.5 reads Puissance=12.5 in one and M13=12,5 in the other.
TEST_F(RfgListing, MeasureInputsAreListedUnderFixedKeysAndReportedUnderCaptions)
{
    TOrvrfgProject& project = NewProject(false);  // insulation is offered outside version 3 only
    TOrvrfgObject* zone = project.NewObject(rctZone);
    struct Case
    {
        TOrvrfgTypeMesure Kind;
        bool Metric;
        QStringList Listing;
        QStringList Report;
    };
    // The resistance is entered as 20 in R units whatever the display unit. In SI, 20 / 5.678 is
    // about 3.52, shown with one decimal as 3.5. The second resistance is not set here and must
    // still appear, as zero.
    const Case cases[] = {
        {TOrvrfgTypeMesure::rmReducGainInt, false, {"Puissance=12.5"}, {"M13=12,5"}},
        {TOrvrfgTypeMesure::rmIsoThermEspRefr,
         false,
         {"Resistance.0 (R)=20.0", "Resistance.1 (R)=0.0"},
         {"Resistance.0 (R)=20,0", "Resistance.1 (R)=0,0"}},
        {TOrvrfgTypeMesure::rmIsoThermEspRefr,
         true,
         {"Resistance.0 (RSI)=3.5", "Resistance.1 (RSI)=0.0"},
         {"Resistance.0 (RSI)=3,5", "Resistance.1 (RSI)=0,0"}},
    };
    for (const Case& c : cases) {
        Main.SetUnitesSI(c.Metric);
        TOrvrfgMesure* measure = zone->GetMesure(c.Kind, 0);
        ASSERT_NE(measure, nullptr);
        // Both inputs are filled whatever the kind. Since the lists are compared as a whole, an
        // insulation measure that also listed its power would fail.
        measure->InputVar().Puissance = 12.5;
        measure->InputVar().SetResistance(0, 20);
        TOrvvarList listing;
        measure->InputVar().Vlist(listing);
        EXPECT_EQ(listing.Lines(), c.Listing);
        TOrvvarList report(false, false);
        measure->InputVar().Varlist(report, 0);
        EXPECT_EQ(report.Lines(), c.Report);
    }
    // The last case leaves SI units on in Main, so the setting is put back.
    Main.SetUnitesSI(false);
}

TEST_F(RfgListing, AMeasureListsItsPlaceAndOwner)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* zone = project.NewObject(rctZone);
    TOrvrfgMesure* measure = zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
    const QStringList lines = Listing(*measure);
    for (const QString& line :
         {QStringLiteral("IDmes=20"), QStringLiteral("OwnerObject.Name=") + zone->Name(),
          QStringLiteral("DescIdx=") + measure->DescIdx(), QStringLiteral("IsAuto=Non")})
        EXPECT_TRUE(lines.contains(line)) << qPrintable(line) << "\n" << qPrintable(lines.join(u'\n'));
}

}  // namespace

namespace
{

TEST_F(RfgListing, CondensersListTheirHoursShareOnlyWithSeveralCompressors)
{
    TOrvrfgProject& project = NewProject(false);
    auto* condenser = static_cast<TOrvrfgCondenseur*>(project.NewObject(rctCondenseur));
    condenser->SetCondenserType(TOrvCondenserType::rctEvaporative);
    condenser->SetCapacity(50000);
    // The total is the unit capacity times the count: 50000 x 2 = 100000.
    condenser->SetNumberOf(2);
    TOrvrfgObject* first = project.NewObject(rctCompresseur);
    first->SetName(QStringLiteral("K-A"));
    TOrvrfgObject::LinkTo(first, condenser);

    QStringList lines = Listing(*condenser);
    for (const char* line : {">CondenserType=Évaporatif", ">Capacity=50000.0000", "TotalCapacity=100000.0000",
                             "IsEvaporative=Oui", "SCTmax=95.0000", ">PumpEfficiency=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join(u'\n'));
    // A single compressor has nobody to share the hours with, so no share line may appear. Heat
    // recovery is not turned on in this test, and its entry must be absent as well.
    EXPECT_TRUE(lines.filter(QStringLiteral("RatioHrsFonctAnKomp")).isEmpty());
    EXPECT_TRUE(lines.filter(QStringLiteral(">Recuperation")).isEmpty());

    TOrvrfgObject* second = project.NewObject(rctCompresseur);
    second->SetName(QStringLiteral("K-B"));
    TOrvrfgObject::LinkTo(second, condenser);
    lines = Listing(*condenser);
    EXPECT_EQ(lines.filter(QStringLiteral("RatioHrsFonctAnKomp")).size(), 2);
    // The compressor's name is part of the key. The value is left open, but its form is fixed to
    // one decimal, and the anchors at both ends keep longer lines from matching.
    EXPECT_EQ(
        lines.filter(QRegularExpression(QStringLiteral("^RatioHrsFonctAnKomp K-B \\(%\\)=[0-9]+\\.[0-9]$")))
            .size(),
        1);

    TOrvvarList totals;
    project.Condenseurs().Vlist(totals);
    const QStringList list = totals.Lines();
    EXPECT_TRUE(list.contains(QStringLiteral("TotalCapacity=100000.0000")));
    EXPECT_TRUE(list.contains(QStringLiteral("MaxInputTemperature=0.0000")));
}

}  // namespace

namespace
{

TEST_F(RfgListing, ZoneRequisitesAndLoadCalculations)
{
    TOrvrfgProject& project = NewProject();
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->RequisRefrig().Conditionnement = 2;
    zone->RequisRefrig().ChargeInterne = 1;

    QStringList lines = Listing(zone->RequisRefrig());
    for (const char* line :
         {">Conditionnement=2.0000", ">ChargeInterne=1.0000", "RatioConductionParois%=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join(u'\n'));

    // Index 1 selects the load before reduction, as the expected heading shows.
    lines = Listing(zone->GetCharge(1));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QString::fromUtf8("< Avant réduction TR >="));
    // Only the keys are checked, not their values. The caret and the escaping match a key
    // literally at the start of a line, so a longer key with the same ending does not count, and a
    // size of 1 rules out repeats.
    for (const char* key : {"TrhTotal=", "TrhChargeRefMoy=", "FUannuel%=", "ChargeOPnonOP%="})
        EXPECT_EQ(lines
                      .filter(QRegularExpression(QStringLiteral("^") +
                                                 QRegularExpression::escape(QString::fromUtf8(key))))
                      .size(),
                  1)
            << key;
}

}  // namespace

namespace
{

TEST_F(RfgListing, TheZoneListAddsItsTotals)
{
    TOrvrfgProject& project = NewProject();
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    zone->SetTemperature(-10);
    zone->SetSuperficiePlancher(500);
    TOrvvarList sl;
    // With a single zone in the list, the minimum and the sum must equal that zone's own figures,
    // -10 and 500.
    project.Zones().Vlist(sl);
    const QStringList lines = sl.Lines();
    for (const char* line :
         {"MinTemperature=-10", "SuperficiePlancher=500", "EntrepotExists=Oui", "HaveProcessOnly=Non"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join(u'\n'));
}

}  // namespace

// Follows one load along the chain of zone, evaporator and compressor, then reads it back from the
// compressor, from the compressor list and from the zone. The average required on the compressor's
// side and the supply on the zone's side must agree.
TEST_F(RfgListing, CompressorWithItsReferenceAndAttributionsAndTheZoneItServes)
{
    TOrvrfgProject& project = NewProject(false);
    project.Info()->RequisOperation().SetPeriodName(0, QStringLiteral("Jour"));
    project.Info()->RequisOperation().SetHrsSemPer(0, 40);
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->SetPeriodeOperation(0, true);
    zone->RequisRefrig().Conditionnement = 20;
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    evaporator->Link(zone, true);
    auto* compressor = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
    compressor->Link(evaporator, true);
    compressor->SetName(QStringLiteral("K1"));
    compressor->SetCapacityTR(40);
    compressor->SetTempSatSuccion(-10);
    // The 50 comes back as Temps.0, and 50 % of 20 is the 10 expected for both RequisTRmoyen and
    // TRfournisPer.0.
    compressor->SetAttribPoint(*zone, 0, 0, 50, 20);
    compressor->UpdateAttributions();

    const QStringList lines = Listing(*compressor);
    EXPECT_TRUE(lines.contains(QStringLiteral(">TempSatSuccion=-10.0000"))) << qPrintable(lines.join(u'\n'));
    // Positions matter here because Find matches parts of lines: the compressor's own
    // >TempSatSuccion=-10.0000 contains the text expected of the reference, so a search from the
    // top could be satisfied by the wrong entry.
    const qsizetype reference = Find(lines, QStringLiteral("Configuration="));
    ASSERT_GE(reference, 0);
    // The reference's suction temperature is derived, not entered.
    EXPECT_GE(Find(lines, QStringLiteral("TempSatSuccion=-10.0000"), Find(lines, QStringLiteral("kWTR="))),
              0);
    EXPECT_GE(Find(lines, QStringLiteral("Scenario="), reference), 0);
    EXPECT_GE(Find(lines, QStringLiteral("RequisTRmoyen=10.0000"), reference), 0);
    EXPECT_GE(Find(lines, QStringLiteral("Temps.0=50.0000")), 0);

    TOrvvarList listed;
    project.Compresseurs().Vlist(listed);
    const QStringList totals = listed.Lines();
    EXPECT_TRUE(totals.contains(QStringLiteral("CapacityTR=40.0000"))) << qPrintable(totals.join(u'\n'));
    EXPECT_TRUE(totals.contains(QStringLiteral("MinimalTemperature=-10.0000")));
    EXPECT_GE(Find(totals, QStringLiteral("kWhReducCharge=")), 0);

    // K1 is the one compressor linked to the zone's evaporator, so its share of the supply is 100
    // %.
    const QStringList zoneLines = Listing(*zone);
    EXPECT_TRUE(zoneLines.contains(QStringLiteral("TRfournisPc.K1%=100.0000")))
        << qPrintable(zoneLines.join(u'\n'));
    EXPECT_TRUE(zoneLines.contains(QStringLiteral("TRfournisPer.0=10.0000")));
    EXPECT_GE(Find(zoneLines, QStringLiteral("ChargeOPnonOP%=")), 0);
}
