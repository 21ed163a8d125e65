#pragma once

#include <QString>

// A document's "Version" text counts only as a whole number (optional sign);
// anything else, dotted texts such as "2.1" and the empty text included,
// counts as 0. -1, 0 or 1 as the first is below, equal to or above the second.
int CompareVersionNumbers(const QString& A, const QString& B);

// With CheckTemplate, a step above the template's own version counts as
// reached (1); otherwise the file's version against the step's.
int CompareVersion(const QString& FileVersion, const QString& StepVersion, bool CheckTemplate);
