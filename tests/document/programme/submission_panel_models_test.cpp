/*
 * Drives the table models behind the attachment and warning panels without showing any window.
 * File dialogs are replaced by a queue of paths and message boxes by a scripted backend, so a test
 * must queue its answers before the call that asks for them. The models work straight on lists
 * inside XML documents, and the tests compare the cells with those lists and with the files
 * written to a temporary folder.
 */
#include "document/programme/submission_panel_models.h"

#include "framework/app/scripted_dialog_backend.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace
{

// Answers the file dialogs from a queue and records what they proposed.
class TScriptedFileDialogs : public IOrvPanelFileDialogs
{
public:
    QString OpenFileName(const QString&) override { return Next(); }
    QString SaveFileName(const QString&, const QString& Proposed) override
    {
        // Recorded before the answer is known, so a cancelled save leaves its proposal here too.
        Proposed_.push_back(Proposed);
        return Next();
    }

    std::deque<QString> Answers;
    std::vector<QString> Proposed_;

private:
    QString Next()
    {
        // An empty queue plays the user cancelling, which is why some tests queue no answer at
        // all.
        if (Answers.empty())
            return {};
        QString answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

class AttachmentTableTest : public ::testing::Test
{
protected:
    AttachmentTableTest()
    {
        files = document.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files();
        // Fixed time, user and identifier, so that the cells of an attached file can be compared
        // with exact text.
        files->SetStampSource({[] { return 45000.75; }, [] { return QStringLiteral("agent"); },
                               [] { return QStringLiteral("ID"); }});
        // The second argument freezes the table; false leaves attaching, editing and removing
        // allowed.
        table.Bind(files, false);
    }

    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QString Cell(int row, int column) const { return table.data(table.index(row, column)).toString(); }

    QTemporaryDir folder;
    TXMLDocument document;
    TXMLFileList* files = nullptr;
    // Declared after the document, so the table is destroyed before the list it is bound to.
    TOrvAttachmentTable table;
    TScriptedFileDialogs dialogs;
    TScriptedDialogBackend messages;
    // Declared after `messages`, so the scope ends before the backend it refers to is destroyed.
    TKestoDialogBackendScope scope{messages};
};

TEST_F(AttachmentTableTest, AttachEditExtractAndRemove)
{
    // Write creates the source file first and returns its full path, which the open dialog then
    // answers.
    dialogs.Answers = {Write(QStringLiteral("plan.pdf"), "PDF")};
    // Attach returns the row of the new file; -1 means nothing was attached.
    EXPECT_EQ(table.Attach(dialogs), 0);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(Cell(0, TOrvAttachmentTable::colFile), QStringLiteral("plan.pdf"));
    EXPECT_EQ(Cell(0, TOrvAttachmentTable::colAttachedBy), QStringLiteral("agent"));
    // The time stamp counts days from 1899-12-30: 45000 is 2023-03-15 and the fraction .75 is
    // 18:00.
    EXPECT_EQ(Cell(0, TOrvAttachmentTable::colDate), QStringLiteral("2023-03-15 18:00"));

    const QModelIndex description = table.index(0, TOrvAttachmentTable::colDescription);
    EXPECT_TRUE(table.flags(description) & Qt::ItemIsEditable);
    // The file name stays fixed, while the description and the user name can be edited and go
    // through to the stored file.
    EXPECT_FALSE(table.flags(table.index(0, TOrvAttachmentTable::colFile)) & Qt::ItemIsEditable);
    EXPECT_TRUE(table.setData(description, QStringLiteral("Plan du rez")));
    EXPECT_TRUE(table.setData(table.index(0, TOrvAttachmentTable::colUserName), QStringLiteral("Jeanne")));
    EXPECT_EQ(files->Get_Item(0)->Get_Description()->Get_Value(), QStringLiteral("Plan du rez"));
    EXPECT_EQ(files->Get_Item(0)->Get_Username()->Get_Value(), QStringLiteral("Jeanne"));

    // A stored name is proposed only as a bare name.
    files->Get_Item(0)->Set_FileName(QStringLiteral("../x"));
    const QString target = folder.filePath(QStringLiteral("copie.pdf"));
    dialogs.Answers = {target};
    EXPECT_TRUE(table.Extract(0, dialogs));
    // The directory part of "../x" is dropped from the proposal, so a name stored in the document
    // does not steer the dialog to another folder.
    EXPECT_EQ(dialogs.Proposed_.back(), QStringLiteral("x"));
    // The three bytes of "PDF" come out as three bytes, so the form used for storage does not leak
    // into the extracted file.
    EXPECT_EQ(QFileInfo(target).size(), 3);

    // Remove asks first: "Non" keeps the file and returns false, and only "Oui" takes it out of
    // both the list and the table.
    messages.Answer(QStringLiteral("Non"));
    EXPECT_FALSE(table.Remove(0));
    EXPECT_EQ(files->Count(), 1);
    messages.Answer(QStringLiteral("Oui"));
    EXPECT_TRUE(table.Remove(0));
    EXPECT_EQ(files->Count(), 0);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(AttachmentTableTest, CancelledDialogsChangeNothing)
{
    EXPECT_EQ(table.Attach(dialogs), -1);
    // The file is added to the list directly, since an attachment through the table would need a
    // dialog answer.
    files->Add()->Set_FileName(QStringLiteral("a"));
    EXPECT_FALSE(table.Extract(0, dialogs));
    // Row 5 does not exist, and that is refused quietly, just like a cancelled dialog.
    EXPECT_FALSE(table.Extract(5, dialogs));
    EXPECT_EQ(files->Count(), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AttachmentTableTest, AFrozenFileOnlyLetsFilesOut)
{
    files->Add()->Set_FileName(QStringLiteral("a.txt"));
    // Binding again with true freezes the same list, which keeps the file added just before.
    table.Bind(files, true);
    EXPECT_FALSE(table.CanAttach());
    EXPECT_FALSE(table.CanRemove(0));
    EXPECT_TRUE(table.CanExtract(0));
    EXPECT_FALSE(table.flags(table.index(0, TOrvAttachmentTable::colDescription)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table.setData(table.index(0, TOrvAttachmentTable::colDescription), QStringLiteral("x")));
    // A usable answer is waiting, so the refusal below can only come from the frozen state and not
    // from a cancelled dialog.
    dialogs.Answers = {Write(QStringLiteral("b"), "b")};
    EXPECT_EQ(table.Attach(dialogs), -1);
    EXPECT_FALSE(table.Remove(0));
    EXPECT_EQ(files->Count(), 1);
    // The refused calls did not even ask for confirmation.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AttachmentTableTest, AFailureIsToldAndWritesNothing)
{
    TXMLFile* file = files->Add();
    file->Set_FileName(QStringLiteral("abîmé"));
    // Data that Extract cannot turn back into bytes, so the failure comes after a target has been
    // chosen.
    file->Set_FileData(QStringLiteral("%%"));
    const QString target = folder.filePath(QStringLiteral("x"));
    dialogs.Answers = {target};
    messages.Answer(QStringLiteral("OK"));
    EXPECT_FALSE(table.Extract(0, dialogs));
    // The target must not be left behind, not even empty.
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The message has to name the file, but either of its two texts may do so.
    EXPECT_TRUE(messages.Shown()[0].Content.contains(QStringLiteral("abîmé")) ||
                messages.Shown()[0].Instruction.contains(QStringLiteral("abîmé")));
}

TEST(WarningTableTest, ListsTheVisibleWarningsOfBothBuildingsAndExportsThem)
{
    TXMLDocument first;
    TXMLDocument second;
    TXMLWarningList* a = first.DocumentElementAs<TXMLWarningContainer>(u"Warnings")->Get_Warnings();
    TXMLWarningList* b = second.DocumentElementAs<TXMLWarningContainer>(u"Warnings")->Get_Warnings();
    // The arguments are ID, message, solution, type, building, engine and hidden flag, as the
    // exported lines below show.
    a->AddWarning(1, QStringLiteral("visible"), QStringLiteral("faire"), 1, 1, 1, false);
    a->AddWarning(2, QStringLiteral("caché"), QString(), 2, 1, 1, true);
    b->AddWarning(3, QStringLiteral("autre"), QString(), 2, 5, 1, false);

    TOrvWarningTable table;
    EXPECT_FALSE(table.HasWarnings());
    table.Bind({a});
    EXPECT_EQ(table.rowCount(), 1);
    // Binding replaces the earlier lists and does not add to them: one visible warning from each
    // list gives 2 rows, not 3.
    table.Bind({a, b});
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_TRUE(table.HasWarnings());
    EXPECT_EQ(table.data(table.index(0, TOrvWarningTable::colMessage)).toString(), QStringLiteral("visible"));
    EXPECT_EQ(table.data(table.index(0, TOrvWarningTable::colType)).toString(),
              QStringLiteral("Avertissement"));
    // Rows follow the order of the bound lists, and the hidden warning 2 takes no row, so row 1 is
    // the first of the second list.
    EXPECT_EQ(table.data(table.index(1, TOrvWarningTable::colID)).toInt(), 3);

    QTemporaryDir folder;
    TScriptedFileDialogs dialogs;
    // No path is queued yet, so the export counts as cancelled and returns false.
    EXPECT_FALSE(table.Export(dialogs));
    dialogs.Answers = {folder.filePath(QStringLiteral("m.txt"))};
    EXPECT_TRUE(table.Export(dialogs));
    QFile file(folder.filePath(QStringLiteral("m.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The export has the rows of the table, with codes written as words: type 1 is "war" and 2 is
    // "err", building 1 is "Orv" and 5 is "OrvNc". An empty solution leaves two tabs in a row.
    EXPECT_EQ(file.readAll(),
              QByteArray("ID\tMessage\tSolution\tMessageType\tSimBuilding\tSimCalcType\tHide\r\n"
                         "1\tvisible\tfaire\twar\tOrv\tDOE-2.1\t0\r\n"
                         "3\tautre\t\terr\tOrvNc\tDOE-2.1\t0\r\n"));
}

}  // namespace
