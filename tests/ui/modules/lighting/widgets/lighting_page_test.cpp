/*
 * Drives the lighting page with its real widgets, through simulated clicks, keys and list picks,
 * and checks both what the widgets show and what reaches the project. The usual path is to bind a
 * project, display the page and call RunIdle, which carries out the pending refresh; it is called
 * again after edits whose effect on other widgets is to be read. Core() gives access to the logic
 * under the widgets where a test needs it. One test goes through the page slot and the XML record,
 * as a host window would.
 */
#include "ui/modules/lighting/widgets/lighting_page.h"

#include "models/modules/lighting/lighting_test_support.h"
#include "models/modules/lighting/lighting_zone.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/container_widgets.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Adds an empty project record for the page to commit into. Record points into Document, so both
// are kept for the length of the test.
class LightingPageWidget : public TLightingModelTest
{
protected:
    LightingPageWidget()
    {
        Document.LoadFromBytes("<PMEProject/>");
        Record = Document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
    }

    // The page showing Project, its first refresh done.
    static void Show(TProjetEclairage& Page, TOrvEclProject& Project)
    {
        Page.SetPMEProjet(&Project);
        Page.Display(nullptr, false);
        Page.RunIdle();
    }

    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
};

}  // namespace

// Follows a zone along its full path: made with the add button, named by keyboard, committed to
// the record, then read back into a second project that shares nothing with the page.
TEST_F(LightingPageWidget, AZoneMadeInThePageComesBackFromTheCommittedRecord)
{
    // Puts back whatever maker was there before.
    TOrvModulePageMakerScope previous{LightingFormCode, {}};
    RegisterLightingPageMaker();
    QWidget window;
    TOrvModulePageSlot slot;
    ASSERT_NE(slot.Create(LightingFormCode, &window), nullptr);
    // The slot hands out the page by its general type; the cast reaches the lighting widgets and
    // checks that the registered maker built the right page.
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

    // The add button is found by its caption, so changing that text breaks this test at the count
    // below.
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Ajout"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(page->ZoneList()->count(), 1);
    EXPECT_GT(changes, 0);
    QLineEdit* name = page->FieldEdit("ZoneName");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Sorties"));
    // The type is set through the core, not the combo box; the idle step then carries it to the
    // widgets and hides the area.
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
    // Released while the window that holds the page and the project bound to it still exist.
    slot.Release();
}

TEST_F(LightingPageWidget, EnteringTheSummaryFillsTheGrids)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project)->SetName(QStringLiteral("Atelier"));
    TProjetEclairage page;
    page.SetPMEProjet(&project);
    page.Display(nullptr, false);
    // Changing the tab is what fills the grid: the row is there without any RunIdle.
    page.MainTabs()->setCurrentIndex(1);
    EXPECT_EQ(page.Core().KwhModel().rowCount(), 1);
    page.SetLockTypes(TOrvLockTypes::TTypes::All());
    EXPECT_TRUE(page.FieldEdit("ZoneName")->isReadOnly());
}

TEST_F(LightingPageWidget, ChoiceListsAreListsAndAPickReachesTheZone)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    TProjetEclairage page;
    Show(page, project);
    TOrvComboBox* type = page.FieldCombo(QStringLiteral("ZoneType"));
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(type->currentText(), QStringLiteral("Intérieure"));

    TOrvComboBox* months = page.FieldCombo(QStringLiteral("NbMonth1"));
    ASSERT_EQ(months->count(), 13);
    const int maximum = project.Zones().GetItem(0)->Periods().GetItem(0)->MaxNumberOfMonths();
    // With a maximum of 12 there is no entry 13 to find inactive, so this half of the check is
    // skipped.
    if (maximum < 12) {
        EXPECT_FALSE(months->IsIDActive(maximum + 1));
    }
    EXPECT_TRUE(months->IsIDActive(maximum));

    // Acts as a pick by the user. Entry 2 is the third one, the exit signs, and that kind of zone
    // has no area field.
    type->UserSelected(2);
    page.RunIdle();
    EXPECT_EQ(project.Zones().GetItem(0)->TypeOf(), TOrveclZoneType::ecztExitSigns);
    EXPECT_TRUE(page.FieldEdit(QStringLiteral("ZoneArea"))->isHidden());
    EXPECT_FALSE(page.DebugGrid()->isVisible());
    // The debug grid has no tab index of its own, so its tab is found through the widget that
    // contains it.
    EXPECT_FALSE(page.MainTabs()->isTabVisible(page.MainTabs()->indexOf(page.DebugGrid()->parentWidget())));
}

