/*
 * Checks that a project's outside values are written as an EXTERN section after its other
 * sections, and that adding a project from that text does not load them again.
 */
#include "models/modules/base/other_project.h"

#include "models/modules/base/main_project.h"
#include "models/modules/base/module_test_support.h"

#include <gtest/gtest.h>

namespace
{

using OtherProject = TModuleLibraryTest;

TEST_F(OtherProject, OutsideValuesFollowTheBaseTextAndAreNotReadBack)
{
    TOrvPmeMainProject main;
    auto* project = dynamic_cast<TOrvPmeOtherProject*>(main.NewProject(TOrvPmeProjectType::pptPompVar));
    ASSERT_NE(project, nullptr);
    TIniFile written;
    written.SetStrings(project->GetValues());
    EXPECT_FALSE(written.SectionExists(QStringLiteral("EXTERN")));

    // The blank line is dropped on writing, and NOTE=a=b keeps its second equals sign.
    project->SLvar().SetText(QStringLiteral("DEBIT=12.5\n  \nNOTE=a=b\n"));
    const TStringList text = project->GetValues();
    written.SetStrings(text);
    // EXTERN must come last, after the sections of the base text.
    EXPECT_EQ(written.ReadSections().last(), "EXTERN");
    EXPECT_EQ(written.ReadSectionValues(QStringLiteral("EXTERN")).Lines(),
              (QStringList{QStringLiteral("DEBIT=12.5"), QStringLiteral("NOTE=a=b")}));

    auto* read = dynamic_cast<TOrvPmeOtherProject*>(main.AddProject(text));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->SLvar().Count(), 0);
}

}  // namespace
