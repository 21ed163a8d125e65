/*
 * Builds a modal editor from the field table of a TOrvRfgEditorLogic and keeps its widgets in step
 * with that logic. A user edit reaches SaveChamp, which uses the widget's object name as the field
 * key and calls Change; Refresh, registered as the logic's update callback, reads every field back
 * into the widgets. FRefreshing is raised while code sets widgets, so their signals are not taken
 * for edits. Prepare must bind an object before the dialog runs, and Finish ends the session.
 * Single condenser and evaporator instances are kept here, and a launcher chooses the editor by
 * component type.
 */
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

#include "document/controller/nuv_application.h"
#include "document/core/widgets/document_ui_forms.h"
#include "models/modules/refrigeration/rfg_object.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/modules/refrigeration/rfg_condenser_editor.h"
#include "ui/modules/refrigeration/rfg_evaporator_editor.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"
#include "ui/modules/refrigeration/widgets/rfg_compressor_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_zone_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{

using enum TOrvRfgFieldKind;

// Holds the single instance, empty until one is created. It is returned by reference so that the
// create, set and free functions can replace what it owns.
std::unique_ptr<TfrmRfgCondenseur>& CondenserInstance()
{
    static std::unique_ptr<TfrmRfgCondenseur> instance;
    return instance;
}

std::unique_ptr<TfrmRfgEvaporateur>& EvaporatorInstance()
{
    static std::unique_ptr<TfrmRfgEvaporateur> instance;
    return instance;
}

}  // namespace

