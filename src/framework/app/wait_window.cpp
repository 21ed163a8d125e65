/*
 * Defines the two captions of the wait window and registers them with a localizer, each under its
 * own name, skipping one already registered so that repeated calls add nothing.
 */
#include "framework/app/wait_window.h"

#include "framework/localization/velta_localizer.h"

const TResStringRec STRTraitementEnCours{u"Traitement en cours"};
const TResStringRec STRUnInstant{u"Un instant s.v.p..."};

void RegisterWaitCaptions(TVeltaLocalizer& localizer)
{
    if (!localizer.IsRegistered(STRTraitementEnCours))
        localizer.AddRessString(QStringLiteral("STRTraitementEnCours"), STRTraitementEnCours);
    if (!localizer.IsRegistered(STRUnInstant))
        localizer.AddRessString(QStringLiteral("STRUnInstant"), STRUnInstant);
}
