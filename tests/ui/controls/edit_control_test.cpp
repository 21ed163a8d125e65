/*
 * Follows an edit control between its document node, its text view and its associated label. Typed
 * text goes to the node and a change of the node comes back to the view, while required and frozen
 * states are passed on to the label.
 */
#include "ui/controls/edit_control.h"

#include "field_fixture.h"
#include "ui/controls/label_control.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class EditControlTest : public TwoBuildingsTest
{
protected:
    EditControlTest()
    {
        edit.SetView(&look);
        edit.SetEditView(&text);
        edit.SetAssociate(&label);
        label.SetView(&labelLook);
    }

    TRecordingView look;
    TFakeEditView text;
    TRecordingView labelLook;
    TOrvLabelControl label;
    // Declared last so that it is destroyed first, while the views and the label it points to
    // still exist.
    TOrvEditControl edit{QStringLiteral("title")};
};

TEST_F(EditControlTest, ItsTextGoesBothWaysWithTheNode)
{
    edit.SetDefaultValue(QStringLiteral("Sans titre"));
    edit.SetLinkType(TOrvLinkType::ltTotal);
    edit.SetXMLNode(Title(0));
    // Linking to an empty node writes the default into the document as well as showing it.
    EXPECT_EQ(Title(0)->Get_Value(), "Sans titre");
    EXPECT_EQ(text.Shown, "Sans titre");

    edit.TextEdited(QStringLiteral("École"));
    EXPECT_EQ(Title(0)->Get_Value(), "École");
    // The total link carries the typed value to the same field of the second building.
    EXPECT_EQ(Title(1)->Get_Value(), "École");
    Title(0)->Set_Value(QStringLiteral("Lycée"));
    EXPECT_EQ(edit.Text(), "Lycée");
    EXPECT_EQ(text.Shown, "Lycée");

    TOrvEditControl note;
    Note(0)->SetText(QStringLiteral("remarque"));
    note.SetXMLNode(Note(0));
    EXPECT_EQ(note.Text(), "remarque");
    note.TextEdited(QStringLiteral("autre"));
    EXPECT_EQ(Note(0)->Text(), "autre");
}

TEST_F(EditControlTest, ARequiredEmptyFieldTurnsItsLabelRed)
{
    edit.SetXMLNode(Title(0));
    edit.SetRequired(true);
    EXPECT_TRUE(label.Required());
    edit.TextEdited(QStringLiteral("x"));
    EXPECT_FALSE(label.Required());
    // Text assigned by code is written to the node and checked against the requirement just as
    // typed text is.
    edit.AssignText(QString());
    EXPECT_TRUE(label.Required());
    EXPECT_EQ(Title(0)->Get_Value(), "");
    edit.SetRequired(false);
    EXPECT_FALSE(label.Required());
    EXPECT_EQ(labelLook.Font.Color, clWindowText);
}

TEST_F(EditControlTest, FrozenIsShownEveryTimeAndNotUsedEmptiesTheText)
{
    Title(0)->Set_Value(QStringLiteral("kept"));
    edit.SetXMLNode(Title(0));
    edit.SetControlOptionFreezed(true);
    const size_t looks = look.Looks.size();
    edit.UpdateVisual();
    edit.UpdateVisual();
    EXPECT_EQ(look.Looks.size(), looks + 2);
    EXPECT_EQ(label.ControlOptionByAssociate(), coFreezed);

    edit.SetControlOptions({coNotUsed});
    EXPECT_EQ(edit.Text(), "");
    EXPECT_EQ(Title(0)->Get_Value(), "kept");  // shown empty, not written
    // The node kept its value while the edit was shown empty, so clearing the option brings the
    // text back from there.
    edit.SetControlOptions({});
    EXPECT_EQ(edit.Text(), "kept");
}

}  // namespace
