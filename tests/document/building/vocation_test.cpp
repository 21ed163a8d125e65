#include "document/building/vocation.h"

#include "document/core/document_host.h"
#include "document/core/item_list.h"
#include "document/core/programme_blocks.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/velta_localizer.h"
#include "support/every_list_host.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{

// A value element: <Tag><ValueDouble>n</ValueDouble></Tag>.
QString V(const char* tag, const char* number)
{
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(tag), QLatin1String(number));
}

class VocationTest : public ::testing::Test
{
protected:
    TXMLVocationContainer* Load(const QString& body)
    {
        document.LoadFromBytes(QStringLiteral("<Root>%1</Root>").arg(body).toUtf8());
        return document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    TXMLVocationContainer* WithStudy(const QString& study, const QString& building = QString())
    {
        return Load(QStringLiteral("<VocationItem>%1<Etude>%2</Etude></VocationItem><VocationItem/>")
                        .arg(building, study));
    }

    TXMLDocument document;
};

TEST_F(VocationTest, ProjectLevelFollowsSupportAndSavings)
{
    const struct
    {
        const char* Aid;
        const char* Pct;
        int Level;
    } cases[] = {{"15000", "50", 0},    {"15000.01", "20", 1},    {"15000.01", "20.01", 3},
                 {"50000.01", "15", 2}, {"50000.01", "15.01", 3}, {"150000.01", "0", 3}};
    for (const auto& c : cases) {
        TXMLVocationContainer* root = WithStudy(V("AideFinanciere", c.Aid) + V("NetEnergySavingsPct", c.Pct));
        EXPECT_EQ(root->GetProjectLevel(), c.Level) << c.Aid << " " << c.Pct;
    }
}

TEST_F(VocationTest, EnergyRatioClassComparesSums)
{
    EXPECT_EQ(
        WithStudy(V("EEnergyElectricityN", "4") + V("EEnergyMazoutN", "5") + V("TotalNetGazSaving", "100"))
            ->GetEnergyRatioClass(),
        1);
    EXPECT_EQ(
        WithStudy(V("EEnergyPropaneN", "10") + V("TotalNetPropaneSaving", "100"))->GetEnergyRatioClass(), 2);
    EXPECT_EQ(WithStudy(V("EEnergyPropaneN", "10"))->GetEnergyRatioClass(), 0);
    EXPECT_EQ(
        WithStudy(V("EEnergyPropaneN", "-10") + V("TotalNetPropaneSaving", "100"))->GetEnergyRatioClass(), 1);
}

TEST_F(VocationTest, CompletionClassReadsTheReferenceBuilding)
{
    const QString complete = V("WorkIsComplete", "1") + V("EEnergyElectricityN", "1") +
                             V("TotalNetElectricSaving", "100") + V("AideFinanciere", "1000");
    EXPECT_EQ(WithStudy(complete)->GetCompletionClass(), 1);
    EXPECT_EQ(WithStudy(complete, QStringLiteral("<Index>887</Index>"))->GetCompletionClass(), 0);
    // A network-served building counts its fuel oil with its electricity.
    EXPECT_EQ(WithStudy(complete + V("EEnergyMazoutN", "50") + V("DistributionNetwork", "18"))
                  ->GetCompletionClass(),
              0);
}

TEST_F(VocationTest, AidIsTheReferenceStudys)
{
    TXMLVocationContainer* root = WithStudy(V("AideFinanciere", "12.5"));
    EXPECT_DOUBLE_EQ(root->GetAideFinanciere(), 12.5);
    root->SetAideFinanciere(40);
    EXPECT_DOUBLE_EQ(root->VocationItem()[0]->Get_Etude()->Get_AideFinanciere()->Get_ValueDouble(), 40);
    EXPECT_DOUBLE_EQ(Load(QString())->GetAideFinanciere(), 0);
}

TEST_F(VocationTest, PlainChildrenReadAsTextOrWholeNumbers)
{
    TXMLVocationContainer* root =
        Load(QStringLiteral("<Version>2.1</Version><Revision>abc</Revision><AcceptedAdm>3</AcceptedAdm>"));
    EXPECT_EQ(root->Get_Version(), QStringLiteral("2.1"));
    EXPECT_EQ(root->Get_Revision(), 0);
    EXPECT_EQ(root->Get_AcceptedAdm(), 3);
    EXPECT_EQ(root->Get_AcceptedTechnical(), 0);  // created empty
    ASSERT_NE(root->FindChildNode(u"AcceptedTechnical"), nullptr);
    root->Set_CurrentVersion(QStringLiteral("1.0.0.4"));
    EXPECT_EQ(root->Get_CurrentVersion(), QStringLiteral("1.0.0.4"));
}

TEST_F(VocationTest, ListFindsBuildingsByIdentifier)
{
    TXMLVocationContainer* root = Load(QStringLiteral(
        "<VocationItem><Index>5</Index></VocationItem><VocationItem><Index>9</Index></VocationItem>"
        "<VocationItem><Index>9</Index></VocationItem>"));
    TXMLVocationList& list = root->VocationItem();
    EXPECT_EQ(&list, &root->VocationItem());
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.FindByIndex(9), list.GetItem(1));
    EXPECT_EQ(list.FindByIndex(7), nullptr);
    EXPECT_EQ(list.IndexOf(list.GetItem(2)), 2);
    EXPECT_EQ(list.IndexOf(root), -1);
    TXMLVocation* inserted = list.Insert(0);
    EXPECT_EQ(list.IndexOf(inserted), 0);
    EXPECT_EQ(inserted->GetBuildingKind(), TOrvBuildingKind::bkReference);
    EXPECT_EQ(list.GetItem(1)->GetBuildingKind(), TOrvBuildingKind::bkProposed);
    TXMLVocation* added = list.Add();
    EXPECT_EQ(added, list.GetItem(4));
}