TOrvRfgEditorDialog::TOrvRfgEditorDialog(const QString& Name, std::unique_ptr<TOrvRfgEditorLogic> Logic,
                                         QWidget* Parent)
    : QDialog(Parent), FName(Name), FLogic(std::move(Logic))
{
    setObjectName(Name);
    setModal(true);
    setAutoFillBackground(true);

    auto* panel = new QWidget;
    auto* groups = new QVBoxLayout(panel);
    FGroupsLayout = groups;
    groups->setContentsMargins(0, 0, 0, 0);

    // One body per part, in the order the table names them.
    QHash<int, QFormLayout*> forms;
    // The hash has no order of its own, so this list records the parts as they first appear.
    QVector<int> order;
    const auto formOf = [&](int Part) {
        if (!forms.contains(Part)) {
            auto* body = new QWidget;
            forms.insert(Part, new QFormLayout(body));
            order.append(Part);
        }
        return forms.value(Part);
    };
    // Asked for first, so that the properties part leads and exists even without fields; the
    // errors and link groups are placed after it below.
    formOf(RfgGroupProperties);
    const QVector<TOrvRfgField>& fields = FLogic->Fields();
    for (int i = 0; i < fields.size(); ++i) {
        const TOrvRfgField& field = fields[i];
        // Such a field is placed by a derived dialog through MakeOwnControl. It must have its
        // control before the first Refresh, which uses the control of every field without a null
        // test.
        if (field.OwnLayout)
            continue;
        QFormLayout* form = formOf(RfgGroupOf(field));
        if (!field.Section.isEmpty()) {
            auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(field.Section.toHtmlEscaped()));
            form->addRow(heading);
        }
        QWidget* control = MakeControl(field, form->parentWidget());
        FControls.insert(field.Control, control);
        // A field followed by one shown beside it shares its row.
        QWidget* row = control;
        // With fields[4].Beside set, field 3 opens the row, field 4 joins it and i moves to 4, so
        // the loop goes on at 5. The reference "field" still means field 3, whose caption labels
        // the row; field 4 gets no label.
        if (i + 1 < fields.size() && fields[i + 1].Beside) {
            row = new QWidget(form->parentWidget());
            auto* pair = new QHBoxLayout(row);
            pair->setContentsMargins(0, 0, 0, 0);
            control->setParent(row);
            pair->addWidget(control, 1);
            ++i;
            QWidget* beside = MakeControl(fields[i], row);
            FControls.insert(fields[i].Control, beside);
            beside->setFixedWidth(100);
            pair->addWidget(beside);
        }
        // These kinds carry their caption themselves. They get no entry in FLabels, and Refresh
        // writes the caption on the control.
        if (field.Kind == fkCheck || field.Kind == fkRadio || field.Kind == fkLabel) {
            form->addRow(row);
        } else {
            auto* label = new QLabel(field.Caption, form->parentWidget());
            FLabels.insert(field.Control, label);
            form->addRow(label, row);
        }
    }
    // Groups are made only once all fields are placed, because the fields of one part need not be
    // adjacent in the table.
    for (int part : order) {
        QWidget* body = forms.value(part)->parentWidget();
        TOrvRfgMemo* reasons = nullptr;
        if (part >= RfgGroupMeasureBase) {
            // Why the measure is not available, hidden while it is.
            reasons = new TOrvRfgMemo;
            // The number counts from the first measure part: RfgGroupMeasureBase + 2 gives
            // meDisponible2.
            reasons->setObjectName(QStringLiteral("meDisponible%1").arg(part - RfgGroupMeasureBase));
            reasons->setMaximumHeight(80);
            forms.value(part)->addRow(reasons);
        }
        TOrvCollapsibleGroup* group = AddGroup(part, FLogic->GroupCaption(part), body);
        groups->addWidget(group);
        // The logic receives plain pointers to the group and its memo; the memo is null for a part
        // that is not a measure.
        FLogic->SetGroupViews(part, group, reasons);
        if (part == RfgGroupProperties) {
            auto* memo = new TOrvRfgMemo;
            memo->setObjectName(QStringLiteral("meErreurs"));
            memo->setReadOnly(true);
            TOrvCollapsibleGroup* errors =
                AddGroup(RfgGroupErrors, FLogic->GroupCaption(RfgGroupErrors), memo);
            groups->addWidget(errors);
            FLogic->SetGroupViews(RfgGroupErrors, errors, memo);
            for (const TOrvRfgLinkControl& links : FLogic->LinkControls())
                groups->addWidget(
                    AddGroup(links.Group, FLogic->GroupCaption(links.Group), MakeLinkList(links)));
        }
    }
    // Must stay the last item of the layout, as AddPanelGroup inserts just before it.
    groups->addStretch(1);

    FScroll = new QScrollArea;
    FScroll->setWidgetResizable(true);
    // The scroll area takes ownership of the panel, and with it of the groups laid out inside.
    FScroll->setWidget(panel);

    btnAide = new QPushButton(QStringLiteral("&Aide"));
    btnAide->setObjectName(QStringLiteral("btnAide"));
    // An auto-default button becomes the default when focused; switched off, Enter on "Aide" still
    // goes to "Fermer".
    btnAide->setAutoDefault(false);
    btnFermer = new QPushButton(QStringLiteral("Fermer"));
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAide);
    buttons->addStretch(1);
    buttons->addWidget(btnFermer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FScroll, 1);
    layout->addLayout(buttons);

    // Every change is already written: closing by any way is the same.
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAide, &QPushButton::clicked, this, &TOrvRfgEditorDialog::RequestHelp);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TOrvRfgEditorDialog::RequestHelp);
    // The application controller is looked up at each request, so it may be created after the
    // dialog; without one, help does nothing.
    FOnHelp = [](const QStringList& HelpKeys) {
        if (TOrvNuvApplication* controller = NuvApplication())
            controller->ShowHelp(HelpKeys);
    };
    FLogic->SetOnUpdate([this] { Refresh(); });

    SetDesignSize({460, 560});
}

void TOrvRfgEditorDialog::SetDesignSize(QSize Value)
{
    // The old minimum is lifted first, or it would hold back a smaller size: after the
    // constructor's 460 x 560, a request for 400 wide would stay at 460. The size obtained then
    // becomes the new minimum.
    setMinimumSize(0, 0);
    resize(Value);
    setMinimumSize(size());
}

TOrvRfgEditorDialog::~TOrvRfgEditorDialog()
{
    // Cleared before the widgets go, so that the logic cannot call Refresh on a dialog being
    // destroyed.
    FLogic->SetOnUpdate(nullptr);
}

TOrvCollapsibleGroup* TOrvRfgEditorDialog::AddPanelGroup(int Id, QWidget* Body)
{
    // AddGroup registers the group under its Id, which is enough for Refresh to show or hide it
    // and for Prepare to fold it. The logic gets no pointer to its views.
    TOrvCollapsibleGroup* group = AddGroup(Id, FLogic->GroupCaption(Id), Body);
    // Before the closing stretch.
    FGroupsLayout->insertWidget(FGroupsLayout->count() - 1, group);
    return group;
}

QWidget* TOrvRfgEditorDialog::MakeOwnControl(const TOrvRfgField& Field, QWidget* Parent)
{
    // Registering the control makes Refresh fill it like the others. The caller places it in a
    // layout and supplies any label, since FLabels gets no entry.
    QWidget* control = MakeControl(Field, Parent);
    FControls.insert(Field.Control, control);
    return control;
}

