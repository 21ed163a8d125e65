/*
 * Decides where a help command leads, opens the programme's web site and starts the calculator.
 * The route and topic functions only map their arguments to a result, while OpenProgrammeWebsite
 * and StartCalculator act on the desktop and report failure by returning false. StartCalculator
 * relies on CalculatorProgram to turn the setting into a full path first.
 */
#include "ui/shell/help_commands.h"

#include "document/core/document_dialogs.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_desktop.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

THelpRoute HelpRouteOf(bool HelpExists, bool MethExists, bool PdfExists)
{
    // The first document present wins: with the methodology guide and the PDF but no compiled
    // help, the result is hrMethodology.
    if (HelpExists)
        return THelpRoute::hrCompiledHelp;
    if (MethExists)
        return THelpRoute::hrMethodology;
    return PdfExists ? THelpRoute::hrPdfGuide : THelpRoute::hrHelpWindow;
}

QString TechnicalDataHelpTopic(int FormCode)
{
    switch (FormCode) {
    case 201:
        return QStringLiteral("7683.htm");
    case 202:
        return QStringLiteral("7654.htm");
    case 203:
        return QStringLiteral("7686.htm");
    case 204:
        return QStringLiteral("7727.htm");
    default:
        return QStringLiteral("7631.htm");
    }
}

bool OpenProgrammeWebsite(const QString& Address)
{
    // StrictMode makes a malformed address invalid instead of repairing it.
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A setting could name a local file or a program: only a web page opens.
    const bool web = url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
    if (web && KestoDesktop().OpenUrl(url))
        return true;
    ShowMessageDlg(QStringLiteral("Message EXC-001: La demande pour joindre le site Internet du Gistol-CI a échouée."),
                   TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    return false;
}

QString CalculatorProgram(const QString& Setting)
{
    const QString name = Setting.trimmed();
    if (name.isEmpty())
        return {};
    // Only a name without a slash is searched for; one not found falls through and is tried as a
    // file relative to the current folder.
    if (!name.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    const QFileInfo file(name);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

bool StartCalculator(const QString& Setting)
{
    const QString program = CalculatorProgram(Setting);
    if (program.isEmpty()) {
        qCWarning(lcOrvUi) << "no calculator program:" << Setting;
        return false;
    }
    if (!QProcess::startDetached(program, {}, QFileInfo(program).absolutePath())) {
        qCWarning(lcOrvUi) << "the calculator did not start:" << program;
        return false;
    }
    return true;
}
