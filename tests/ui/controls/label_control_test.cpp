/*
 * Checks which look a label takes from its associated field's option, its own options and the
 * required mark. The font its view has at Loaded is the one it returns to in the normal state.
 */
#include "ui/controls/label_control.h"

#include "control_fixture.h"

namespace
{

using namespace control_test;
using enum TOrvControlOption;

class LabelControlTest : public TwoBuildingsTest
{
protected:
    LabelControlTest()
    {
        // The font has to be in place before Loaded, which remembers it as the label's normal
        // font.
        view.Font = TOrvFont{TOrvColor::Rgb(0, 0, 128), {true, false, false}};
        label.SetView(&view);
        label.Loaded();
    }

    TRecordingView view;
    TOrvLabelControl label{QStringLiteral("caption")};
};

TEST_F(LabelControlTest, TheFieldsOptionDecidesOverTheLabelsOwn)
{
    const TOrvFont loaded{TOrvColor::Rgb(0, 0, 128), {true, false, false}};
    label.SetControlOptions({coPrescribed});
    label.SetControlOptionByAssociate(coNotUsed);
    EXPECT_EQ(view.Looks.back().Enabled, false);
    // The field's coNotUsed wins: plain window text and disabled. The label's own coPrescribed
    // would have shown clHotLight and stayed enabled.
    EXPECT_EQ(view.Font, (TOrvFont{clWindowText, {}}));

    label.SetControlOptionByAssociate(coNormal);
    EXPECT_EQ(view.Looks.back().Enabled, true);
    EXPECT_EQ(view.Font, loaded);
    label.SetRequired(true);
    // The required mark changes the normal font's colour to red and keeps it bold.
    EXPECT_EQ(view.Font, (TOrvFont{clRed, {true, false, false}}));

    // To be computed: the label keeps the look it had.
    const size_t looks = view.Looks.size();
    label.SetControlOptionByAssociate(coToBeCompute);
    EXPECT_EQ(view.Looks.size(), looks);
    EXPECT_EQ(view.Font.Color, clRed);
}

TEST_F(LabelControlTest, ItsOwnOptionsWithoutAField)
{
    label.SetControlOptions({coHidden});
    EXPECT_FALSE(view.Looks.back().Visible);
    EXPECT_FALSE(label.IsVisible());
    label.SetControlOptions({});
    EXPECT_TRUE(view.Looks.back().Visible);
    EXPECT_EQ(view.Font, (TOrvFont{TOrvColor::Rgb(0, 0, 128), {true, false, false}}));

    // Every refresh applies the look; an unchanged setter does not refresh.
    const size_t looks = view.Looks.size();
    label.UpdateVisual();
    label.UpdateVisual();
    EXPECT_EQ(view.Looks.size(), looks + 2);
    // The set is already empty and the hidden member already off, so neither call reaches the
    // view.
    label.SetControlOptions({});
    label.SetControlOptionHidden(false);
    EXPECT_EQ(view.Looks.size(), looks + 2);
    label.SetControlOptionFreezed(true);
    EXPECT_EQ(view.Font, (TOrvFont{clInactiveCaption, {}}));
}

}  // namespace
