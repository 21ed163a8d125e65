/*
 * Checks that TDMPME chooses picture indexes from an object's class and state, and that it fills
 * memo and group views with measure reasons or error lists. Small scripted objects supply the
 * state, while recording views and a recording dialog backend keep what the module sent them, so
 * that each test calls the module and then reads the recorders. A last test follows the module's
 * global instance through creation, replacement and release.
 */
#include "ui/modules/refrigeration/rfg_data_module.h"

#include "framework/app/dialog_backend.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvImgLstIcon;

// Answers OK at once, so no test waits for a user. Instructions add up over a test, but OkOnly
// describes just the latest dialog.
class TRecordingBackend : public IKestoDialogBackend
{
public:
    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) override
    {
        Shown.append(dialog.Instruction);
        OkOnly = dialog.CommonOkButton && dialog.CustomButtons.isEmpty();
        return {TKestoTaskDialog::OkButton};
    }
    QStringList Shown;
    bool OkOnly = false;
};

// An object of no editor's class, with as many errors as asked.
class TPlainObject : public TOrvrfgObject
{
public:
    explicit TPlainObject(int Errors = 0) : TOrvrfgObject(nullptr, nullptr), FErrors(Errors) {}
    // The list and GetNbErrors both derive from FErrors, so the count and the lines agree. With
    // FErrors at 2 the loop adds "erreur 1" and "erreur 2".
    void ErrList(TOrvrfgVarList& List) override
    {
        for (int i = 1; i <= FErrors; ++i)
            List.Add(QStringLiteral("erreur %1").arg(i));
    }

protected:
    int GetNbErrors() const override { return FErrors; }

private:
    int FErrors;
};

// A measure whose availability and validity the test sets.
class TScriptedMesure : public TOrvrfgMesure
{
public:
    TScriptedMesure(bool Checked, QStringList Reasons, bool Valid = true)
        : TOrvrfgMesure(nullptr, 0, nullptr), FReasons(std::move(Reasons)), FValid(Valid)
    {
        // Runs while the object is still being built, so the call resolves to this class's own
        // override below, which goes straight to TOrvrfgObject.
        SetIsChecked(Checked);
    }

protected:
    bool GetIsEnabled() const override
    {
        // Each query rebuilds the list. Without the clear, asking twice would double the reasons.
        // They are numbered from 1, and an empty reason list is what makes the measure enabled.
        EnabledList().Clear();
        for (int i = 0; i < FReasons.size(); ++i)
            EnabledList().Add(FReasons[i], i + 1);
        return FReasons.isEmpty();
    }
    bool GetIsValid() const override { return FValid; }
    // Chosen without the catalogue's default inputs.
    void SetIsChecked(bool Value) override { TOrvrfgObject::SetIsChecked(Value); }

private:
    QStringList FReasons;
    bool FValid;
};

class TRecordingMemo : public IOrvRfgMemoView
{
public:
    void SetLines(const QStringList& Value) override { Lines = Value; }
    void SetReadOnly(bool Value) override { ReadOnly = Value; }
    void SetVisible(bool Value) override { Visible = Value; }
    // Starts with a line, so an empty list after a call proves that the module wrote to the memo
    // rather than left it alone.
    QStringList Lines{QStringLiteral("avant")};
    bool ReadOnly = false;
    bool Visible = true;
};

class TRecordingGroup : public IOrvRfgGroupView
{
public:
    void SetCaption(const QString& Value) override { Caption = Value; }
    void SetPictureIndex(int Value) override { Picture = Value; }
    void Expand() override { Expanded = true; }
    QString Caption;
    // Differs from -1, which GetImgIdx returns for an icon out of range, so an untouched group can
    // be told from one that was given no picture.
    int Picture = -2;
    bool Expanded = false;
};

class RfgDataModule : public TRfgTest
{
protected:
    RfgDataModule() : Project(NewProject()) {}

    TOrvrfgProject& Project;
    TDMPME Module;
    TRecordingBackend Dialogs;
    // Declared after Dialogs because it refers to it. Members are destroyed in reverse order, so
    // the scope ends before the backend does.
    TKestoDialogBackendScope DialogScope{Dialogs};
};

}  // namespace

