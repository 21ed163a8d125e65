#pragma once

#include <QString>

// `S` trimmed and cut at its first "!". Without `After`: the text before the
// "!", trimmed (all of it when there is no "!"). With `After`: the comment,
// from the second character after the "!" on, trimmed (empty when there is
// no "!").
QString StripComment(const QString& S, bool After);

// StripComment(S, false) with every "," and ";" turned into a blank, trimmed.
QString StripCommentAndSeparators(const QString& S);

// Every "$" replaced by "_", then cut to its first 70 characters.
QString SanitizeName(const QString& S);
