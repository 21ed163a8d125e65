/*
 * Checks the rules that decide which refrigerants a new project may combine and when it can be
 * accepted. The fixture opens the logic with Begin and then Show, so each test starts from a
 * replacement project with ammonia on both sides and no identifier chosen. The tests then change
 * nature, families, identifiers and title, and read back the lists, the message, the picture and
 * the OK state. Finish ends the cycle by keeping or deleting the project, and after a deletion
 * Begin and Show are needed again.
 */
#include "ui/modules/refrigeration/rfg_new_project.h"

#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgTypeRefrigerant;
using enum TOrvrfgIDrefrigerant;
using enum TOrvProjectType;

constexpr int Ammonia = static_cast<int>(rtrfAmmoniac);
constexpr int Halocarbon = static_cast<int>(rtrfHalocarbone);

class RfgNewProject : public TRfgTest
{
protected:
    RfgNewProject()
    {
        Logic.Begin(Main);
        Logic.Show(false);
    }

    // Families that cannot be chosen stay in the list with Active off, so the list's size says
    // nothing about the choice and the flag has to be read.
    QList<int> ActiveFinalFamilies() const
    {
        QList<int> ids;
        for (const auto& item : Logic.Families(1))
            if (item.Active)
                ids.append(item.ID);
        return ids;
    }
    static QList<int> Ids(const QVector<TOrvRfgNewProjectLogic::TItem>& Items)
    {
        QList<int> ids;
        for (const auto& item : Items)
            ids.append(item.ID);
        return ids;
    }

    TOrvRfgNewProjectLogic Logic;
};

}  // namespace

// Each input is first moved away from its default, so that the second Show has something to reset.
TEST_F(RfgNewProject, ShowingResetsEveryInput)
{
    Logic.SetTitle("Autre");
    Logic.SetDescription("texte");
    Logic.SetNature(ptNewConstruction);
    Logic.SelectFamily(1, rtrfHalocarbone);
    Logic.Show(false);

    EXPECT_EQ(Logic.Title(), "Nouveau projet");
    EXPECT_EQ(Logic.Description(), "");
    EXPECT_EQ(Logic.Nature(), ptExistingBuilding);
    EXPECT_EQ(Logic.RfgProjet()->Info()->TypeOfProj(), ptExistingBuilding);
    for (int side = 0; side < 2; ++side) {
        // Stops the test here if the list is short, since the next lines index it.
        ASSERT_EQ(Logic.Families(side).size(), 2);
        EXPECT_EQ(Logic.Families(side)[0].Caption, "Ammoniac");
        EXPECT_EQ(Logic.Families(side)[1].Caption, "HFC/HCFC");
        EXPECT_EQ(Logic.Family(side), rtrfAmmoniac);
        // Identifier 0 means "not chosen" and heads the list of either family; ammonia adds only
        // R-717.
        EXPECT_EQ(Ids(Logic.Identifiers(side)), (QList<int>{0, static_cast<int>(rr717)}));
        EXPECT_EQ(Logic.Identifier(side), rrIndefini);
    }
    // Both identifiers 0: nothing to say yet, and nothing to accept.
    EXPECT_EQ(Logic.Message(), "");
    EXPECT_EQ(Logic.Picture(), -1);
    EXPECT_FALSE(Logic.OkEnabled());

    // The flag picks the language of the captions: true gives English, false French.
    Logic.Show(true);
    EXPECT_EQ(Logic.Families(0)[0].Caption, "Ammonia");
    EXPECT_EQ(Logic.Families(1)[1].Caption, "Halocarbon");
}

TEST_F(RfgNewProject, HalocarbonsOfferEveryNamedRefrigerantButOther)
{
    Logic.SelectFamily(0, rtrfHalocarbone);
    QList<int> expected;
    // The identifiers run without a gap from 0, the undefined one, to rr507, so a plain count
    // gives the whole list. rrAutre lies outside it.
    for (int id = 0; id <= static_cast<int>(rr507); ++id)
        expected.append(id);
    EXPECT_EQ(Ids(Logic.Identifiers(0)), expected);
    EXPECT_EQ(Logic.Identifiers(0)[1].Caption, TOrvrfgProject::GetIDrefrigerant(rr22));
    // An identifier the family does not offer is not taken.
    Logic.SelectIdentifier(0, rrAutre);
    EXPECT_EQ(Logic.Identifier(0), rrIndefini);
}

