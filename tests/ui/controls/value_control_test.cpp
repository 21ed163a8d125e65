/*
 * Checks what the value controls have in common, using a small text control that counts its reads
 * and changes. Binding reads the node, or first fills an empty one with the default, and hangs a
 * change handler on it; typing saves to the node and then reports events; an outside change comes
 * back through the handler. Further tests cover the shown option, which is settled from the
 * control's own options, its ancestors and its project rule, and is sent to the view when it
 * changes.
 */
#include "ui/controls/value_control.h"

#include "control_fixture.h"
#include "ui/controls/control_rules.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class ValueControlTest : public TwoBuildingsTest
{};

// The link type is set before the binding, which uses it to find the companion in the other
// building. The default then goes into both, but as part of loading: the element is not marked as
// changed, even in new construction.
TEST_F(ValueControlTest, BindingAnEmptyElementWritesTheDefaultIntoBothBuildingsWithoutMarkingIt)
{
    parameters.SetProjectKind(TOrvProjectKind::pkNewConstruction);
    TTextControl control(QStringLiteral("title"));
    control.SetLinkType(TOrvLinkType::ltPseudoTotal);
    control.SetXMLNode(Title(0));
    EXPECT_EQ(control.Companion(), Title(1));
    EXPECT_EQ(control.Text, "def");
    EXPECT_EQ(Title(0)->Get_Value(), "def");
    EXPECT_EQ(Title(1)->Get_Value(), "def");
    EXPECT_FALSE(Title(0)->Get_PropChanged());
    EXPECT_FALSE(control.IsLoading());

    // A value already there is read, not overwritten.
    TTextControl other;
    Title(0)->Set_Value(QStringLiteral("kept"));
    other.SetXMLNode(Title(0));
    EXPECT_EQ(other.Text, "kept");
    EXPECT_EQ(other.Companion(), nullptr);  // no link, no companion

    // A plain node takes the default as its text, and is read as its text.
    TTextControl note;
    note.SetXMLNode(Note(0));
    EXPECT_EQ(Note(0)->Text(), "def");
    Note(1)->SetText(QStringLiteral("n"));
    note.SetXMLNode(Note(1));
    EXPECT_EQ(note.Text, "n");
}

TEST_F(ValueControlTest, AUserChangeSavesThenReportsItsEvents)
{
    TTextControl control(QStringLiteral("title"));
    control.SetLinkType(TOrvLinkType::ltPseudoTotal);
    control.SetApplicationEvents(
        {TOrvApplicationEvent::aeProjectChanged, TOrvApplicationEvent::aeSimDataChanged});
    control.SetXMLNode(Title(0));
    QStringList heard;
    // The handler records the sender, the event bits and the element's value at that moment.
    // "title=3/typed" thus shows the two events reported in one call, as two bits adding up to 3,
    // and the new text already saved when they are heard.
    parameters.SetOnApplicationEvents({[&](IOrvObject* Sender, TOrvApplicationEvents Events) {
        heard << Sender->ObjectName() + u'=' + QString::number(Events.Bits()) + u'/' + Title(0)->Get_Value();
    }});

    control.Type(QStringLiteral("typed"));
    EXPECT_EQ(heard, QStringList{"title=3/typed"});
    EXPECT_EQ(Title(1)->Get_Value(), "typed");
    EXPECT_EQ(control.Changes, 1);

    // Without automatic saving the element keeps its old text, yet the events are still reported,
    // which makes the second entry.
    control.SetAutoSave(false);
    control.Type(QStringLiteral("unsaved"));
    EXPECT_EQ(Title(0)->Get_Value(), "typed");
    EXPECT_EQ(heard.size(), 2);
}

// A control's own save also changes the element it listens to. It must not answer by reading the
// value back, so the read count stays the same after typing and grows by one after the outside
// write.
TEST_F(ValueControlTest, AnOutsideChangeIsReadBackButTheControlsOwnWriteIsNot)
{
    TTextControl control;
    control.SetXMLNode(Title(0));
    const int reads = control.Reads;
    control.Type(QStringLiteral("mine"));
    EXPECT_EQ(control.Reads, reads);
    Title(0)->Set_Value(QStringLiteral("theirs"));
    EXPECT_EQ(control.Text, "theirs");
    EXPECT_EQ(control.Reads, reads + 1);
}

// The handler sits on the element, which outlives the control. It has to go when the control moves
// to another element or is destroyed; left behind, it would call a control that no longer listens
// or exists.
TEST_F(ValueControlTest, RebindingOrDestroyingTakesTheHandlerOff)
{
    auto control = std::make_unique<TTextControl>();
    control->SetXMLNode(Title(0));
    EXPECT_TRUE(Title(0)->GetOnChange());
    control->SetXMLNode(Title(1));
    EXPECT_FALSE(Title(0)->GetOnChange());
    EXPECT_TRUE(Title(1)->GetOnChange());
    control.reset();
    EXPECT_FALSE(Title(1)->GetOnChange());
}