TEST_F(VocationTest, SimulationEngineTakesTheFirstRuleThatApplies)
{
    const struct
    {
        const char* Building;
        bool New;
        TOrvSimEngine Engine;
    } cases[] = {
        {"<EEWizard>1</EEWizard><EE4>1</EE4>", true, TOrvSimEngine::seWizard},
        {"<EEWizard>1</EEWizard>", false, TOrvSimEngine::seManual},
        {"<EE4>1</EE4><Index>886</Index>", false, TOrvSimEngine::seEE4},
        {"<Index>886</Index><NoSim>1</NoSim>", false, TOrvSimEngine::seIIE},
        {"<NoSim>2</NoSim>", false, TOrvSimEngine::seManual},
        {"<NoSim>0</NoSim>", true, TOrvSimEngine::seNuv},
    };
    for (const auto& c : cases) {
        const QString study = QStringLiteral("<New><Value>%1</Value></New>").arg(c.New ? 1 : 0);
        TXMLVocationContainer* root = WithStudy(study, QLatin1String(c.Building));
        EXPECT_EQ(root->VocationItem()[0]->GetSimEngine(), c.Engine) << c.Building;
    }
}

TEST_F(VocationTest, ProjectKindsStoreOneKindOrNothing)
{
    using K = TOrvProjectKind;
    const TOrvProjectKinds both{K::pkNewConstruction, K::pkExistingBuilding};
    for (const char* stored : {"0", "3", ""}) {
        TXMLVocation* building =
            Load(QStringLiteral("<VocationItem><ProjectKinds>%1</ProjectKinds></VocationItem>").arg(stored))
                ->VocationItem()[0];
        EXPECT_EQ(building->Get_ProjectKinds(), both) << stored;
    }
    TXMLVocation* building = Load(QStringLiteral("<VocationItem/>"))->VocationItem()[0];
    building->Set_ProjectKinds({K::pkExistingBuilding});
    EXPECT_EQ(building->ChildText(u"ProjectKinds"), QStringLiteral("2"));
    EXPECT_EQ(building->Get_ProjectKinds(), TOrvProjectKinds{K::pkExistingBuilding});
    building->Set_ProjectKinds({K::pkNewConstruction});
    EXPECT_EQ(building->ChildText(u"ProjectKinds"), QStringLiteral("1"));
    building->Set_ProjectKinds(both);
    EXPECT_EQ(building->ChildText(u"ProjectKinds"), QString());
}

