/*
 * Runs prevalidation templates against small projects and checks the validity, texts and nested
 * results that the rules write. A template's ID selects the rule; its difference is the tolerance,
 * shown as the criterion. Zone figures come from static fields of TFakeZoneFigures, while study
 * values, measures and energy history come from the project's XML, so a test sets up both before
 * it calls Prevalidate or Run. Results are stored in the items found by ID, which is why a second
 * run updates them and keeps the user's approval and comments.
 */
#include "document/programme/prevalidation_rules.h"

#include "document/core/document_host.h"
#include "prevalidation_test_fixture.h"

#include <gtest/gtest.h>

namespace
{

using PrevalidationRulesTest = PrevalidationTest;

QString Study(std::initializer_list<std::pair<const char*, double>> Values)
{
    // Builds one value element per pair, in the order given, for the study part of Project.
    QString xml;
    for (const auto& [tag, value] : Values)
        xml += ValueXml(QLatin1String(tag), value);
    return xml;
}

TEST_F(PrevalidationRulesTest, RatiosPassStrictlyInsideTheirBounds)
{
    const struct
    {
        double Ratio;
        double Difference;
        bool Valid;
    } cases[] = {
        {1.19, 0.2, true}, {1.2, 0.2, false}, {0.8, 0.2, false},
        {0.81, 0.2, true}, {1, 0, false},     {0, 0.2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Ratio);
        TFakeZoneFigures::RoofToGround = c.Ratio;
        // A new project for every case keeps the result of the previous ratio out of the next.
        TXMLPrevalidationItems* items = Project();
        EXPECT_EQ(Run(TemplateXml(100, 1, c.Difference), items, 100).Get_Valid(), c.Valid);
    }
}

TEST_F(PrevalidationRulesTest, RatioTextsShowTheFigureAndTheCriterion)
{
    TFakeZoneFigures::RoofToGround = 1.2;
    // 1500 / 1000 gives the ratio 1.5. East and west are not set here, which leads to the case
    // without walls further down.
    TFakeZoneFigures::North = 1500;
    TFakeZoneFigures::South = 1000;
    TXMLPrevalidationItems* items = Project();
    // The three checks run in one call and each must write to its own item.
    Templates(TemplateXml(100, 1, 0.2) + TemplateXml(101, 1, 0.125) + TemplateXml(102, 1, 0.2))
        ->Prevalidate(items);
    EXPECT_EQ(
        items->ItemByID(100).Get_Description(),
        QStringLiteral("Ratio toiture / contact avec le sol : 1,20\nCritère de validation : 20%\nDesc 100"));
    // The tolerance 0.125 is 12.5 %, shown rounded up to 13 %, while the check uses the exact
    // value: 1.5 is above 1.125 and fails.
    EXPECT_EQ(items->ItemByID(101).Get_Description(),
              QStringLiteral("Ratio murs nord / sud : 1,50\nCritère de validation : 13%\nDesc 101"));
    EXPECT_FALSE(items->ItemByID(101).Get_Valid());
    // No east or west wall: the figure shows 0 and the check passes.
    EXPECT_EQ(items->ItemByID(102).Get_Description(),
              QStringLiteral("Ratio murs est / ouest : 0,00\nCritère de validation : 20%\nDesc 102"));
    EXPECT_TRUE(items->ItemByID(102).Get_Valid());
    // The other texts are the template's.
    EXPECT_EQ(items->ItemByID(100).Get_Name(), QStringLiteral("Check 100"));
    EXPECT_EQ(items->ItemByID(100).Get_Solution(), QStringLiteral("Sol 100"));
    EXPECT_EQ(items->ItemByID(100).Get_Location(), QStringLiteral("Loc 100"));
    EXPECT_EQ(items->ItemByID(100).Get_MessageType(), 2);
}

// The figures are chosen to exceed a thousand, so that the group separator appears in the ratio,
// the deviation and the criterion alike.
TEST_F(PrevalidationRulesTest, LargeFiguresAreGroupedInTheUsersLocale)
{
    TFakeZoneFigures::RoofToGround = 1234.5;
    const struct
    {
        const char* Name;
        TFormatSettings Settings;
        const char* Ratio;
        const char* Deviation;
    } locales[] = {
        {"French", FrenchUserFormatSettings(),
         "Ratio toiture / contact avec le sol : 1\u00A0234,50\nCritère de validation : 1\u00A0250%\nDesc 100",
         "Écart historique vs Nuv : 1\u00A0900,00%\nCritère de validation : 1\u00A0250%\nDesc 3"},
        {"English", EnglishUserFormatSettings(),
         "Ratio toiture / contact avec le sol : 1,234.50\nCritère de validation : 1,250%\nDesc 100",
         "Écart historique vs Nuv : 1,900.00%\nCritère de validation : 1,250%\nDesc 3"},
    };
    for (const auto& locale : locales) {
        SCOPED_TRACE(locale.Name);
        // The texts are formatted while the rules run and stored as such, so the locale has to be
        // in force before Prevalidate. The scope restores the previous settings at the end of each
        // pass.
        const TUserFormatSettingsScope user(locale.Settings);
        // 1000 billed over a year against a forecast twenty times as large.
        TXMLPrevalidationItems* items = Project(Study({{"EnergyForecastElectricity", 20000}}), QString(),
                                                QStringLiteral("<EnergyHistory>%1</EnergyHistory>")
                                                    .arg(HistoryXml("ElectricityHistory", {{365, 1000}})));
        // The deviation is (20000 - 1000) / 1000 = 19, shown as 1900 %, and the tolerance 12.5 is
        // shown as 1250 %.
        Templates(TemplateXml(100, 1, 12.5) + TemplateXml(3, 0, 12.5))->Prevalidate(items);
        EXPECT_EQ(items->ItemByID(100).Get_Description(), QString::fromUtf8(locale.Ratio));
        EXPECT_EQ(items->ItemByID(3).Get_Description(), QString::fromUtf8(locale.Deviation));
    }
}

TEST_F(PrevalidationRulesTest, FloorAreaComparesTheStudyWithTheZones)
{
    // No zone area has been set at this point, so an area of 1100 in the study has nothing to
    // match and the check fails. This rule shows its criterion but no ratio.
    TXMLPrevalidationItems* items = Project(Study({{"TotalArea", 1100}}));
    EXPECT_FALSE(Run(TemplateXml(103, 1, 0.2), items, 103).Get_Valid());
    EXPECT_EQ(items->ItemByID(103).Get_Description(),
              QStringLiteral("Critère de validation : 20%\nDesc 103"));
    // 1100 against 1000 is 10 % apart, which is inside a tolerance of 20 % and outside one of 5 %.
    TFakeZoneFigures::TotalArea = 1000;
    EXPECT_TRUE(Run(TemplateXml(103, 1, 0.2), items, 103).Get_Valid());
    EXPECT_FALSE(Run(TemplateXml(103, 1, 0.05), items, 103).Get_Valid());
}

TEST_F(PrevalidationRulesTest, OtherEnginesKeepTheTemplateTextsUnlessNoSim)
{
    // A ratio of 5 would fail if the rule ran, so a valid result means that it was skipped.
    TFakeZoneFigures::RoofToGround = 5;
    const QString manual = QStringLiteral("<NoSim>1</NoSim>");
    // NoSim in the project marks a study made with another engine. The rule is then left out, the
    // item passes, and its description has neither figure nor criterion.
    TXMLPrevalidationItems* items = Project(QString(), manual);
    TXMLPrevalidationItem& item = Run(TemplateXml(100, 1, 0.2), items, 100);
    EXPECT_TRUE(item.Get_Valid());
    EXPECT_EQ(item.Get_Description(), QStringLiteral("Desc 100"));

    items = Project(QString(), manual);
    // With NoSim in the template too the rule does run, and the ratio of 5 fails. The project is
    // loaded again so that the earlier item cannot influence this result.
    EXPECT_FALSE(Run(TemplateXml(100, 1, 0.2, QStringLiteral("<NoSim>1</NoSim>")), items, 100).Get_Valid());
}

// A history counts from 340 days and with a quantity above 0, and a forecast counts from 1. The
// check passes when both count or neither does, and a new building is exempt.
TEST_F(PrevalidationRulesTest, EachEnergyNeedsBothHistoryAndForecastOrNeither)
{
    const struct
    {
        const char* Name;
        int ID;
        QString History;
        const char* Forecast;
        double ForecastValue;
        bool New;
        bool Valid;
    } cases[] = {
        {"340 days and a forecast", 20000, HistoryXml("ElectricityHistory", {{340, 5}}),
         "EnergyForecastElectricity", 1, false, true},
        {"339 days are no history", 20000, HistoryXml("ElectricityHistory", {{339, 5}}),
         "EnergyForecastElectricity", 1, false, false},
        {"a history without quantity", 20001, HistoryXml("GazHistory", {{365, 0}}),
         "EnergyForecastNaturalGas", 0, false, true},
        {"a forecast alone", 20001, QString(), "EnergyForecastNaturalGas", 1, false, false},
        {"a history alone", 20003, HistoryXml("PropaneHistory", {{365, 10}}), "EnergyForecastPropane", 0.99,
         false, false},
        {"a new building", 20003, QString(), "EnergyForecastPropane", 1, true, true},
        {"both oils together", 20002,
         HistoryXml("Mazout2History", {{170, 5}}) + HistoryXml("Mazout6History", {{170, 0}}),
         "EnergyForecastMazout", 1, false, true},
        {"one oil short of days", 20002, HistoryXml("Mazout2History", {{170, 5}}), "EnergyForecastMazout", 1,
         false, false},
    };
    // The two oils share one forecast and are added up: 170 + 170 = 340 days with a quantity of 5
    // is a history, although the second oil has no quantity. One oil with 170 days is too short.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString study =
            ValueXml(QLatin1String(c.Forecast), c.ForecastValue) +
            ValueXml(QStringLiteral("New"), c.New ? QStringLiteral("1") : QStringLiteral("0"));
        TXMLPrevalidationItems* items =
            Project(study, QString(), QStringLiteral("<EnergyHistory>%1</EnergyHistory>").arg(c.History));
        EXPECT_EQ(Run(TemplateXml(c.ID), items, c.ID).Get_Valid(), c.Valid);
    }
}