TEST_F(RfgNewProject, TheChoiceDecidesMessageAndOk)
{
    const QString refused = QStringLiteral("Projet non admissible");
    // Each row gives the inputs first, up to the title, then the results expected from them.
    const struct
    {
        const char* Name;
        TOrvProjectType Nature;
        TOrvrfgTypeRefrigerant InitialFamily;
        TOrvrfgIDrefrigerant Initial;
        TOrvrfgTypeRefrigerant FinalFamily;
        TOrvrfgIDrefrigerant Final;
        // A title made only of spaces counts as missing, as the row with two spaces shows.
        QString Title;
        // The families still active on the final side: ammonia alone when a replacement starts
        // from ammonia, otherwise both.
        QList<int> FinalFamilies;
        QString Message;
        int Picture;
        // Kept apart from the message because the two do not always go together. A missing title
        // or identifier turns OK off without a word; a refrigerant that is not admissible also
        // gives the refusal and picture 1.
        bool Ok;
    } cases[] = {
        {"replacement, ammonia to ammonia",
         ptExistingBuilding,
         rtrfAmmoniac,
         rr717,
         rtrfAmmoniac,
         rr717,
         "P",
         {Ammonia},
         "",
         -1,
         true},
        {"replacement, HFC to HFC",
         ptExistingBuilding,
         rtrfHalocarbone,
         rr22,
         rtrfHalocarbone,
         rr404A,
         "P",
         {Ammonia, Halocarbon},
         "",
         -1,
         true},
        {"replacement, to a non-HFC halocarbon",
         ptExistingBuilding,
         rtrfHalocarbone,
         rr22,
         rtrfHalocarbone,
         rr22,
         "P",
         {Ammonia, Halocarbon},
         refused,
         1,
         false},
        {"new construction, non-HFC halocarbon",
         ptNewConstruction,
         rtrfAmmoniac,
         rrIndefini,
         rtrfHalocarbone,
         rr401A,
         "P",
         {Ammonia, Halocarbon},
         refused,
         1,
         false},
        {"new construction, HFC",
         ptNewConstruction,
         rtrfAmmoniac,
         rrIndefini,
         rtrfHalocarbone,
         rr507,
         "P",
         {Ammonia, Halocarbon},
         "",
         -1,
         true},
        {"new construction, ammonia",
         ptNewConstruction,
         rtrfAmmoniac,
         rrIndefini,
         rtrfAmmoniac,
         rr717,
         "P",
         {Ammonia, Halocarbon},
         "",
         -1,
         true},
        {"admissible without a title",
         ptExistingBuilding,
         rtrfHalocarbone,
         rr22,
         rtrfHalocarbone,
         rr134A,
         "  ",
         {Ammonia, Halocarbon},
         "",
         -1,
         false},
        {"final identifier missing",
         ptExistingBuilding,
         rtrfHalocarbone,
         rr22,
         rtrfHalocarbone,
         rrIndefini,
         "P",
         {Ammonia, Halocarbon},
         "",
         -1,
         false},
    };
    for (const auto& c : cases) {
        // Resets the inputs, so no row depends on the one before it.
        Logic.Show(false);
        // The order matters. Nature and initial family come first because, in a replacement,
        // initial ammonia leaves only ammonia active on the final side. Each family comes before
        // its identifier because an identifier outside the family's list is not taken: rr22
        // selected while the family is still ammonia would be lost.
        Logic.SetNature(c.Nature);
        Logic.SelectFamily(0, c.InitialFamily);
        Logic.SelectIdentifier(0, c.Initial);
        Logic.SelectFamily(1, c.FinalFamily);
        Logic.SelectIdentifier(1, c.Final);
        Logic.SetTitle(c.Title);
        EXPECT_EQ(ActiveFinalFamilies(), c.FinalFamilies) << c.Name;
        EXPECT_EQ(Logic.Message(), c.Message) << c.Name;
        EXPECT_EQ(Logic.Picture(), c.Picture) << c.Name;
        EXPECT_EQ(Logic.OkEnabled(), c.Ok) << c.Name;
        // A new construction replaces nothing, so its initial inputs are reported as not used.
        EXPECT_EQ(Logic.InitialOption(),
                  c.Nature == ptNewConstruction ? TOrvControlOption::coNotUsed : TOrvControlOption::coNormal)
            << c.Name;
        // The project item holds the choice.
        const TOrvrfgProjectItem& item = *Logic.RfgProjet()->Info();
        // Holds for refused and incomplete rows too: the choice is written to the item whether or
        // not OK is enabled.
        EXPECT_EQ(item.GetIDrefrigerant(1), c.Final) << c.Name;
    }
}

