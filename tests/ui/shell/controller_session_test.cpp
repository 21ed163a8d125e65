/*
 * Drives a controller session through opening, saving, closing and creating projects, with the
 * user's dialog answers set beforehand by the test. The session gets two callbacks, one supplying
 * the file to open and one counting change notifications. Its state is then compared with the
 * files left on disk.
 */
#include "ui/shell/controller_session.h"

#include "document/controller/project_test_fixture.h"
#include "document/core/xml_document_io.h"

#include <QFileInfo>

namespace
{

using namespace project_test;

class ControllerSessionTest : public TProjectTest
{
protected:
    // Built on first use and then kept, so repeated calls act on one session. The callbacks read
    // the fixture's fields when called, so chosen may be set after the session exists.
    TOrvControllerSession& Session()
    {
        if (!session)
            session = std::make_unique<TOrvControllerSession>(
                App(), [this] { return chosen; }, [this] { ++changes; });
        return *session;
    }

    // Left empty, it plays the part of a cancelled open dialog.
    QString chosen;
    int changes = 0;
    // Declared last so that it is destroyed before the fields its callbacks refer to.
    std::unique_ptr<TOrvControllerSession> session;
};

TEST_F(ControllerSessionTest, OpensSavesAndClosesThroughTheController)
{
    EXPECT_FALSE(Session().HasProject());
    EXPECT_EQ(Session().Document(), nullptr);
    Session().OpenProject();  // the user cancels the file dialog
    EXPECT_EQ(changes, 0);

    chosen = Write("p.OrvIPR", ProjectXml("2.1"));
    Session().OpenProject();
    ASSERT_TRUE(Session().HasProject());
    EXPECT_EQ(Session().FileName(), chosen);
    EXPECT_EQ(Session().ProjectTitle(), "Projet sans titre");
    EXPECT_EQ(Session().SimEngine(), TOrvSimEngine::seNuv);
    EXPECT_FALSE(Session().IsProjectValidated());
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(Session().SaveProject());
    EXPECT_TRUE(ui.SaveRequests().empty());  // saved under its own name
    EXPECT_FALSE(IsPlainProjectText(ReadAll(chosen)));
    Session().CloseFile();
    EXPECT_FALSE(Session().HasProject());
    EXPECT_TRUE(LockableElsewhere(chosen));
    // The open counted one; the save and the close together add two.
    EXPECT_EQ(changes, 3);
}

TEST_F(ControllerSessionTest, ANewProjectAsksForItsNameWhenSaved)
{
    Session().NewProject();
    ASSERT_TRUE(Session().HasProject());
    EXPECT_EQ(Session().FileName(), "");
    EXPECT_FALSE(Session().SaveProject());  // cancelled
    ui.AnswerSave(Folder() + "nouveau");
    ASSERT_TRUE(Session().SaveProject());
    // The cancelled request is recorded as well, hence two.
    ASSERT_EQ(ui.SaveRequests().size(), 2u);
    EXPECT_EQ(ui.SaveRequests()[0].Filter, "Fichiers projet (*.orvipr)|*.OrvIPR");
    // The answer had no extension, so the save added it: nouveau becomes nouveau.OrvIPR.
    EXPECT_EQ(Session().FileName(), Folder() + "nouveau.OrvIPR");
    EXPECT_NO_THROW(LoadXMLDocumentFromFile(Folder() + "nouveau.OrvIPR", edition.EncryptionKey()));
}

TEST_F(ControllerSessionTest, AnUnreadableFileIsShownAndLeavesNoProject)
{
    Session().OpenFileByName(Folder() + "absent.OrvIPR");
    EXPECT_FALSE(Session().HasProject());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE((dialogs.Shown()[0].Instruction + dialogs.Shown()[0].Content).contains("absent.OrvIPR"));
}

}  // namespace
