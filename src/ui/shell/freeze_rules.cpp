/*
 * Shows a validated project read-only and any other file editable, by freezing pages and editor
 * windows, locking the main project and recolouring edit fields. ApplyFreezeRules is the entry
 * point: it unfreezes the four edit pages, passes the lock on through SetLocked, then freezes or
 * unfreezes all the pages and the editor windows. FEditorsFrozen and FEditStyle keep the last
 * outcome, so that PrepareEditor can bring a window made later into the same state. Inside an
 * editor window the freeze marks each widget it disables, and unfreezing enables the marked ones
 * only.
 */
#include "ui/shell/freeze_rules.h"

#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace
{

// Dynamic property that marks a widget the freeze itself disabled; a field the editor had already
// disabled has no mark and stays disabled after unfreezing.
const char* const FreezeDisabled = "orvFreezeDisabled";

bool IsEditField(const QWidget* Widget)
{
    // The casts accept subclasses too, so a QSpinBox or a QDateEdit counts through
    // QAbstractSpinBox.
    return qobject_cast<const QLineEdit*>(Widget) || qobject_cast<const QAbstractSpinBox*>(Widget) ||
           qobject_cast<const QPlainTextEdit*>(Widget) || qobject_cast<const QTextEdit*>(Widget);
}

bool IsKeptButton(const QWidget* Widget)
{
    static const QStringList kept{QStringLiteral("OkBtn"), QStringLiteral("HelpBtn"),
                                  QStringLiteral("btnFermer"), QStringLiteral("btnAide")};
    return kept.contains(Widget->objectName());
}

QList<QWidget*> KeptButtons(QWidget* Window)
{
    QList<QWidget*> kept;
    for (QWidget* child : Window->findChildren<QWidget*>())
        if (IsKeptButton(child))
            kept << child;
    return kept;
}

// A widget that holds a kept button is walked; any other is disabled
// whole, so that what the editor enables inside it stays out of reach.
void SetContainersEnabled(QWidget* Parent, const QList<QWidget*>& Kept, bool Frozen)
{
    // children() gives the direct children; the recursion below goes deeper, along the branches
    // that lead to a kept button.
    for (QObject* object : Parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || Kept.contains(child))
            continue;
        const bool holdsKept =
            std::any_of(Kept.begin(), Kept.end(), [child](QWidget* k) { return child->isAncestorOf(k); });
        if (holdsKept) {
            SetContainersEnabled(child, Kept, Frozen);
        } else if (Frozen) {
            // A widget already disabled gets no mark, so a second freeze in a row changes nothing.
            if (!child->testAttribute(Qt::WA_Disabled)) {
                child->setProperty(FreezeDisabled, true);
                child->setEnabled(false);
            }
        } else if (child->property(FreezeDisabled).toBool()) {
            // An invalid QVariant removes the dynamic property, so the next freeze starts afresh.
            child->setProperty(FreezeDisabled, QVariant());
            child->setEnabled(true);
        }
    }
}

}  // namespace

const QStringList& RfgEditorWindowNames()
{
    static const QStringList names{QStringLiteral("TfrmRfgEvaporateur"), QStringLiteral("TfrmRfgProjet"),
                                   QStringLiteral("TfrmRfgCondenseur"), QStringLiteral("TfrmRfgCompresseur"),
                                   QStringLiteral("TfrmRfgZone")};
    return names;
}

QList<QWidget*> RfgEditorWindows()
{
    QList<QWidget*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (RfgEditorWindowNames().contains(top->objectName()))
            windows << top;
    return windows;
}

void TZqEditStyle::Apply(const QList<QWidget*>& Windows) const
{
    // Through each field's palette rather than a style sheet: a sheet set on
    // a window repolishes every widget under it, which made the editors'
    // first showing slow. Disabled fields take the colour too, as a frozen
    // editor's fields are.
    for (QWidget* window : Windows)
        for (QWidget* child : window->findChildren<QWidget*>())
            if (IsEditField(child)) {
                QPalette palette = child->palette();
                // Without a colour group, setColor fills the active, inactive and disabled groups
                // alike.
                palette.setColor(QPalette::Base, FColor);
                child->setPalette(palette);
            }
}

void SetEditorWindowFrozen(QWidget* Window, bool Frozen)
{
    // Disabling rather than the layer's freeze: an editor's fields are
    // mostly plain widgets, and the layer's unfreeze would enable every
    // button, those the editor keeps disabled included.
    SetContainersEnabled(Window, KeptButtons(Window), Frozen);
}

void TOrvFreezeRules::SetPages(const QList<QWidget*>& Pages)
{
    // Held as QPointer: a page destroyed later reads as null and keeps its place, so the positions
    // SetPagesFrozen counts on do not shift.
    FPages.clear();
    for (QWidget* page : Pages)
        FPages << page;
}

QList<QWidget*> TOrvFreezeRules::Editors() const
{
    return FEditors ? FEditors() : RfgEditorWindows();
}

void TOrvFreezeRules::SetPagesFrozen(qsizetype Count, bool Frozen)
{
    // Count may exceed the list: with three pages set, UnfreezeEditPages stops after the third.
    for (qsizetype i = 0; i < Count && i < FPages.size(); ++i)
        if (QWidget* page = FPages[i]) {
            if (Frozen)
                FreezeControls(page);
            else
                UnfreezeControls(page);
        }
}

void TOrvFreezeRules::FreezeAdminPages()
{
    SetPagesFrozen(FPages.size(), true);
    FEditorsFrozen = true;
    for (QWidget* editor : Editors())
        SetEditorWindowFrozen(editor, true);
}

void TOrvFreezeRules::UnfreezeAdminPages()
{
    SetPagesFrozen(FPages.size(), false);
    FEditorsFrozen = false;
    for (QWidget* editor : Editors())
        SetEditorWindowFrozen(editor, false);
}

void TOrvFreezeRules::UnfreezeEditPages()
{
    SetPagesFrozen(4, false);
}

void TOrvFreezeRules::SetLocked(bool Value)
{
    FLocked = Value;
    if (FMainPrj)
        FMainPrj->SetLocked(Value);
    if (FOnLockTypes)
        FOnLockTypes(Value ? TOrvLockTypes::TTypes::All() : TOrvLockTypes::TTypes());
    // A QColor built from a QRgb ignores the alpha byte, so 0xBFCDDB gives the opaque colour 191,
    // 205, 219.
    FEditStyle.SetStyleColor(QColor(Value ? TZqEditStyle::LockedColor : TZqEditStyle::EditableColor));
    ApplyEditStyle();
}

void TOrvFreezeRules::ApplyEditStyle() const
{
    FEditStyle.Apply(Editors());
}

void TOrvFreezeRules::PrepareEditor(QWidget& Window) const
{
    FEditStyle.Apply({&Window});
    if (FEditorsFrozen)
        SetEditorWindowFrozen(&Window, true);
}

void TOrvFreezeRules::ApplyFreezeRules(TOrvFileType FileType)
{
    // With five pages set, a validated file has pages 0 to 3 unfrozen here and all five frozen
    // below; the final state comes from the last call.
    UnfreezeEditPages();
    const bool validated = FileType == TOrvFileType::ftValidated;
    SetLocked(validated);
    if (validated)
        FreezeAdminPages();
    else
        UnfreezeAdminPages();
}
