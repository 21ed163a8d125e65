/*
 * Checks how one value is saved into the node a control is bound to and, depending on the link,
 * into its twin in the other building. The tests set the project kind and the shown building in
 * the shared parameters, which decide together with the link type whether the twin is written and
 * whether the node is marked as changed. Value elements can take a number and a text side by side,
 * plain nodes a single text. A save that fails must fail before the first write, so that the two
 * buildings never end up half updated.
 */
#include "ui/controls/save_to_nodes.h"

#include "control_fixture.h"
#include "framework/base/orv_exception.h"

namespace
{

using namespace control_test;
using enum TOrvLinkType;
using enum TOrvBuildingKind;
using enum TOrvProjectKind;

class SaveToNodesTest : public TwoBuildingsTest
{};

// Each row gives one combination and two results: whether the twin received the text, and whether
// the bound element is marked as changed. A pseudo-total link spares a twin that was changed on
// its own, a total link overwrites it.
TEST_F(SaveToNodesTest, TwinWritingByBuildingLinkAndPropChanged)
{
    struct Case
    {
        const char* Name;
        TOrvProjectKind Project;
        TOrvBuildingKind Shown;
        TOrvLinkType Link;
        bool TwinChangedBefore;
        bool Loading;
        bool TwinWritten;
        bool NodeChanged;  // PropChanged of the bound element afterwards
    };
    const Case cases[] = {
        {"pseudo-total follows an unchanged twin", pkExistingBuilding, bkReference, ltPseudoTotal, false,
         false, true, false},
        {"pseudo-total stops at a changed twin", pkExistingBuilding, bkReference, ltPseudoTotal, true, false,
         false, false},
        {"total always reaches the twin", pkExistingBuilding, bkReference, ltTotal, true, false, true, false},
        {"no link stays home", pkExistingBuilding, bkReference, ltNone, false, false, false, false},
        {"the proposed building never writes the reference", pkExistingBuilding, bkProposed, ltTotal, false,
         false, false, true},
        {"new construction marks the value", pkNewConstruction, bkReference, ltPseudoTotal, false, false,
         true, true},
        {"loading marks nothing", pkNewConstruction, bkProposed, ltTotal, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        parameters.SetProjectKind(c.Project);
        parameters.SetBuildingKind(c.Shown);
        // Index 0 is the reference building and 1 the proposed one, so 1 - home is the opposite
        // building.
        const int home = c.Shown == bkReference ? 0 : 1;
        TXMLElementVokelle* node = Title(home);
        TXMLElementVokelle* twin = Title(1 - home);
        // The two elements are shared by all rows; value and flag are set back on both, or a row
        // would start from the results of the one before.
        node->Set_Value(QStringLiteral("old"));
        node->Set_PropChanged(false);
        twin->Set_Value(QStringLiteral("old"));
        twin->Set_PropChanged(c.TwinChangedBefore);

        EXPECT_TRUE(SaveCtrlValue(c.Link, node, twin, c.Loading, 12.5, true, QStringLiteral("new"), true));
        EXPECT_EQ(node->Get_Value(), "new");
        EXPECT_DOUBLE_EQ(node->Get_ValueDouble(), 12.5);
        EXPECT_EQ(node->Get_PropChanged(), c.NodeChanged);
        EXPECT_EQ(twin->Get_Value(), c.TwinWritten ? "new" : "old");
        // The copy leaves the twin's flag alone. If it set the flag, the next save over a
        // pseudo-total link would take the twin for changed by itself and stop reaching it.
        EXPECT_EQ(twin->Get_PropChanged(), c.TwinChangedBefore);
    }
}

// The same save aimed at the alternate parts: number and text arrive in both buildings, and the
// plain value stays empty.
TEST_F(SaveToNodesTest, TheAlternateValueTakesTheFederalParts)
{
    parameters.SetBuildingKind(bkReference);
    EXPECT_TRUE(SaveCtrlAltValue(ltTotal, Title(0), Title(1), false, 3, true, QStringLiteral("t"), true));
    for (int building : {0, 1}) {
        EXPECT_EQ(Title(building)->Get_PEBCValue(), "t");
        EXPECT_DOUBLE_EQ(Title(building)->Get_PEBCValueDouble(), 3);
        EXPECT_EQ(Title(building)->Get_Value(), "");
    }
}

TEST_F(SaveToNodesTest, APlainTextNodeIsCopiedBothWays)
{
    for (TOrvBuildingKind shown : {bkReference, bkProposed}) {
        parameters.SetBuildingKind(shown);
        const int home = shown == bkReference ? 0 : 1;
        // A different text in each round, so that the second cannot pass on what the first left
        // behind.
        const QString text = shown == bkReference ? QStringLiteral("r") : QStringLiteral("p");
        SaveCtrlValue(ltTotal, Note(home), Note(1 - home), false, 0, false, text, true);
        EXPECT_EQ(Note(0)->Text(), text);
        EXPECT_EQ(Note(1)->Text(), text);
    }
    // With the text part switched off, the number is written in its place, with a point as decimal
    // separator whatever the user's locale.
    SaveCtrlValue(ltTotal, Note(0), Note(1), false, 2.5, true, QString(), false);
    EXPECT_EQ(Note(1)->Text(), "2.5");
}

TEST_F(SaveToNodesTest, RefusedWritesLeaveBothNodesUntouched)
{
    parameters.SetBuildingKind(bkReference);
    Title(0)->Set_Value(QStringLiteral("old"));
    Title(1)->Set_Value(QStringLiteral("old"));
    Note(0)->SetText(QStringLiteral("old"));
    Note(1)->SetText(QStringLiteral("old"));
    TXMLNode* withChild = Study(0);
    struct Case
    {
        int SaveKind;
        TOrvLinkType Link;
        TXMLNode* Node;
        TXMLNode* Twin;
        bool HasNumber;
        const char* Message;
    };
    // The rows are, in order: an unknown kind of save, a plain node with a link other than total,
    // a plain node given number and text at once, a node that has children, and a twin that has
    // children. In the last row the bound node itself is fine, so both nodes have to be examined
    // before the first is written.
    const Case cases[] = {
        {2, ltTotal, Title(0), Title(1), false, "Erreur : Type de sauvegarde inconnu"},
        {0, ltPseudoTotal, Note(0), Note(1), false,
         "Erreur : impossible d'avoir des liens qui ne sont pas \"Total\" pour un node qui n'est pas un "
         "ElementVokelle"},
        {0, ltTotal, Note(0), Note(1), true,
         "Erreur : impossible de sauvegarde les 2 valeurs dans le meme XML node qui n'est pas un "
         "ElementVokelle"},
        {0, ltNone, withChild, nullptr, false, "Erreur : Node n'est pas un Texte Element !!!"},
        {0, ltTotal, Note(0), withChild, false, "Erreur : Node n'est pas un Texte Element !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // Caught by hand because the message is compared too, which is how the row proves that it
        // was refused for its own reason and not for another.
        try {
            SaveToNodes(c.SaveKind, c.Link, c.Node, c.Twin, false, 1, c.HasNumber, QStringLiteral("new"),
                        true);
            ADD_FAILURE() << "no failure";
        } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
        EXPECT_EQ(Title(0)->Get_Value(), "old");
        EXPECT_EQ(Title(1)->Get_Value(), "old");
        EXPECT_FALSE(Title(0)->Get_PropChanged());
        EXPECT_EQ(Note(0)->Text(), "old");
        EXPECT_EQ(Note(1)->Text(), "old");
    }
}

// The flag is set on an ancestor, so the check has to climb from the value towards the root. With
// 1 the twin is locked and the bound node is writable, yet neither may change; with 0 it is the
// other way round.
TEST_F(SaveToNodesTest, AReadOnlyNodeOrTwinRefusesTheWriteBeforeEitherIsWritten)
{
    parameters.SetBuildingKind(bkReference);
    for (int readOnly : {1, 0}) {
        SCOPED_TRACE(readOnly);
        Title(0)->Set_Value(QStringLiteral("old"));
        Title(1)->Set_Value(QStringLiteral("old"));
        // The building above the value, not the value itself.
        TXMLNode* above = Title(readOnly)->ParentNode();
        above->SetNodeReadOnly(true);
        EXPECT_THROW(SaveCtrlValue(ltTotal, Title(0), Title(1), false, 1, true, QStringLiteral("new"), true),
                     EXMLReadOnlyNode);
        EXPECT_EQ(Title(0)->Get_Value(), "old");
        EXPECT_EQ(Title(1)->Get_Value(), "old");
        // Lifted again so that the next round has one locked building, not two.
        above->SetNodeReadOnly(false);
    }
    // A twin the link does not reach may be read-only.
    Title(1)->SetNodeReadOnly(true);
    EXPECT_TRUE(SaveCtrlValue(ltNone, Title(0), Title(1), false, 1, true, QStringLiteral("new"), true));
    EXPECT_EQ(Title(0)->Get_Value(), "new");
}

// A plain node is judged by its text, a value element by its parts. A null node is not reported as
// empty, so a caller cannot take a true answer for "there is no node".
TEST_F(SaveToNodesTest, EmptyNodesForTheControls)
{
    EXPECT_TRUE(IsEmptyControlNode(Note(0)));
    Note(0)->SetText(QStringLiteral("x"));
    EXPECT_FALSE(IsEmptyControlNode(Note(0)));
    EXPECT_TRUE(IsEmptyControlNode(Title(0)));
    Title(0)->Set_Value(QStringLiteral("x"));
    EXPECT_FALSE(IsEmptyControlNode(Title(0)));
    // A value element holding only text has none of its parts: empty.
    Title(1)->SetText(QStringLiteral("abc"));
    EXPECT_TRUE(IsEmptyControlNode(Title(1)));
    EXPECT_FALSE(IsEmptyControlNode(nullptr));
}

}  // namespace
