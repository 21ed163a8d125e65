#pragma once

#include "ui/controls/form_control.h"

// The caption of a field. Its look follows the option its field shows (its
// associate) or, for a caption of no field, its own options; it turns red
// while its field is required and empty. It keeps no record of the option
// shown last: every refresh applies the look.
class TOrvLabelControl : public TOrvFormControl, public IOrvAssociate
{
public:
    using TOrvFormControl::TOrvFormControl;

    TOrvControlOption ControlOptionByAssociate() const { return FByAssociate; }
    void SetControlOptionByAssociate(TOrvControlOption Value) override;
    void SetControlOptions(TOrvControlOptions Value) override { TOrvFormControl::SetControlOptions(Value); }
    bool Required() const { return FRequired; }
    void SetRequired(bool Value);
    // Paints the caption's text in Color, whatever the option (the
    // required signals of the edits).
    void PaintFontColor(TOrvColor Color);

    // The text, for the unit captions the numeric edits switch.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    // The shown option: the associate's when it has one, else its own.
    TOrvControlOption ShownOption();
    bool IsVisible() const { return FVisible; }
    void UpdateVisual() override;

protected:
    // The widget shows Text.
    virtual void ShowCaption(const QString& /*Text*/) {}

private:
    TOrvControlOption FByAssociate = TOrvControlOption::coUndefined;
    bool FRequired = false;
    bool FVisible = true;
    QString FCaption;
};
