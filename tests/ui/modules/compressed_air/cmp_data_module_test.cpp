/*
 * Checks the data module that gives the compressed air forms their looks, edit formats and
 * captions, together with ClampValue. A module is built on a function that turns a line number
 * into a text such as name=unit, and its lock changes the colour of some looks and of
 * ContentColor. CompAirDM() hands out one shared module, which a TCompAirDMScope replaces until
 * the scope ends.
 */
#include "ui/modules/compressed_air/cmp_data_module.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Covers the three shapes a line can have: with a unit, without one, and empty for every other
// number.
QString Captions(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("Débit=cfm");
    case 2:
        return QStringLiteral("Nombre de périodes");
    default:
        return QString();
    }
}

TEST(CompAirDataModule, LooksFollowTheLock)
{
    TCompAirDM Module(Captions);
    EXPECT_EQ(Module.Look(QStringLiteral("cxStyle2")).Background, QStringLiteral("#FFFFCC"));
    EXPECT_EQ(Module.Look(QStringLiteral("cxStyle4")).Background, QStringLiteral("#FFFFCC"));
    Module.SetLocked(true);
    EXPECT_EQ(Module.Look(QStringLiteral("cxStyle2")).Background, QStringLiteral("#BFCDDB"));
    EXPECT_EQ(Module.ContentColor(), QStringLiteral("#BFCDDB"));
    // Fixed looks do not move with the lock.
    EXPECT_EQ(Module.Look(QStringLiteral("cxStyle1")).Background, QStringLiteral("#A6CAF0"));
    const TCmpLook Totals = Module.Look(QStringLiteral("cxStyleCellNonEditableBold"));
    EXPECT_EQ(Totals.Background, QStringLiteral("#CCFFFF"));
    EXPECT_TRUE(Totals.Bold);
    EXPECT_EQ(Module.Look(QStringLiteral("cxStyle11")).Text, QStringLiteral("#FFFFFF"));
    // An unknown name gives a look with no background rather than an error.
    EXPECT_EQ(Module.Look(QStringLiteral("inconnu")).Background, QString());
}

TEST(CompAirDataModule, EditFormats)
{
    EXPECT_EQ(TCompAirDM::EditFormat(QStringLiteral("erSpinItemFloatD0")).DisplayFormat,
              QStringLiteral("#,##0"));
    EXPECT_EQ(TCompAirDM::EditFormat(QStringLiteral("erSpinItemFloatD2")).EditFormat, QStringLiteral("0.00"));
    EXPECT_EQ(TCompAirDM::EditFormat(QStringLiteral("erSousTitre")).DisplayFormat, QString());
}

TEST(CompAirDataModule, CaptionLinesSplitIntoNameAndUnit)
{
    TCompAirDM Module(Captions);
    EXPECT_EQ(Module.GetCorrectCmpStringName(1), QStringLiteral("Débit"));
    EXPECT_EQ(Module.GetCmpStringUnit(1), QStringLiteral("cfm"));
    EXPECT_EQ(Module.GetCorrectCmpStringName(2), QStringLiteral("Nombre de périodes"));
    EXPECT_EQ(Module.GetCmpStringUnit(2), QString());
    EXPECT_EQ(Module.GetCorrectCmpStringName(9), QString());

    EXPECT_EQ(CmpCaptionName(QStringLiteral("Débit=cfm")), QStringLiteral("Débit"));
    // The free function puts the unit in brackets, while GetCmpStringUnit above gives it bare.
    EXPECT_EQ(CmpCaptionUnit(QStringLiteral("Débit=cfm")), QStringLiteral("[cfm]"));
    EXPECT_EQ(CmpCaptionUnit(QStringLiteral("Débit")), QString());
    EXPECT_EQ(CmpColumnCaption(QStringLiteral("Débit=cfm")), QStringLiteral("Débit\n[cfm]"));
    EXPECT_EQ(CmpColumnCaption(QStringLiteral("Heures")), QStringLiteral("Heures"));
}

TEST(CompAirDataModule, OneModulePerRunReplaceableInTests)
{
    TCompAirDM& Before = CompAirDM();
    EXPECT_EQ(&Before, &CompAirDM());
    {
        TCompAirDMScope Scope(std::make_unique<TCompAirDM>(Captions));
        // Before stays alive during the scope, so comparing addresses tells the two modules apart.
        EXPECT_NE(&CompAirDM(), &Before);
        EXPECT_EQ(CompAirDM().GetCorrectCmpStringName(1), QStringLiteral("Débit"));
    }
    EXPECT_EQ(&CompAirDM(), &Before);
}

TEST(CompAirClamp, ValuesStayWithinTheBounds)
{
    struct Case
    {
        double Value;
        bool ZeroAllowed;
        double Expected;
    };
    // Zero passes below the lower bound only where it is allowed. NAN fails every comparison, so
    // it needs its own handling and ends at the lower bound, 75, even with zero allowed.
    const Case Cases[] = {
        {60, false, 75}, {130, false, 125}, {100, false, 100}, {0, true, 0}, {0, false, 75}, {NAN, true, 75},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(ClampValue(c.Value, 75, 125, c.ZeroAllowed), c.Expected) << c.Value;
}

}  // namespace
