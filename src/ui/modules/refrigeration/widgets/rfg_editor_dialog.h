#pragma once

#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "ui/modules/refrigeration/rfg_editor.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TOrvCollapsibleGroup;
class TOrvRfgMemo;

// A refrigeration editor: a navigation panel of collapsible groups built
// from its logic's field table, "Fermer" and "&Aide". Every change goes
// straight to the edited object through the logic.
class TOrvRfgEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // Name: the editor's class name (its unit rows are found by it).
    TOrvRfgEditorDialog(const QString& Name, std::unique_ptr<TOrvRfgEditorLogic> Logic, QWidget* Parent = nullptr);
    ~TOrvRfgEditorDialog() override;

    // Edits Object modally, the group of Cas open; true.
    bool Editer(TOrvrfgObject& Object, int Cas);
    // The steps of Editer, for a caller that shows the dialog itself.
    void Prepare(TOrvrfgObject& Object, int Cas);
    void Finish();

    TOrvRfgEditorLogic& Logic() const { return *FLogic; }
    TOrvCollapsibleGroup* Group(int Id) const { return FGroups.value(Id); }
    QWidget* Control(const QString& Name) const { return FControls.value(Name); }
    // Shows the unit-bearing fields in metric units; values stay inch-pound.
    void SetMetric(bool Value);
    bool Metric() const { return FMetric; }

    // The change handler of every control: the control's name says which
    // field changed; a control of no field gets the stray message.
    void SaveChamp(QWidget* Sender);
    // Replaces the help request (the controller's by default).
    void SetOnHelp(std::function<void(const QStringList& HelpKeys)> Value) { FOnHelp = std::move(Value); }
    void RequestHelp();

    QPushButton* btnFermer = nullptr;
    QPushButton* btnAide = nullptr;

protected:
    // A group of the editor's own, added at the end of the panel.
    TOrvCollapsibleGroup* AddPanelGroup(int Id, QWidget* Body);
    // The control of a field the editor places itself.
    QWidget* MakeOwnControl(const TOrvRfgField& Field, QWidget* Parent);
    // After every refresh of the fields, while the refresh lasts.
    virtual void RefreshOwn() {}
    bool Refreshing() const { return FRefreshing > 0; }
    void keyPressEvent(QKeyEvent* Event) override;
    // The size the editor opens with, also its minimum.
    void SetDesignSize(QSize Value);

private:
    TOrvCollapsibleGroup* AddGroup(int Id, const QString& Caption, QWidget* Body);
    QWidget* MakeLinkList(const TOrvRfgLinkControl& Links);
    QWidget* MakeControl(const TOrvRfgField& Field, QWidget* Parent);
    void Refresh();
    static void ShowComputed(QWidget* Control, bool Value);
    static void SetComboItems(QComboBox* Combo, const QVector<TOrvRfgChoiceItem>& Items);
    QVariant Shown(const TOrvRfgField& Field, const QVariant& Value) const;
    QVariant Stored(const TOrvRfgField& Field, const QVariant& Value) const;

    QString FName;
    std::unique_ptr<TOrvRfgEditorLogic> FLogic;
    QHash<int, TOrvCollapsibleGroup*> FGroups;
    QHash<QString, QWidget*> FControls;
    QHash<QString, QLabel*> FLabels;
    QScrollArea* FScroll = nullptr;
    QVBoxLayout* FGroupsLayout = nullptr;
    bool FMetric = false;
    int FRefreshing = 0;
    std::function<void(const QStringList&)> FOnHelp;
};

// The condenser editor.
class TfrmRfgCondenseur : public TOrvRfgEditorDialog
{
    Q_OBJECT
public:
    explicit TfrmRfgCondenseur(QWidget* Parent = nullptr);
};

// The evaporator editor.
class TfrmRfgEvaporateur : public TOrvRfgEditorDialog
{
    Q_OBJECT
public:
    explicit TfrmRfgEvaporateur(QWidget* Parent = nullptr);
};

// The single instances; none until created.
TfrmRfgCondenseur* frmRfgCondenseur();
TfrmRfgCondenseur& CreatefrmRfgCondenseur();
// Replaces the instance (tests); nullptr frees it.
void SetfrmRfgCondenseur(std::unique_ptr<TfrmRfgCondenseur> Value);
void FreefrmRfgCondenseur();
TfrmRfgEvaporateur* frmRfgEvaporateur();
TfrmRfgEvaporateur& CreatefrmRfgEvaporateur();
void SetfrmRfgEvaporateur(std::unique_ptr<TfrmRfgEvaporateur> Value);
void FreefrmRfgEvaporateur();

// Opens the single editor of an object's class. Given a preparation, it
// makes an editor not made yet on its first use and prepares it before it
// opens (the program, which thus builds no editor at start-up); without one,
// an object whose editor is not made is refused.
class TOrvRfgQtEditorLauncher : public IOrvRfgEditorLauncher
{
public:
    using TPrepare = std::function<void(TOrvRfgEditorDialog&)>;
    explicit TOrvRfgQtEditorLauncher(TPrepare OnMade = {}) : FOnMade(std::move(OnMade)) {}
    bool Editer(TOrvrfgObject& Object, int Cas) override;

private:
    template <class TEditor>
    bool Open(TEditor* (*Instance)(), TEditor& (*Make)(), TOrvrfgObject& Object, int Cas);

    TPrepare FOnMade;
};
