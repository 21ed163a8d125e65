/*
 * Keeps one TKestoDebugInfo for the process in a function-local static holder and makes it on
 * first use. The constructor settles from the ini file and the arguments whether output is on and
 * where it goes; callers then add lines through KestoDebugInfo(). Holder::Free() writes the text
 * and drops the instance, called either by FreeKestoDebugInfo() or by the holder's destructor at
 * exit.
 */
#include "framework/app/kesto_debug_info.h"

#include "framework/app/command_line.h"
#include "framework/app/kesto_dlg.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/text_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace
{

const QString kSwitch = QStringLiteral("/KDPATH");

void ReportOnErrorOutput(const QString& message)
{
    qCWarning(lcOrvFramework).noquote() << QStringLiteral("DEBUG : ") + DialogDisplayText(message);
}

// Written at the end of the run, when the holder goes.
struct Holder
{
    std::unique_ptr<TKestoDebugInfo> Instance;

    void Free()
    {
        // Writing has to come before the reset, which destroys the list. With the pointer empty
        // afterwards, a second call, such as the destructor's after an explicit free, writes
        // nothing.
        if (Instance)
            Instance->WriteOutput();
        Instance.reset();
    }
    ~Holder() { Free(); }
};

Holder& TheHolder()
{
    static Holder holder;
    return holder;
}

}  // namespace

TKestoDebugInfo::TKestoDebugInfo(const QString& programFolder, const QStringList& arguments, TErrorReport report)
    : FFolder(IncludeTrailingPathDelimiter(programFolder))
{
    if (!report)
        report = ReportOnErrorOutput;
    FActive = !FindFileCaseInsensitive(FFolder, QStringLiteral("KestoDebug.ini")).isEmpty();
    // There is no break, so a later switch overrides an earlier one, including its verdict on
    // FActive.
    for (const QString& argument : arguments) {
        if (QStringView(argument).left(kSwitch.size()).compare(kSwitch, Qt::CaseInsensitive) != 0
            || !IsSwitchArgument(argument))
            continue;
        FActive = true;
        // The switch has seven characters, so the colon sits at index 7 and the folder starts at
        // 8: "/KDPATH:/tmp/out" gives "/tmp/out". The size test keeps at(7) in range for a bare
        // "/KDPATH".
        if (argument.size() <= kSwitch.size() || argument.at(kSwitch.size()) != u':')
            continue;
        const QString folder = argument.mid(kSwitch.size() + 1);
        if (QFileInfo(folder).isDir()) {
            FFolder = IncludeTrailingPathDelimiter(folder);
        } else {
            report(QStringLiteral("Dossier pour debuggage (%1) inexistant !\\n\\nDebuggage désactivé").arg(folder));
            FActive = false;
        }
    }
}

bool TKestoDebugInfo::WriteOutput() const
{
    if (!FActive)
        return false;
    const QString folder = WritableFolderOr(FFolder, QStandardPaths::AppDataLocation);
    return WriteWindows1252File(folder + QStringLiteral("KestoDebug.Output"), FUnitList.Text());
}

TKestoDebugInfo& KestoDebugInfo()
{
    std::unique_ptr<TKestoDebugInfo>& instance = TheHolder().Instance;
    if (!instance) {
        instance = std::make_unique<TKestoDebugInfo>(ProgramFolder(), ProcessArguments());
        // The list opens with the debug code's own line, which dates the build.
        instance->LogUnitUsed(QStringLiteral("$Header: kesto_debug_info.cpp " ORV_VERSION_TEXT " $"));
    }
    return *instance;
}

void FreeKestoDebugInfo()
{
    TheHolder().Free();
}

bool KestoDebugInfoExists()
{
    // Asking creates the holder at most, not the instance.
    return TheHolder().Instance != nullptr;
}