TEST_F(RfgNewProject, InitialAmmoniaInAReplacementTakesTheFinalHalocarbonBack)
{
    Logic.SelectFamily(0, rtrfHalocarbone);
    Logic.SelectFamily(1, rtrfHalocarbone);
    Logic.SelectIdentifier(1, rr404A);
    // The full halocarbon list, undefined entry included, hence the + 1. It shows that the shorter
    // list below comes from the next change.
    ASSERT_EQ(Logic.Identifiers(1).size(), static_cast<int>(rr507) + 1);

    // One change on the initial side alters three things on the final side: halocarbon becomes
    // inactive, the family falls back to ammonia, and rr404A, which ammonia does not offer, falls
    // back to undefined.
    Logic.SelectFamily(0, rtrfAmmoniac);
    EXPECT_EQ(ActiveFinalFamilies(), QList<int>{Ammonia});
    EXPECT_EQ(Logic.Family(1), rtrfAmmoniac);
    EXPECT_EQ(Ids(Logic.Identifiers(1)), (QList<int>{0, static_cast<int>(rr717)}));
    EXPECT_EQ(Logic.Identifier(1), rrIndefini);

    // A new construction has no initial refrigerant to hold it back.
    Logic.SetNature(ptNewConstruction);
    EXPECT_EQ(ActiveFinalFamilies(), (QList<int>{Ammonia, Halocarbon}));
}

// The title is only one of the conditions for OK. Filling it in clears the red mark, but the whole
// choice has to be judged again, and R-22 as the final refrigerant still refuses it.
TEST_F(RfgNewProject, RetypingTheTitleNeverAcceptsARefusedChoice)
{
    Logic.SelectFamily(0, rtrfHalocarbone);
    Logic.SelectIdentifier(0, rr22);
    Logic.SelectFamily(1, rtrfHalocarbone);
    Logic.SelectIdentifier(1, rr22);
    Logic.SetTitle("");
    EXPECT_TRUE(Logic.TitleIsRed());
    EXPECT_FALSE(Logic.OkEnabled());
    Logic.SetTitle("Usine");
    EXPECT_FALSE(Logic.TitleIsRed());
    EXPECT_FALSE(Logic.OkEnabled());
    EXPECT_EQ(Logic.Message(), "Projet non admissible");
}

TEST_F(RfgNewProject, CancelDeletesTheProjectAndOkNamesIt)
{
    // Counted after the fixture's Begin and Show, so the project under construction is already
    // included.
    const int before = Main.Projects().Count();
    Logic.SetTitle("Entrepôt nord");
    Logic.Finish(false);
    EXPECT_EQ(Logic.RfgProjet(), nullptr);
    EXPECT_EQ(Main.Projects().Count(), before - 1);

    Logic.Begin(Main);
    Logic.Show(false);
    Logic.SetTitle("Entrepôt sud");
    // Kept before Finish to show that accepting leaves the very same project in place.
    TOrvrfgProject* project = Logic.RfgProjet();
    Logic.Finish(true);
    EXPECT_EQ(Logic.RfgProjet(), project);
    EXPECT_EQ(project->Name(), "Entrepôt sud");
    // The cancelled project took one away and the second round added one: before - 1 + 1.
    EXPECT_EQ(Main.Projects().Count(), before);
}
