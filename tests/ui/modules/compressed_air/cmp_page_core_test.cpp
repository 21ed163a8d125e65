/*
 * Runs CompAirPageCore on a fake model to check ticking, locking, opening forms, error badges and
 * the support message. The fixture connects the page to the model and to callbacks that record
 * beeps, opened forms and data changes. Tests set the model's fields directly, then call Display,
 * or RefreshNotes after a later change, and read the items back. Clicks go the other way, from the
 * page to the model or to the launcher.
 */
#include "ui/modules/compressed_air/cmp_page_core.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using enum TOrvLockTypes::TType;

// Six measures with names, error counts and a support figure set by the test.
class TFakeModel : public ICompAirPageModel
{
public:
    bool Selected(int Index) const override { return Ticks.count(Index) > 0; }
    void SetSelected(int Index, bool Value) override
    {
        if (Value)
            Ticks.insert(Index);
        else
            Ticks.erase(Index);
    }
    QString Name(int Index) const override { return QStringLiteral("Nom %1").arg(Index + 1); }
    // Gives the count whether or not the measure is ticked, so leaving out unticked ones is up to
    // the page.
    int MeasureErrors(int Index) const override { return Errors[Index]; }
    int AuditErrors() const override { return Audit; }
    bool IsValid() const override { return Valid; }
    double Dollars() const override { return Aid; }
    void Execute() override { ++Executions; }
    QStringList GetValues() override { return {QStringLiteral("[AA]"), QStringLiteral("DP=100")}; }

    std::set<int> Ticks;
    int Errors[6] = {};
    int Audit = 0;
    bool Valid = true;
    double Aid = 0;
    int Executions = 0;
};

class CompAirPageTest : public ::testing::Test
{
protected:
    CompAirPageTest()
    {
        Page.SetModel(&Model);
        Page.SetBeep([this] { ++Beeps; });
        // Keeps the lock state beside the index, so a test can tell a form opened read-only from
        // one that can be edited.
        Page.SetCalcLauncher([this](int Index, bool Locked) { Opened.push_back({Index, Locked}); });
        Page.SetOnDataChange([this] { ++Changes; });
    }
    std::vector<bool> Enabled() const
    {
        std::vector<bool> Result;
        for (int i = 0; i < CompAirPageCore::ItemCount; ++i)
            Result.push_back(Page.Item(i).Enabled);
        return Result;
    }

    // Declared before Page, which is given its address, so it outlives the page.
    TFakeModel Model;
    CompAirPageCore Page;
    int Beeps = 0;
    int Changes = 0;
    std::vector<std::pair<int, bool>> Opened;
};

TEST_F(CompAirPageTest, MeasuresOneTwoAndSixExcludeEachOther)
{
    struct Case
    {
        std::set<int> Ticked;
        std::vector<bool> Enabled;
    };
    // The measures that exclude each other have indexes 0, 1 and 5. A ticked one disables the
    // other two but stays enabled itself, so that it can be unticked, and indexes 2 to 4 are never
    // affected.
    const Case Cases[] = {
        {{}, {true, true, true, true, true, true}},
        {{0}, {true, false, true, true, true, false}},
        {{1}, {false, true, true, true, true, false}},
        {{5}, {false, false, true, true, true, true}},
        // A stored project may hold two of them: both stay enabled to be undone.
        {{0, 1}, {true, true, true, true, true, false}},
    };
    for (const Case& c : Cases) {
        // Bypasses CheckClick, as a project read from storage would, so Display has to work out
        // the enabled states from the model alone.
        Model.Ticks = c.Ticked;
        Page.Display();
        EXPECT_EQ(Enabled(), c.Enabled) << "ticked " << c.Ticked.size();
    }
}

TEST_F(CompAirPageTest, DisplayBuildsTheSixItems)
{
    Model.Ticks = {2};
    Page.Display();
    EXPECT_EQ(Page.Item(0).Caption, QStringLiteral("Mesure 1"));
    EXPECT_EQ(Page.Item(5).Caption, QStringLiteral("Mesure 6"));
    EXPECT_TRUE(Page.Item(2).Ticked);
    EXPECT_FALSE(Page.Item(3).Ticked);
    EXPECT_TRUE(Page.Item(0).HasInfo);
    EXPECT_TRUE(Page.Item(1).HasInfo);
    EXPECT_FALSE(Page.Item(2).HasInfo);
    EXPECT_EQ(Page.Item(3).Notes, QStringLiteral("Nom 4"));
}

TEST_F(CompAirPageTest, CheckClickSelectsTheMeasureAndSignals)
{
    Page.Display();
    EXPECT_TRUE(Page.CheckClick(0));
    EXPECT_TRUE(Model.Selected(0));
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Page.SelectedItem(), 0);
    EXPECT_TRUE(Page.ShowsCalcButton(0));
    EXPECT_FALSE(Page.Item(1).Enabled);

    // The same call unticks the measure. True means that the click was accepted, not that the item
    // is now ticked, and measure 2 is enabled again without another Display.
    EXPECT_TRUE(Page.CheckClick(0));
    EXPECT_FALSE(Model.Selected(0));
    EXPECT_FALSE(Page.ShowsCalcButton(0));
    EXPECT_TRUE(Page.Item(1).Enabled);
    EXPECT_EQ(Beeps, 0);
}