// Efficiencies of the engine project chosen by a test.
class FakeEfficiencies : public TOrvNullEngineServices
{
public:
    // Only electricity can be changed, the other energies keep an efficiency of 1, so a test sees
    // the effect of that single figure.
    double GetAnnualEfficiency(TOrvEnergyType Energy) const override
    {
        return Energy == TOrvEnergyType::etElectricity ? Electricity : 1;
    }
    double Electricity = 1;
};

// The billed quantity of an energy is multiplied by its coefficient before it is compared with the
// forecast.
TEST_F(PrevalidationRulesTest, HistoryDeviationUsesEachEnergysCoefficient)
{
    const struct
    {
        const char* History;
        double Coefficient;
    } energies[] = {{"ElectricityHistory", 1},
                    {"PropaneHistory", 7.09232},
                    {"GazHistory", 10.342},
                    {"Mazout2History", 10.836},
                    {"Mazout6History", 11.9}};
    for (const auto& energy : energies) {
        SCOPED_TRACE(energy.History);
        // 1000 units over 365 days, a forecast 10 % above their energy.
        TXMLPrevalidationItems* items =
            Project(Study({{"EnergyForecastElectricity", 1100 * energy.Coefficient}}), QString(),
                    QStringLiteral("<EnergyHistory>%1</EnergyHistory>")
                        .arg(HistoryXml(QLatin1String(energy.History), {{200, 600}, {165, 400}})));
        TXMLPrevalidationItem& item = Run(TemplateXml(3, 0, 0.2), items, 3);
        // The coefficient appears on both sides and cancels out, (1100 - 1000) / 1000 = 10 %. A
        // wrong coefficient for one energy would therefore show as another percentage.
        EXPECT_EQ(item.Get_Description(),
                  QStringLiteral("Écart historique vs Nuv : 10,00%\nCritère de validation : 20%\nDesc 3"));
        EXPECT_TRUE(item.Get_Valid());
    }
}

