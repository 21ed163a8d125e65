/*
 * Orders version texts, either as single whole numbers or as dotted components, and decides from
 * that order whether an upgrade step counts as reached. Both step checks first weigh the step
 * against the host's template version when asked, then fall back to the file's version.
 */
#include "document/core/document_versions.h"

#include "document/core/document_host.h"

#include <QStringList>

#include <algorithm>

namespace
{

qint64 VersionValue(const QString& Text)
{
    bool ok = false;
    const qint64 value = Text.toLongLong(&ok);
    // A number too large for 64 bits also fails to parse and counts as 0.
    return ok ? value : 0;
}

}  // namespace

int CompareVersionNumbers(const QString& A, const QString& B)
{
    const qint64 a = VersionValue(A);
    const qint64 b = VersionValue(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareVersion(const QString& FileVersion, const QString& StepVersion, bool CheckTemplate)
{
    if (CheckTemplate) {
        const IOrvDocumentHost* host = OrvDocumentHost();
        const QString templateVersion = host ? host->TemplateVersion() : QString();
        // Only a step strictly above the template ends here; an equal one is still compared with
        // the file. Without a host the template counts as 0, so every positive step returns 1.
        if (CompareVersionNumbers(StepVersion, templateVersion) == 1)
            return 1;
    }
    return CompareVersionNumbers(FileVersion, StepVersion);
}

int CompareDottedVersions(const QString& A, const QString& B)
{
    const QStringList a = A.split(u'.');
    const QStringList b = B.split(u'.');
    // Runs to the longer list: "3" against "3.0.1" ties twice, then 0 < 1 gives -1.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? VersionValue(a[i].trimmed()) : 0;
        const qint64 y = i < b.size() ? VersionValue(b[i].trimmed()) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int CompareDottedVersion(const QString& FileVersion, const QString& StepVersion, bool CheckTemplate)
{
    if (CheckTemplate) {
        const IOrvDocumentHost* host = OrvDocumentHost();
        const QString templateVersion = host ? host->TemplateVersion() : QString();
        if (CompareDottedVersions(StepVersion, templateVersion) == 1)
            return 1;
    }
    return CompareDottedVersions(FileVersion, StepVersion);
}
