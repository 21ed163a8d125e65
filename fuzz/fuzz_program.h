#pragma once

// Shared by the targets that read what the program reads at start or on
// open: a program folder holding a copy of the installation files of data/
// (the program writes its settings there), the document classes and module
// models installed as the program installs them, dialogs closed without a
// trace, and a made-up project-file key.

#include "fuzz_support.h"

#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz
{

// Every dialog closed: a run shows nothing and keeps nothing.
class TClosedDialogs : public IKestoDialogBackend
{
public:
    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog&) override { return {}; }
};

class TMadeUpEdition : public IOrvProjectFileEdition
{
public:
    TVeltaApplicationClient Client() const override { return TVeltaApplicationClient::vacDrom_Xel; }
    QString EncryptionKey() const override { return QStringLiteral("00112233445566778899AABBCCDDEEFF"); }
    bool IsClientSupported(TVeltaApplicationClient) const override { return false; }
    QString GetEncryptionKey(TVeltaApplicationClient) const override { return {}; }
};

// The program folder, ending with "/", made once per process.
inline const QString& ProgramFolder()
{
    static const QString folder = [] {
        static QTemporaryDir made(QDir::tempPath() + QStringLiteral("/orv-fuzz-XXXXXX"));
        const QString path = made.path() + u'/';
        const QDir data(QStringLiteral(ORV_FUZZ_DATA_FOLDER));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), path + name);
        return path;
    }();
    return folder;
}

// What the program installs before it reads any document or workbook.
inline void InstallProgram()
{
    static const bool installed = [] {
        static TClosedDialogs dialogs;
        static TMadeUpEdition edition;
        SetKestoDialogBackend(&dialogs);
        SetProjectFileEdition(&edition);
        InstallProgrammeClasses();
        InstallZoneClasses();
        RegisterRfgModel();
        InstallLightingModel();
        InstallCompressedAirModel();
        PmeLibrary().InitLib(ProgramFolder() + QStringLiteral("PMELib.txt"));
        return true;
    }();
    Q_UNUSED(installed);
}

// Writes the bytes to Name in the program folder; its path.
inline QString WriteFile(const QString& Name, const QByteArray& Bytes)
{
    const QString path = ProgramFolder() + Name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size())
        std::abort();
    return path;
}

}  // namespace fuzz
