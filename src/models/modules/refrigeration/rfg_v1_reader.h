#pragma once

#include "framework/base/string_list.h"
#include "framework/template/mem_ini_file.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class TOrvrfgProject;

// The ini text of a refrigeration project of the maker's earlier tool
// (version 1.x). Such texts were written on machines with different
// regional settings: the reader detects the decimal separator the text uses
// and reads every number tolerantly.
class TPMEINIFile : public TOrvMemIniFile
{
public:
    // The three separators seen in the text; null until detected.
    QChar FSepDec;
    QChar FSepMil;
    QChar FListSep;

    // The decimal separator from the first section whose diagram offsets,
    // fan efficiency or shaft power hold one, the list separator from the
    // first compressor attribution that holds one. A text that shows none
    // was written by the tool's own format: "." and ",", whatever the
    // locale of the machine reading it, so that it reads the same everywhere.
    void AutoDetectFormat();
    // Rewrites every compressor's attribution list as a comma text of
    // name=value items whose values use ".": items were separated by ","
    // or ";", and a decimal comma inside an unquoted list split a value in
    // two (the fragment without "=" is joined back to the value before it).
    void Repair();
    // The value read tolerantly: a lone "," is a thousands separator when
    // three digits follow it and the text's decimal separator is not ",",
    // a decimal point otherwise; blanks are dropped. Raises EConvertError
    // when the text is not a number (or not a finite one).
    double ReadFloat(const QString& Section, const QString& Name, double Default) const;
    // A found value read as ReadFloat reads it (Default when none was found).
    double TolerantFloat(const std::optional<QString>& Text, double Default) const;
    // The value of text read tolerantly, as ReadFloat reads it.
    double TextToFloat(QString Text) const;
};

// Two hexadecimal digits per byte of a Windows-1252 text; decoding stops at
// the first pair that is not hexadecimal.
QString RfgHexToText(const QString& Hex);

// What the reader could not carry over; empty when everything was read.
struct TRfgV1ReadNotes
{
    // One line per measure kept in the text that the current component does
    // not offer: "<measure kind> (<component>)".
    QStringList MissingMeasures;
};

// Fills the project from the lines of a 1.x ini text: drawing settings,
// components with their links, then the measures (so that a measure listed
// before its owner is still attached), then the attributions and a full
// calculation. Raises EConvertError for a number that does not read.
TRfgV1ReadNotes LoadRfgProjectFromIni(TOrvrfgProject& Project, const TStringList& Lines);
// The reading alone: LoadRfgProjectFromIni without the attributions and the
// calculation that end it.
TRfgV1ReadNotes ReadRfgV1Text(TOrvrfgProject& Project, const TStringList& Lines);