TEST_F(PrevalidationRulesTest, HistoryDeviationOfTheExampleAndItsEfficiency)
{
    const QString history = QStringLiteral("<EnergyHistory>%1</EnergyHistory>")
                                .arg(HistoryXml("ElectricityHistory", {{365, 100000}}));
    TXMLPrevalidationItems* items =
        Project(Study({{"EnergyForecastElectricity", 110000}}), QString(), history);
    // The deviation is exactly 10 % and equals the criterion, and as with the ratios the limit
    // itself does not pass.
    EXPECT_FALSE(Run(TemplateXml(3, 0, 0.1), items, 3).Get_Valid());
    EXPECT_EQ(items->ItemByID(3).Get_Description(),
              QStringLiteral("Écart historique vs Nuv : 10,00%\nCritère de validation : 10%\nDesc 3"));

    // The engine burns half of what is billed: the forecast is 120 % above.
    FakeEfficiencies engine;
    // Half of the billed 100000 is 50000 useful, so the forecast of 110000 is 60000 / 50000 = 120
    // % above it.
    engine.Electricity = 0.5;
    SetReferenceData(&engine);
    Run(TemplateXml(3, 0, 0.1), items, 3);
    // The engine is a local object, so the reference must be withdrawn before the test ends or it
    // would be left dangling.
    SetReferenceData(nullptr);
    // Only the first line depends on the efficiency; the rest repeats the criterion and the
    // template's text.
    EXPECT_EQ(items->ItemByID(3).Get_Description().section(u'\n', 0, 0),
              QStringLiteral("Écart historique vs Nuv : 120,00%"));
}

