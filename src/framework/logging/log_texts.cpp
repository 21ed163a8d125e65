/*
 * Supplies the log window's captions and hints in French or English. Functions whose wording
 * differs by language pass both texts to Pick; the others return one fixed text. Nothing is
 * stored, so a caller must ask again after a language change.
 */
#include "framework/logging/log_texts.h"

namespace
{
// Any language other than klEN gets the French text. Both literals are read as UTF-8, which the
// accented captions need, so this file must stay saved in that encoding.
QString Pick(TKestoLangue language, const char* french, const char* english)
{
    return QString::fromUtf8(language == TKestoLangue::klEN ? english : french);
}
}  // namespace

QString KestoMsgTypeText(TKestoMsgType msgType, TKestoLangue /*language*/)
{
    switch (msgType)
    {
    case TKestoMsgType::kmtInfo:
        return QStringLiteral("Information");
    case TKestoMsgType::kmtWarning:
        return QStringLiteral("Avertissement");
    case TKestoMsgType::kmtError:
        return QStringLiteral("Erreur");
    }
    // Reached only by a value outside the enumerators, such as one cast from a raw number; the
    // caller then gets a null string. The other switches here end the same way.
    return QString();
}

QString KestoLogColumnCaption(TKestoLogTreeColumn column, TKestoLangue language)
{
    switch (column)
    {
    // The group column has no heading in either language.
    case TKestoLogTreeColumn::colGrp:
        return QString();
    case TKestoLogTreeColumn::colMsg:
        return QStringLiteral("Message");
    case TKestoLogTreeColumn::colValue:
        return Pick(language, "Valeur", "Value");
    case TKestoLogTreeColumn::colTyp:
        return QStringLiteral("Type");
    case TKestoLogTreeColumn::colDate:
        return QStringLiteral("Date");
    case TKestoLogTreeColumn::colProgress:
        return Pick(language, "Progression", "Progress");
    case TKestoLogTreeColumn::colTimer:
        return Pick(language, "Minuterie", "Timer");
    }
    return QString();
}

QString KestoLogButtonCaption(TKestoLogButton button, TKestoLangue language)
{
    switch (button)
    {
    case TKestoLogButton::klbClear:
        return Pick(language, "Vider", "Clear");
    case TKestoLogButton::klbCopy:
        return Pick(language, "Copier", "Copy");
    case TKestoLogButton::klbSave:
        return Pick(language, "Enregistrer...", "Save...");
    case TKestoLogButton::klbClose:
        return Pick(language, "Fermer", "Close");
    }
    return QString();
}

QString KestoLogButtonHint(TKestoLogButton button, TKestoLangue language)
{
    switch (button)
    {
    case TKestoLogButton::klbClear:
        return Pick(language, "Effacer les messages", "Clear the messages");
    case TKestoLogButton::klbCopy:
        return Pick(language, "Copier les messages dans le presse-papier",
                    "Copy message to clipboard");
    case TKestoLogButton::klbSave:
        return Pick(language, "Enregtrer les messages dans un fichier", "Save messages to file");
    case TKestoLogButton::klbClose:
        return Pick(language, "Fermer la fenêtre", "Close Window");
    }
    return QString();
}

QString KestoLogDisplayMenuCaption(TKestoLangue language)
{
    return Pick(language, "Afficher", "Display");
}

QString KestoLogLevelsCaption(int levels, TKestoLangue language)
{
    // Only 1 takes the singular: 3 gives "3 Niveaux" or "3 Levels". The plural suffixes carry
    // their own leading space, which must be kept because the number is joined directly to them.
    if (levels == 1)
        return Pick(language, "1 Niveau", "1 Level");
    return QString::number(levels) + Pick(language, " Niveaux", " Levels");
}

QString KestoLogExpandAllCaption(TKestoLangue language)
{
    return Pick(language, "Développer tout", "Expand All");
}

QString KestoLogCollapseAllCaption(TKestoLangue language)
{
    return Pick(language, "Réduire tout", "Collapse All");
}

QString KestoLogWindowCaption() { return QStringLiteral("Journal des messages"); }
