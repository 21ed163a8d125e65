/*
 * Checks what panels, group boxes, page controls and command controls show for a control option.
 * The structs below give their control a recording view: the number of entries in View.Looks tells
 * whether the control refreshed, and the last entry what it showed. Options arrive as a whole set,
 * through a setter for one option or from the ancestors, and the route can decide whether the look
 * changes at once or only at UpdateVisual(). Tab layout and picture numbering are checked
 * separately, as plain calculations.
 */
#include "ui/controls/container_controls.h"

#include "ui/controls/control_fixture.h"
#include "ui/controls/group_box_control.h"

#include <gtest/gtest.h>

namespace
{

using namespace control_test;
using enum TOrvControlOption;

struct TPanel : TOrvPanelControl
{
    TPanel() { SetView(&View); }
    TRecordingView View;
};

struct TGroup : TOrvGroupBoxControl
{
    TGroup() { SetView(&View); }
    // Records the option meant for the controls inside, so that a test can check what is handed
    // down without creating child controls.
    void HandDown(TOrvControlOption Option) override { Handed.push_back(Option); }
    TRecordingView View;
    std::vector<TOrvControlOption> Handed;
};

struct TPages : TOrvPageControlControl
{
    TPages() { SetView(&View); }
    void HandDown(TOrvControlOption Option) override { Handed.push_back(Option); }
    // Only counted: a page control must repaint when its look changes, as the caption colour may
    // change with it.
    void Repaint() override { ++Repaints; }
    TRecordingView View;
    std::vector<TOrvControlOption> Handed;
    int Repaints = 0;
};

struct TCommand : TOrvCommandControl
{
    // RefreshOnSet decides whether SetControlOptions() shows a new set at once or leaves it for
    // the next UpdateVisual().
    explicit TCommand(bool RefreshOnSet) : TOrvCommandControl({}, RefreshOnSet) { SetView(&View); }
    TRecordingView View;
};

TEST(PanelControl, EachOptionShowsItsOwnLook)
{
    const TOrvColor loadedBack = TOrvColor::Rgb(10, 20, 30);
    struct Case
    {
        TOrvControlOption Option;
        bool Visible;
        // An empty value means that the look leaves this property alone. A hidden panel, for
        // example, sets nothing but its visibility.
        std::optional<bool> Enabled;
        std::optional<TOrvColor> Back;
        std::optional<TOrvColor> Font;
    };
    const Case cases[] = {
        {coFreezed, true, true, std::nullopt, clInactiveCaption},
        {coNotUsed, true, false, clBtnFace, clWindowText},
        {coPrescribed, true, true, clWindow, clHotLight},
        {coComputed, true, true, clWindow, clHotLight},
        {coHidden, false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Option));
        TPanel panel;
        // The view gets its colour before Loaded(), which is when the panel remembers the colours
        // to return to.
        panel.View.Back = loadedBack;
        panel.Loaded();
        panel.SetControlOptionByAncestors(c.Option);
        // Loaded() accounts for the first look and the option for the second. A panel that is
        // never loaded, as in the next test, has only the looks of its options.
        ASSERT_EQ(panel.View.Looks.size(), 2u);
        const TOrvControlLook& look = panel.View.Looks.back();
        EXPECT_EQ(look.Visible, c.Visible);
        EXPECT_EQ(look.Enabled, c.Enabled);
        EXPECT_EQ(look.BackColor, c.Back);
        // The font is optional as a whole, so its colour is taken only if there is one, and a
        // missing font compares equal to an empty expected colour.
        EXPECT_EQ(look.Font ? std::optional(look.Font->Color) : std::nullopt, c.Font);

        // Back to normal: the colours it had when loaded.
        panel.SetControlOptionByAncestors(coUndefined);
        EXPECT_EQ(panel.View.Looks.back().BackColor, loadedBack);
        EXPECT_EQ(panel.View.Looks.back().Font->Color, clRed);
        EXPECT_TRUE(panel.View.Looks.back().Font->Style.Bold);
    }
}

TEST(PanelControl, AnOptionShownAlreadyIsNotShownAgain)
{
    TPanel panel;
    // The same option arrives by three routes: the panel's own set, its ancestors and the single
    // setter. Only the first changes what is shown, so one look is recorded.
    panel.SetControlOptions({coNotUsed});
    panel.SetControlOptionByAncestors(coNotUsed);
    panel.SetControlOptionNotUsed(true);
    EXPECT_EQ(panel.View.Looks.size(), 1u);
    EXPECT_EQ(panel.ShownOption(), coNotUsed);
}

// A deleted option leaves a panel as it was, hides a group box, and leaves
// a page control usable while its fields take the option.
TEST(ContainerControls, DeletedAcrossTheThreeContainers)
{
    TPanel panel;
    panel.SetControlOptions({coDeleted});
    EXPECT_TRUE(panel.View.Looks.empty());

    TGroup group;
    group.SetControlOptions({coDeleted});
    ASSERT_EQ(group.View.Looks.size(), 1u);
    EXPECT_FALSE(group.View.Looks[0].Visible);
    EXPECT_EQ(group.Handed, std::vector{coDeleted});

    TPages pages;
    pages.SetControlOptions({coDeleted});
    // The group box above shows its set at once. A page control only stores it, so without this
    // call there would be no look to check.
    pages.UpdateVisual();
    ASSERT_EQ(pages.View.Looks.size(), 1u);
    EXPECT_TRUE(pages.View.Looks[0].Visible);
    EXPECT_EQ(pages.View.Looks[0].Enabled, true);
    EXPECT_EQ(pages.Handed, std::vector{coDeleted});
}