// Locking stops editing, not reading: the tabs can still be changed, while edits become read-only,
// the combo box shows itself frozen and the add button is disabled.
TEST_F(LightingPageWidget, LockedPagesKeepTheirTabsButFreezeTheFields)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    TProjetEclairage page;
    Show(page, project);
    page.SetLockTypes(TOrvLockTypes::TTypes::All());
    EXPECT_TRUE(page.ZoneTabs()->isEnabled());
    EXPECT_TRUE(page.FieldEdit(QStringLiteral("ZoneArea"))->isReadOnly());
    EXPECT_EQ(page.FieldCombo(QStringLiteral("ZoneType"))->ShownOption(), TOrvControlOption::coFreezed);
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Ajout")) {
            EXPECT_FALSE(button->isEnabled());
        }
    }
}

TEST_F(LightingPageWidget, TheNewLampsOfAZoneInErrorAreRedAndItsStatusCellIsPainted)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingZone(project, 200, TOrveclZoneType::ecztInterior, 20);
    // The colours below mean something only for a zone in error, so the test stops here if the
    // calculation finds it valid.
    ASSERT_NE(zone->Status(), TOrveclZoneStatusType::eczsValid);
    TProjetEclairage page;
    // Gives the page a real size, so that the grid has cells to paint when it is grabbed.
    page.resize(900, 600);
    Show(page, project);
    QLineEdit* lamps = page.FieldEdit(QStringLiteral("FinNbLamp"));
    EXPECT_TRUE(lamps->font().bold());
    EXPECT_EQ(lamps->palette().color(QPalette::Text), QColor(255, 0, 0));

    page.MainTabs()->setCurrentIndex(1);
    QTableView* grid = page.KwhGrid();
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    const QImage image = grid->viewport()->grab().toImage();
    const TOrveclRgb rgb = zone->StatusColor();
    // Samples a point two pixels below the top edge of the cell, away from anything drawn in its
    // middle, and compares it with the model's own status colour.
    EXPECT_EQ(image.pixelColor(cell.center().x(), cell.top() + 2), QColor(rgb.Red, rgb.Green, rgb.Blue));
}

TEST_F(LightingPageWidget, ShownModallyItReturnsTheDialogsResult)
{
    TOrvEclProject& project = NewLightingProject();
    TProjetEclairage page;
    page.SetPMEProjet(&project);
    // Display blocks in modal mode, so the closing is queued beforehand and runs once the dialog's
    // event loop has started. The result 7 differs from the standard accepted (1) and rejected
    // (0), so it must come from done().
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(7);
    });
    EXPECT_EQ(page.Display(nullptr, true), 7);
    // The page is a local variable and has to leave the dialog again, or the dialog would delete
    // it as its child.
    EXPECT_EQ(page.parentWidget(), nullptr);
}