TEST_F(VocationTest, StudySumsOfTheBuilding)
{
    TXMLVocation* building = WithStudy(V("EnergyForecastElectricity", "1") + V("EnergyForecastMazout", "2") +
                                       V("TotalNetGazSaving", "10") + V("TotalNetPropaneSaving", "20"))
                                 ->VocationItem()[0];
    EXPECT_DOUBLE_EQ(building->GetEnergyForecastTotal(), 3);
    EXPECT_DOUBLE_EQ(building->GetTotalNetSaving(), 30);
}

TEST_F(VocationTest, CheckValuesCarriesNewToTheProposedStudyAndEnablesTheProgramme)
{
    TEveryListHost host;
    SetOrvDocumentHost(&host);
    TXMLVocationContainer* root =
        Load(QStringLiteral("<VocationItem><Etude><New><Value>1</Value></New></Etude></VocationItem>"
                            "<VocationItem><Etude><New><Value>0</Value></New></Etude></VocationItem>"));
    root->CheckValues();
    EXPECT_TRUE(root->VocationItem()[1]->Get_Etude()->Get_New()->Get_ValueBoolean());
    EXPECT_TRUE(root->Get_Project()->Get_Velta()->Get_VeltaEnabled()->Get_ValueBoolean());
    SetOrvDocumentHost(nullptr);
}

TEST_F(VocationTest, TheDocumentCaptionsAreRegisteredOnce)
{
    TVeltaLocalizer localizer;
    RegisterDocumentCaptions(localizer);
    const int count = localizer.Count();
    RegisterDocumentCaptions(localizer);
    EXPECT_EQ(localizer.Count(), count);
    EXPECT_EQ(ZoneCategoryOptionKeywords[16], u"EXPLOITATION");
}

// Measures whose named figures are value elements; a measure is applied
// when its "Applied" value is 1.
class TestNode : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"MesureCategoryData" || tag == u"Category" || tag == u"Data" || tag == u"Measure")
            return &TXMLNodeFactoryOf<TestNode>;
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    }
};
class TestMeasures : public IXMLMesureCategoryContainer
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TestNode>; }
    bool IsApplied(TXMLNode* Measure) override
    {
        return TXMLNode::As<TXMLElementVokelle>(Measure->ChildNode(u"Applied"))->ValueAsInteger(0) == 1;
    }
};

