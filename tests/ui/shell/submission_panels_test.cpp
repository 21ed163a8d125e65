/*
 * Exercises the attachment and warning panels, first alone, then together inside a tab. Button
 * clicks run the real handlers, while a stub supplies file names and a scripted backend answers
 * questions, so no dialog opens. The checks read both the widgets and the XML lists under them,
 * because attaching and removing change the bound list itself. In the last test the panels ask a
 * callback for their source when the tab is shown and drop it when the tab is hidden.
 */
#include "ui/shell/submission_panels.h"

#include "framework/app/scripted_dialog_backend.h"

#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Gives the same preset path to both the open and the save request, so Answer must be set before
// the click that needs it.
class TOneFileDialogs : public IOrvPanelFileDialogs
{
public:
    QString OpenFileName(const QString&) override { return Answer; }
    QString SaveFileName(const QString&, const QString&) override { return Answer; }
    QString Answer;
};

class SubmissionPanelsTest : public ::testing::Test
{
protected:
    SubmissionPanelsTest()
    {
        // The document is never loaded here, so this call has to supply the root. The list belongs
        // to the document.
        files = document.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files();
        panel.SetFileDialogs(&dialogs);
    }

    QTemporaryDir folder;
    // Declared before the panel and so destroyed after it, since the panel works on a list inside
    // this document.
    TXMLDocument document;
    TXMLFileList* files = nullptr;
    TOrvAttachmentsPanel panel;
    TOneFileDialogs dialogs;
    TScriptedDialogBackend messages;
    // Refers to messages, which must therefore be declared first.
    TKestoDialogBackendScope scope{messages};
};

TEST_F(SubmissionPanelsTest, AttachingSelectsTheNewRowAndRemovingAsksFirst)
{
    panel.Bind(files, false);
    EXPECT_TRUE(panel.AttachButton()->isEnabled());
    EXPECT_FALSE(panel.ExtractButton()->isEnabled());
    EXPECT_FALSE(panel.RemoveButton()->isEnabled());

    QFile file(folder.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a");
    file.close();
    dialogs.Answer = file.fileName();
    panel.AttachButton()->click();
    ASSERT_EQ(files->Count(), 1);
    EXPECT_EQ(panel.View()->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(panel.ExtractButton()->isEnabled());
    EXPECT_TRUE(panel.RemoveButton()->isEnabled());

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    messages.Answer(QStringLiteral("Oui"));
    panel.RemoveButton()->click();
    EXPECT_EQ(files->Count(), 0);
    EXPECT_EQ(messages.Shown().size(), 1u);
    EXPECT_FALSE(panel.RemoveButton()->isEnabled());
}

TEST_F(SubmissionPanelsTest, AFrozenFileShowsOnlyExtract)
{
    files->Add()->Set_FileName(QStringLiteral("a.txt"));
    panel.Bind(files, true);
    // The panel itself is not shown in this test, so isVisible would be false for every button;
    // isHidden tells which were hidden on purpose.
    EXPECT_TRUE(panel.AttachButton()->isHidden());
    EXPECT_TRUE(panel.RemoveButton()->isHidden());
    EXPECT_FALSE(panel.ExtractButton()->isHidden());
    panel.View()->selectRow(0);
    EXPECT_TRUE(panel.ExtractButton()->isEnabled());
}

TEST(SubmissionWarningsPanelTest, ShownOnlyWhileABuildingHoldsAVisibleMessage)
{
    // Resets the classes in its destructor, so a failed ASSERT that leaves the test early still
    // undoes the installation.
    struct TInstalled
    {
        TInstalled() { InstallProgrammeClasses(); }
        ~TInstalled() { ResetProgrammeClasses(); }
    } installed;
    TXMLDocument document;
    document.LoadFromBytes("<Root><VocationItem><Warnings><Warning><ID>1</ID><Hide>1</Hide></Warning>"
                           "</Warnings></VocationItem><VocationItem/></Root>");
    TXMLNode* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    std::vector<TXMLWarningList*> lists = BuildingWarningLists(root);
    // The second building has no Warnings element, yet it yields a list that can be filled below.
    ASSERT_EQ(lists.size(), 2u);
    TOrvWarningsPanel panel;
    panel.Bind(lists);
    EXPECT_TRUE(panel.isHidden());
    lists[1]->AddWarning(2, QStringLiteral("m"), QString(), 1, 1, 1, false);
    panel.Bind(lists);
    EXPECT_FALSE(panel.isHidden());
    // Two messages exist now, but the hidden one gets no row.
    EXPECT_EQ(panel.View()->model()->rowCount(), 1);
}

TEST(SubmissionTabTest, ThePanelsFollowTheOpenDocumentWhileTheTabIsShown)
{
    struct TInstalled
    {
        TInstalled() { InstallProgrammeClasses(); }
        ~TInstalled() { ResetProgrammeClasses(); }
    } installed;
    // Held by pointer so that the test can destroy the document while the tab lives on.
    auto document = std::make_unique<TXMLDocument>();
    document->LoadFromBytes("<Root><VocationItem><Warnings><Warning><ID>1</ID></Warning></Warnings>"
                            "</VocationItem><Files><File><FileName>a</FileName></File></Files></Root>");
    document->DocumentElementAs<TXMLVocationContainer>(u"Root");
    bool frozen = true;
    QWidget tab;
    // The callback captures by reference, so each call sees the current document, or null once it
    // is reset.
    AddSubmissionPanels(&tab, [&] {
        return TOrvSubmissionSource{document ? document->DocumentElement() : nullptr, frozen};
    });
    // The panels have no meta-object of their own: found by name.
    auto* attachments = dynamic_cast<TOrvAttachmentsPanel*>(tab.findChild<QWidget*>(u"gbAttachments"_s));
    auto* messages = dynamic_cast<TOrvWarningsPanel*>(tab.findChild<QWidget*>(u"gbSimulationMessages"_s));
    ASSERT_NE(attachments, nullptr);
    ASSERT_NE(messages, nullptr);

    tab.show();
    EXPECT_EQ(attachments->Table().rowCount(), 1);
    EXPECT_TRUE(attachments->AttachButton()->isHidden());
    EXPECT_EQ(messages->Table().rowCount(), 1);
    EXPECT_FALSE(messages->isHidden());
    // Hiding must empty both tables: the document is destroyed next, and rows kept from it would
    // point to freed nodes.
    tab.hide();
    EXPECT_EQ(attachments->Table().rowCount(), 0);
    EXPECT_FALSE(messages->Table().HasWarnings());

    // Closed meanwhile: nothing is held or shown.
    document.reset();
    tab.show();
    EXPECT_TRUE(attachments->isHidden());
    EXPECT_TRUE(messages->isHidden());
}

}  // namespace
