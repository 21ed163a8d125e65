/*
 * Keeps switches and parameter values as keys in two fixed sections of one TIniFile, where getters
 * fall back to the caller's default and List prints the contents.
 */
#include "framework/app/kesto_options.h"

namespace
{

const QString kSwitches = QStringLiteral("Switches");
const QString kValues = QStringLiteral("Values");

}  // namespace

void TKestoOptions::SetLines(const TStringList& lines)
{
    FOptions.SetStrings(lines);
}

bool TKestoOptions::GetSwitchState(const QString& SwitchName, bool DefValue) const
{
    return FOptions.ReadBool(kSwitches, SwitchName, DefValue);
}

void TKestoOptions::SetSwitchState(const QString& SwitchName, bool Value)
{
    FOptions.WriteBool(kSwitches, SwitchName, Value);
}

QString TKestoOptions::GetParamValue(const QString& ParamName, const QString& DefValue) const
{
    return FOptions.ReadString(kValues, ParamName, DefValue);
}

void TKestoOptions::SetParamValue(const QString& ParamName, const QString& Value)
{
    FOptions.WriteString(kValues, ParamName, Value);
}

void TKestoOptions::List(TStringList& lines) const
{
    // Goes through whatever sections the ini text held, not only the two used above. The lines are
    // added after those already in the list, and the last section is followed by an empty line
    // too.
    for (const QString& section : FOptions.ReadSections()) {
        lines.Add(u'[' + section + u']');
        lines.AddStrings(FOptions.ReadSectionValues(section));
        lines.Add(QString());
    }
}