TEST(PageControlControl, AFrozenPageControlKeepsItsTabsUsableAndHandsTheOptionDown)
{
    TPages pages;
    pages.SetControlOptions({coFreezed});
    EXPECT_TRUE(pages.View.Looks.empty());  // stored only
    pages.UpdateVisual();
    ASSERT_EQ(pages.View.Looks.size(), 1u);
    EXPECT_EQ(pages.View.Looks[0].Enabled, true);
    EXPECT_EQ(pages.Handed, std::vector{coFreezed});
    EXPECT_EQ(pages.Repaints, 1);
    EXPECT_EQ(pages.CaptionColor(), clWindowText);

    pages.UpdateVisual();  // the same option: nothing again
    EXPECT_EQ(pages.Handed.size(), 1u);

    // The single setter takes effect without UpdateVisual(), unlike the whole set above. Not used
    // also disables the page control, which frozen did not.
    pages.SetControlOptionNotUsed(true);
    EXPECT_EQ(pages.View.Looks.back().Enabled, false);
    EXPECT_EQ(pages.CaptionColor(), clInactiveCaption);
    // The colour is kept but not shown while the control is not used. It appears once the options
    // are cleared and the control is refreshed.
    pages.SetFontColor(clHotLight);
    EXPECT_EQ(pages.CaptionColor(), clInactiveCaption);
    pages.SetControlOptions({});
    pages.UpdateVisual();
    EXPECT_EQ(pages.CaptionColor(), clHotLight);
}

TEST(PageControlControl, TabLayoutPlacesPictureCaptionAndBar)
{
    TPages pages;
    const QRect tab(10, 0, 80, 24);
    struct Case
    {
        const char* Name;
        bool Active;
        // -1 stands for a tab without pictures; from 0 on, the width moves the caption to the
        // right.
        int PictureWidth;
        TOrvTabStyle Style;
        QPoint Text;
        QRect Bar;
    };
    // The tab spans x from 10 to 90. The caption starts 2 inside, at 12, or after a 16 wide
    // picture and another 2, at 30. The bar starts below the caption and ends at 85, so it is 73
    // or 55 wide. It lies at y 17 on tabs and at 21 on both button styles, and an inactive tab has
    // none.
    const Case cases[] = {
        {"plain inactive tab", false, -1, TOrvTabStyle::tsTabs, {12, 2}, {}},
        {"active tab with pictures", true, 16, TOrvTabStyle::tsTabs, {30, 2}, {30, 17, 55, 2}},
        {"active button", true, -1, TOrvTabStyle::tsButtons, {12, 2}, {12, 21, 73, 2}},
        {"active flat button", true, -1, TOrvTabStyle::tsFlatButtons, {12, 2}, {12, 21, 73, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOrvTabLayout layout = pages.TabLayout(tab, c.Active, c.PictureWidth, c.Style);
        EXPECT_EQ(layout.TextPos, c.Text);
        EXPECT_EQ(layout.Bar, c.Bar);
        EXPECT_EQ(layout.HasPicture, c.PictureWidth >= 0);
        if (layout.HasPicture) {
            EXPECT_EQ(layout.PicturePos, QPoint(12, 2));
        }
    }
}

TEST(PageControlControl, PicturesAreNumberedOverTheVisibleTabs)
{
    TPages pages;
    pages.SetBaseImageIndex(3);
    // The hidden page keeps its 7 and uses up no number: the visible ones get 3 and 4, not 3 and
    // 5.
    std::vector<TOrvPageImage> images{{true, -1}, {false, 7}, {true, -1}};
    pages.NumberImages(images);
    EXPECT_EQ(images[0].ImageIndex, 3);
    EXPECT_EQ(images[1].ImageIndex, 7);
    EXPECT_EQ(images[2].ImageIndex, 4);
}

TEST(CommandControl, OnlyTheNormalOptionLeavesItUsable)
{
    struct Case
    {
        TOrvControlOption Option;
        bool Visible;
        bool Enabled;
    };
    // Prescribed and computed disable a command, whereas a panel stays enabled under them.
    const Case cases[] = {
        {coNormal, true, true},     {coFreezed, true, false},  {coNotUsed, true, false},
        {coPrescribed, true, false}, {coComputed, true, false}, {coHidden, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Option));
        TCommand button(true);
        button.SetControlOptionByAncestors(c.Option);
        // Even the normal option is shown when it is first set, so there is exactly one look in
        // all these cases.
        ASSERT_EQ(button.View.Looks.size(), 1u);
        EXPECT_EQ(button.View.Looks[0].Visible, c.Visible);
        EXPECT_EQ(button.View.Looks[0].Enabled, c.Enabled);
    }
    TCommand button(true);
    // Deleted leaves the button as it was: no look is sent, not even one that hides it.
    button.SetControlOptionByAncestors(coDeleted);
    EXPECT_TRUE(button.View.Looks.empty());
}

TEST(CommandControl, APlainButtonTakesAWholeSetAtItsNextRefresh)
{
    for (bool refreshOnSet : {false, true}) {
        SCOPED_TRACE(refreshOnSet);
        TCommand byOne(refreshOnSet);
        // The setter for one option refreshes at once whatever RefreshOnSet says; only the whole
        // set below depends on it.
        byOne.SetControlOptionFreezed(true);
        ASSERT_EQ(byOne.View.Looks.size(), 1u);
        EXPECT_EQ(byOne.View.Looks[0].Enabled, false);

        TCommand bySet(refreshOnSet);
        bySet.SetControlOptions({coFreezed});
        EXPECT_EQ(bySet.View.Looks.size(), refreshOnSet ? 1u : 0u);
        // After this call both kinds of button are disabled. The last look is read because the
        // count before it differs: 1 with RefreshOnSet, 0 without.
        bySet.UpdateVisual();
        EXPECT_EQ(bySet.View.Looks.back().Enabled, false);
    }
}

}  // namespace
