#include "ui/shell/freeze_rules.h"

#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QApplication>

#include <algorithm>

namespace
{

const char* const FreezeDisabled = "orvFreezeDisabled";
const QString StyleBegin = QStringLiteral("/* edit style */");
const QString StyleEnd = QStringLiteral("/* end edit style */");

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
    for (QObject* object : Parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || Kept.contains(child))
            continue;
        const bool holdsKept =
            std::any_of(Kept.begin(), Kept.end(), [child](QWidget* k) { return child->isAncestorOf(k); });
        if (holdsKept) {
            SetContainersEnabled(child, Kept, Frozen);
        } else if (Frozen) {
            if (!child->testAttribute(Qt::WA_Disabled)) {
                child->setProperty(FreezeDisabled, true);
                child->setEnabled(false);
            }
        } else if (child->property(FreezeDisabled).toBool()) {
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

QString TZqEditStyle::StyleSheet(const QColor& Color)
{
    return StyleBegin +
           QStringLiteral(" QLineEdit, QAbstractSpinBox, QPlainTextEdit, QTextEdit { background-color: ") +
           Color.name() + QStringLiteral("; } ") + StyleEnd;
}

void TZqEditStyle::Apply(const QList<QWidget*>& Windows) const
{
    for (QWidget* window : Windows) {
        QString sheet = window->styleSheet();
        const qsizetype begin = sheet.indexOf(StyleBegin);
        const qsizetype end = sheet.indexOf(StyleEnd);
        if (begin >= 0 && end > begin)
            sheet.remove(begin, end + StyleEnd.size() - begin);
        sheet = sheet.trimmed();
        window->setStyleSheet((sheet.isEmpty() ? QString() : sheet + u' ') + StyleSheet(FColor));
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
    for (QWidget* editor : Editors())
        SetEditorWindowFrozen(editor, true);
}

void TOrvFreezeRules::UnfreezeAdminPages()
{
    SetPagesFrozen(FPages.size(), false);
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
    FEditStyle.SetStyleColor(QColor(Value ? TZqEditStyle::LockedColor : TZqEditStyle::EditableColor));
    ApplyEditStyle();
}

void TOrvFreezeRules::ApplyEditStyle() const
{
    FEditStyle.Apply(Editors());
}

void TOrvFreezeRules::ApplyFreezeRules(TOrvFileType FileType)
{
    UnfreezeEditPages();
    const bool validated = FileType == TOrvFileType::ftValidated;
    SetLocked(validated);
    if (validated)
        FreezeAdminPages();
    else
        UnfreezeAdminPages();
}