TOrvCollapsibleGroup* TOrvRfgEditorDialog::AddGroup(int Id, const QString& Caption, QWidget* Body)
{
    auto* group = new TOrvCollapsibleGroup(Caption);
    group->setObjectName(QStringLiteral("group%1").arg(Id));
    group->SetBody(Body);
    // Ids must be unique: a second group under the same Id would take this entry, and the first
    // would no longer be shown, hidden or folded.
    FGroups.insert(Id, group);
    return group;
}

QWidget* TOrvRfgEditorDialog::MakeControl(const TOrvRfgField& Field, QWidget* Parent)
{
    // Each kind connects the signal that reports its change to SaveChamp. Some of these signals
    // also fire when code sets the value, which is why SaveChamp tests FRefreshing.
    QWidget* control = nullptr;
    switch (Field.Kind) {
    case fkText: {
        auto* edit = new QLineEdit(Parent);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { SaveChamp(edit); });
        control = edit;
        break;
    }
    case fkMemo: {
        auto* memo = new QPlainTextEdit(Parent);
        // Tab moves to the next field instead of being typed into the text.
        memo->setTabChangesFocus(true);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { SaveChamp(memo); });
        control = memo;
        break;
    }
    case fkNumber:
    case fkInteger:
    case fkComputed: {
        auto* edit = new QDoubleSpinBox(Parent);
        // Without this, typing 125 would save 1, then 12, then 125. Now the value is reported
        // once, on Enter or when the field loses focus.
        edit->setKeyboardTracking(false);
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setDecimals(Field.Decimals);
        // A computed result is not held to the input maximum, since the spin box would silently
        // show the limit instead. Refresh leaves this range alone for computed fields.
        edit->setRange(Field.Min, Field.Kind == fkComputed ? 1e9 : Field.Max);
        if (!Field.Unit.isEmpty())
            edit->setSuffix(QLatin1Char(' ') + Field.Unit);
        edit->setReadOnly(Field.Kind == fkComputed);
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this, edit] { SaveChamp(edit); });
        control = edit;
        break;
    }
    case fkCheck: {
        auto* check = new QCheckBox(Field.Caption, Parent);
        connect(check, &QCheckBox::toggled, this, [this, check] { SaveChamp(check); });
        control = check;
        break;
    }
    case fkRadio: {
        auto* radio = new QRadioButton(Field.Caption, Parent);
        // Changing the choice toggles two buttons, one off and one on; only the one turned on is
        // saved.
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool On) {
            if (On)
                SaveChamp(radio);
        });
        control = radio;
        break;
    }
    case fkLabel: {
        auto* label = new QLabel(Field.Caption, Parent);
        label->setWordWrap(true);
        control = label;
        break;
    }
    case fkChoice: {
        auto* combo = new QComboBox(Parent);
        for (const TOrvRfgChoiceItem& item : Field.Items)
            combo->addItem(item.Caption, item.ID);
        connect(combo, &QComboBox::activated, this, [this, combo] { SaveChamp(combo); });
        control = combo;
        break;
    }
    }
    // The name is the key SaveChamp passes to the logic, so it must equal the field's Control.
    control->setObjectName(Field.Control);
    return control;
}

QWidget* TOrvRfgEditorDialog::MakeLinkList(const TOrvRfgLinkControl& Links)
{
    auto* list = new QListWidget;
    list->setObjectName(Links.Control);
    FControls.insert(Links.Control, list);
    // itemChanged also fires while Refresh fills the list, hence the guard. The link is identified
    // by its row, so the rows must keep the order of LinkItems.
    connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* Item) {
        if (!FRefreshing)
            FLogic->ChangeLink(list->objectName(), list->row(Item), Item->checkState() == Qt::Checked);
    });
    return list;
}

QVariant TOrvRfgEditorDialog::Shown(const TOrvRfgField& Field, const QVariant& Value) const
{
    // Only fields with a row in the unit table are converted, and only in metric mode; other
    // values, texts included, pass unchanged.
    if (const TOrvRfgUnitRow* row = FMetric ? FindRfgUnitRow(FName, Field.Control) : nullptr)
        return row->ToMetric(Value.toDouble());
    return Value;
}

