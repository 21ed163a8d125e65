#pragma once

#include "document/core/control_parameters.h"
#include "framework/base/zq_common_types.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class TOrvPmeMainProject;

// The class names of the five refrigeration editor windows.
const QStringList& RfgEditorWindowNames();
// The editor windows that exist: the top-level widgets of those names.
QList<QWidget*> RfgEditorWindows();

// The default edit style of the editors: the background of their edit
// fields, pale yellow while the project may be edited.
class TZqEditStyle
{
public:
    static constexpr QRgb EditableColor = 0xFFFFCC;
    static constexpr QRgb LockedColor = 0xBFCDDB;

    QColor StyleColor() const { return FColor; }
    void SetStyleColor(const QColor& Value) { FColor = Value; }
    // The background the windows' edit fields take; a window's own style
    // sheet is left as it is.
    void Apply(const QList<QWidget*>& Windows) const;

private:
    QColor FColor{EditableColor};
};

// How a submission file is shown read-only: the administrative pages, the
// support estimate and the submission page are frozen, and so are the
// refrigeration editors but for their close and help buttons; the module
// project and its page are locked.
class TOrvFreezeRules
{
public:
    // tsAdminProject, tsAdminClient, tsAdminPresc, tsIncentive, then
    // tsSubmitProject.
    void SetPages(const QList<QWidget*>& Pages);
    // The editor windows to freeze; by default those that exist.
    void SetEditorWindows(std::function<QList<QWidget*>()> Value) { FEditors = std::move(Value); }
    void SetMainProject(TOrvPmeMainProject* Value) { FMainPrj = Value; }
    // The module page's lock types; none while no page exists.
    void SetOnLockTypes(std::function<void(TOrvLockTypes::TTypes)> Value) { FOnLockTypes = std::move(Value); }

    void FreezeAdminPages();
    void UnfreezeAdminPages();
    // The four pages a working file edits; the submission page stays as
    // it is.
    void UnfreezeEditPages();
    // The main project's lock, the page's lock types (all or none) and the
    // editors' edit colour.
    void SetLocked(bool Value);
    bool Locked() const { return FLocked; }
    // A submission file is frozen, any other file editable.
    void ApplyFreezeRules(TOrvFileType FileType);

    TZqEditStyle& EditStyle() { return FEditStyle; }
    // The edit style on the editor windows (at the first showing).
    void ApplyEditStyle() const;
    // An editor window made after the rules last ran takes the edit style,
    // and the freeze while the editors are frozen.
    void PrepareEditor(QWidget& Window) const;

private:
    QList<QWidget*> Editors() const;
    void SetPagesFrozen(qsizetype Count, bool Frozen);

    QList<QPointer<QWidget>> FPages;
    std::function<QList<QWidget*>()> FEditors;
    TOrvPmeMainProject* FMainPrj = nullptr;
    std::function<void(TOrvLockTypes::TTypes)> FOnLockTypes;
    TZqEditStyle FEditStyle;
    bool FLocked = false;
    bool FEditorsFrozen = false;
};

// Freezes (or unfreezes) an editor window but for the widgets named
// OkBtn, HelpBtn, btnFermer or btnAide: what holds its other fields and
// buttons is disabled. Unfreezing enables only what the freeze disabled.
void SetEditorWindowFrozen(QWidget* Window, bool Frozen);
