#pragma once

#include "framework/base/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Small routines that the document classes, the controller and the forms
// share.

// "|"-separated name=value pairs (POOL=1|NIV=3), quoted where an item holds
// blanks or quotes. The setters store the new text in `Text` and return it.
QString SetDelimitedFlag(QString& Text, const QString& Name, bool Flag);
QString SetDelimitedInteger(QString& Text, const QString& Name, int Value);
// True only when the value is exactly "1".
bool GetDelimitedFlag(const QString& Text, const QString& Name);
// 0 when missing or not an integer.
int GetDelimitedInteger(const QString& Text, const QString& Name);

// Numbers as users type them, in the user's number settings: blanks and
// thousand separators anywhere are ignored and a leading decimal separator
// reads as "0," (",5" is 0.5). Empty or not a number gives 0.
double ParseNumberText(const QString& Text);
// The same reading; false (Value 0) for an empty text or one that is no number.
bool TryParseNumberText(const QString& Text, double& Value);
// The same clean-up; 0 for an empty text, `Default` when not an integer.
int ParseIntegerText(const QString& Text, int Default);

bool IsValidEmail(const QString& Text);
bool IsInIntArray(int Value, std::initializer_list<int> Values);
bool IsInStrArray(const QString& Text, const QStringList& Texts, bool CaseSensitive);
// Strictly between the bounds, in either order; never when they are equal.
bool IsBetweenStrict(double Value, double A, double B);
QString KeepDigits(const QString& Text);
// Sum of the decimal digits (of the magnitude for a negative number).
int DigitSum(qint64 Value);
// Ten digits (other characters ignored) whose last is the check digit of
// digits 3 to 9, the odd ones of them doubled; all nines or all zeros pass.
bool IsValidTenDigitNumber(const QString& Text);
// Equal once every "§ " is removed from both.
bool SameTextWithoutSectionMark(const QString& A, const QString& B);
// The list choices that replaced each other (1030/1090, 1031/1092,
// 1032/1093, 1033/1091, and 1034 alone); false for any other first ID.
bool IsEquivalentListID(int A, int B);

// The largest span one "a-b" item may cover.
inline constexpr int MaxIntegerRangeLength = 100000;
// Fills `List` from comma text such as "1,4-6" (1, 4, 5, 6; "6-4" adds
// nothing) and returns its count. An item that is no integer, or a range
// longer than MaxIntegerRangeLength, raises EConvertError.
int ParseIntegerRanges(const QString& Text, QList<int>& List);
inline int IfThenInt(bool Flag, int A, int B)
{
    return Flag ? A : B;
}

// File times count 100-ns units from 1601-01-01.
TDateTime FileTimeToDateTime(qint64 FileTime);
qint64 DateTimeToFileTime(TDateTime DateTime);
// "2013.09.24".
QString DateToDottedText(TDateTime Date);

// Moves the file to the desktop's trash; false on any failure.
bool DeleteFileToRecycleBin(const QString& FileName);
// The login name of the user running the program.
QString GetWindowsUserName();