TEST_F(RfgDataModule, PicturesFollowTheObjectsClassAndState)
{
    TOrvrfgObject* zone = Project.NewObject(rctZone);
    TOrvrfgObject* item = Project.NewObject(rctProjet);
    TOrvrfgObject* evaporator = Project.NewObject(rctEvaporateur);
    TOrvrfgObject* compressor = Project.NewObject(rctCompresseur);
    TOrvrfgObject* condenser = Project.NewObject(rctCondenseur);
    const QStringList reason{QStringLiteral("r")};
    // With the four below, this covers the states that matter: a chosen measure is split by
    // availability and then validity, a free one by availability alone.
    TScriptedMesure chosenDisabled(true, reason);
    TScriptedMesure chosenValid(true, {});
    TScriptedMesure chosenInvalid(true, {}, false);
    TScriptedMesure freeEnabled(false, {});
    TScriptedMesure freeDisabled(false, reason);
    TPlainObject other;

    // The first three icons give a fixed picture even for an object of no known class, while
    // properties and links depend on the class. The last row casts 6, outside the handled icons,
    // and expects -1.
    const struct
    {
        const char* Name;
        const TOrvrfgObject* Object;
        TOrvImgLstIcon Icon;
        int Picture;
    } cases[] = {
        {"information", &other, iliInformation, 12},
        {"help", &other, iliAide, 9},
        {"errors", &other, iliErreur, 10},
        {"zone", zone, iliProprietes, 19},
        {"project item", item, iliProprietes, 18},
        {"evaporator", evaporator, iliProprietes, 16},
        {"compressor", compressor, iliProprietes, 14},
        {"condenser", condenser, iliProprietes, 15},
        {"chosen, not available", &chosenDisabled, iliProprietes, 26},
        {"chosen, valid", &chosenValid, iliProprietes, 13},
        {"chosen, with errors", &chosenInvalid, iliProprietes, 24},
        {"not chosen, available", &freeEnabled, iliProprietes, 17},
        {"not chosen, not available", &freeDisabled, iliProprietes, 25},
        {"evaporator links from", evaporator, iliLinksFrom, 21},
        {"evaporator links to", evaporator, iliLinksTo, 20},
        {"condenser links from", condenser, iliLinksFrom, 23},
        {"condenser links to", condenser, iliLinksTo, 22},
        {"out of range", zone, static_cast<TOrvImgLstIcon>(6), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module.GetImgIdx(c.Object, c.Icon), c.Picture) << c.Name;
    // Even the out-of-range icon must stay silent. The error box belongs to the class mismatches
    // of the next test, which return 0 instead of -1.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(RfgDataModule, AnUnexpectedClassShowsAnErrorBoxAndGetsPictureZero)
{
    TPlainObject other;
    TOrvrfgObject* zone = Project.NewObject(rctZone);
    EXPECT_EQ(Module.GetImgIdx(&other, iliProprietes), 0);
    EXPECT_EQ(Module.GetImgIdx(zone, iliLinksTo), 0);
    EXPECT_EQ(Module.GetImgIdx(zone, iliLinksFrom), 0);
    // The texts follow the order of the three calls: one for the unknown class at properties, then
    // one for each link direction, since a zone has no link picture.
    EXPECT_EQ(Dialogs.Shown, (QStringList{"Type inconnu ", "Non Prévu ! ", "Non Prévu ! "}));
    EXPECT_TRUE(Dialogs.OkOnly);
}

TEST_F(RfgDataModule, ReasonsAreHeadedAndNumberedOnlyWhenSeveral)
{
    TScriptedMesure three(false, {"r1", "r2", "r3"});
    TRecordingMemo memo;
    TRecordingGroup group;
    Module.ShowMeasureAvailability(three, &memo, &group);
    EXPECT_EQ(memo.Lines, (QStringList{"Cette mesure n'est pas disponible pour les raisons suivantes :",
                                       "1: r1", "2: r2", "3: r3"}));
    EXPECT_TRUE(memo.Visible);
    EXPECT_TRUE(memo.ReadOnly);
    // The same index as the "not chosen, not available" row of the picture table, so the group
    // shows the measure's own state picture.
    EXPECT_EQ(group.Picture, 25);

    // The memo still holds the four lines of the first call, so this also shows that they are
    // replaced. A single reason takes the singular heading and no number, and a null group does
    // not stop the memo from being filled.
    TScriptedMesure one(true, {"r1"});
    Module.ShowMeasureAvailability(one, &memo, nullptr);
    EXPECT_EQ(memo.Lines, (QStringList{"Cette mesure n'est pas disponible pour la raison suivante :", "r1"}));

    TScriptedMesure available(true, {});
    Module.ShowMeasureAvailability(available, &memo, &group);
    EXPECT_TRUE(memo.Lines.isEmpty());
    // The calls before left the memo visible, so an available measure has to hide it as well as
    // empty it.
    EXPECT_FALSE(memo.Visible);
    EXPECT_EQ(group.Picture, 13);
    // Neither view: nothing to show, nothing raised.
    Module.ShowMeasureAvailability(three, nullptr, nullptr);
}

TEST_F(RfgDataModule, ErrorsGoToTheMemoAndTheirCountToTheCaption)
{
    TRecordingMemo memo;
    TRecordingGroup group;
    TPlainObject none;
    Module.ShowErrorList(none, &memo, &group);
    // With no errors the caption carries no count, not even a zero.
    EXPECT_EQ(group.Caption, "Erreurs");
    EXPECT_TRUE(memo.Lines.isEmpty());
    EXPECT_TRUE(memo.ReadOnly);

    TPlainObject two(2);
    // Reuses the same group, so the caption must be rebuilt from the bare word and not extended.
    Module.ShowErrorList(two, &memo, &group);
    EXPECT_EQ(group.Caption, "Erreurs ( 2 )");
    EXPECT_EQ(memo.Lines, (QStringList{"erreur 1", "erreur 2"}));
    Module.ShowErrorList(two, nullptr, nullptr);

    Module.ExpandGroup(group);
    EXPECT_TRUE(group.Expanded);
}

TEST(RfgDataModuleInstance, IsReplaceableAndFreed)
{
    // Needs the global to be empty at the start, so other tests must not leave an instance behind.
    EXPECT_EQ(DMPME(), nullptr);
    TDMPME& made = CreateDMPME();
    EXPECT_EQ(DMPME(), &made);
    auto replacement = std::make_unique<TDMPME>();
    // Taken before the move, because the unique_ptr is null once ownership has passed to SetDMPME.
    TDMPME* raw = replacement.get();
    SetDMPME(std::move(replacement));
    EXPECT_EQ(DMPME(), raw);
    FreeDMPME();
    EXPECT_EQ(DMPME(), nullptr);
}