// With no history there is no deviation to judge, so the text shows 0 and the forecast per area is
// compared with the study's average and its margin.
TEST_F(PrevalidationRulesTest, WithoutHistoryTheIntensityDecides)
{
    // 20000 / 1000 = 20, and the allowed range is 21 less or plus 2.1, that is 18.9 to 23.1.
    TFakeZoneFigures::TotalArea = 1000;
    const QString study = Study({{"EnergyForecastElectricity", 20000},
                                 {"AverageAllElectricConsumption", 21},
                                 {"AverageAllElectricMargin", 0.1}});
    TXMLPrevalidationItems* items = Project(study);
    TXMLPrevalidationItem& item = Run(TemplateXml(3, 0, 0.2), items, 3);
    EXPECT_EQ(item.Get_Description(),
              QStringLiteral("Écart historique vs Nuv : 0,00%\nCritère de validation : 20%\nDesc 3"));
    // 20 per unit of area lies within 21 ± 10 %.
    EXPECT_TRUE(item.Get_Valid());

    // Without an area no intensity can be computed, and the check must fail rather than divide by
    // 0.
    TFakeZoneFigures::TotalArea = 0;
    EXPECT_FALSE(Run(TemplateXml(3, 0, 0.2), items, 3).Get_Valid());

    // A new building passes and keeps the template's text.
    items = Project(Study({{"New", 1}}));
    EXPECT_TRUE(Run(TemplateXml(3, 0, 0.2), items, 3).Get_Valid());
    EXPECT_EQ(items->ItemByID(3).Get_Description(), QStringLiteral("Desc 3"));
}