QVariant TOrvRfgEditorDialog::Stored(const TOrvRfgField& Field, const QVariant& Value) const
{
    // The inverse of Shown, for values read from a widget. Both must use the same FMetric, or a
    // value would be converted one way only.
    if (const TOrvRfgUnitRow* row = FMetric ? FindRfgUnitRow(FName, Field.Control) : nullptr)
        return row->FromMetric(Value.toDouble());
    return Value;
}

void TOrvRfgEditorDialog::SetMetric(bool Value)
{
    FMetric = Value;
    // setDecimals rounds the value held and may signal a change: 12.34 cut to one decimal becomes
    // 12.3, which would be saved as an edit without this guard.
    ++FRefreshing;
    for (const TOrvRfgField& field : FLogic->Fields()) {
        const TOrvRfgUnitRow* row = FindRfgUnitRow(FName, field.Control);
        auto* edit = qobject_cast<QDoubleSpinBox*>(FControls.value(field.Control));
        if (!row || !edit)
            continue;
        // Back in inch-pound units the field takes its own decimals again.
        edit->setDecimals(FMetric && row->MetricDecimals >= 0 ? row->MetricDecimals : field.Decimals);
        edit->setSuffix(QLatin1Char(' ') + (FMetric ? row->Metric : row->InchPound));
    }
    --FRefreshing;
    // Without a bound object there are no values to read again; only the format of the fields is
    // set.
    if (FLogic->Object())
        Refresh();
}

void TOrvRfgEditorDialog::SaveChamp(QWidget* Sender)
{
    if (FRefreshing || !Sender)
        return;
    const QString name = Sender->objectName();
    // Null for a name the table does not hold; a spin box value is then passed on without unit
    // conversion.
    const TOrvRfgField* field = FLogic->Field(name);
    // Check boxes and radio buttons share the QAbstractButton branch. A combo box gives the ID
    // stored with its item, not its position. Any other widget leaves the value invalid.
    QVariant value;
    if (auto* edit = qobject_cast<QLineEdit*>(Sender))
        value = edit->text();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(Sender))
        value = memo->toPlainText();
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(Sender))
        value = field ? Stored(*field, spin->value()) : QVariant(spin->value());
    else if (auto* button = qobject_cast<QAbstractButton*>(Sender))
        value = button->isChecked();
    else if (auto* combo = qobject_cast<QComboBox*>(Sender))
        value = combo->currentData();
    FLogic->Change(name, value);
}

void TOrvRfgEditorDialog::Refresh()
{
    // A counter rather than a flag: a nested refresh lowers it by one and leaves the outer one
    // still guarded.
    ++FRefreshing;
    // Starts from the application palette each time, so the red background goes away once the
    // object is valid again.
    QPalette palette = QApplication::palette();
    if (!FLogic->Valid())
        palette.setColor(QPalette::Window, Qt::red);
    setPalette(palette);
    setWindowTitle(FLogic->Caption());
    btnFermer->setEnabled(FLogic->CloseEnabled());
    for (const TOrvRfgField& field : FLogic->Fields()) {
        QWidget* control = FControls.value(field.Control);
        const QVariant value = Shown(field, FLogic->Value(field.Control));
        const bool locked = FLogic->IsLocked(field.Control);
        const QString caption = FLogic->CaptionOf(field.Control);
        // Set before ShowComputed below, which may disable the control again but never enables it.
        control->setEnabled(FLogic->IsUsed(field.Control));
        control->setVisible(FLogic->IsVisible(field.Control));
        if (QLabel* label = FLabels.value(field.Control)) {
            label->setText(caption);
            label->setVisible(FLogic->IsVisible(field.Control));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // Written only when different: Refresh can run after each keystroke, and setText would
            // send the cursor to the end of the text.
            if (edit->text() != value.toString())
                edit->setText(value.toString());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            if (memo->toPlainText() != value.toString())
                memo->setPlainText(value.toString());
        } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(control)) {
            if (field.Kind != fkComputed) {
                // The limits are read again each time and converted like the value. If the upper
                // one falls below the lower, the range shrinks to the lower: 10 and 5 give 10 to
                // 10. The range comes before setValue, which clamps to the range in force.
                const QVariant low = Shown(field, FLogic->MinOf(field.Control));
                const QVariant high = Shown(field, FLogic->MaxOf(field.Control));
                spin->setRange(low.toDouble(), std::max(low.toDouble(), high.toDouble()));
                spin->setReadOnly(locked);
            }
            spin->setValue(value.toDouble());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(caption);
            button->setChecked(value.toBool());
            ShowComputed(button, locked);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            SetComboItems(combo, FLogic->Items(field.Control));
            // A stored value the list no longer offers shows as an
            // inactive item of its own.
            int index = combo->findData(value.toInt());
            // If 7 is stored but not offered, a disabled item "7" is added and selected. A field
            // with ItemsOf gets no such item: its index stays -1 and the box shows no selection.
            if (index < 0 && !field.ItemsOf) {
                combo->addItem(QString::number(value.toInt()), value.toInt());
                index = combo->count() - 1;
                if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
                    model->item(index)->setEnabled(false);
            }
            combo->setCurrentIndex(index);
            ShowComputed(combo, locked);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(caption);
        }
    }
    for (const TOrvRfgLinkControl& links : FLogic->LinkControls()) {
        auto* list = qobject_cast<QListWidget*>(FControls.value(links.Control));
        const TOrvRfgLinkList items = FLogic->LinkItems(links.Control);
        // The list is rebuilt from scratch, so that each row number is the link's position in
        // LinkItems, as ChangeLink expects.
        list->clear();
        list->setToolTip(items.Hint);
        for (const TOrvRfgLinkItem& link : items.Items) {
            auto* item = new QListWidgetItem(link.Caption, list);
            // An unavailable link still shows its check mark, but without the enabled flag the
            // user cannot change it.
            item->setFlags(Qt::ItemIsUserCheckable | (link.Available ? Qt::ItemIsEnabled : Qt::NoItemFlags));
            item->setCheckState(link.Linked ? Qt::Checked : Qt::Unchecked);
        }
    }
    for (auto it = FGroups.constBegin(); it != FGroups.constEnd(); ++it)
        it.value()->setVisible(FLogic->IsGroupShown(it.key()));
    // Runs while the guard is still raised, so a derived dialog can set its own widgets here
    // without saving them.
    RefreshOwn();
    --FRefreshing;
}

