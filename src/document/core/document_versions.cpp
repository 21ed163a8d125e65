#include "document/core/document_versions.h"

#include "document/core/document_host.h"

namespace
{

qint64 VersionValue(const QString& Text)
{
    bool ok = false;
    const qint64 value = Text.toLongLong(&ok);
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
        if (CompareVersionNumbers(StepVersion, templateVersion) == 1)
            return 1;
    }
    return CompareVersionNumbers(FileVersion, StepVersion);
}
