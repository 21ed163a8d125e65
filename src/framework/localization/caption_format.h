#pragma once

#include "framework/localization/caption_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <concepts>
#include <span>

// Captions that code fills with arguments. Each one is declared once below
// with its number of arguments: FormatCaption takes exactly that many (the
// compiler checks), and a test checks that the caption's text holds as many
// format markers, so that no argument is lost and no marker shows.

// A caption filled with `Arguments` arguments.
template <int Arguments>
struct TCaptionFormat
{
    const TResStringRec* Rec;
};

// Every caption used with arguments: name of the handle, record, number of
// arguments.
#define ORV_FORMATTED_CAPTIONS(X)                       \
    X(fcAideSur, STRAideSur, 2)                         \
    X(fcPasAideSur, STRPasAideSur, 1)                   \
    X(fcFmtStrAStr, zSTRFmtStrAStr, 2)                  \
    X(fcFmtDuStrAuStr, zSTRFmtDuStrAuStr, 2)            \
    X(fcUnitsFormat, zSTRUnitsFormat, 1)                \
    X(fcColonneInconnue, STRColonneInconnue, 1)         \
    X(fcDossierDestinationInexistant, STRDossierDestinationInexistant, 1) \
    X(fcDossierSourceInexistant, STRDossierSourceInexistant, 1) \
    X(fcErreurAvecGetprocaddressDe, STRErreurAvecGetprocaddressDe, 1) \
    X(fcErreurDurantLaCopieDe, STRErreurDurantLaCopieDe, 1) \
    X(fcErreurDurantLaCrAtionDu, STRErreurDurantLaCrAtionDu, 1) \
    X(fcErreurDurantLaMiseJourDe, STRErreurDurantLaMiseJourDe, 1) \
    X(fcErreurImpossibleDeLancer, STRErreurImpossibleDeLancer, 1) \
    X(fcErreurLorsDeLaLectureDu, STRErreurLorsDeLaLectureDu, 1) \
    X(fcFichierInexistant, STRFichierInexistant, 1)     \
    X(fcFichierManquant, STRFichierManquant, 1)         \
    X(fcFormatDeFichierInconnu, STRFormatDeFichierInconnu, 1) \
    X(fcFormatInconnu, STRFormatInconnu, 1)             \
    X(fcFormatNonSupport, STRFormatNonSupport, 1)       \
    X(fcGuideThodologiqueIntrouvable, STRGuideThodologiqueIntrouvable, 1) \
    X(fcFichierMorvikIniIntrouvable, STRFichierMorvikIniIntrouvable, 1) \
    X(fcImpossibleCraserLeFichier, STRImpossibleCraserLeFichier, 1) \
    X(fcImpossibleDeCrErLeDossier, STRImpossibleDeCrErLeDossier, 1) \
    X(fcImpossibleDeChargerLa, STRImpossibleDeChargerLa, 1) \
    X(fcImpossibleEnregistrerLe, STRImpossibleEnregistrerLe, 1) \
    X(fcLangueInconnue, STRLangueInconnue, 1)           \
    X(fcNumRoDeMessageInconnu, STRNumRoDeMessageInconnu, 1) \
    X(fcNumRoDeRogationInvalide, STRNumRoDeRogationInvalide, 1) \
    X(fcNumRoDeSimulationInvalide, STRNumRoDeSimulationInvalide, 1) \
    X(fcParamcodeImprVuDansGetNom, STRParamcodeImprVuDansGetNom, 1) \
    X(fcPromptfiletypeNonSupport, STRPromptfiletypeNonSupport, 1) \
    X(fcTypeDeSystMeInconnu, STRTypeDeSystMeInconnu, 1) \
    X(fcVersionXmlInconnue, STRVersionXmlInconnue, 1)

#define ORV_DECLARE_CAPTION_FORMAT(handle, record, arguments) \
    inline constexpr TCaptionFormat<arguments> handle{&record};
ORV_FORMATTED_CAPTIONS(ORV_DECLARE_CAPTION_FORMAT)
#undef ORV_DECLARE_CAPTION_FORMAT

// One declared use, as the checking test walks them.
struct TCaptionFormatUse
{
    const TResStringRec* Rec;
    int Arguments;
};
std::span<const TCaptionFormatUse> CaptionFormatUses();

// The format markers of a text: "%" then an optional index ("1:"), "-",
// width and precision, then a type letter (d, u, e, f, g, n, m, p, s, x);
// "%%" is a percent sign, not a marker.
int CaptionMarkerCount(QStringView text);

// The text with its markers replaced, in order, by the arguments (already
// written as text); "%%" gives "%". A marker without an argument stays as
// it is.
QString FormatCaptionText(QStringView text, const QStringList& arguments);

// The caption in the current language, filled with its arguments.
QString FormatCaptionArgs(const TResStringRec& rec, const QStringList& arguments);

// An argument as the caption shows it: texts as they are, whole numbers
// in decimal.
inline QString CaptionArgument(const QString& value)
{
    return value;
}
inline QString CaptionArgument(QStringView value)
{
    return value.toString();
}
inline QString CaptionArgument(const char* value)
{
    return QString::fromUtf8(value);
}
template <std::integral T>
QString CaptionArgument(T value)
{
    return QString::number(value);
}

template <int Arguments, typename... Args>
QString FormatCaption(const TCaptionFormat<Arguments>& caption, const Args&... args)
{
    static_assert(sizeof...(Args) == Arguments, "this caption takes another number of arguments");
    return FormatCaptionArgs(*caption.Rec, QStringList{CaptionArgument(args)...});
}