// A measure container of catalogue ID 10001 whose instances are given.
QString Measures(const QStringList& Instances)
{
    // The first data item is the container's template, with the identifier T that the automatic
    // case looks for.
    QString data = QStringLiteral("<DataItem UniqueID=\"T\"/>");
    // The opening tag is left unfinished on purpose: the instance text begins with its attribute
    // and closes the tag itself, so a string from Measure is expected here.
    for (const QString& instance : Instances)
        data += QStringLiteral("<DataItem %1</DataItem>").arg(instance);
    return QStringLiteral(
               "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
               "</MesureCategoryDataItem><MesureCategoryDataItem><ID><Value>10001</Value></ID><Data>%1"
               "</Data></MesureCategoryDataItem></MesureCategoryData></Mesures>")
        .arg(data);
}

// An instance: its identifier, name, savings and comment.
QString Measure(const char* UID, const char* Name, double Electricity, double Gas, const char* Comment,
                bool Automatic = false)
{
    // The text starts inside the tag that Measures has opened. The name is read as UTF-8 and may
    // have accents, whereas the comment is read as Latin-1 and should stay plain ASCII.
    return QStringLiteral("UniqueID=\"%1\">").arg(QLatin1String(UID)) +
           ValueXml("DisplayName", QString::fromUtf8(Name)) + ValueXml("ElectricityR", Electricity) +
           ValueXml("NaturalGasR", Gas) + ValueXml("EnergyComment", QLatin1String(Comment)) +
           (Automatic ? QStringLiteral("<Auto>1</Auto>") : QString());
}