// The model keeps imperial values and the unit switch concerns display alone. 1076.391 square feet
// shows as "100,0" square metres, and after switching back the value text must match to the last
// character.
TEST_F(LightingPageWidget, AUnitSwitchThereAndBackLeavesTheModelAsItWas)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project)->SetArea(1076.3910416708914);
    LightingInteriorZone(project, 24, 12.5);
    TProjetEclairage page;
    Show(page, project);
    const QString before = project.GetValues().Text();
    page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmNotAvailable);
    page.RunIdle();
    EXPECT_EQ(page.GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmMetric);
    EXPECT_EQ(page.FieldEdit(QStringLiteral("ZoneArea"))->text(), QStringLiteral("100,0"));
    // Both zones are shown in metric, so that a field writing its rounded value back would be
    // caught in either. The second stays current, which is why its height of 12.5 is read below.
    for (int zone : {0, 1}) {
        page.ZoneList()->setCurrentRow(zone);
        page.RunIdle();
    }
    page.SetUnitMode(TOrvUnitsDisplayModes::TMode::udmImperial);
    page.RunIdle();
    EXPECT_EQ(page.FieldEdit(QStringLiteral("BefInstallHeight"))->text(), QStringLiteral("12,50"));
    EXPECT_EQ(project.GetValues().Text(), before);
}

TEST_F(LightingPageWidget, ADuplicateNameIsToldWhenTheNameIsLeft)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project)->SetName(QStringLiteral("Atelier"));
    LightingInteriorZone(project)->SetName(QStringLiteral("Bureaux"));
    TProjetEclairage page;
    QStringList told;
    // Takes the place of the message shown to the user, so the test can collect the text and is
    // not held up by a box.
    page.Inform = [&told](const QString& Text) { told << Text; };
    Show(page, project);
    // Qt gives keyboard focus to a widget in the active window, so this comes before setFocus.
    QApplication::setActiveWindow(&page);
    page.ZoneList()->setCurrentRow(1);
    page.RunIdle();
    QLineEdit* name = page.FieldEdit(QStringLiteral("ZoneName"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("atelier"));
    // Typing alone does not end the edit; the signal stands for leaving the field. Exactly one
    // message must follow, and the name is kept all the same.
    emit name->editingFinished();
    EXPECT_EQ(told, QStringList{QStringLiteral("Une autre zone avec le même nom existe déjà !")});
    EXPECT_EQ(project.Zones().GetItem(1)->Name(), QStringLiteral("atelier"));
}

TEST_F(LightingPageWidget, ThePicturesLeadToTheTabsTheyTellAbout)
{
    TOrvEclProject& project = NewLightingProject();
    LightingZone(project, 200, TOrveclZoneType::ecztInterior, 20);  // too much light
    TProjetEclairage page;
    Show(page, project);
    auto* error = page.findChild<QLabel*>(QStringLiteral("imgErrorJust"));
    ASSERT_NE(error, nullptr);
    // isHidden tells the label's own state, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_FALSE(error->isHidden());
    QTest::mouseDClick(error, Qt::LeftButton);
    EXPECT_EQ(page.Core().ActiveZoneTab(), TLightingZoneTab::Justification);
    QTest::mouseDClick(page.findChild<QLabel*>(QStringLiteral("Image2")), Qt::LeftButton);
    EXPECT_EQ(page.Core().ActiveZoneTab(), TLightingZoneTab::Final);
}

TEST_F(LightingPageWidget, AnAreaTypedInSquareMetresIsStoredInSquareFeet)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingInteriorZone(project);
    TProjetEclairage page;
    Show(page, project);
    page.SetModeSI(true);
    page.RunIdle();
    QLineEdit* area = page.FieldEdit(QStringLiteral("ZoneArea"));
    area->setFocus();
    area->selectAll();
    // 50 square metres x 10.7639 = 538.196 square feet, which is stored as 538.2.
    QTest::keyClicks(area, QStringLiteral("50"));
    page.RunIdle();
    // Stored in square feet, to the field's one decimal.
    EXPECT_DOUBLE_EQ(zone->Area(), 538.2);
    // The refresh leaves the typed text alone: it is neither reformatted as "50,0" nor
    // recalculated from the rounded value in the model.
    EXPECT_EQ(area->text(), QStringLiteral("50"));
}
