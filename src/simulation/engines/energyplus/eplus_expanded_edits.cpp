#include "simulation/engines/energyplus/eplus_expanded_edits.h"

#include "framework/base/number_text.h"
#include "framework/base/unit_conversion.h"
#include "simulation/project/eplus_expand_file.h"

namespace eplus_edits
{

bool Get(TOrvEplusExpandFile& File, const QString& Name, const QString& Class)
{
    const int no = File.FindObject(Name, Class);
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
    return Fixed(FahrenheitToCelsius(Fahrenheit), 1);
}

QString Fixed(double Value, int Digits)
{
    return FormatNumPoint(15, Digits, false, Value);
}

}  // namespace eplus_edits
