#pragma once

#include "framework/base/string_list.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <span>

// Items of `S` between the `Delimiter` characters. Blanks and control
// characters (tab excepted) at the start are skipped, and so is a run of
// them after a delimiter that is itself one; other blanks stay in the
// items. A text ending with a delimiter gives a last empty item; an empty
// or blank text gives none.
TStringList SplitToStringList(const QString& S, QChar Delimiter);

// The non-empty items of SplitToStringList read as decimal integers
// (`Default` when unreadable), stored from `Values[0]` on. Items beyond the
// room of `Values` are left out; returns how many were stored.
int SplitToIntArray(const QString& S, QChar Delimiter, int Default, std::span<int> Values);

// The lines of `List` with `Sep` between them.
QString JoinStrings(const TStringList& List, const QString& Sep);

// Splits `S` at its first `Delim` into `Head` and `Tail`. When `S` starts
// with a double-quoted part, a delimiter inside the quotes does not count:
// the split is at the first delimiter after the closing quote, or at the
// closing quote itself when none follows. `Head` is trimmed when `TrimBoth`
// or `Unquote`, `Tail` when `TrimBoth`; `Unquote` then removes a double
// quote at either end of `Head`. Both are empty for a blank `S`.
void SplitAtDelimiter(const QString& S, QString& Head, QString& Tail, bool Unquote, bool TrimBoth,
                      QChar Delim);

// The same cut as views into S, which must outlive them.
void SplitAtDelimiter(QStringView S, QStringView& Head, QStringView& Tail, bool Unquote, bool TrimBoth,
                      QChar Delim);

// The head, and the tail (with the head unquoted), of SplitAtDelimiter.
QString HeadOfSplit(const QString& S, QChar Delim, bool TrimBoth, bool Unquote);
QString TailOfSplit(const QString& S, QChar Delim, bool TrimBoth);
