/*
 * Edits an expanded EnergyPlus input one object at a time, through the block the file holds as
 * current. Get selects that block, the field functions find, read or change its values, and
 * WriteBack or Replace then puts it into the text. Searches answer -1 for no match, which Field
 * and SetField treat as outside the object, so a lookup can be passed straight on without a test.
 * A change has to be written back before the next Get selects another block.
 */
#include "simulation/engines/energyplus/eplus_expanded_edits.h"

#include "framework/base/number_text.h"
#include "framework/base/unit_conversion.h"
#include "simulation/project/eplus_expand_file.h"

namespace eplus_edits
{

bool Get(TOrvEplusExpandFile& File, const QString& Name, const QString& Class)
{
    const int no = File.FindObject(Name, Class);
    // Called even with -1, so that a failed search drops the former object and later edits cannot
    // land on it.
    File.GetBlock(no);
    return no >= 0;
}

QString Field(const TOrvEplusExpandFile& File, int No)
{
    return No >= 0 && No < File.NbLinesBlok() ? File.GetValue(No) : QString();
}

bool SetField(TOrvEplusExpandFile& File, int No, const QString& Value)
{
    if (No < 0 || No >= File.NbLinesBlok())
        return false;
    File.SetValue(No, Value);
    return true;
}

int NamedField(const TOrvEplusExpandFile& File, const QString& Name)
{
    return File.FindValueName(Name);
}

QString Named(const TOrvEplusExpandFile& File, const QString& Name)
{
    return Field(File, NamedField(File, Name));
}

bool SetNamed(TOrvEplusExpandFile& File, const QString& Name, const QString& Value)
{
    return SetField(File, NamedField(File, Name), Value);
}

int FieldHolding(const TOrvEplusExpandFile& File, const QString& Text)
{
    return File.FindValue(Text);
}

int FieldEqual(const TOrvEplusExpandFile& File, const QString& Text)
{
    for (int i = 0; i < File.NbLinesBlok(); ++i) {
        if (File.GetValue(i).compare(Text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int FieldNaming(const TOrvEplusExpandFile& File, const QString& Text)
{
    if (Text.isEmpty())
        return -1;
    for (int i = 0; i < File.NbLinesBlok(); ++i) {
        const QString value = File.GetValue(i);
        // A rejected hit does not end the search, as a later one in the same value may stand
        // alone. For "HW-1" in "HW-12 HW-1", the hit at 0 is followed by "2" and fails; the one at
        // 6 reaches the value's end and counts.
        for (qsizetype at = value.indexOf(Text, 0, Qt::CaseInsensitive); at >= 0;
             at = value.indexOf(Text, at + 1, Qt::CaseInsensitive)) {
            const qsizetype end = at + Text.size();
            if ((at == 0 || value.at(at - 1).isSpace()) && (end == value.size() || value.at(end).isSpace()))
                return i;
        }
    }
    return -1;
}

bool InsertField(TOrvEplusExpandFile& File, int No, const QString& Name, const QString& Value)
{
    if (No < 1 || No > File.NbLinesBlok())
        return false;
    File.InsertValue(No, u'"' + Name + u'"', Value);
    return true;
}

void Delete(TOrvEplusExpandFile& File, const QString& Name, const QString& Class)
{
    const int no = File.FindObject(Name, Class);
    if (no >= 0)
        File.DeleteBlock(no);
}

void WriteBack(TOrvEplusExpandFile& File)
{
    if (File.NoBlok() >= 0)
        File.ModifBlock();
}

void Replace(TOrvEplusExpandFile& File)
{
    if (File.NoBlok() >= 0)
        File.ReplaceBlock();
}

QString Celsius(double Fahrenheit)
{
    // For example, 55 °F gives 12.8.
    return Fixed(FahrenheitToCelsius(Fahrenheit), 1);
}

QString Fixed(double Value, int Digits)
{
    return FormatNumPoint(15, Digits, false, Value);
}

}  // namespace eplus_edits
