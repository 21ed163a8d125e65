/*
 * Checks how TOrvParameters reads and writes its settings, using real INI files in a temporary
 * folder. A test that needs files puts them in place with Write and then builds the object with
 * Make. A second Make on the same folder plays the part of a restart, so whatever it returns has
 * come from disk. The tests cover defaults, path handling, the choice of engine, and the
 * recent-file and form data that SavePref turns on or off.
 */
#include "document/controller/parameters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class ParametersTest : public ::testing::Test
{
protected:
    // Ends in a slash, so file names and the expected paths can be appended to it directly.
    QString Folder() const { return folder.path() + u'/'; }
    // The fatal assertion needs a function returning void. WriteOnly truncates, so a second Write
    // to the same name replaces the whole file, which the loops over cases rely on. The file is
    // closed on return, so its text is on disk before Make runs.
    void Write(const QString& name, const QByteArray& text) const
    {
        QFile file(Folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::unique_ptr<TOrvParameters> Make() const
    {
        return std::make_unique<TOrvParameters>(Folder(), "orv.INI");
    }

    // googletest builds a new fixture for each test, so every test starts in an empty folder that
    // is deleted with its contents afterwards.
    QTemporaryDir folder;
};

TEST_F(ParametersTest, MissingFileGivesTheDefaults)
{
    auto p = Make();
    EXPECT_EQ(p->AutoSaveDelay(), 5);
    EXPECT_EQ(p->EngineTimeOut(), 14400);
    EXPECT_FALSE(p->AutoFill());
    EXPECT_FALSE(p->HideWizards());
    EXPECT_EQ(p->DOEPath(), Folder() + "DOE2/");
    EXPECT_EQ(p->DOE22Path(), Folder() + "DOE22/");
    EXPECT_EQ(p->EPLUSPath(), Folder() + "EPLUS/");
    EXPECT_EQ(p->CurrentCalculation(), TOrvCalculationType::ctDOE2);
    EXPECT_EQ(p->CalculatorApplication(), "");
    EXPECT_TRUE(p->InternetAddress().startsWith("https://"));
    EXPECT_EQ(p->ValidatorInfo().Name, "");
    EXPECT_FALSE(p->HelpExists());
    // Nothing written, nothing created.
    EXPECT_FALSE(QFile::exists(p->SettingsFileName()));
}

TEST_F(ParametersTest, ReadsEveryOptionOnce)
{
    // The three paths cover three forms: a plain name is taken from the program folder, an
    // absolute path stays where it is, and backslashes count as separators. DisableSplash=2 shows
    // that a flag may be true with a number other than 1.
    Write("orv.INI",
          "[Options]\nAutoFill=1\nAutoSaveDelay=12\nShowWizards=1\nDisableSplash=2\nEngineTimeOut=600\n"
          "DOEPath=Moteurs\nDOE22Path=/opt/engines/doe22\nEPLUSPath=..\\eplus\\\n"
          "[Tools]\nCalc=/usr/bin/calc\n[HelpInfo]\nModuleEnvoi=https://a.example/\n");
    Write("validator.ini", "[Validator]\nName=Alice\nFirm=Firme\n");
    Write("Orv-Nuv.chm", "");
    auto p = Make();
    EXPECT_TRUE(p->AutoFill());
    EXPECT_EQ(p->AutoSaveDelay(), 12);
    EXPECT_EQ(p->EngineTimeOut(), 600);
    EXPECT_TRUE(p->HideWizards());
    EXPECT_TRUE(p->DisableSplash());
    EXPECT_EQ(p->DOEPath(), Folder() + "Moteurs/");
    EXPECT_EQ(p->DOE22Path(), "/opt/engines/doe22/");
    // cleanPath resolves the ".." and drops any final slash, so one is added back: with the folder
    // /tmp/x/ the expected path is /tmp/eplus/.
    EXPECT_EQ(p->EPLUSPath(), QDir::cleanPath(Folder() + "../eplus") + u'/');
    EXPECT_EQ(p->CalculatorApplication(), "/usr/bin/calc");
    EXPECT_EQ(p->LinkModuleEnvoi(), "https://a.example/");
    EXPECT_EQ(p->ValidatorInfo().Name, "Alice");
    // The Title key is left out of validator.ini: it reads as empty and does not disturb the other
    // two.
    EXPECT_EQ(p->ValidatorInfo().Title, "");
    EXPECT_EQ(p->ValidatorInfo().Firm, "Firme");
    EXPECT_TRUE(p->HelpExists());
    EXPECT_FALSE(p->MethExists());
}

TEST_F(ParametersTest, TheCurrentCalculationIsTheEngineItsTagNames)
{
    // The tag matches whatever its case, as "doe22" shows. "DOE-2.2" is not a tag, so it falls
    // back to DOE2 just as an empty value does.
    const struct
    {
        const char* value;
        TOrvCalculationType engine;
    } cases[] = {
        {"EPLUS", TOrvCalculationType::ctEPlus}, {"doe22", TOrvCalculationType::ctDOE22},
        {"DOE2", TOrvCalculationType::ctDOE2},   {"DOE-2.2", TOrvCalculationType::ctDOE2},
        {"", TOrvCalculationType::ctDOE2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Write("orv.INI", QByteArray("[Options]\nCurrentCalculation=") + c.value + "\n");
        EXPECT_EQ(Make()->CurrentCalculation(), c.engine);
    }
    // Only the section of the engine folders names it.
    Write("orv.INI", "[Tools]\nCurrentCalculation=EPLUS\n");
    EXPECT_EQ(Make()->CurrentCalculation(), TOrvCalculationType::ctDOE2);
}

TEST_F(ParametersTest, WithoutSavePrefNothingRecentIsReadOrWritten)
{
    // The MRU entry is there on purpose: the empty GetLastOpen below then comes from SavePref=0
    // and not from an empty list.
    Write("orv.INI", "[Options]\nSavePref=0\n[MRU]\n1=/p/a.OrvIPR\n");
    auto p = Make();
    EXPECT_FALSE(p->AddToMRU("/p/b.OrvIPR"));
    EXPECT_EQ(p->GetLastOpen(), "");
    // 7 is a marker: a refused load must leave the caller's record as it was.
    TOrvFormInfo form{.Name = "Main", .Left = 7};
    EXPECT_FALSE(p->LoadFormInfo(form));
    EXPECT_EQ(form.Left, 7);
    EXPECT_FALSE(p->SaveFormInfo(form));
    // Reads the raw file, because asking p would not tell a blocked write from a blocked read.
    QFile file(Folder() + "orv.INI");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("b.OrvIPR"));
}

TEST_F(ParametersTest, LastOpenIsOnlyAProjectFile)
{
    struct Case
    {
        const char* File;
        const char* Expected;
    };
    // The extension matches in any case and the path comes back with its own spelling. Other
    // extensions, even the similar OrvVPR, give an empty string.
    for (const Case& c :
         {Case{"/p/a.ORVIPR", "/p/a.ORVIPR"}, Case{"/p/a.OrvVPR", ""}, Case{"/p/a.txt", ""}}) {
        Write("orv.INI", QByteArray("[Options]\nSavePref=1\n[MRU]\n1=") + c.File + "\n");
        EXPECT_EQ(Make()->GetLastOpen(), c.Expected) << c.File;
    }
}

TEST_F(ParametersTest, RecentFileAndFormPlacementAreWrittenAtOnceAndReadBack)
{
    Write("orv.INI", "[Options]\nSavePref=1\n");
    {
        // This object is gone before the next Make, so the values checked below cannot come from
        // its memory.
        auto p = Make();
        EXPECT_TRUE(p->AddToMRU("/p/one.OrvIPR"));
        EXPECT_TRUE(p->AddToMRU("/p/two.OrvIPR"));
        EXPECT_TRUE(p->SaveFormInfo(
            {.Name = "Main", .Left = 10, .Top = 20, .Height = 300, .Width = 400, .Sizeable = true}));
        EXPECT_TRUE(p->SaveFormInfo({.Name = "Dlg", .Left = 1, .Top = 2, .Height = 3, .Width = 4}));
        p->SetInternetAddress("https://new.example/");
    }
    auto p = Make();
    EXPECT_EQ(p->GetLastOpen(), "/p/two.OrvIPR");
    EXPECT_EQ(p->InternetAddress(), "https://new.example/");
    TOrvFormInfo main{.Name = "Main", .Sizeable = true};
    ASSERT_TRUE(p->LoadFormInfo(main));
    EXPECT_EQ(main.Left, 10);
    EXPECT_EQ(main.Width, 400);
    // A fixed dialog keeps only its position; its size stays its own.
    TOrvFormInfo dialog{.Name = "Dlg", .Height = 50, .Width = 60};
    ASSERT_TRUE(p->LoadFormInfo(dialog));
    EXPECT_EQ(dialog.Top, 2);
    // 50 and 60 differ from the saved 3 and 4, so a size restored by mistake would show.
    EXPECT_EQ(dialog.Height, 50);
    EXPECT_EQ(dialog.Width, 60);
}

}  // namespace
