/*
 * Checks how a building's warning and error lists turn message codes into texts and into reasons
 * that stop measures from being generated. AddError hands the code, parameters and identifier to
 * the project's handler, which supplies the text, while the code itself decides the reason. For
 * unused boilers and HVAC systems the reason also depends on whether the twin building has the
 * same item. Texts and reasons build up together until Clear empties them or RollBack returns to a
 * mark.
 */
#include "simulation/model/msg_validation_list.h"

#include "framework/model/var_list.h"
#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using R = TOrvIncorrectSimReason;

// A proposed building whose reference twin has boiler "B1"; the project's
// handler answers "<code>: <parameters> @<XMLID>".
class Messages : public ::testing::Test
{
protected:
    Messages() : reference(&project), proposed(&project)
    {
        reference.SetTypeOf(TOrvBuildingType::buReference);
        proposed.SetTypeOf(TOrvBuildingType::buProposed);
        // The link is what lets the proposed building's lists look for an item in the reference
        // one; B1 and H2 below are the items they can find.
        proposed.SetOtherBuilding(&reference);
        reference.Boilers << QStringLiteral("B1");
        reference.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false)
            ->SetXMLID(QStringLiteral("H2"));
        project.Handler = [](TOrvMsgValidationList*, int Code, const QString& Params, const QString& XMLID,
                             QString& Text) { Text = QString::number(Code) + u':' + Params + u'@' + XMLID; };
    }

    TFakeProject project;
    TStubBuilding reference;
    TStubBuilding proposed;
};

TEST_F(Messages, CodesSetTheirReasons)
{
    struct TCase
    {
        int Code;
        bool Reference;  // added to the reference building, else the proposed one
        const char* XMLID;
        std::optional<R> Reason;  // none: no reason
    };
    // The twin was given no chiller, so C1 raises its reason. Roof, wall and regulation codes need
    // no identifier to do so, and the last three codes only add a text.
    const TCase cases[] = {
        {100202, false, "", R::isrSimError},
        {200000, true, "B9", R::isrUnusedBoiler},
        {200000, false, "b1", std::nullopt},  // the twin has it (case ignored)
        {200000, false, "B2", R::isrUnusedBoiler},
        {200001, false, "C1", R::isrUnusedChiller},
        {200006, false, "H1", R::isrUnusedHVAC},
        {200006, false, "h2", std::nullopt},
        {200002, false, "", R::isrUnusedRoof},
        {200003, false, "", R::isrUnusedExtWall},
        {200013, false, "", R::isrUnusedHVACRegulation},
        {401001, false, "", std::nullopt},
        {300000, false, "", std::nullopt},
        {200004, false, "", std::nullopt},
    };
    for (const TCase& c : cases) {
        TOrvCustomBuilding& building = c.Reference ? static_cast<TOrvCustomBuilding&>(reference) : proposed;
        TOrvMsgValidationList& warnings = building.Warnings();
        // The rows share the building's list, so reasons from the previous row must be dropped
        // first.
        warnings.Clear();
        warnings.AddError(c.Code, {}, QString::fromLatin1(c.XMLID));
        TOrvIncorrectSimReasons expected;
        if (c.Reason)
            expected.Include(*c.Reason);
        // Comparing all the bits also catches a reason that was added beside the expected one.
        EXPECT_EQ(warnings.SimReasons().Bits(), expected.Bits()) << c.Code << " " << c.XMLID;
        EXPECT_EQ(warnings.CanGenerateMeasures(), !c.Reason.has_value()) << c.Code;
        EXPECT_EQ(warnings.Submit(), warnings.CanGenerateMeasures());
    }
}

TEST_F(Messages, AnUnusedItemOfABuildingWithoutTwinIsNoReason)
{
    TStubBuilding alone(&project);
    alone.SetTypeOf(TOrvBuildingType::buProposed);
    // The same code and identifier give a reason in the table above, where a twin exists but lacks
    // H1.
    alone.Warnings().AddError(200006, {}, QStringLiteral("H1"));
    EXPECT_TRUE(alone.Warnings().CanGenerateMeasures());
}

TEST_F(Messages, TheHandlerGivesTheTextFromCodeParametersAndIdentifier)
{
    proposed.Errors().AddError(100010, {"ChillerName=Ch 1", "Value=3"}, QStringLiteral("X7"));
    ASSERT_EQ(proposed.Errors().Count(), 1);
    // The parameters reach the handler as one string, joined by a line break.
    EXPECT_EQ(proposed.Errors()[0], QStringLiteral("100010:ChillerName=Ch 1\nValue=3@X7"));
    EXPECT_EQ(proposed.Errors().Code(0), 100010);
}

TEST_F(Messages, WithoutHandlerTheTextIsEmpty)
{
    project.Handler = nullptr;
    proposed.Warnings().AddError(200004, {}, QString());
    // The message still counts even though no text could be made for it.
    ASSERT_EQ(proposed.Warnings().Count(), 1);
    EXPECT_EQ(proposed.Warnings()[0], QString());
}

TEST_F(Messages, ClearEmptiesTextsAndReasons)
{
    proposed.Errors().AddError(100089, {}, QString());
    proposed.Errors().Clear();
    EXPECT_EQ(proposed.Errors().Count(), 0);
    EXPECT_TRUE(proposed.Errors().CanGenerateMeasures());
}

TEST_F(Messages, ListingPutsEachMessageOnOneLine)
{
    project.Handler = [](TOrvMsgValidationList*, int, const QString&, const QString&, QString& Text) {
        // Two line breaks in a row must become a single ". " so that the message fits one listing
        // line.
        Text = QStringLiteral("A\n\nB");
    };
    proposed.Warnings().AddError(200004, {}, QString());
    proposed.Errors().AddError(100004, {}, QString());
    TOrvvarList warnings;
    proposed.Warnings().Vlist(warnings);
    TOrvvarList errors;
    proposed.Errors().Vlist(errors);
    EXPECT_TRUE(warnings.Lines().contains(QStringLiteral("war[0]=A. B"))) << warnings.Text().toStdString();
    EXPECT_TRUE(errors.Lines().contains(QStringLiteral("err[0]=A. B"))) << errors.Text().toStdString();
}

TEST_F(Messages, ARollBackDropsTheMessagesAndReasonsSinceItsMark)
{
    TOrvMsgValidationList& errors = proposed.Errors();
    // This reason is raised before the mark and has to survive the roll-back.
    errors.AddError(200001, {}, QStringLiteral("Z1"));
    const TOrvMsgValidationList::TMark mark = errors.Mark();
    // This code brings in the simulation-error reason; the next one adds the unused roof. Both lie
    // after the mark.
    errors.AddError(100006, {QStringLiteral("SpaceName=A")}, QStringLiteral("Z2"));
    errors.AddError(200002, {}, QStringLiteral("Z3"));
    ASSERT_EQ(errors.Count(), 3);
    ASSERT_TRUE(errors.SimReasons().Contains(R::isrSimError));
    errors.RollBack(mark);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Code(0), 200001);
    EXPECT_FALSE(errors.SimReasons().Contains(R::isrSimError));
    // Equality with the marked set shows that the roof reason is gone as well and the chiller
    // reason remains.
    EXPECT_EQ(errors.SimReasons().Bits(), mark.Reasons.Bits());
}

}  // namespace
