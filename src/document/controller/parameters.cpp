/*
 * Reads the program's options into members once, in the constructor, and writes changed values
 * back at once. Settings come from the writable folder or, until a file exists there, from the
 * installation's copy; writes go to the writable file in both cases. A method that stores a value
 * updates the in-memory FIni first and then calls Write to flush it. Form placements and the last
 * project pass through the "SavePref" switch, while the web address does not. Engine folders are
 * turned into absolute paths, and the validator's identity comes from a separate file.
 */
#include "document/controller/parameters.h"

#include "document/controller/nuv_extensions.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/localization/static_declaration.h"

#include <QDir>

#include <QFileInfo>
#include <algorithm>

namespace
{

const QString Options = QStringLiteral("Options");
const QString HelpInfo = QStringLiteral("HelpInfo");
const QString MRU = QStringLiteral("MRU");

// Example addresses, to be replaced by the programme's own in the settings.
const QString DefaultInternetLink = QStringLiteral("https://www.example.org/");
const QString DefaultModuleEnvoi = QStringLiteral("https://www.example.org/soumission");
const QString DefaultIIEAddress = QStringLiteral("https://www.example.org/iie");
const QString DefaultPEBCAddress = QStringLiteral("https://www.example.org/pebc");

QString FormSection(const QString& Name)
{
    return QStringLiteral("Form - ") + Name;
}

// Goes by a case-insensitive lookup, so a guide whose name differs only in letter case is still
// found where the file system tells case apart.
bool FileOfFolderExists(const QString& Folder, QStringView Name)
{
    return !FindFileCaseInsensitive(Folder, Name.toString()).isEmpty();
}

}  // namespace

TOrvParameters::TOrvParameters(const QString& ProgramFolder, const QString& SettingsName)
    : FProgramFolder(IncludeTrailingPathDelimiter(ProgramFolder))
{
    // Settings once written live where the program may write; until then
    // the installation's own file beside the program is read.
    const QString writable =
        WritableFolderOr(FProgramFolder, QStandardPaths::AppConfigLocation) + SettingsName;
    QString source = writable;
    if (!QFileInfo::exists(writable)) {
        const QString installed = FindFileCaseInsensitive(FProgramFolder, SettingsName);
        if (!installed.isEmpty())
            source = installed;
    }
    // With neither file present FIni stays empty, and the reads below give their defaults.
    if (QFileInfo::exists(source))
        FIni.LoadFromFile(source);
    // Set after loading: the values may come from the installed file, but UpdateFile must write
    // under the writable name.
    FIni.SetFileName(writable);

    // Read once here; it then decides whether placements and the last project are read or stored
    // at all.
    m_bSavePref = FIni.ReadBool(Options, QStringLiteral("SavePref"), false);
    FHelpExists = FileOfFolderExists(FProgramFolder, HelpFileName);
    FMethExists = FileOfFolderExists(FProgramFolder, MethodologyGuideFileName);
    FPartExists = FileOfFolderExists(FProgramFolder, ParticipantGuideFileName);

    FInternetAddress = FIni.ReadString(HelpInfo, QStringLiteral("InternetLink1"), DefaultInternetLink);
    FLinkModuleEnvoi = FIni.ReadString(HelpInfo, QStringLiteral("ModuleEnvoi"), DefaultModuleEnvoi);
    FIIEAddress = FIni.ReadString(HelpInfo, QStringLiteral("IIEAddress"), DefaultIIEAddress);
    FPEBCddress = FIni.ReadString(HelpInfo, QStringLiteral("PEBCddress"), DefaultPEBCAddress);

    FAlignNumberRight = FIni.ReadBool(Options, QStringLiteral("AlignNumberRight"), false);
    FDisableArchiving = FIni.ReadBool(Options, QStringLiteral("DisableArchiving"), false);
    FDisableSplash = FIni.ReadBool(Options, QStringLiteral("DisableSplash"), false);
    FDisableAbout = FIni.ReadBool(Options, QStringLiteral("DisableAbout"), false);
    FAlwaysSave = FIni.ReadBool(Options, QStringLiteral("AlwaysSave"), false);
    FAutoFill = FIni.ReadBool(Options, QStringLiteral("AutoFill"), false);
    FAutoSaveDelay = FIni.ReadInteger(Options, QStringLiteral("AutoSaveDelay"), 5);
    // A negative setting becomes 0, which means no limit. When the key is absent, the member's
    // initial 14400 seconds (four hours) stay.
    FEngineTimeOut = std::max(0, FIni.ReadInteger(Options, QStringLiteral("EngineTimeOut"), FEngineTimeOut));
    FShowAllWarnings = FIni.ReadBool(Options, QStringLiteral("ShowAllWarnings"), false);
    FHideWizards = FIni.ReadBool(Options, QStringLiteral("ShowWizards"), false);

    // The three defaults are relative, so they point below the program folder and not below the
    // current directory.
    FDOEPath = EngineFolder(QStringLiteral("DOEPath"), QStringLiteral(".\\DOE2\\"));
    FDOE22Path = EngineFolder(QStringLiteral("DOE22Path"), QStringLiteral(".\\DOE22\\"));
    FEPLUSPath = EngineFolder(QStringLiteral("EPLUSPath"), QStringLiteral(".\\EPLUS\\"));
    // A tag that is not recognised is not stored, so the member keeps its initial engine.
    const TOrvCalculationType engine =
        CalculationTypeOfTag(FIni.ReadString(Options, QStringLiteral("CurrentCalculation"), {}).trimmed());
    if (engine != TOrvCalculationType::ctUndefined)
        FCurrentCalculation = engine;

    const QString validatorFile = FindFileCaseInsensitive(FProgramFolder, QStringLiteral("Validator.INI"));
    // Without the file the three identity fields stay empty.
    if (!validatorFile.isEmpty()) {
        const TIniFile validator(validatorFile);
        const QString section = QStringLiteral("Validator");
        FValidatorInfo.Name = validator.ReadString(section, QStringLiteral("Name"), {});
        FValidatorInfo.Title = validator.ReadString(section, QStringLiteral("Title"), {});
        FValidatorInfo.Firm = validator.ReadString(section, QStringLiteral("Firm"), {});
    }
}

