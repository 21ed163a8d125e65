#pragma once

#include "framework/localization/res_string.h"

class QObject;
class TVeltaLocalizer;

// The captions of the wait window.
extern const TResStringRec STRTraitementEnCours;  // "Traitement en cours"
extern const TResStringRec STRUnInstant;          // "Un instant s.v.p..."

// Registers the two captions with the localizer unless it has them.
void RegisterWaitCaptions(TVeltaLocalizer& localizer);

// The window that asks the user to wait while work runs: shown over a parent
// window, which takes no input meanwhile. The widgets library implements it
// (TfrmAttendre); without one the waits are only counted.
class IOrvWaitWindow
{
public:
    virtual ~IOrvWaitWindow() = default;
    // `Parent` is the window to cover; none means the main window.
    virtual void DisplayStart(QObject* Parent) = 0;
    // Gives the input back to the parent and hides the window.
    virtual void DisplayEnd() = 0;
};
