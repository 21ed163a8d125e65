/*
 * Picks the picture of a measure's state and decides whether it is seen. Picture and visibility
 * are recorded even without a view, and SetView replays them when one comes.
 */
#include "ui/controls/measure_image_control.h"

TOrvMeasureImageControl::TOrvMeasureImageControl(QString Name) : TOrvFormControl(std::move(Name))
{
    // Records the starting state's picture before a view exists.
    UpdateVisual();
}

void TOrvMeasureImageControl::SetView(IOrvMeasureImageView* Value)
{
    FView = Value;
    if (!FView)
        return;
    if (FPicture)
        FView->ShowStatePicture(*FPicture);
    FView->ShowImage(FVisible);
}

void TOrvMeasureImageControl::SetState(TOrvMeasureState Value)
{
    FState = Value;
    UpdateVisual();
}

void TOrvMeasureImageControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ResolveOwnOption();
    bool show = false;
    switch (FState) {
    case TOrvMeasureState::msWontGenerated:
    case TOrvMeasureState::msWillBeGenerated:
    case TOrvMeasureState::msGenerated:
        FPicture = FState;
        if (FView)
            FView->ShowStatePicture(FState);
        show = true;
        break;
    case TOrvMeasureState::msNotUsed:
    case TOrvMeasureState::msNonApplicable:
        break;
    }
    // Hiding comes after the state, so it overrules it.
    if (option == coInexistant || option == coDeleted || option == coHidden)
        show = false;
    // The picture may have changed already, but coUndefined leaves the visibility as it was.
    if (option == coUndefined)
        return;
    FVisible = show;
    if (FView)
        FView->ShowImage(show);
}
