// A lighting text from a document a user receives: zone and material
// counts are only claims of the text, bounded by what it holds.
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

class LightingHostileText : public TLightingModelTest
{};

TEST_F(LightingHostileText, HugeCountsMakeNoMoreObjectsThanTheTextHolds)
{
    TStringList text;
    ASSERT_TRUE(
        text.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/lighting_counts_past_sections.txt")));
    auto* project = dynamic_cast<TOrvEclProject*>(Main.NewProject(TOrvPmeProjectType::pptEclairage, text));
    ASSERT_NE(project, nullptr);
    // Three sections, three zones at most; one material line read.
    EXPECT_EQ(project->Zones().Count(), 3);
    EXPECT_EQ(project->Zones().GetItem(0)->Name(), "Atelier");
    EXPECT_EQ(
        project->LoadWarnings().mid(0, 2),
        QStringList({QStringLiteral("Le texte annonce 2000000000 zones mais n'en contient que 3 : seuls "
                                    "ceux-ci sont lus."),
                     QStringLiteral("Le texte annonce 2000000000 lignes de matériel mais n'en contient que "
                                    "1 : seuls ceux-ci sont lus.")}));
}

}  // namespace