// Every manual measure becomes a group with three results: savings missing, savings negative, and
// comment missing. A result is valid when its problem is absent, and the group is valid when its
// three results are.
TEST_F(PrevalidationRulesTest, MeasureSavingsGiveThreeResultsPerMeasure)
{
    // A is in order and the other three have one problem each: B saves 0, C saves 10 - 20 = -10,
    // and D has a comment of blanks, which counts as none.
    TXMLPrevalidationItems* items =
        Project(QString(),
                Measures({Measure("A", "Bonne", 10, 0, "calcul"), Measure("B", "Nulle", 0, 0, "calcul"),
                          Measure("C", "Négative", 10, -20, "calcul"), Measure("D", "Muette", 5, 0, "  ")}));
    TXMLPrevalidationItem& item =
        Run(TemplateXml(4, 0, 0, QStringLiteral("<MessageType>5</MessageType>")), items, 4);
    TXMLPrevalidationItemList* groups = item.NestedItems()->Get_ItemList();
    // Four groups for four measures: next to manual instances the container's template gets no
    // group.
    ASSERT_EQ(groups->Count(), 4);

    const struct
    {
        const char* UID;
        const char* Name;
        // The flags tell whether the result is valid, so false stands for a problem found. C is
        // not missing savings, since its total differs from 0.
        bool Missing, Negative, Comment;
    } expected[] = {
        {"A", "Bonne", true, true, true},
        {"B", "Nulle", false, true, true},
        {"C", "Négative", true, false, true},
        {"D", "Muette", true, true, false},
    };
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        TXMLPrevalidationItem* group = groups->Get_Item(g);
        EXPECT_EQ(group->Get_UID(), QLatin1String(expected[g].UID));
        EXPECT_EQ(group->Get_Name(), QString::fromUtf8(expected[g].Name));
        EXPECT_EQ(group->Get_Location(), QStringLiteral("Mesure"));
        EXPECT_EQ(group->Get_MessageType(), 2);
        // Results are read by position, so their order of missing, negative and comment is part of
        // what is checked.
        TXMLPrevalidationItemList* results = group->NestedItems()->Get_ItemList();
        ASSERT_EQ(results->Count(), 3);
        EXPECT_EQ(results->Get_Item(0)->Get_Name(), QStringLiteral("Économies d'énergie manquantes"));
        EXPECT_EQ(results->Get_Item(1)->Get_Name(), QStringLiteral("Économies d'énergie négatives"));
        EXPECT_EQ(results->Get_Item(2)->Get_Name(), QStringLiteral("Commentaires sur les calculs manquants"));
        EXPECT_EQ(results->Get_Item(0)->Get_Valid(), expected[g].Missing);
        EXPECT_EQ(results->Get_Item(1)->Get_Valid(), expected[g].Negative);
        EXPECT_EQ(results->Get_Item(2)->Get_Valid(), expected[g].Comment);
        EXPECT_EQ(group->Get_Valid(), expected[g].Missing && expected[g].Negative && expected[g].Comment);
        // The three results repeat the identifier of their measure, so it alone does not tell them
        // apart.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(results->Get_Item(r)->Get_UID(), QLatin1String(expected[g].UID));
    }
    // Taken from the valid group A: the negative result has its description and solution even when
    // nothing is wrong.
    TXMLPrevalidationItem* negative = groups->Get_Item(0)->NestedItems()->Get_ItemList()->Get_Item(1);
    EXPECT_EQ(negative->Get_Location(), QStringLiteral("MesurePV"));
    EXPECT_EQ(negative->Get_MessageType(), 2);
    EXPECT_EQ(negative->Get_Description(),
              QStringLiteral("Le total des économies d'énergie présentées dans une "
                             "mesure saisie manuellement de l'onglet II-2 est négatif."));
    EXPECT_EQ(
        negative->Get_Solution(),
        QStringLiteral("Vérifier le total des économies d'énergie présentées dans la mesure saisie "
                       "manuellement de l'onglet II-2.Cochez la case \"Ne s'applique pas à mon projet\" si "
                       "vous désirez présenter une mesure d'efficacité énergétique avec des économies "
                       "d'énergie totales négatives.Lorsque vous cochez la case \"Ne s'applique pas à mon "
                       "projet\", vous devez indiquer dans la boîte en dessous les justifications qui nous "
                       "permettront de mieux comprendre la modélisation que vous avez effectuée"));
    // The results have their own message types, 3 for missing savings against 2 for negative ones.
    EXPECT_EQ(groups->Get_Item(0)->NestedItems()->Get_ItemList()->Get_Item(0)->Get_MessageType(), 3);
    // The count goes down to the results and not the groups: one each for B, C and D.
    EXPECT_EQ(item.NestedItems()->Get_ItemList()->CountInvalid(), 3);
    EXPECT_FALSE(item.Get_Valid());
}

TEST_F(PrevalidationRulesTest, NewItemsStoreTheirChildrenInTheOrderWritten)
{
    // One manual measure is enough to produce a group and its three results.
    TXMLPrevalidationItems* items = Project(QString(), Measures({Measure("A", "Une", 5, 0, "calcul")}));
    Templates(TemplateXml(5) + TemplateXml(4))->Prevalidate(items);
    // A number without a rule: the template's texts and the flag.
    EXPECT_EQ(
        items->ItemByID(5).XmlText(),
        QStringLiteral("<PrevalidationItem><ID>5</ID><Name>Check 5</Name><Description>Desc 5</Description>"
                       "<MessageType>2</MessageType><Solution>Sol 5</Solution><Location>Loc 5</Location>"
                       "<Valid>1</Valid></PrevalidationItem>"));
    TXMLPrevalidationItem* group = items->ItemByID(4).NestedItems()->Get_ItemList()->Get_Item(0);
    TXMLPrevalidationItemList* results = group->NestedItems()->Get_ItemList();
    EXPECT_EQ(results->Get_Item(0)->XmlText(),
              QStringLiteral("<PrevalidationItem><Name>Économies d'énergie manquantes</Name><UID>A</UID>"
                             "<Location>Mesure</Location><MessageType>3</MessageType><Valid>1</Valid>"
                             "</PrevalidationItem>"));
    QStringList negative;
    // Names alone are compared, as the long texts are checked above. Unlike the missing result
    // this one also has a description and a solution.
    for (const TXMLNode* child : results->Get_Item(1)->ChildElements())
        negative << child->LocalName();
    EXPECT_EQ(negative.join(u' '),
              QStringLiteral("Name UID Location Description Solution MessageType Valid"));
    QStringList groupChildren;
    for (const TXMLNode* child : group->ChildElements())
        groupChildren << child->LocalName();
    // The nested items come last, after the group's own flag.
    EXPECT_EQ(groupChildren.join(u' '),
              QStringLiteral("UID Name Location MessageType Valid PrevalidationItems"));
}