// A control bound to the alternate value, whose mode can change.
class TAlternateControl : public TTextControl
{
public:
    bool Alternate = true;
    // The mode has to change first: the handler is then hung anew according to AlternateMode().
    // Without that second step the control would go on listening to the part it has left.
    void SetAlternate(bool Value)
    {
        Alternate = Value;
        HangNodeHandler();
    }

protected:
    bool AlternateMode() const override { return Alternate; }
};

// In alternate mode the default, the typed text and the handler all go to the alternate value, and
// the plain value stays empty. Switching the mode moves the handler without a new binding.
TEST_F(ValueControlTest, TheAlternateModeListensToAndWritesTheAlternateValue)
{
    TAlternateControl control;
    control.SetXMLNode(Title(0));
    EXPECT_TRUE(Title(0)->GetOnPEBCChange());
    EXPECT_FALSE(Title(0)->GetOnChange());
    EXPECT_EQ(Title(0)->Get_PEBCValue(), "def");
    control.Type(QStringLiteral("alt"));
    EXPECT_EQ(Title(0)->Get_PEBCValue(), "alt");
    EXPECT_EQ(Title(0)->Get_Value(), "");
    control.SetAlternate(false);
    EXPECT_FALSE(Title(0)->GetOnPEBCChange());
    EXPECT_TRUE(Title(0)->GetOnChange());
}

// The looks are counted to catch needless refreshes. Loading sends the first, the prescribed
// option the second, hiding by the ancestors the third and its end the fourth. Setting the same
// option twice, or one that is outranked, sends none.
TEST_F(ValueControlTest, OptionsRefreshOnlyWhenTheShownOptionChanges)
{
    TTextControl control;
    TRecordingView view;
    control.SetView(&view);
    control.Loaded();
    ASSERT_EQ(view.Looks.size(), 1u);
    EXPECT_EQ(control.ShownOption(), coNormal);
    EXPECT_EQ(view.Looks[0].Font, (TOrvFont{clRed, {true, false, false}}));  // the font it had

    control.SetControlOptionPrescribed(true);
    EXPECT_EQ(control.ShownOption(), coPrescribed);
    EXPECT_EQ(view.Looks.back().Font, (TOrvFont{clHotLight, {}}));
    control.SetControlOptionPrescribed(true);  // no change of the set
    control.SetControlOptionInexistant(true);  // shows nothing new
    EXPECT_EQ(view.Looks.size(), 2u);

    control.SetControlOptionByAncestors(coHidden);
    EXPECT_FALSE(view.Looks.back().Visible);
    // Not used is remembered while the ancestors hide the control, and takes effect once their
    // option is undefined again.
    control.SetControlOptions({coNotUsed});
    EXPECT_EQ(control.ShownOption(), coHidden);  // the ancestors' option still decides
    control.SetControlOptionByAncestors(coUndefined);
    EXPECT_EQ(control.ShownOption(), coNotUsed);
    EXPECT_EQ(view.Looks.back().Enabled, false);
    EXPECT_EQ(view.Looks.back().BackColor, clBtnFace);
    EXPECT_EQ(view.Looks.size(), 4u);
}

// The style brings its own background and font colour, while the font's first flag stays as the
// view had it. The current look of the view is therefore part of the result.
TEST_F(ValueControlTest, AStyledLookKeepsWhatTheStyleDoesNotSet)
{
    TTextControl control;
    TRecordingView view;
    view.Back = clBtnFace;
    control.SetView(&view);
    TOrvControlLook look = control.StyledLook(5);
    EXPECT_EQ(look.BackColor, clWindow);
    EXPECT_EQ(look.Font, (TOrvFont{TOrvColor::Rgb(255, 102, 0), {true, false, false}}));
}

TEST_F(ValueControlTest, TheRuleDecidesThroughItsValueAndKeepsItsDependants)
{
    parameters.SetXMLProjet(root);
    // Declared before the control and so destroyed after it: the control is listed among a rule's
    // dependants and must be gone before its rules are.
    TOrvProjectKindRules rules;
    TOrvProjectKindRule* first = rules.Rules().New(QStringLiteral("a"), coFreezed);
    TOrvProjectKindRule* second = rules.Rules().New(QStringLiteral("b"), coNormal);
    TTextControl control;
    control.SetProjectRule(first);
    EXPECT_EQ(first->DependantList().size(), 1u);
    control.UpdateVisual();
    EXPECT_EQ(control.ShownOption(), coFreezed);
    // Changing rules moves the control from one list of dependants to the other, so the old rule
    // can no longer act on it.
    control.SetProjectRule(second);
    EXPECT_TRUE(first->DependantList().empty());
    EXPECT_EQ(second->DependantList().size(), 1u);
    control.UpdateVisual();
    EXPECT_EQ(control.ShownOption(), coNormal);
    second->SetDefaultValue(coNotUsed);
    second->Evaluate();
    EXPECT_EQ(control.ShownOption(), coNormal);  // still valid: nothing evaluated
    // A rule keeps its result until it is invalidated. Evaluated after that, it passes the new
    // default on to its dependants, and the control shows it with no refresh of its own.
    second->Invalidate();
    second->Evaluate();
    EXPECT_EQ(control.ShownOption(), coNotUsed);
    parameters.SetXMLProjet(nullptr);
}

}  // namespace