TEST_F(VocationTest, MeasureTotalsTakeAnAppliedFirstMeasureForItsCategory)
{
    IXMLMesureCategoryContainer::InstalledClass = &TXMLNodeFactoryOf<TestMeasures>;
    const QString measure = V("InstallationCostsEE", "10") + V("EquipmentCostsEE", "20") +
                            V("ElectricityR", "100") + V("NaturalGasR", "0.5") + V("PropaneR", "1") +
                            V("MazoutR", "2");
    const QString applied = V("Applied", "1") + V("InstallationCostsEE", "1000") + V("ElectricityR", "5000");
    const QString categories =
        QStringLiteral(
            "<Mesures><MesureCategoryData><Category/>"
            "<Category><Data><Measure>%1</Measure><Measure>%2</Measure><Measure>%2</Measure></Data>"
            "</Category><Category><Data><Measure>%3</Measure><Measure>%2</Measure></Data></Category>"
            "</MesureCategoryData></Mesures>")
            .arg(V("Applied", "0"), measure, applied);
    TXMLVocation* building = WithStudy(V("EEMesureOtherCosts", "5"), categories)->VocationItem()[0];
    building->UpdateStudyMeasureTotals();
    IXMLMesureCategoryContainer::InstalledClass = nullptr;
    TXMLEtudeContainer* study = building->Get_Etude();
    EXPECT_DOUBLE_EQ(study->Get_EEMesureInstallationCosts()->Get_ValueDouble(), 1020);
    EXPECT_DOUBLE_EQ(study->Get_EEMesureEquipmentCosts()->Get_ValueDouble(), 40);
    EXPECT_DOUBLE_EQ(study->Get_EEMesureTotalCosts()->Get_ValueDouble(), 1065);
    EXPECT_DOUBLE_EQ(study->Get_EEnergyElectricityR()->Get_ValueDouble(), 5200);
    EXPECT_DOUBLE_EQ(study->Get_EEnergyNaturalGasR()->Get_ValueDouble(), 1);
    // An existing building also writes megajoules, halves to even: 3.6 -> 4.
    EXPECT_DOUBLE_EQ(study->Get_EEnergyNaturalGasR()->Get_PEBCValueDouble(), 4);
    EXPECT_DOUBLE_EQ(study->Get_EEnergyElectricityR()->Get_PEBCValueDouble(), 18720);
}

class WeatherHost : public IOrvDocumentHost
{
public:
    TOrvItemList* GetListByName(const QString& Name) const override
    {
        return Name == u"WeatherData" && List ? List.get() : nullptr;
    }
    std::unique_ptr<TOrvItemList> List;
};

TEST_F(VocationTest, AutoFillTakesTheFirstWeatherEntry)
{
    WeatherHost host;
    SetOrvDocumentHost(&host);
    TXMLVocationContainer* root = WithStudy(QString());
    TXMLEC_WeatherData* weather = root->ReferenceStudy()->Get_WeatherData();
    EXPECT_THROW(root->AutoFill(false, false, 1000, 40, 0, false, false), EOrvException);
    host.List = std::make_unique<TOrvItemList>(QStringLiteral("WeatherData"));
    host.List->AddItem(2, QStringLiteral("Québec"), QStringLiteral("Quebec"), 0);
    EXPECT_THROW(root->AutoFill(false, false, 1000, 40, 0, false, false), EOrvException);
    EXPECT_DOUBLE_EQ(weather->Get_ValueDouble(), 1);
    host.List->AddItem(1, QStringLiteral("Montréal"), QStringLiteral("Montreal"), 0);
    root->AutoFill(false, false, 1000, 40, 0, false, false);
    EXPECT_EQ(weather->Get_Value(), QStringLiteral("Montréal"));
    SetOrvDocumentHost(nullptr);
}

// ---- study record ----

TEST_F(VocationTest, ReadingAnAbsentStudyChildAppendsIt)
{
    TXMLEtudeContainer* study = WithStudy(QString())->ReferenceStudy();
    EXPECT_EQ(study->FindChildNode(u"TotalArea"), nullptr);
    EXPECT_DOUBLE_EQ(study->Get_TotalArea()->Get_ValueDouble(), 0);
    EXPECT_NE(study->FindChildNode(u"TotalArea"), nullptr);
    EXPECT_EQ(study->Get_GenericElement1Second(), study->Get_GenericElement1());
    EXPECT_EQ(study->Get_RegulationChaudiereAjustementTempExtSecond(),
              study->Get_RegulationChaudiereAjustementTempExt());
}

TEST_F(VocationTest, StudyPlainChildren)
{
    TXMLEtudeContainer* study =
        WithStudy(QStringLiteral("<Index>12.6</Index><AdmAdminValidated>2</AdmAdminValidated>"))
            ->ReferenceStudy();
    EXPECT_EQ(study->Get_Index(), 13);
    EXPECT_TRUE(study->Get_AdmAdminValidated());
    EXPECT_FALSE(study->Get_AdmRequestChanges());
    study->Set_Index(7);
    study->Set_AdmTechicalValidated(false);
    EXPECT_EQ(study->ChildText(u"Index"), QStringLiteral("7"));
    EXPECT_EQ(study->ChildText(u"AdmTechicalValidated"), QStringLiteral("0"));
}