TEST_F(PrevalidationRulesTest, AutomaticMeasuresAndNewBuildingsAreExempt)
{
    // An automatic group stands as one row: its template.
    TXMLPrevalidationItems* items =
        Project(QString(),
                Measures({Measure("G1", "Auto", 0, -5, "", true), Measure("G2", "Auto 2", 0, 0, "", true)}));
    TXMLPrevalidationItem& item = Run(TemplateXml(4), items, 4);
    ASSERT_EQ(item.NestedItems()->Get_ItemList()->Count(), 1);
    EXPECT_EQ(item.NestedItems()->Get_ItemList()->Get_Item(0)->Get_UID(), QStringLiteral("T"));
    EXPECT_TRUE(item.Get_Valid());

    // The same kind of faulty measure, entered by hand this time, passes because the building is
    // new.
    items = Project(ValueXml(QStringLiteral("New"), QStringLiteral("1")),
                    Measures({Measure("M", "Manuelle", 0, -5, "")}));
    EXPECT_TRUE(Run(TemplateXml(4), items, 4).Get_Valid());
}

TEST_F(PrevalidationRulesTest, RunningTwiceKeepsTheItemsAndTheUsersInput)
{
    // A ratio of 3 fails on both runs, so its item has something to approve.
    TFakeZoneFigures::RoofToGround = 3;
    TXMLPrevalidationItems* items = Project(QString(), Measures({Measure("A", "Une", 0, 0, "")}));
    // Template 7 contains a check with the number 100, which is also used at the top level. The
    // two results must stay apart.
    const QString body = TemplateXml(100, 1, 0.2) + TemplateXml(4) +
                         TemplateXml(7, 0, 0,
                                     QStringLiteral("<PrevalidationTemplates>") + TemplateXml(100, 1, 0.2) +
                                         QStringLiteral("</PrevalidationTemplates>"));
    Templates(body)->Prevalidate(items);
    TXMLPrevalidationItem& ratio = items->ItemByID(100);
    // Approval and comments belong to the user, and the rules must not write over them.
    ratio.Get_Approved()->Set_Value(QStringLiteral("1"));
    ratio.Get_Comments()->Set_Value(QStringLiteral("Bâtiment particulier"));
    TXMLPrevalidationItem* missing = items->ItemByID(4)
                                         .NestedItems()
                                         ->Get_ItemList()
                                         ->Get_Item(0)
                                         ->NestedItems()
                                         ->Get_ItemList()
                                         ->Get_Item(0);
    // Savings of 0 and an empty comment make two of the three results fail. Approving just this
    // one leaves the measure unaccepted.
    missing->Get_Approved()->Set_Value(QStringLiteral("1"));
    // The snapshot is taken after the approvals, so the comparison below covers the user's input
    // as well as the results.
    const QString first = items->XmlText();

    Templates(body)->Prevalidate(items);
    EXPECT_EQ(items->XmlText(), first);
    // Items 100, 4 and 7: the nested check wrote its result inside item 7 and not into the
    // top-level list.
    EXPECT_EQ(items->Get_ItemList()->Count(), 3);
    // The reference from before the second run is still in use, because items are updated in place
    // and not rebuilt. Approved does not mean valid: the flag stays false and acceptance alone
    // changes.
    EXPECT_FALSE(ratio.Get_Valid());
    EXPECT_TRUE(ratio.IsAccepted());
    // The nested check's result makes its parent invalid.
    EXPECT_FALSE(items->ItemByID(7).Get_Valid());
    // The approval of the top-level 100 does not carry over to the result of the same number
    // inside item 7.
    EXPECT_FALSE(items->ItemByID(7).IsAccepted());
    // Two of the measure's results are still open.
    EXPECT_FALSE(items->ItemByID(4).IsAccepted());
}

