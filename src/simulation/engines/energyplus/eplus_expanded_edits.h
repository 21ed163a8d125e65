#pragma once

#include <QString>
#include <QStringList>

class TOrvEplusExpandFile;

// The small steps every edit of an expanded EnergyPlus input is made of.
// An object is found by its name and, when given, its class; its fields
// count from 0 at its name field. An edit that finds no object, or an
// object shorter than the field it addresses, changes nothing and answers
// false: the engine input never receives a mark of what is missing.
namespace eplus_edits
{

// Makes the object current; false (and no current object) when none.
bool Get(TOrvEplusExpandFile& File, const QString& Name, const QString& Class = QString());
// Field No of the current object; empty when it has none.
QString Field(const TOrvEplusExpandFile& File, int No);
bool SetField(TOrvEplusExpandFile& File, int No, const QString& Value);
// The first field whose comment holds Name (case ignored); -1 when none.
int NamedField(const TOrvEplusExpandFile& File, const QString& Name);
QString Named(const TOrvEplusExpandFile& File, const QString& Name);
bool SetNamed(TOrvEplusExpandFile& File, const QString& Name, const QString& Value);
// The first field whose value holds Text; -1 when none.
int FieldHolding(const TOrvEplusExpandFile& File, const QString& Text);
// The first field whose value is Text (case ignored): names of one system
// hold those of another ("SYST-1" in "SYST-10"); -1 when none.
int FieldEqual(const TOrvEplusExpandFile& File, const QString& Text);
// The first field whose value holds Text as whole words, between blanks or
// the value's ends ("EQU-HW-1" in "EQU-HW-1 HW Branch", never in
// "EQU-HW-12" nor "EQU-HW-1-HP"); -1 when none or Text is empty.
int FieldNaming(const TOrvEplusExpandFile& File, const QString& Text);
// A field named Name inserted before field No (at the end for the field
// count); false, and nothing inserted, outside the object or before its
// name.
bool InsertField(TOrvEplusExpandFile& File, int No, const QString& Name, const QString& Value);
// Comments the object out; nothing when there is none.
void Delete(TOrvEplusExpandFile& File, const QString& Name, const QString& Class = QString());
// The current object written back over its own lines, or, grown, commented
// out and appended anew.
void WriteBack(TOrvEplusExpandFile& File);
void Replace(TOrvEplusExpandFile& File);
// A °F temperature in °C with one decimal, as fields and names take it.
QString Celsius(double Fahrenheit);
// A number with exactly Digits decimals and "." as separator.
QString Fixed(double Value, int Digits);

}  // namespace eplus_edits
