/*
 * Drives the schedule library editor through its own widgets, found by object name, and checks
 * both what it shows and what it does to the library. The fixture loads a small library from text
 * and builds a new editor on it for each test. The tests read the list, the text field and the
 * status label back after clicking the buttons. Edits are checked in the library object as well,
 * since the editor works on that one directly.
 */
#include "ui/controls/widgets/schedule_library_editor.h"

#include "simulation/model/schedule_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace
{

class ScheduleLibraryEditorTest : public ::testing::Test
{
protected:
    ScheduleLibraryEditorTest()
    {
        TStringList lines;
        // Two OC sections and one ES section. The type box must then say "OC (2)", and a type
        // without a section stays empty.
        lines.SetText(QStringLiteral("[==SY-01-OC==]\n$ Office\nWD 1\n[==SY-02-OC==]\n$ Shop\nWD 2\n"
                                     "[==SY-03-ES==]\n$ Store\n"));
        library.loadLib(lines);
        form = std::make_unique<TScheduleLibraryEditor>(library);
    }

    QStringList Listed() const
    {
        QStringList items;
        const auto* list = form->findChild<QListWidget*>(QStringLiteral("lbSchedules"));
        for (int row = 0; row < list->count(); ++row)
            items << list->item(row)->text();
        return items;
    }
    QPlainTextEdit* Text() const { return form->findChild<QPlainTextEdit*>(QStringLiteral("edText")); }
    QString Status() const { return form->findChild<QLabel*>(QStringLiteral("lbStatus"))->text(); }

    // Declared before form, so it is destroyed after the editor that was built on it.
    TOrvScheduleEdit library;
    std::unique_ptr<TScheduleLibraryEditor> form;
};

TEST_F(ScheduleLibraryEditorTest, ShowsTheSchedulesOfATypeAndTheChosenText)
{
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("cbTypes"))->itemText(0), QStringLiteral("OC (2)"));
    // A caption joins the identifier of the section and the name on its "$" line, so SY-01-OC with
    // "$ Office" is listed as 01, a dash and Office.
    EXPECT_EQ(Listed(), QStringList({"01 \u2014 Office", "02 \u2014 Shop"}));
    EXPECT_EQ(form->CurrentIdentifier(), QStringLiteral("01"));
    EXPECT_EQ(Text()->toPlainText(), QStringLiteral("$ Office\nWD 1"));
    // The fixture has no section of this type, so nothing can be chosen and nothing removed.
    form->ShowType(static_cast<int>(TOrvScheduleType::stEQ));
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_FALSE(form->findChild<QPushButton*>(QStringLiteral("btRemove"))->isEnabled());
}

TEST_F(ScheduleLibraryEditorTest, AddsReplacesAndRemovesSchedules)
{
    Text()->setPlainText(QStringLiteral("$ Night\nWD 0"));
    form->findChild<QPushButton*>(QStringLiteral("btAdd"))->click();
    // 01 and 02 are taken, and the new schedule gets 00, the lowest free identifier.
    EXPECT_EQ(form->CurrentIdentifier(), QStringLiteral("00"));
    EXPECT_EQ(library.GetStrings(QStringLiteral("SY-00-OC")).Lines(), QStringList({"$ Night", "WD 0"}));

    Text()->setPlainText(QStringLiteral("$ Night shift"));
    form->findChild<QPushButton*>(QStringLiteral("btReplace"))->click();
    EXPECT_EQ(Listed().first(), QStringLiteral("00 \u2014 Night shift"));

    form->findChild<QPushButton*>(QStringLiteral("btRemove"))->click();
    EXPECT_FALSE(library.SectionExists(QStringLiteral("SY-00-OC")));
    EXPECT_EQ(Listed().size(), 2);
    // Removing the schedule frees its identifier, so 00 is offered again.
    EXPECT_TRUE(Status().contains(QStringLiteral("prochain identifiant libre : 00")))
        << Status().toStdString();
}

TEST_F(ScheduleLibraryEditorTest, AFailedSaveIsShown)
{
    // The folder does not exist, so the save fails and must report it in the status label.
    library.SetFileName(QStringLiteral("/no-such-folder/schedules.txt"));
    form->findChild<QPushButton*>(QStringLiteral("btSave"))->click();
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Impossible d'écraser le fichier")))
        << Status().toStdString();
}

}  // namespace
