/*
 * Checks the base project class through a minimal subclass: its folders, version, language and
 * listing. Constructing a project writes the shared project type, and setting its language writes
 * the shared caption language. Tests that check these globals therefore open a scope before they
 * make a project, so that the scope ends after the project is gone.
 */
#include "framework/model/orv_custom_project.h"

#include "framework/base/file_utils.h"
#include "framework/base/format_settings.h"
#include "framework/model/var_list.h"
#include "listing_test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace
{

// Gives the three overrides the simplest bodies so that the class can be instantiated; the
// constant true is what the listing shows as "IsValid=Yes".
class TTestProject : public TOrvCustomProject
{
public:
    using TOrvCustomProject::TOrvCustomProject;

    bool GetIsValid() const override { return true; }
    void InitVar() override {}
    void LoadVar() override {}
};

// Keeps the shared language and project type of the model library as a test found them.
struct TSharedStateScope
{
    // Each scope receives the global and its own current value, so opening it changes nothing for
    // the test.
    test_support::TGlobalScope<TOrvLanguage> Language{gCaptionLanguage, gCaptionLanguage};
    test_support::TGlobalScope<TOrvProjectType> ProjectType{gProjectType, gProjectType};
};

} // namespace

TEST(TOrvCustomProject, StartsInTheProgramFolderAndSetsTheSharedType)
{
    const TSharedStateScope shared;
    const TTestProject project(TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(project.TypeOf(), TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(project.GetAbrev(), "NC");
    const QString programFolder = QCoreApplication::applicationDirPath() + u'/';
    EXPECT_EQ(project.PathEXE(), programFolder);
    EXPECT_EQ(project.PathDATA(), programFolder);
    EXPECT_EQ(project.PathLIB(), programFolder);
    EXPECT_TRUE(project.SamePath());
    EXPECT_EQ(project.Language(), TOrvLanguage::lgFrench);
    EXPECT_EQ(project.ObjectTitle(), "TTestProject");
    EXPECT_EQ(project.Tag(), "");

    // A second project made without a type overwrites the shared type set by the first one.
    const TTestProject undefined;
    EXPECT_EQ(gProjectType, TOrvProjectType::ptUndefined);
    EXPECT_EQ(undefined.GetAbrev(), "x");
}

TEST(TOrvCustomProject, FoldersGetATrailingDelimiterAndSamePathFollows)
{
    TTestProject project;
    project.SetPathDATA("/data");
    EXPECT_EQ(project.PathDATA(), "/data/");
    EXPECT_FALSE(project.SamePath());
    project.SetPathEXE("/data/");
    EXPECT_EQ(project.PathEXE(), "/data/");
    EXPECT_TRUE(project.SamePath());
    // The comparison of the two folders is case-sensitive: "/Data/" and "/data/" differ.
    project.SetPathEXE("/Data");
    EXPECT_FALSE(project.SamePath());
    // An empty folder is not turned into the root folder.
    project.SetPathDATA("");
    EXPECT_EQ(project.PathDATA(), "");
}

TEST(TOrvCustomProject, VersionComesFromTheProgramWhenNeverSet)
{
    TTestProject project;
    EXPECT_EQ(project.GetVersionString(), GetExeFileVersion());
    project.SetVersionString("2.10");
    EXPECT_EQ(project.VersionString(), "2.10");
    // The text keeps "2.10" while the number is read as a decimal, so it equals that of "2.1".
    EXPECT_DOUBLE_EQ(project.VersionNumber(), 2.1);
}

TEST(TOrvCustomProject, ConvertVersionStringKeepsMajorAndMinor)
{
    // Only the first two parts count, and a comma may stand between them when nothing follows.
    // Text that has no such pair gives 1.0: "7" has no minor part, and "2,5.7" mixes both signs.
    const struct
    {
        const char* version;
        double expected;
    } cases[] = {
        {"2.1.3.819", 2.1}, {"2.10", 2.1}, {"2,5", 2.5},         {"2,5.7", 1.0},
        {"7", 1.0},         {"", 1.0},     {"a.b", 1.0},         {"21.0.0.0", 21.0},
    };
    // The result must not depend on the user's decimal sign, so each case runs under English and
    // French settings.
    for (const TFormatSettings& user : {EnglishUserFormatSettings(), FrenchUserFormatSettings()}) {
        const TUserFormatSettingsScope scope(user);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.version);
            EXPECT_DOUBLE_EQ(TOrvCustomProject::ConvertVersionString(c.version), c.expected);
        }
    }
}

TEST(TOrvCustomProject, LanguageSwitchesTheSharedCaptions)
{
    const TSharedStateScope shared;
    const TUserFormatSettingsScope frenchUser(FrenchUserFormatSettings());
    TTestProject project(TOrvProjectType::ptExistingBuilding);
    project.SetPathDATA("/data");
    project.SetVersionString("2.1.3");
    project.SetLanguage(TOrvLanguage::lgEnglish);
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgEnglish);

    TOrvvarList sl;
    project.Vlist(sl);
    const QString exe = project.PathEXE();
    // Keys come out sorted after the title. The number has a point although the user settings are
    // French, and "2.1.3" is listed as 2.1000 beside its full text. SamePath is No because only
    // the data folder was moved.
    EXPECT_EQ(Text(sl.Lines()), Text(QStringList({"--- TTestProject ---=", "Abrev=BE", "IsValid=Yes",
                                       "Language=ENGLISH", "PathDATA=/data/", "PathEXE=" + exe,
                                       "PathLIB=" + exe, "SamePath=No",
                                       "TypeOf=Existing Building", "VersionIndex=0",
                                       "VersionNumber=2.1000", "VersionString=2.1.3"})));
    project.SetLanguage(TOrvLanguage::lgFrench);
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgFrench);
}