void TOrvRfgEditorDialog::ShowComputed(QWidget* Control, bool Value)
{
    // A computed value cannot be changed; its text takes the highlight
    // colour of computed values rather than the grey of unused ones.
    const QPalette application = QApplication::palette();
    // Only the Disabled colours change, as a computed control is disabled below. When Value is
    // false the application's disabled colours are put back, which removes a highlight left by an
    // earlier refresh.
    QPalette look = Control->palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        look.setColor(QPalette::Disabled, role,
                      Value ? application.color(QPalette::Active, QPalette::Link)
                            : application.color(QPalette::Disabled, role));
    Control->setPalette(look);
    if (Value)
        Control->setEnabled(false);
}

void TOrvRfgEditorDialog::SetComboItems(QComboBox* Combo, const QVector<TOrvRfgChoiceItem>& Items)
{
    // An unchanged list is left alone, which keeps its current item. An item added by Refresh for
    // an unlisted value makes the counts differ, say 4 against 3, so the list is rebuilt without
    // it.
    bool same = Combo->count() == Items.size();
    for (int i = 0; same && i < Items.size(); ++i)
        same = Combo->itemData(i).toInt() == Items[i].ID && Combo->itemText(i) == Items[i].Caption;
    if (same)
        return;
    Combo->clear();
    for (const TOrvRfgChoiceItem& item : Items) {
        Combo->addItem(item.Caption, item.ID);
        if (!item.Active)
            if (auto* model = qobject_cast<QStandardItemModel*>(Combo->model()))
                model->item(Combo->count() - 1)->setEnabled(false);
    }
}

