#pragma once

#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"

#include <QString>

#include <cstddef>

// The text of the I-th dialog shown (its instruction and content), empty
// when fewer were shown.
inline QString ShownDialogText(const TScriptedDialogBackend& Dialogs, std::size_t I)
{
    return I < Dialogs.Shown().size() ? Dialogs.Shown()[I].Instruction + Dialogs.Shown()[I].Content
                                      : QString();
}
