#pragma once

#include <QString>

// A document's "Version" text counts only as a whole number (optional sign);
// anything else, dotted texts such as "2.1" and the empty text included,
// counts as 0. -1, 0 or 1 as the first is below, equal to or above the second.
int CompareVersionNumbers(const QString& A, const QString& B);

// With CheckTemplate, a step above the template's own version counts as
// reached (1); otherwise the file's version against the step's.
int CompareVersion(const QString& FileVersion, const QString& StepVersion, bool CheckTemplate);

// Versions as dotted numbers ("2.1" < "3.0" = "3" < "3.0.1"): components
// compared in turn, a missing one as 0 and one that is no number as 0.
int CompareDottedVersions(const QString& A, const QString& B);

// CompareVersion on dotted numbers: with CheckTemplate, a step above the
// template's own version counts as reached (1).
int CompareDottedVersion(const QString& FileVersion, const QString& StepVersion, bool CheckTemplate);