TOrvParameters::~TOrvParameters() = default;

// Turns a setting into an absolute folder ending with "/". With the program folder "/opt/orv/",
// ".\DOE2\" becomes "./DOE2/", then "/opt/orv/./DOE2/", then "/opt/orv/DOE2" once cleaned, and
// finally "/opt/orv/DOE2/".
QString TOrvParameters::EngineFolder(const QString& Key, const QString& Default) const
{
    // Settings written for the original platform use "\" between folders.
    QString folder = FIni.ReadString(Options, Key, Default);
    folder.replace(u'\\', u'/');
    // An empty value stands for the program folder itself.
    if (folder.isEmpty())
        folder = QStringLiteral(".");
    // A path that is already absolute passes through absoluteFilePath unchanged. cleanPath strips
    // the final "/", so the delimiter has to be added last.
    return IncludeTrailingPathDelimiter(QDir::cleanPath(QDir(FProgramFolder).absoluteFilePath(folder)));
}

void TOrvParameters::Write()
{
    // A settings file that cannot be written costs the remembered values
    // only; the program goes on.
    FIni.UpdateFile();
}

bool TOrvParameters::AutoDeleteMeasuresBeforeCalculate() const
{
    return FIni.ReadBool(Options, QStringLiteral("AutoDeleteMeasuresBeforeCalculate"), false);
}

void TOrvParameters::SetInternetAddress(const QString& value)
{
    FInternetAddress = value;
    FIni.WriteString(HelpInfo, QStringLiteral("InternetLink1"), value);
    Write();
}

QString TOrvParameters::CalculatorApplication() const
{
    return FIni.ReadString(QStringLiteral("Tools"), QStringLiteral("Calc"), {});
}

// The values in frm serve as defaults for missing keys, so the caller fills in the designed
// placement before the call. DesignedPosition becomes true even when the form has no section yet.
bool TOrvParameters::LoadFormInfo(TOrvFormInfo& frm) const
{
    if (!m_bSavePref)
        return false;
    const QString section = FormSection(frm.Name);
    frm.DesignedPosition = true;
    frm.Left = FIni.ReadInteger(section, QStringLiteral("Left"), frm.Left);
    frm.Top = FIni.ReadInteger(section, QStringLiteral("Top"), frm.Top);
    // For a fixed form Height and Width are left as the caller gave them, even if the settings
    // hold a size.
    if (frm.Sizeable) {
        frm.Height = FIni.ReadInteger(section, QStringLiteral("Height"), frm.Height);
        frm.Width = FIni.ReadInteger(section, QStringLiteral("Width"), frm.Width);
    }
    return true;
}

// Uses the same section and keys as LoadFormInfo; the two must change together. The file is
// written once, after all the values are set.
bool TOrvParameters::SaveFormInfo(const TOrvFormInfo& frm)
{
    if (!m_bSavePref)
        return false;
    const QString section = FormSection(frm.Name);
    FIni.WriteInteger(section, QStringLiteral("Left"), frm.Left);
    FIni.WriteInteger(section, QStringLiteral("Top"), frm.Top);
    if (frm.Sizeable) {
        FIni.WriteInteger(section, QStringLiteral("Height"), frm.Height);
        FIni.WriteInteger(section, QStringLiteral("Width"), frm.Width);
    }
    Write();
    return true;
}

// There is a single slot, "1", so each call replaces the file remembered before.
bool TOrvParameters::AddToMRU(const QString& sFile)
{
    if (!m_bSavePref)
        return false;
    FIni.WriteString(MRU, QStringLiteral("1"), sFile);
    Write();
    return true;
}

QString TOrvParameters::GetLastOpen() const
{
    if (!m_bSavePref)
        return {};
    const QString file = FIni.ReadString(MRU, QStringLiteral("1"), {});
    // suffix() gives the part after the last dot, without the dot, so the first character of
    // ExtProject is cut off before comparing. Letter case is ignored, and whether the file still
    // exists is not tested.
    return QFileInfo(file).suffix().compare(ExtProject.mid(1), Qt::CaseInsensitive) == 0 ? file : QString();
}