TEST_F(VocationTest, StudyRegistersEveryChildWithItsClass)
{
    const auto rows = TXMLEtudeContainer::ChildRows();
    int values = 0, typed = 0, plain = 0, towers = 0, lists = 0;
    TXMLDocument scratch;
    for (const TXMLChildRow& row : rows) {
        if (!row.Factory) {
            ++plain;
            continue;
        }
        const std::unique_ptr<TXMLNode> node = row.Factory();
        if (row.Kind == TXMLChildKind::List)
            ++lists;
        else if (dynamic_cast<TXMLWaterTower*>(node.get()))
            ++towers;
        else if (typeid(*node) == typeid(TXMLElementVokelle))
            ++values;
        else
            ++typed;
    }
    EXPECT_EQ(values, 244);
    EXPECT_EQ(typed, 12);
    EXPECT_EQ(towers, 2);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(plain, 10);
}

TEST_F(VocationTest, StudyThresholdsOfAreaAndSavings)
{
    // A building with a wizard is not simulated: its study's area counts.
    const QString wizard = QStringLiteral("<EEWizard>1</EEWizard>");
    EXPECT_TRUE(WithStudy(V("TotalArea", "21528") + V("NetEnergySavings", "60000"), wizard)
                    ->ReferenceStudy()
                    ->MeetsAreaAndSavingsThresholds());
    EXPECT_FALSE(WithStudy(V("TotalArea", "21527") + V("NetEnergySavings", "900000"), wizard)
                     ->ReferenceStudy()
                     ->MeetsAreaAndSavingsThresholds());
    EXPECT_FALSE(WithStudy(V("TotalArea", "21528") + V("NetEnergySavings", "59999"), wizard)
                     ->ReferenceStudy()
                     ->MeetsAreaAndSavingsThresholds());
}

TEST_F(VocationTest, StudyIsDHWElectricOnItsEnergy)
{
    EXPECT_TRUE(WithStudy(V("DHWEnergy", "1001"))->ReferenceStudy()->IsDHWElectric());
    EXPECT_FALSE(WithStudy(V("DHWEnergy", "1002"))->ReferenceStudy()->IsDHWElectric());
}

// A study whose XML text adds up to Target: wide characters fill its text.
TXMLEtudeContainer* StudyOfSum(TXMLDocument& document, qint64 Target)
{
    document.LoadFromBytes("<Root><VocationItem><Etude/></VocationItem></Root>");
    TXMLEtudeContainer* study = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->ReferenceStudy();
    qint64 frame = 0;
    for (QChar c : QStringLiteral("<Etude></Etude>"))
        frame += c.unicode();
    const qint64 rest = Target - frame;
    const qint64 count = rest / 20000 - 1;
    QString text(static_cast<qsizetype>(count), QChar(char16_t(20000)));
    text.append(QChar(char16_t(rest - count * 20000)));
    study->SetText(text);
    return study;
}

TEST_F(VocationTest, ChecksumFoldsByMillions)
{
    const struct
    {
        qint64 Sum;
        int Checksum;
    } cases[] = {{1000000, 1000000}, {1000001, 2}, {2000000, 2}, {3999999, 3}};
    for (const auto& c : cases) {
        TXMLDocument doc;
        EXPECT_EQ(StudyOfSum(doc, c.Sum)->GetChecksum(), c.Checksum) << c.Sum;
    }
    TXMLDocument doc;
    EXPECT_THROW(StudyOfSum(doc, qint64(1) << 31)->GetChecksum(), EIntOverflow);
}

}  // namespace