TEST_F(PrevalidationRulesTest, WithoutItemsTheOpenProjectIsUsed)
{
    struct Host : IOrvDocumentHost
    {
        TXMLNode* OpenProjectRoot() const override { return Root; }
        TXMLNode* Root = nullptr;
    } host;
    TFakeZoneFigures::RoofToGround = 1;
    // The call is made for its effect on root, which the host then presents as the open project.
    Project();
    host.Root = root;
    SetOrvDocumentHost(&host);
    // Null asks for the items of the open project, found through the host. They did not have to be
    // prepared by the test.
    Templates(TemplateXml(100, 1, 0.2))->Prevalidate(nullptr);
    // The host is local to this test and has to be unregistered before it goes out of scope. It
    // also sets up the last case, where no project is open.
    SetOrvDocumentHost(nullptr);
    auto* items = TXMLNode::As<TXMLPrevalidationItems>(root->Get_PrevalidationItems());
    ASSERT_EQ(items->Get_ItemList()->Count(), 1);
    EXPECT_TRUE(items->ItemByID(100).Get_Valid());

    // No open project: nothing happens.
    Templates(TemplateXml(100, 1, 0.2))->Prevalidate(nullptr);
}

TEST_F(PrevalidationRulesTest, TemplateChecksLeaveModuleResultsAlone)
{
    // Both items have the number 100 and the module's comes first, so a search by number alone
    // would pick the wrong one. The UID is what sets them apart.
    TXMLPrevalidationItems* items = Project(
        QString(), QString(),
        QStringLiteral("<PrevalidationItems><PrevalidationItem><ID>100</ID><UID>C1_1200</UID><Valid>0</Valid>"
                       "<Approved><Value>1</Value></Approved><Comments><Value>vu</Value></Comments>"
                       "</PrevalidationItem><PrevalidationItem><ID>100</ID><Valid>0</Valid>"
                       "<Approved><Value>1</Value></Approved><Comments><Value>lu</Value></Comments>"
                       "</PrevalidationItem></PrevalidationItems>"));
    TFakeZoneFigures::RoofToGround = 1;
    // A ratio of 1 is valid, so a change of the stored 0 to 1 shows which item was written.
    Templates(TemplateXml(100, 1, 0.2))->Prevalidate(items);
    TXMLPrevalidationItemList* list = items->Get_ItemList();
    // The count stays at 2, as the template's item was found and not added a second time.
    ASSERT_EQ(list->Count(), 2);
    // The module's result stays as the module wrote it.
    EXPECT_FALSE(list->Get_Item(0)->Get_Valid());
    // The missing name shows that the template's texts were not copied into the module's result
    // either.
    EXPECT_EQ(list->Get_Item(0)->Get_Name(), QString());
    // The template's item is found again, its reviewer's input kept.
    EXPECT_TRUE(list->Get_Item(1)->Get_Valid());
    EXPECT_EQ(list->Get_Item(1)->Get_Name(), QStringLiteral("Check 100"));
    // Approval and comment must survive in both items: the module's was left untouched, the
    // template's was updated around them.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(list->Get_Item(i)->IsApproved());
        EXPECT_EQ(list->Get_Item(i)->Get_Comments()->Get_Value(),
                  i ? QStringLiteral("lu") : QStringLiteral("vu"));
    }
}

}  // namespace
