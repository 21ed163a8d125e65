#pragma once

#include "ui/controls/form_control.h"
#include "ui/controls/measure_info.h"

#include <optional>

// What shows a measure image: one of the three shared state pictures, and
// whether it is seen.
class IOrvMeasureImageView
{
public:
    virtual ~IOrvMeasureImageView() = default;
    virtual void ShowStatePicture(TOrvMeasureState State) = 0;
    virtual void ShowImage(bool Visible) = 0;
};

// The small picture beside a field that tells what becomes of the
// energy-efficiency measure its value triggers. A frozen or unused image
// still shows its picture: only the hiding options and the states without
// a picture hide it, and those keep the last picture for the next showing.
class TOrvMeasureImageControl : public TOrvFormControl
{
public:
    explicit TOrvMeasureImageControl(QString Name = {});

    IOrvMeasureImageView* View() const { return FView; }
    // The view shows the present state at once.
    void SetView(IOrvMeasureImageView* Value);

    TOrvMeasureState State() const { return FState; }
    // Stores and refreshes, also when the state did not change.
    void SetState(TOrvMeasureState Value);
    TOrvMeasureInfo& MeasureInfo() { return FMeasureInfo; }
    // Copies the field, bit and measure of Value, not its measures.
    void SetMeasureInfo(const TOrvMeasureInfo& Value) { FMeasureInfo.Assign(Value); }

    // The picture shown last (none before the first state with one) and
    // whether the image is seen.
    std::optional<TOrvMeasureState> Picture() const { return FPicture; }
    bool IsVisible() const { return FVisible; }
    void UpdateVisual() override;

protected:
    bool RefreshOnSameOptions() const override { return true; }

private:
    IOrvMeasureImageView* FView = nullptr;
    TOrvMeasureState FState = TOrvMeasureState::msWontGenerated;
    TOrvMeasureInfo FMeasureInfo;
    std::optional<TOrvMeasureState> FPicture;
    bool FVisible = true;
};
