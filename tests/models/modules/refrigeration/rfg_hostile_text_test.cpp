// A refrigeration text from a document a user receives: object counts are
// only claims of the text, bounded by the sections it holds.
#include "models/modules/refrigeration/rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

class RfgHostileText : public TRfgTest
{};

TEST_F(RfgHostileText, AHugeObjectCountMakesNoMoreObjectsThanTheTextHasSections)
{
    TStringList text;
    ASSERT_TRUE(
        text.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/rfg_object_count_past_sections.txt")));
    auto* project = dynamic_cast<TOrvrfgProject*>(Main.AddProject(text));
    ASSERT_NE(project, nullptr);
    // Four sections: the zone of the text and three made of nothing.
    ASSERT_EQ(project->Zones().Count(), 4);
    EXPECT_EQ(project->Zones().GetItem(0)->XmlID(), "Z1");
    EXPECT_EQ(project->ProjectItems().Count(), 1);
    ASSERT_EQ(Main.LoadWarnings().size(), 2);
    EXPECT_EQ(Main.LoadWarnings().at(0),
              "Projet « Usine » : le texte annonce 2000000000 objets « NB_ZONE » mais n'a que 4 sections : "
              "seuls 4 sont lus.");
}

}  // namespace
