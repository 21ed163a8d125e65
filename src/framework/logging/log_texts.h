#pragma once

#include "framework/logging/log_types.h"

#include <QString>

// The log window's texts in the two languages.

// "Information", "Avertissement" or "Erreur" (both languages alike).
QString KestoMsgTypeText(TKestoMsgType msgType, TKestoLangue language);

// Columns of the log tree, in display order.
enum class TKestoLogTreeColumn
{
    colGrp,
    colMsg,
    colValue,
    colTyp,
    colDate,
    colProgress,
    colTimer,
};
constexpr int KestoLogTreeColumnCount = 7;

QString KestoLogColumnCaption(TKestoLogTreeColumn column, TKestoLangue language);

// Caption and hint of a command button.
QString KestoLogButtonCaption(TKestoLogButton button, TKestoLangue language);
QString KestoLogButtonHint(TKestoLogButton button, TKestoLangue language);

// Popup menu: "Afficher" with "1 Niveau" ... "5 Niveaux", "Développer tout",
// "Réduire tout".
QString KestoLogDisplayMenuCaption(TKestoLangue language);
QString KestoLogLevelsCaption(int levels, TKestoLangue language);
QString KestoLogExpandAllCaption(TKestoLangue language);
QString KestoLogCollapseAllCaption(TKestoLangue language);

// The window's caption.
QString KestoLogWindowCaption();