TEST_F(CompAirPageTest, LockedPageBeepsAndKeepsTheTickButOpensTheFormReadOnly)
{
    Model.Ticks = {3};
    Page.SetLockTypes({ltFinancial});
    Page.Display();
    // One click would untick, the other would tick. Both are refused with a beep each and without
    // a change signal.
    EXPECT_FALSE(Page.CheckClick(3));
    EXPECT_FALSE(Page.CheckClick(4));
    EXPECT_EQ(Beeps, 2);
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Page.Item(3).Ticked);
    EXPECT_EQ(Model.Ticks, std::set<int>{3});

    Page.ButtonClick(3);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], std::make_pair(3, true));
}

TEST_F(CompAirPageTest, ButtonAndDoubleClicks)
{
    Model.Ticks = {0, 2};
    Page.Display();
    // The inner handler checks the text and throws again, because EXPECT_THROW looks only at the
    // type. Items run from 0 to 5, so 6 is the first index refused.
    EXPECT_THROW(
        try { Page.ButtonClick(6); } catch (const EOrvException& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Index Non valide!"));
            throw;
        },
        EOrvException);
    Page.DoubleClick(3);  // not ticked
    Page.DoubleClick(1);  // disabled by measure 1
    EXPECT_TRUE(Opened.empty());
    Page.DoubleClick(2);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], std::make_pair(2, false));
}

TEST_F(CompAirPageTest, BadgesCountMeasureAndAuditErrorsOnTickedItems)
{
    Model.Ticks = {0, 2};
    Model.Errors[0] = 1;
    Model.Errors[2] = 3;
    // Measure 4 is not ticked, so its two errors must not show.
    Model.Errors[3] = 2;
    Page.Display();
    EXPECT_TRUE(Page.Item(0).Notes.endsWith(QStringLiteral(">  1 erreur !  </span>")));
    EXPECT_TRUE(Page.Item(2).Notes.endsWith(QStringLiteral(">  3 erreurs !  </span>")));
    EXPECT_EQ(Page.Item(3).Notes, QStringLiteral("Nom 4"));

    // The audit's errors are added to each ticked measure: 1 + 2 = 3 and 3 + 2 = 5. Unticked items
    // keep their bare name.
    Model.Audit = 2;
    Page.RefreshNotes();
    EXPECT_TRUE(Page.Item(0).Notes.contains(QStringLiteral("  3 erreurs !  ")));
    EXPECT_TRUE(Page.Item(2).Notes.contains(QStringLiteral("  5 erreurs !  ")));
    EXPECT_EQ(Page.Item(5).Notes, QStringLiteral("Nom 6"));
}

TEST(CompAirNotes, NamesAreEscapedAndWrapped)
{
    // The 4 adds no badge while the flag before it is false.
    EXPECT_EQ(CmpItemNotes(QStringLiteral("A <b> & C"), false, 4), QStringLiteral("A &lt;b&gt; &amp; C"));
    EXPECT_EQ(CmpErrorBadge(0), QString());
    // 100 + 1 + 30 = 131 characters exceed the width of 120, so the line breaks after the space,
    // which stays at its end. A hyphen allows a break too: abc- just fills a width of 4.
    const QString Long = QString(100, u'a') + QStringLiteral(" ") + QString(30, u'b');
    EXPECT_EQ(WrapText(Long, 120), QString(100, u'a') + QStringLiteral(" \n") + QString(30, u'b'));
    EXPECT_EQ(WrapText(QStringLiteral("court-texte"), 120), QStringLiteral("court-texte"));
    EXPECT_EQ(WrapText(QStringLiteral("abc-def"), 4), QStringLiteral("abc-\ndef"));
}

TEST_F(CompAirPageTest, SupportMessageFollowsValidityAndAid)
{
    Page.Display();
    EXPECT_TRUE(Page.SupportMessageVisible());
    EXPECT_EQ(Page.SupportMessage(),
              QStringLiteral("La demande d’appui financier doit être égale ou supérieure à 5 000 $"));

    Model.Valid = false;
    Page.RefreshNotes();
    EXPECT_TRUE(Page.SupportMessage().startsWith(QStringLiteral("Il existe des mesures non-valides.")));
    EXPECT_TRUE(Page.SupportMessageVisible());

    // Valid is still false here, so it is the amount, above the 5 000 $ minimum, that hides the
    // message.
    Model.Aid = 7500;
    Page.RefreshNotes();
    EXPECT_FALSE(Page.SupportMessageVisible());
    EXPECT_EQ(Page.SupportDollars(), 7500);
}

TEST_F(CompAirPageTest, WithoutModelNothingHappens)
{
    CompAirPageCore Empty;
    Empty.Display();
    EXPECT_FALSE(Empty.CheckClick(0));
    EXPECT_EQ(Empty.ProjectText(), QString());
    // The model's lines are joined by line feeds, with none after the last.
    EXPECT_EQ(Page.ProjectText(), QStringLiteral("[AA]\nDP=100"));
}

TEST(CompAirFormatNumber, UsesTheUserNumberSettings)
{
    // The settings are global, so they are kept here and put back at the end for the tests that
    // follow.
    const TFormatSettings Saved = gUserFormatSettings;
    SetUserFormatSettings(FrenchUserFormatSettings());
    // The half is rounded up, 1234.5 to 1235, and a negative number of decimals gives the same
    // result as 0.
    EXPECT_EQ(FormatNumber(0, 1234.5), QStringLiteral("1\u00A0235"));
    EXPECT_EQ(FormatNumber(-1, 1234.5), QStringLiteral("1\u00A0235"));
    EXPECT_EQ(FormatNumber(2, 1234.5), QStringLiteral("1\u00A0234,50"));
    SetUserFormatSettings(Saved);
}

}  // namespace
