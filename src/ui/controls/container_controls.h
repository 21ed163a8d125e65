#pragma once

#include "ui/controls/form_control.h"

#include <QRect>

#include <vector>

// A plain block of controls. It shows its own option (a not-used panel
// greys its background and blocks input) and hands nothing down: the
// fields inside keep their own looks.
class TOrvPanelControl : public TOrvFormControl
{
public:
    using TOrvFormControl::TOrvFormControl;

    // The option shown last; coUndefined until the first refresh.
    TOrvControlOption ShownOption() const { return FShown; }
    void UpdateVisual() override;

private:
    TOrvControlOption FShown = TOrvControlOption::coUndefined;
};

// How the tabs of a page control are drawn.
enum class TOrvTabStyle
{
    tsTabs,
    tsButtons,
    tsFlatButtons,
};

// Where the parts of one owner-drawn tab go.
struct TOrvTabLayout
{
    bool HasPicture = false;
    QPoint PicturePos;
    QPoint TextPos;
    TOrvColor CaptionColor = clWindowText;
    // The green bar under the active tab's caption; empty for the others.
    QRect Bar;
};

// A page's picture and whether its tab is seen, for RefreshImages.
struct TOrvPageImage
{
    bool TabVisible = true;
    int ImageIndex = -1;
};

// Pages with tabs. A frozen page control stays enabled so that its tabs
// can still be changed while the fields on its sheets show frozen: it
// hands its option to the controls on each sheet and inside the frames
// on them. Setting the options as a whole waits for the next refresh.
class TOrvPageControlControl : public TOrvFormControl
{
public:
    using TOrvFormControl::TOrvFormControl;

    void SetControlOptions(TOrvControlOptions Value) override { StoreControlOptions(Value); }
    TOrvControlOption ShownOption() const { return FShown; }
    void UpdateVisual() override;

    int BaseImageIndex() const { return FBaseImageIndex; }
    void SetBaseImageIndex(int Value) { FBaseImageIndex = Value; }
    TOrvColor FontColor() const { return FFontColor; }
    void SetFontColor(TOrvColor Value) { FFontColor = Value; }
    // Kept with the form; the drawing does not use it.
    TOrvColor FontColorActive() const { return FFontColorActive; }
    void SetFontColorActive(TOrvColor Value) { FFontColorActive = Value; }

    // The colour of the tab captions: FontColor, greyed while not used.
    TOrvColor CaptionColor() const;
    // Where the picture, the caption and (active tab) the green bar of the
    // tab in Rect go; a PictureWidth below 0 means no picture list.
    TOrvTabLayout TabLayout(const QRect& Rect, bool Active, int PictureWidth, TOrvTabStyle Style) const;
    // Numbers the pictures of the pages with a visible tab from
    // BaseImageIndex up, in page order; hidden tabs keep theirs.
    void NumberImages(std::vector<TOrvPageImage>& Pages) const;

protected:
    // Gives Option to the controls on the sheets.
    virtual void HandDown(TOrvControlOption /*Option*/) {}
    virtual void Repaint() {}

private:
    TOrvControlOption FShown = TOrvControlOption::coUndefined;
    int FBaseImageIndex = 0;
    TOrvColor FFontColor = clWindowText;
    TOrvColor FFontColorActive = clHighlightText;
};

// A command button, a button with a picture or a framing line: only the
// normal option leaves it usable. A plain button takes a whole set of
// options at its next refresh; the two others at once.
class TOrvCommandControl : public TOrvFormControl
{
public:
    explicit TOrvCommandControl(QString Name = {}, bool RefreshOnSet = true);

    void SetControlOptions(TOrvControlOptions Value) override;
    void UpdateVisual() override;

private:
    bool FRefreshOnSet;
};
