/*
 * Turns a computer's name into a decimal checksum and looks through a list of folders for a file
 * holding the same number. The folders are tried in the order given and the first match ends the
 * search; an empty folder name, a missing file or a different code only moves on to the next.
 */
#include "ui/shell/analysis_permission.h"

#include "framework/base/ini_file.h"
#include "framework/base/kesto_file_utils.h"

#include <QStandardPaths>

QString AnalysisAccessCode(const QString& ComputerName)
{
    quint32 sum = 7919;
    const QString name = ComputerName.left(15).toUpper();
    // The sum wraps as unsigned 32-bit. For the name "a", read as "A": 7919 * 31 + 65 * 3 =
    // 245684.
    for (int i = 0; i < name.size(); ++i)
        sum = sum * 31 + name.at(i).unicode() * quint32(i + 3);
    return QString::number(sum % 100000000u);
}

QStringList AnalysisPermissionFolders(const QString& ProgramFolder)
{
    QStringList folders{ProgramFolder};
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!settings.isEmpty())
        folders << settings;
    return folders;
}

bool AnalysisModeAllowed(const QStringList& Folders, const QString& ComputerName)
{
    const QString code = AnalysisAccessCode(ComputerName);
    for (const QString& folder : Folders) {
        if (folder.isEmpty())
            continue;
        const QString file = FindFileCaseInsensitive(folder, QStringLiteral("Analyse.Xel"));
        if (file.isEmpty())
            continue;
        const TIniFile ini(file);
        if (ini.ReadString(QStringLiteral("Config"), QStringLiteral("ValidCode"), QString()) == code)
            return true;
    }
    return false;
}
