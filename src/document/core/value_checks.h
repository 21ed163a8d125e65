#pragma once

#include "document/core/xml_element_vokelle.h"
#include "framework/base/orv_exception.h"

#include <QString>

#include <cstdint>

// The checks that every document class runs on its settings after a project
// has been read: numbers into their bounds, empty values to their defaults,
// Booleans and integers to one written form, list choices against the named
// value list of the same name. Each returns what it did to the value.
using TValueCheckResult = std::uint8_t;
inline constexpr TValueCheckResult vcrKept = 0;         // unchanged, or only its form
inline constexpr TValueCheckResult vcrRaised = 2;       // a lower bound raised it
inline constexpr TValueCheckResult vcrLowered = 3;      // an upper bound lowered it
inline constexpr TValueCheckResult vcrListDefault = 4;  // not in the list: the default replaced it

// A bound that does not apply.
inline constexpr double NoLowerBound = -1.7e308;
inline constexpr double NoUpperBound = 1.7e308;

// With RecordDefault, an element that has no number default yet records its
// current number (Default when empty) as its default and follows later ones.
TValueCheckResult ClampElementValue(IXMLElementVokelle& Element, bool RecordDefault, double Default,
                                    double Lower, double Upper);
// Into [Lower, Upper] with Default recorded as the element's default; a
// failed lookup (negative default) records nothing and an empty number takes
// the lower bound.
void ClampWithDefault(IXMLElementVokelle& Element, double Default, double Lower, double Upper);
// The same with the default recorded only when RecordDefault is set.
void ClampWithLookup(IXMLElementVokelle& Element, bool RecordDefault, double Default, double Lower,
                     double Upper);
TValueCheckResult ClampPEBCValue(IXMLElementVokelle& Element, double Default, double Lower, double Upper);
// A day number in "ValueDouble"; "Value" is rewritten as "yyyy.mm.dd".
TValueCheckResult ClampElementDate(IXMLElementVokelle& Element, double Default, double Lower, double Upper);
// "Value" becomes "1" or "0"; "ValueDouble" is emptied.
TValueCheckResult NormalizeElementBoolean(IXMLElementVokelle& Element, bool Default);
// "Value" becomes a whole number within the bounds; "ValueDouble" is emptied.
TValueCheckResult ClampElementInteger(IXMLElementVokelle& Element, int Default, int Lower, int Upper);
TValueCheckResult FillElementText(IXMLElementVokelle& Element, const QString& Default);

// The stored entry of the host's list ListName, without its flag bit 22. An
// entry that another replaces moves to its replacement, after telling the
// user; an identifier not in the list takes Default. "Value" then holds the
// entry's French description. Raises "Liste <name> non existante" when the
// host has no such list, and the list's "Erreur ID invalide" when Default
// is no entry.
TValueCheckResult CheckListChoice(IXMLElementVokelle& Element, const QString& ListName, int Default,
                                  const QString& Caption);
// As CheckListChoice with the list's own default and no message; with
// KeepUnset a stored -1 stays as it is.
TValueCheckResult CheckListChoiceOrDefault(IXMLElementVokelle& Element, const QString& ListName,
                                           bool KeepUnset);

// A number that does not fit a whole number of 32 bits.
class ERangeError : public EOrvException
{
public:
    ERangeError() : EOrvException(QStringLiteral("Range check error")) {}
};

// The number rounded to the nearest whole number, halves to even; raises
// ERangeError outside the 32-bit range (and for a number that is no number).
int RoundToInteger(double Value);
// To two decimals, halves to even.
double Round2(double Value);

// Ascending order of additional-information contents by their "ID" text,
// ASCII letters in either case alike.
int CompareAddInfoContentByID(const TXMLNode& A, const TXMLNode& B);
