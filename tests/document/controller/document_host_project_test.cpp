#include "document/controller/project_test_fixture.h"
#include "document/core/document_host.h"

namespace
{

using namespace project_test;
using DocumentHostProjectTest = TProjectTest;

// The document classes reach the open project and the template through the
// controller.
TEST_F(DocumentHostProjectTest, TheHostAnswersTheOpenProjectAndTheTemplate)
{
    TOrvNuvApplication& app = App();
    ASSERT_EQ(OrvDocumentHost(), &app);
    EXPECT_EQ(app.OpenProjectRoot(), nullptr);
    EXPECT_EQ(OrvDocumentHost()->TemplateRoot(), app.TemplateRoot());
    ASSERT_TRUE(app.CreateProject(888, TOrvProjectKind::pkNewConstruction));
    EXPECT_EQ(OrvDocumentHost()->OpenProjectRoot(), app.Project()->XMLRoot());
    app.CloseProject();
    EXPECT_EQ(OrvDocumentHost()->OpenProjectRoot(), nullptr);
}

}  // namespace
