/*
 * Turns the option of a panel, a page control or a command control into a TOrvControlLook and
 * passes it to the view when there is one. The panel and the page control remember the option they
 * showed last and do nothing when the same one comes again; the command control keeps no such
 * memory. A page control also passes its option on through HandDown, and works out tab geometry
 * and picture numbers as plain data for whoever draws the tabs.
 */
#include "ui/controls/container_controls.h"

namespace
{

// Remembers Option as the one shown; false when it was shown already.
bool ShowsAnew(TOrvControlOption& Shown, TOrvControlOption Option)
{
    if (Option == Shown)
        return false;
    Shown = Option;
    return true;
}

}  // namespace

// --- TOrvPanelControl

void TOrvPanelControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ResolveOwnOption();
    TOrvControlLook look;
    // A deleted panel stays as it was: only its fields go.
    if (!ShowsAnew(FShown, option) || option == coDeleted || !CaptionOptionLook(option, clWindowText, look))
        return;
    if (option == coNormal)
        look.BackColor = LoadedBackColor();
    else if (option == coNotUsed)
        look.BackColor = clBtnFace;
    else if (option == coPrescribed || option == coComputed)
        look.BackColor = clWindow;
    if (View())
        View()->ApplyLook(look);
}

// --- TOrvPageControlControl

void TOrvPageControlControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ResolveOwnOption();
    if (!ShowsAnew(FShown, option))
        return;
    TOrvControlLook look;
    look.Visible = option != coInexistant && option != coHidden;
    look.Enabled = option != coNotUsed && option != coPrescribed && option != coComputed;
    if (View())
        View()->ApplyLook(look);
    HandDown(option);
    Repaint();
}

TOrvColor TOrvPageControlControl::CaptionColor() const
{
    return FShown == TOrvControlOption::coNotUsed ? clInactiveCaption : FFontColor;
}

TOrvTabLayout TOrvPageControlControl::TabLayout(const QRect& Rect, bool Active, int PictureWidth,
                                                TOrvTabStyle Style) const
{
    TOrvTabLayout layout;
    layout.CaptionColor = CaptionColor();
    QPoint text = Rect.topLeft() + QPoint(2, 2);
    if (PictureWidth >= 0) {
        layout.HasPicture = true;
        layout.PicturePos = text;
        text.rx() += PictureWidth + 2;
    }
    layout.TextPos = text;
    if (Active) {
        // Measured from the edges past the rectangle, as the tab's own
        // frame is drawn.
        const int right = Rect.x() + Rect.width() - 5;
        const int bottom = Rect.y() + Rect.height() - (Style == TOrvTabStyle::tsTabs ? 5 : 1);
        // For a rectangle at 0,0 of 100 by 20 and a picture 16 wide, the text starts at x = 2 + 16
        // + 2 = 20. With tsTabs, right is 95 and bottom 15, so the bar is at 20,13 and measures 75
        // by 2; the button styles put it at y = 17.
        layout.Bar = QRect(text.x(), bottom - 2, right - text.x(), 2);
    }
    return layout;
}

void TOrvPageControlControl::NumberImages(std::vector<TOrvPageImage>& Pages) const
{
    // The number advances on visible tabs only: from a base of 5, visible, hidden, visible gives
    // 5, unchanged, 6.
    int next = FBaseImageIndex;
    for (TOrvPageImage& page : Pages)
        if (page.TabVisible)
            page.ImageIndex = next++;
}

// --- TOrvCommandControl

TOrvCommandControl::TOrvCommandControl(QString Name, bool RefreshOnSet)
    : TOrvFormControl(std::move(Name)), FRefreshOnSet(RefreshOnSet)
{
}

void TOrvCommandControl::SetControlOptions(TOrvControlOptions Value)
{
    if (StoreControlOptions(Value) && FRefreshOnSet)
        UpdateVisual();
}

void TOrvCommandControl::UpdateVisual()
{
    TOrvControlLook look;
    if (!GetControlOptionLook(ResolveOwnOption(), look))
        return;
    // Both parts are set whenever GetControlOptionLook returns true, so they can be dereferenced.
    // Read-only is folded into Enabled: a frozen button, enabled but read-only, ends up disabled.
    look.Enabled = *look.Enabled && !*look.ReadOnly;
    look.ReadOnly.reset();
    if (View())
        View()->ApplyLook(look);
}