void TOrvRfgEditorDialog::keyPressEvent(QKeyEvent* Event)
{
    // Escape is "Fermer": not while it is disabled.
    if (Event->key() == Qt::Key_Escape && !btnFermer->isEnabled()) {
        // Accepted here and kept from QDialog, whose own handling of Escape would reject the
        // dialog.
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TOrvRfgEditorDialog::RequestHelp()
{
    // Help is looked up from the control that has the focus in this dialog, or from the dialog
    // itself when none has.
    QWidget* focused = focusWidget();
    if (FOnHelp)
        FOnHelp(HelpKeysOfControl(focused ? focused : this));
}

void TOrvRfgEditorDialog::Prepare(TOrvrfgObject& Object, int Cas)
{
    // The editor is modal: the unit system cannot change while it is open.
    if (const TOrvrfgProject* project = Object.Project())
        SetMetric(project->UnitesSI());
    FLogic->Begin(Object, Cas);
    // Folding is set at opening and not in Refresh, so a group the user opens or closes is not
    // reset by the next edit.
    for (auto it = FGroups.constBegin(); it != FGroups.constEnd(); ++it)
        it.value()->SetExpanded(FLogic->IsOpenGroup(it.key()));
}

void TOrvRfgEditorDialog::Finish()
{
    FLogic->End();
}

bool TOrvRfgEditorDialog::Editer(TOrvrfgObject& Object, int Cas)
{
    Prepare(Object, Cas);
    // Blocks until the dialog closes. Its result is not used, as accepting and rejecting lead to
    // the same end; Finish then closes what Prepare began.
    exec();
    Finish();
    return true;
}

// The name serves as object name and also as the key under which FindRfgUnitRow looks up the
// metric units, so it must match that table.
TfrmRfgCondenseur::TfrmRfgCondenseur(QWidget* Parent)
    : TOrvRfgEditorDialog(QStringLiteral("TfrmRfgCondenseur"), std::make_unique<TOrvRfgCondenserLogic>(), Parent)
{
}

TfrmRfgCondenseur* frmRfgCondenseur()
{
    return CondenserInstance().get();
}

TfrmRfgCondenseur& CreatefrmRfgCondenseur()
{
    // Replaces any existing instance: the former dialog is destroyed, and references to it are no
    // longer valid.
    CondenserInstance() = std::make_unique<TfrmRfgCondenseur>();
    return *CondenserInstance();
}

void SetfrmRfgCondenseur(std::unique_ptr<TfrmRfgCondenseur> Value)
{
    // Takes ownership and destroys the instance held before; a null value leaves none.
    CondenserInstance() = std::move(Value);
}

void FreefrmRfgCondenseur()
{
    CondenserInstance().reset();
}

TfrmRfgEvaporateur::TfrmRfgEvaporateur(QWidget* Parent)
    : TOrvRfgEditorDialog(QStringLiteral("TfrmRfgEvaporateur"), std::make_unique<TOrvRfgEvaporatorLogic>(),
                          Parent)
{
}

TfrmRfgEvaporateur* frmRfgEvaporateur()
{
    // The pointer is only borrowed: it is null before creation and dangles once the instance is
    // replaced or freed.
    return EvaporatorInstance().get();
}

TfrmRfgEvaporateur& CreatefrmRfgEvaporateur()
{
    EvaporatorInstance() = std::make_unique<TfrmRfgEvaporateur>();
    return *EvaporatorInstance();
}

void SetfrmRfgEvaporateur(std::unique_ptr<TfrmRfgEvaporateur> Value)
{
    EvaporatorInstance() = std::move(Value);
}

void FreefrmRfgEvaporateur()
{
    EvaporatorInstance().reset();
}

template <class TEditor>
bool TOrvRfgQtEditorLauncher::Open(TEditor* (*Instance)(), TEditor& (*Make)(), TOrvrfgObject& Object, int Cas)
{
    // An existing instance is used again. A new one is made only if FOnMade is set, and is handed
    // to that callback before it opens; without the callback and without an instance, nothing
    // opens and the result is false.
    TEditor* editor = Instance();
    if (!editor && FOnMade) {
        editor = &Make();
        FOnMade(*editor);
    }
    return editor && editor->Editer(Object, Cas);
}

bool TOrvRfgQtEditorLauncher::Editer(TOrvrfgObject& Object, int Cas)
{
    // Each case passes the accessor and the maker of one dialog type, from which Open deduces
    // TEditor. A component type without a case has no editor here and returns false.
    switch (Object.TypeOf()) {
    case TOrvrfgComponentType::rctCondenseur:
        return Open(&frmRfgCondenseur, &CreatefrmRfgCondenseur, Object, Cas);
    case TOrvrfgComponentType::rctEvaporateur:
        return Open(&frmRfgEvaporateur, &CreatefrmRfgEvaporateur, Object, Cas);
    case TOrvrfgComponentType::rctCompresseur:
        return Open(&frmRfgCompresseur, &CreatefrmRfgCompresseur, Object, Cas);
    case TOrvrfgComponentType::rctProjet:
        return Open(&frmRfgProjet, &CreatefrmRfgProjet, Object, Cas);
    case TOrvrfgComponentType::rctZone:
        return Open(&frmRfgZone, &CreatefrmRfgZone, Object, Cas);
    default:
        return false;
    }
}
