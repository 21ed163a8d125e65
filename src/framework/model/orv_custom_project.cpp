/*
 * Keeps a project's folders, version text and language, and lists them with values derived from
 * them. The constructor and SetLanguage also write process-wide globals, so the latest project
 * made or language set decides what other readers of those globals see. The version number is
 * computed from the version text at each call, and that text is fetched from the executable at the
 * first request when none was stored.
 */
#include "framework/model/orv_custom_project.h"

#include "framework/base/file_utils.h"
#include "framework/base/number_format.h"
#include "framework/base/text_split.h"
#include "framework/model/var_list.h"

#include <QFileInfo>

namespace
{

QString WithTrailingDelimiter(const QString& folder)
{
    // An empty folder stays empty rather than becoming the root folder.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

} // namespace

TOrvCustomProject::TOrvCustomProject(TOrvProjectType TypeOfProject) : FTypeOf(TypeOfProject)
{
    // SetTypeOf later changes FTypeOf alone and leaves this global as it is.
    gProjectType = TypeOfProject;
    FpathEXE = WithTrailingDelimiter(QFileInfo(GetExeFileName()).absolutePath());
    FpathDATA = FpathEXE;
    FpathLIB = FpathEXE;
    FSamePath = true;
}

QString TOrvCustomProject::GetVersionString() const
{
    // An empty result from the executable is not remembered as such: the next call asks again.
    if (FVersionString.isEmpty())
        FVersionString = GetExeFileVersion();
    return FVersionString;
}

void TOrvCustomProject::SetLanguage(TOrvLanguage Value)
{
    Flanguage = Value;
    gCaptionLanguage = Value;
}

QString TOrvCustomProject::GetAbrev() const
{
    return ProjectTypeAbbrevs[static_cast<std::size_t>(FTypeOf)].toString();
}

double TOrvCustomProject::ConvertVersionString(const QString& Version)
{
    const QChar delimiter = Version.contains(u',') ? u',' : u'.';
    const TStringList parts = SplitToStringList(Version, delimiter);
    if (parts.Count() < 2)
        return 1.0;
    // The parts are joined with the separator that the same settings parse: "5.12.3" gives 5 and
    // 12, read as 5.12; the third part is ignored.
    const QString number = parts[0] + gUserFormatSettings.DecimalSeparator + parts[1];
    return StrToFloatDef(number, 1.0, gUserFormatSettings);
}

void TOrvCustomProject::SetPathDATA(const QString& Value)
{
    FpathDATA = WithTrailingDelimiter(Value);
    // Compared after the delimiter is added, so "/a" and "/a/" count as the same folder.
    UpdateSamePath();
}

void TOrvCustomProject::SetPathEXE(const QString& Value)
{
    FpathEXE = WithTrailingDelimiter(Value);
    UpdateSamePath();
}

void TOrvCustomProject::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle());
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Abrev"), GetAbrev());
    sl.addFmt(QStringLiteral("TypeOf"), ProjectTypeText(FTypeOf));
    sl.addFmt(QStringLiteral("PathLIB"), FpathLIB);
    sl.addFmt(QStringLiteral("PathEXE"), FpathEXE);
    sl.addFmt(QStringLiteral("PathDATA"), FpathDATA);
    sl.addFmt(QStringLiteral("SamePath"), FSamePath, false);
    sl.addFmt(QStringLiteral("VersionString"), GetVersionString());
    sl.addFmt(QStringLiteral("VersionNumber"), VersionNumber(), {.Decimals = 4});
    sl.addFmt(QStringLiteral("VersionIndex"), GetVersionIndex());
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("Language"), LanguageNames[static_cast<std::size_t>(Flanguage)].toString());
    sl.SetGoSort(false);
}
