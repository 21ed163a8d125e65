#include "ui/modules/lighting/widgets/lighting_page.h"

#include "models/modules/lighting/lighting_test_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

class LightingPageWidget : public TLightingModelTest
{
protected:
    LightingPageWidget()
    {
        Document.LoadFromBytes("<PMEProject/>");
        Record = Document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
    }

    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
};

}  // namespace

TEST_F(LightingPageWidget, AZoneMadeInThePageComesBackFromTheCommittedRecord)
{
    // Puts back whatever maker was there before.
    TOrvModulePageMakerScope previous{LightingFormCode, {}};
    RegisterLightingPageMaker();
    QWidget window;
    TOrvModulePageSlot slot;
    ASSERT_NE(slot.Create(LightingFormCode, &window), nullptr);
    auto* page = dynamic_cast<TProjetEclairage*>(slot.Page());
    ASSERT_NE(page, nullptr);
    TOrvEclProject& project = NewLightingProject();
    int changes = 0;
    TOrvModulePageBinding binding;
    binding.OnDataChange = [&](IZqProject*, TOrvApplicationEvents) { ++changes; };
    binding.Project = &project;
    binding.Record = Record;
    binding.Dock = &window;
    BindModulePage(*page, binding);
    EXPECT_EQ(page->ZoneList()->count(), 0);

    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Ajout"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(page->ZoneList()->count(), 1);
    EXPECT_GT(changes, 0);
    QLineEdit* name = page->FieldEdit("ZoneName");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sorties"));
    page->Core().SetFieldValue("ZoneType", int(TOrveclZoneType::ecztExitSigns));
    page->RunIdle();
    EXPECT_EQ(page->ZoneList()->item(0)->text(), QStringLiteral("1. Sorties"));
    EXPECT_TRUE(page->FieldEdit("ZoneArea")->isHidden());
    ASSERT_TRUE(page->CommitToXML());

    TOrvEclProject& reopened = NewLightingProject();
    TStringList text;
    text.SetText(Record->ProjectData());
    reopened.SetValues(text);
    ASSERT_EQ(reopened.Zones().Count(), 1);
    EXPECT_EQ(reopened.Zones().GetItem(0)->Name(), QStringLiteral("Sorties"));
    EXPECT_EQ(reopened.Zones().GetItem(0)->TypeOf(), TOrveclZoneType::ecztExitSigns);
    slot.Release();
}

TEST_F(LightingPageWidget, EnteringTheSummaryFillsTheGrids)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project)->SetName(QStringLiteral("Atelier"));
    TProjetEclairage page;
    page.SetPMEProjet(&project);
    page.Display(nullptr, false);
    page.MainTabs()->setCurrentIndex(1);
    EXPECT_EQ(page.Core().KwhModel().rowCount(), 1);
    page.SetLockTypes(TOrvLockTypes::TTypes::All());
    EXPECT_TRUE(page.FieldEdit("ZoneName")->isReadOnly());
}
