/*
 * Lays the lighting page out as widgets over FCore, which holds the project, the current zone and
 * the values to show. User input is handed to FCore, and UpdateView then copies FCore's state back
 * into the widgets; typed fields wait for this until the zero-delay timer has run FCore's pending
 * refresh. While UpdateView runs, FUpdating is true so that the signals it causes are not taken
 * for user input. The constructor builds the actions before the tabs, because the buttons look
 * them up, and MakeField registers each editor under its field key for ShowField to find later.
 * The zone sheets have to stand in the order of TLightingZoneTab, since tab indexes are cast to
 * that type and back.
 */
#include "ui/modules/lighting/widgets/lighting_page.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_zone.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/container_widgets.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/controls/widgets/value_widgets.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// A text edit the page fills without it counting as typed.
class TLightingTextEdit : public TOrvEdit
{
public:
    using TOrvEdit::TOrvEdit;
    void ShowValue(const QString& Value) { SetText(Value, false); }
};

// How a field of the zone editor is edited.
enum class TFieldKind
{
    Text,
    Number,
    Check,
    Choice,
};

// Derives the editor from the key alone, so a key's spelling decides its widget. The tests run
// from the exact name to the general cases, and a key that matches none of them becomes a number
// field.
TFieldKind KindOf(const QString& Key)
{
    if (Key == QLatin1String("ZoneName"))
        return TFieldKind::Text;
    if (LightingFieldIsChoice(Key))
        return TFieldKind::Choice;
    // "Meas" plus a two-character tag is 6 characters, so MeasAR and Meas2N are check boxes.
    // MeasCCNb (8) and MeasCCPct (9) are too long for this test and go on to be number fields.
    if (Key == QLatin1String("ZoneIsNew") || Key == QLatin1String("Justified") ||
        (Key.startsWith(QLatin1String("Meas")) && Key.size() == 6))
        return TFieldKind::Check;
    return TFieldKind::Number;
}

// Decimals of the number fields (counts and hours have none).
int DecimalsOf(const QString& Key)
{
    // ZoneArea and percentages such as MeasCCPct get one decimal. BefInstallHeight and
    // FinInstallHeight get two, while NbHours1 or FinNbLamp reach the final return with none.
    if (Key == QLatin1String("ZoneArea") || Key.endsWith(QLatin1String("Pct")))
        return 1;
    if (Key.endsWith(QLatin1String("InstallHeight")))
        return 2;
    return 0;
}

// Gives a number field its two unit names and the factor between them, which is imperial units per
// metric unit: 1 m² is about 10.76 pi² and 1 m about 3.28 pi. The unit label is created here as a
// child of Parent but put in no layout; the caller fetches it through AssociateUnit and places it
// beside the edit.
void SetUnits(TOrvEditNumber& Edit, const QString& IP, const QString& SI, double Factor, QWidget* Parent)
{
    auto* unit = new TOrvLabel(IP, Parent);
    Edit.SetAssociateUnit(unit);
    Edit.SetUnitIP(IP);
    Edit.SetUnitSI(SI);
    Edit.SetUnitSIConversion(Factor);
    Edit.SetUnitOffsetSIConversion(0);
}

// Turns the single option FCore reports into the set the controls take. coNormal becomes the empty
// set, so applying the result also clears an option left from the previous zone.
TOrvControlOptions OptionSet(TOrvControlOption Option)
{
    TOrvControlOptions set;
    if (Option != TOrvControlOption::coNormal)
        set.Include(Option);
    return set;
}

// Draws the icons of the add and remove actions: a horizontal stroke through the centre (6, 6) of
// a 12 by 12 transparent pixmap, crossed by a vertical one for the plus.
QPixmap SignPixmap(bool Plus)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Plus ? QColor(0, 128, 0) : QColor(192, 0, 0), 2));
    painter.drawLine(2, 6, 10, 6);
    if (Plus)
        painter.drawLine(6, 2, 6, 10);
    return pixmap;
}

// Builds one line of text from the column totals, each preceded by its column heading. Columns
// with an empty footer or hidden in the grid are left out, so the hidden column 7 of the kWh grid
// never shows its total. With "A" totalling 5 and "B" totalling 7, the result is "A 5   B 7".
QString FooterText(const QTableView& Grid, const QAbstractTableModel& Model,
                   const std::function<QString(int)>& Footer)
{
    QStringList parts;
    for (int c = 0; c < Model.columnCount(); ++c)
        if (!Footer(c).isEmpty() && !Grid.isColumnHidden(c))
            parts << QStringLiteral("%1 %2").arg(Model.headerData(c, Qt::Horizontal).toString(), Footer(c));
    return parts.join(QStringLiteral("   "));
}

// Choice fields that UpdateView refreshes in a loop of their own, after the fields of
// LightingZoneFields. A key added here needs an editor made by MakeField, or ShowField passes over
// it.
const char* const ScenarioKeys[] = {"BefType", "BefCat", "FinAction", "FinType", "FinPuis"};

}  // namespace

// --- TLightingStatusDelegate

void TLightingStatusDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const
{
    // The base class paints the cell first, then a cell with a status colour is filled over. The
    // fill covers the text just painted, so the text is drawn again on top. The one-pixel inset
    // leaves the edge of the base painting visible.
    QStyledItemDelegate::paint(Painter, Option, Index);
    const QVariant color = Index.data(TLightingKwhModel::StatusColorRole);
    if (!color.isValid())
        return;
    const QRect content = Option.rect.adjusted(1, 1, -1, -1);
    // The model gives the colour as 0xFFRRGGBB, and fromRgba reads the top byte as opacity. With
    // 0xFF there the fill is opaque: 0xFF00FF00 would give solid green.
    Painter->fillRect(content, QColor::fromRgba(color.value<quint32>()));
    Painter->drawText(content, Qt::AlignLeft | Qt::AlignVCenter, Index.data(Qt::DisplayRole).toString());
}

// --- TProjetEclairage

TProjetEclairage::TProjetEclairage(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(QStringLiteral("Éclairage"));
    // Questions and messages go through these two callables instead of direct calls, because FCore
    // has no widgets: DeleteZone receives Ask and only learns whether the answer was yes. Closing
    // the box without choosing Yes counts as no.
    Ask = [this](const QString& Text) {
        return QMessageBox::question(this, windowTitle(), Text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    Inform = [this](const QString& Text) { QMessageBox::information(this, windowTitle(), Text); };
    FIdle = new QTimer(this);
    FIdle->setSingleShot(true);
    // A zero interval fires once the event loop has dealt with the events already waiting. Several
    // changes made in one burst therefore share a single refresh.
    FIdle->setInterval(0);
    connect(FIdle, &QTimer::timeout, this, [this] { RunIdle(); });
    // The outer listener is told first, then the refresh is scheduled. ScheduleIdle starts the
    // timer only when FCore already has a refresh pending, so FCore must record the request before
    // it calls this.
    FCore.OnDataChange = [this] {
        if (FOnDataChange)
            FOnDataChange(this, {});
        ScheduleIdle();
    };

    auto* layout = new QVBoxLayout(this);
    pcEclairage = new QTabWidget(this);
    layout->addWidget(pcEclairage);
    // The actions must exist before the technical tab is built: its buttons read their icon and
    // connect to them, and Action returns null for a name not yet registered.
    BuildActions();
    BuildTechnicalTab();
    BuildSummaryTab();
    BuildDebugTab();
    // Connected after the tabs are added, since adding the first tab to an empty tab widget
    // already emits currentChanged. The debug tab is recognised by its pointer and the summary by
    // its caption, so renaming "Sommaire" in one place only would stop the calculation from
    // running on entry.
    connect(pcEclairage, &QTabWidget::currentChanged, this, [this](int Index) {
        if (pcEclairage->widget(Index) == tsDebug) {
            FillDebugGrid();
        } else if (pcEclairage->tabText(Index) == QStringLiteral("Sommaire")) {
            FCore.EnterSummary();
            UpdateView();
        }
    });
    UpdateView();
}

TProjetEclairage::~TProjetEclairage()
{
    // The project is closed while both FCore and the widgets still exist. After this body FCore is
    // destroyed as a member, and the child widgets go last, in the QWidget destructor.
    FCore.Fermer();
}

void TProjetEclairage::BuildActions()
{
    // Registers an action under its object name, which is also the key Action looks up. The
    // handler type is generic so that each caller can pass its own lambda. The handlers call FCore
    // first and UpdateView second, because FCore changes its state without touching a widget.
    const auto add = [this](const char* Name, const QString& Text, const QIcon& Icon, auto Handler) {
        auto* action = new QAction(Icon, Text, this);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, Handler);
        addAction(action);
        FActions[action->objectName()] = action;
    };
    add("actZoneAdd", QStringLiteral("Ajout"), QIcon(SignPixmap(true)), [this] {
        FCore.AddZone();
        UpdateView();
    });
    // The result of DeleteZone is not needed: when the user declines, UpdateView just shows the
    // unchanged state again.
    add("actZoneDelete", QStringLiteral("Retrait"), QIcon(SignPixmap(false)), [this] {
        FCore.DeleteZone(Ask);
        UpdateView();
    });
    add("actZonePrevious", QStringLiteral("<< Précédent"), QIcon(), [this] {
        FCore.PreviousTab();
        UpdateView();
    });
    add("actZoneNext", QStringLiteral("Suivant >>"), QIcon(), [this] {
        FCore.NextTab();
        UpdateView();
    });
    // The update handler of these two is the view's refresh.
    add("actTabIdentification", QString(), QIcon(), [] {});
    add("actUpdateGeneral", QString(), QIcon(), [] {});
    FActions["actUpdateGeneral"]->setProperty("category", QStringLiteral("spécial"));
}

// Returns null for an unknown name. The callers in this class use the result without a test, so
// the names they pass must match those given in BuildActions.
QAction* TProjetEclairage::Action(const QString& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TProjetEclairage::BuildTechnicalTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* totals = new TOrvGroupBox(QStringLiteral("TOTAL"), page);
    auto* totalsForm = new QFormLayout(totals);
    edTotalArea = new TOrvEditNumber(totals, QStringLiteral("edTotalArea"));
    edTotalArea->SetApplicationEvents({});
    edTotalArea->SetDecimals(1);
    SetUnits(*edTotalArea, QStringLiteral("pi²"), QStringLiteral("m²"), LightingAreaFactor, totals);
    edTotalArea->SetControlOptions({TOrvControlOption::coComputed});
    auto* areaRow = new QHBoxLayout;
    areaRow->addWidget(edTotalArea);
    areaRow->addWidget(dynamic_cast<QWidget*>(edTotalArea->AssociateUnit()));
    totalsForm->addRow(QStringLiteral("Superficie"), areaRow);
    // SetUnitMode switches the edits held in this list. A number field with units that is not
    // added here would keep its old display when the user changes between imperial and metric.
    FUnitEdits.push_back(edTotalArea);
    left->addWidget(totals);

    auto* zones = new TOrvGroupBox(QStringLiteral("Zones fonctionnelles"), page);
    auto* zonesLayout = new QVBoxLayout(zones);
    auto* buttons = new QHBoxLayout;
    btnZoneAdd = new TOrvButton(QStringLiteral("Ajout"), zones, QStringLiteral("btnZoneAdd"));
    btnZoneDelete = new TOrvButton(QStringLiteral("Retrait"), zones, QStringLiteral("btnZoneDelete"));
    // The buttons only trigger their action, so both share one handler. Triggering a disabled
    // QAction does nothing, which means that the enabled state UpdateView gives the action also
    // governs the button.
    for (auto [button, action] :
         {std::pair{btnZoneAdd, Action("actZoneAdd")}, std::pair{btnZoneDelete, Action("actZoneDelete")}}) {
        button->setIcon(action->icon());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    zonesLayout->addLayout(buttons);
    lbZones = new QListWidget(zones);
    zonesLayout->addWidget(lbZones);
    left->addWidget(zones, 1);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* status = new QHBoxLayout;
    lbZoneStatus = new QLabel;
    // A label does not paint its own background by default. Without this the status colour
    // UpdateView puts in the palette's Window role would not show.
    lbZoneStatus->setAutoFillBackground(true);
    lbNoVersion = new QLabel;
    status->addWidget(lbZoneStatus);
    status->addStretch(1);
    status->addWidget(lbNoVersion);
    right->addLayout(status);
    pcZones = new TOrvPageControl(page, QStringLiteral("pcZones"));
    BuildZoneTabs();
    right->addWidget(pcZones, 1);
    auto* nav = new QHBoxLayout;
    btnZonePrevious = new TOrvButton(QStringLiteral("<< Précédent"), page, QStringLiteral("btnZonePrevious"));
    btnZoneNext = new TOrvButton(QStringLiteral("Suivant >>"), page, QStringLiteral("btnZoneNext"));
    connect(btnZonePrevious, &QPushButton::clicked, Action("actZonePrevious"), &QAction::trigger);
    connect(btnZoneNext, &QPushButton::clicked, Action("actZoneNext"), &QAction::trigger);
    nav->addWidget(btnZonePrevious);
    nav->addStretch(1);
    nav->addWidget(btnZoneNext);
    right->addLayout(nav);
    row->addLayout(right, 3);
    pcEclairage->addTab(page, QStringLiteral("Données techniques"));

    // UpdateView clears and refills the list, which moves the current row and emits this signal.
    // Without the FUpdating test that would reach SelectZone as if the user had dropped the
    // selection, in the middle of the redraw.
    connect(lbZones, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (FUpdating)
            return;
        FCore.SelectZone(Row);
        UpdateView();
    });
    // The index is cast straight to TLightingZoneTab, which holds only while the sheets are added
    // in enum order. A negative index means no current page and is ignored.
    connect(pcZones, &QTabWidget::currentChanged, this, [this](int Index) {
        if (!FUpdating && Index >= 0) {
            FCore.SetActiveZoneTab(TLightingZoneTab(Index));
            UpdateView();
        }
    });
}

// Creates the editor for Key, connects it to FCore and registers it. With a Form, the field gets
// its own row there. With a null Form, the caller has to place the returned widget, no caption
// label is made, and a check box still carries Caption itself. The signal handlers copy Key
// because they outlive this call.
QWidget* TProjetEclairage::MakeField(const QString& Key, const QString& Caption, QWidget* Parent,
                                     QFormLayout* Form)
{
    QWidget* widget = nullptr;
    QHBoxLayout* unitRow = nullptr;
    TOrvValueControl* control = nullptr;
    // Grid cells are captioned by the grid's headings, boxes by themselves.
    TOrvLabel* label = Form && KindOf(Key) != TFieldKind::Check ? new TOrvLabel(Caption, Parent) : nullptr;
    switch (KindOf(Key)) {
    case TFieldKind::Text: {
        auto* edit = new TLightingTextEdit(Parent, Key);
        edit->SetAssociate(label);
        // textEdited is emitted for typing but not for text set by the program, so filling the
        // field does not write back. FCore gets the value at each keystroke, not when the field is
        // left.
        connect(edit, &QLineEdit::textEdited, this, [this, Key, edit] {
            if (!FUpdating)
                FCore.SetFieldValue(Key, edit->Text());
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            // Checked when the focus moves inside the page, not when a
            // dialog takes it.
            const QString message = FCore.DuplicateNameMessage();
            // A field that is no longer visible, for example after a change of tab, is not
            // checked, as it could not take the focus back.
            if (!message.isEmpty() && isActiveWindow() && edit->isVisible()) {
                Inform(message);
                edit->setFocus();
            }
        });
        widget = edit;
        control = edit;
        break;
    }
    case TFieldKind::Number: {
        auto* edit = new TOrvEditNumber(Parent, Key);
        edit->SetAssociate(label);
        edit->SetDecimals(DecimalsOf(Key));
        if (Key == QLatin1String("ZoneArea") || Key.endsWith(QLatin1String("InstallHeight"))) {
            const bool area = Key == QLatin1String("ZoneArea");
            SetUnits(*edit, area ? QStringLiteral("pi²") : QStringLiteral("pi"),
                     area ? QStringLiteral("m²") : QStringLiteral("m"),
                     area ? LightingAreaFactor : LightingHeightFactor, Parent);
            // Only the heights are bounded, from 8.0 to 50.0; the area gets no limits here.
            if (!area) {
                edit->SetMinValue(8.0);
                edit->SetMaxValue(50.0);
            }
            FUnitEdits.push_back(edit);
            // Side by side in the form; both stay children of Parent, so
            // the options handed down reach the edit.
            unitRow = new QHBoxLayout;
            unitRow->addWidget(edit);
            unitRow->addWidget(dynamic_cast<QWidget*>(edit->AssociateUnit()));
        }
        connect(edit, &QLineEdit::textEdited, this, [this, Key, edit] {
            if (!FUpdating)
                FCore.SetFieldValue(Key, edit->Value());
        });
        widget = edit;
        control = edit;
        break;
    }
    case TFieldKind::Check: {
        auto* box = new TOrvCheckBox(Caption, Parent, Key);
        box->OnClick = [this, Key, box] {
            if (!FUpdating)
                FCore.SetFieldValue(Key, box->Checked());
        };
        widget = box;
        control = box;
        break;
    }
    case TFieldKind::Choice: {
        auto* combo = new TOrvComboBox(Parent, Key);
        combo->SetAssociate(label);
        // The list is asked for at the moment of the change, so the kind matches the current zone.
        // A list the model knows (ListKind 0 or more) is chosen from by position and gets the item
        // index. A fixed list (-1) stores the ID of the item, which can differ from its position.
        combo->OnChange = [this, Key, combo] {
            if (FUpdating)
                return;
            const TLightingChoice choice = FCore.Choice(Key);
            if (choice.ListKind >= 0)
                FCore.ChooseListItem(choice.ListKind, combo->ItemIndex());
            else
                FCore.SetFieldValue(Key, combo->SelectedID());
        };
        widget = combo;
        control = combo;
        break;
    }
    }
    // The page raises its own data change: showing a zone raises nothing.
    control->SetApplicationEvents({});
    // ShowField, FieldEdit and FieldCombo find the widget through this map. Keys must be unique on
    // the page: a second field with the same key would replace the first here, and the first would
    // no longer be refreshed.
    FControls[Key] = control;
    // The unit row is tested first, because a field with a unit also has a label and would
    // otherwise be added without its unit. A check box has neither and takes the whole width of
    // the form.
    if (Form && unitRow)
        Form->addRow(label, unitRow);
    else if (Form && label)
        Form->addRow(label, widget);
    else if (Form)
        Form->addRow(widget);
    return widget;
}

// Builds a measure's group with its "Choisir" box. Tag "AR" gives the group name "gbEcomAR" and
// the key "MeasAR", which KindOf reads as a check box only because the tag has two characters. The
// group is kept by tag so that UpdateView can apply MeasureGroupOption to it.
TOrvGroupBox* TProjetEclairage::MakeMeasureGroup(const QString& Tag, const QString& Title, QWidget* Parent)
{
    auto* group = new TOrvGroupBox(Title, Parent, QStringLiteral("gbEcom") + Tag);
    auto* form = new QFormLayout(group);
    MakeField(QStringLiteral("Meas") + Tag, QStringLiteral("Choisir"), group, form);
    FMeasureGroups[Tag] = group;
    return group;
}

void TProjetEclairage::BuildZoneTabs()
{
    using TTab = TLightingZoneTab;
    // Appends a sheet to pcZones. The calls below must follow the order of TLightingZoneTab,
    // because UpdateView and the tab signal convert between index and enum by a plain cast.
    const auto sheet = [this](TTab Tab) {
        auto* page = new QWidget;
        pcZones->addTab(page, LightingZoneTabCaption(Tab));
        return page;
    };

    // Identification.
    QWidget* identification = sheet(TTab::Identification);
    auto* idForm = new QFormLayout(identification);
    MakeField(QStringLiteral("ZoneName"), QStringLiteral("Nom de la zone"), identification, idForm);
    MakeField(QStringLiteral("ZoneType"), QStringLiteral("Type de zone"), identification, idForm);
    MakeField(QStringLiteral("ZoneIsNew"), QStringLiteral("Nouveau bâtiment / agrandissement"),
              identification, idForm);
    MakeField(QStringLiteral("ZoneArea"), QStringLiteral("Superficie"), identification, idForm);
    gbHoraire =
        new TOrvGroupBox(QStringLiteral("Horaire de travail"), identification, QStringLiteral("gbHoraire"));
    auto* grid = new QGridLayout(gbHoraire);
    grid->addWidget(new QLabel(QStringLiteral("Nbre de quarts")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nbre de mois")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Heures")), 0, 3);
    // Row 0 holds the headings and column 0 the period names, so fields start at row 1, column 1.
    // The key is the prefix plus the period number: for i = 2 the second prefix gives NbMonth2,
    // placed at row 2, column 2. The totals below go in row 4 under the months and the hours.
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Période %1").arg(i)), i, 0);
        int column = 1;
        for (const char* prefix : {"NbQtr", "NbMonth", "NbHours"}) {
            const QString key = QString::fromLatin1(prefix) + QString::number(i);
            QWidget* field = MakeField(key, QString(), gbHoraire, nullptr);
            grid->addWidget(field, i, column++);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("Total")), 4, 0);
    grid->addWidget(MakeField(QStringLiteral("NbMonthTotal"), QString(), gbHoraire, nullptr), 4, 2);
    grid->addWidget(MakeField(QStringLiteral("NbHoursTotal"), QString(), gbHoraire, nullptr), 4, 3);
    idForm->addRow(gbHoraire);

    // Existing installation.
    QWidget* existing = sheet(TTab::Existing);
    auto* befForm = new QFormLayout(existing);
    MakeField(QStringLiteral("BefType"), QStringLiteral("Type"), existing, befForm);
    MakeField(QStringLiteral("BefCat"), QString(), existing, befForm);
    // The caption depends on the zone, so the field is made with an empty one and its label kept
    // for UpdateView to fill. labelForField finds it because the combo itself is the row's field;
    // a field with a unit sits in a nested layout and would not be found this way.
    lbBefCategory = dynamic_cast<TOrvLabel*>(befForm->labelForField(FieldCombo(QStringLiteral("BefCat"))));
    MakeField(QStringLiteral("BefNbLamp"), QString(), existing, befForm);
    lbBefNbLamp = dynamic_cast<TOrvLabel*>(befForm->labelForField(FieldEdit(QStringLiteral("BefNbLamp"))));
    MakeField(QStringLiteral("BefNbLampPerLum"), QStringLiteral("Nombre de lampes par luminaire"), existing,
              befForm);
    MakeField(QStringLiteral("BefNbOfLum"), QStringLiteral("Nombre de luminaires"), existing, befForm);
    MakeField(QStringLiteral("BefInstallHeight"), QStringLiteral("Hauteur d'installation"), existing,
              befForm);

    // New installation.
    QWidget* final = sheet(TTab::Final);
    auto* finForm = new QFormLayout(final);
    lbExistingInstal = new QLabel(final);
    lbExistingInstal->setWordWrap(true);
    finForm->addRow(lbExistingInstal);
    MakeField(QStringLiteral("FinAction"), QStringLiteral("Type d'intervention"), final, finForm);
    MakeField(QStringLiteral("FinType"), QStringLiteral("Type"), final, finForm);
    MakeField(QStringLiteral("FinPuis"), QString(), final, finForm);
    lbFinCategory = dynamic_cast<TOrvLabel*>(finForm->labelForField(FieldCombo(QStringLiteral("FinPuis"))));
    MakeField(QStringLiteral("FinCoef"), QStringLiteral("Coefficient d'utilisation"), final, finForm);
    // A container for the caption, the bevel and the text, so that the three are hidden together.
    // The text label inside bears the object name "lbModelNumber", by which UpdateView finds it;
    // changing the name here alone would leave the text empty.
    lbModelNumber = new QWidget(final);
    auto* model = new QHBoxLayout(lbModelNumber);
    model->setContentsMargins(0, 0, 0, 0);
    model->addWidget(new QLabel(QStringLiteral("Numéro de référence")));
    model->addWidget(new TOrvBevel(lbModelNumber));
    auto* modelText = new QLabel(lbModelNumber);
    modelText->setObjectName(QStringLiteral("lbModelNumber"));
    model->addWidget(modelText, 1);
    finForm->addRow(lbModelNumber);
    gbFinDifference = new TOrvGroupBox(QString(), final, QStringLiteral("gbFinDifference"));
    lbFinHaveDiff = new QLabel(gbFinDifference);
    lbFinHaveDiff->setWordWrap(true);
    (new QVBoxLayout(gbFinDifference))->addWidget(lbFinHaveDiff);
    finForm->addRow(gbFinDifference);
    gbFinal = new TOrvGroupBox(QString(), final, QStringLiteral("gbFinal"));
    auto* finalForm = new QFormLayout(gbFinal);
    MakeField(QStringLiteral("FinNbLampPerLum"), QStringLiteral("Nombre de lampes par luminaire"), gbFinal,
              finalForm);
    MakeField(QStringLiteral("FinNbLamp"), QString(), gbFinal, finalForm);
    lbFinNbLamp = dynamic_cast<TOrvLabel*>(finalForm->labelForField(FieldEdit(QStringLiteral("FinNbLamp"))));
    imgErrorJust = new QLabel(gbFinal);
    imgErrorJust->setObjectName(QStringLiteral("imgErrorJust"));
    imgErrorJust->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    // QLabel has no double-click signal, so the picture's events are passed to this page's
    // eventFilter.
    imgErrorJust->installEventFilter(this);
    finalForm->addRow(QString(), imgErrorJust);
    MakeField(QStringLiteral("FinNbOfLum"), QStringLiteral("Nombre de luminaires"), gbFinal, finalForm);
    MakeField(QStringLiteral("FinInstallHeight"), QStringLiteral("Hauteur d'installation"), gbFinal,
              finalForm);
    finForm->addRow(gbFinal);

    // Optimization measures.
    QWidget* measures = sheet(TTab::Measures);
    auto* measLayout = new QGridLayout(measures);
    auto* ar = MakeMeasureGroup(QStringLiteral("AR"),
                                QStringLiteral("Utilisation de réflecteurs plus performant"), measures);
    // The value 0.92 goes through the user's number format, so it reads "0,92" where the decimal
    // separator is a comma.
    auto* arIndex = new QLabel(QStringLiteral("Indice de réflectance  > %1")
                                   .arg(FormatFloat(QStringLiteral("0.00"), 0.92, gUserFormatSettings)),
                               ar);
    // The cast is not checked at run time: it relies on MakeMeasureGroup having given the group a
    // QFormLayout. The same holds for the casts of the other measures.
    static_cast<QFormLayout*>(ar->layout())->addRow(arIndex);
    auto* cc = MakeMeasureGroup(QStringLiteral("CC"),
                                QStringLiteral("Utilisation d'un système de commande centralisé"), measures);
    MakeField(QStringLiteral("MeasCCPct"), QStringLiteral("Pourcentage de régulation"), cc,
              static_cast<QFormLayout*>(cc->layout()));
    MakeField(QStringLiteral("MeasCCNb"), QStringLiteral("Nombre de points"), cc,
              static_cast<QFormLayout*>(cc->layout()));
    auto* fb = MakeMeasureGroup(QStringLiteral("FB"),
                                QStringLiteral("Utilisation de ballasts à bas ou haut facteur"), measures);
    MakeField(QStringLiteral("MeasFBIdx"), QStringLiteral("Facteur de ballast"), fb,
              static_cast<QFormLayout*>(fb->layout()));
    auto* dp = MakeMeasureGroup(QStringLiteral("DP"),
                                QStringLiteral("Installation de détecteurs de présence"), measures);
    MakeField(QStringLiteral("MeasDPPct"), QStringLiteral("Pourcentage de régulation"), dp,
              static_cast<QFormLayout*>(dp->layout()));
    MakeField(QStringLiteral("MeasDPNb"), QStringLiteral("Nombre de détecteurs"), dp,
              static_cast<QFormLayout*>(dp->layout()));
    auto* n2 =
        MakeMeasureGroup(QStringLiteral("2N"),
                         QStringLiteral("Utilisation d'un système à deux niveaux d'éclairement"), measures);
    MakeField(QStringLiteral("Meas2NPct"), QStringLiteral("Pourcentage de régulation"), n2,
              static_cast<QFormLayout*>(n2->layout()));
    MakeField(QStringLiteral("Meas2NNb"), QStringLiteral("Nombre de points"), n2,
              static_cast<QFormLayout*>(n2->layout()));
    auto* dh =
        MakeMeasureGroup(QStringLiteral("DH"),
                         QStringLiteral("Diminution de la hauteur d'installation des luminaires"), measures);
    MakeField(QStringLiteral("MeasDHIdx"), QStringLiteral("Diminution de hauteur"), dh,
              static_cast<QFormLayout*>(dh->layout()));
    // Fills two columns row by row: cell 3, the dp group, goes to row 3 / 2 = 1 and column 3 % 2 =
    // 1. The Ignored width policy keeps the long group titles from dictating the column widths.
    int cell = 0;
    for (TOrvGroupBox* group : {ar, cc, fb, dp, n2, dh}) {
        group->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        measLayout->addWidget(group, cell / 2, cell % 2);
        ++cell;
    }

    // Justification.
    QWidget* justification = sheet(TTab::Justification);
    auto* justLayout = new QVBoxLayout(justification);
    auto* keep = new TOrvGroupBox(QStringLiteral("Maintien du niveau d'éclairement"), justification);
    auto* keepLayout = new QGridLayout(keep);
    auto* picture = new QLabel(keep);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->installEventFilter(this);
    keepLayout->addWidget(picture, 0, 0, Qt::AlignTop);
    lblMsgJustification = new QLabel(keep);
    lblMsgJustification->setWordWrap(true);
    keepLayout->addWidget(lblMsgJustification, 0, 1);
    // The box's long caption wraps in a label beside it.
    auto* justifiedRow = new QHBoxLayout;
    justifiedRow->addWidget(MakeField(QStringLiteral("Justified"), QString(), keep, nullptr), 0,
                            Qt::AlignTop);
    lbJustified = new QLabel(keep);
    lbJustified->setWordWrap(true);
    justifiedRow->addWidget(lbJustified, 1);
    keepLayout->addLayout(justifiedRow, 1, 1);
    justLayout->addWidget(keep);
    justLayout->addStretch(1);
}

void TProjetEclairage::BuildSummaryTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral(" kWh admissibles")));
    grdKwh = new QTableView;
    // The model belongs to FCore, not to the grid. It must be set before a column is hidden,
    // because the header has no sections until it knows the model.
    grdKwh->setModel(&FCore.KwhModel());
    // Column 0 is the one that carries the status colour. A view does not take ownership of its
    // delegate, so the grid is made its parent to have it deleted.
    grdKwh->setItemDelegateForColumn(0, new TLightingStatusDelegate(grdKwh));
    // The savings are filled in but not shown.
    grdKwh->setColumnHidden(7, true);
    layout->addWidget(grdKwh, 2);
    lbKwhFooter = new QLabel;
    layout->addWidget(lbKwhFooter);
    layout->addWidget(new QLabel(QStringLiteral(" Liste des luminaires")));
    grdLum = new QTableView;
    grdLum->setModel(&FCore.LumModel());
    layout->addWidget(grdLum, 1);
    lbLumFooter = new QLabel;
    layout->addWidget(lbLumFooter);
    auto* aid = new QHBoxLayout;
    aid->addWidget(new QLabel(QStringLiteral("Appui financier")));
    edAppuiSommAppFin = new TOrvEditNumber(page, QStringLiteral("edAppuiSommAppFin"));
    edAppuiSommAppFin->SetApplicationEvents({});
    edAppuiSommAppFin->SetDecimals(2);
    edAppuiSommAppFin->SetControlOptions({TOrvControlOption::coComputed});
    aid->addWidget(edAppuiSommAppFin);
    aid->addWidget(new QLabel(QStringLiteral("$")));
    aid->addStretch(1);
    layout->addLayout(aid);
    lbMsgAppuiInsuffisant1 = new QLabel(LightingPageCore::MinimumAidMessage());
    lbMsgAppuiInsuffisant2 = new QLabel(LightingPageCore::InvalidZonesMessage());
    lbMsgAppuiInsuffisant2->setWordWrap(true);
    layout->addWidget(lbMsgAppuiInsuffisant1);
    layout->addWidget(lbMsgAppuiInsuffisant2);
    pcEclairage->addTab(page, QStringLiteral("Sommaire"));
}

void TProjetEclairage::BuildDebugTab()
{
    tsDebug = new QWidget;
    auto* layout = new QVBoxLayout(tsDebug);
    sgDebug = new QTableWidget(tsDebug);
    sgDebug->horizontalHeader()->setDefaultSectionSize(120);
    sgDebug->horizontalHeader()->hide();
    sgDebug->verticalHeader()->hide();
    layout->addWidget(sgDebug);
    pcEclairage->addTab(tsDebug, QStringLiteral("Débogage"));
    // The tab is hidden, not removed, so it stays in pcEclairage and indexOf still finds it when
    // UpdateView sets its visibility from DebugTabVisible.
    pcEclairage->setTabVisible(pcEclairage->indexOf(tsDebug), false);
}

// Refills the debug table each time its tab is opened, and turns its background red when that
// fails.
void TProjetEclairage::FillDebugGrid()
{
    QPalette palette = sgDebug->palette();
    bool failed = false;
    try {
        // The rows are computed before the table is cleared, so an exception thrown by DebugTable
        // leaves the previous content in place under the red background.
        const std::vector<QStringList> rows = FCore.DebugTable();
        sgDebug->clear();
        sgDebug->setRowCount(int(rows.size()));
        // The first row, the headings, sets the number of columns. Longer rows are cut to that
        // width, shorter ones leave their last cells empty, and an empty table gets no columns.
        sgDebug->setColumnCount(rows.empty() ? 0 : int(rows.front().size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[r].size() && c < sgDebug->columnCount(); ++c)
                sgDebug->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    } catch (const std::exception&) {
        failed = true;
    }
    // The success case sets the application's own base colour, which removes the red of an earlier
    // failure.
    palette.setColor(QPalette::Base,
                     failed ? QColor(Qt::red) : QApplication::palette(sgDebug).color(QPalette::Base));
    sgDebug->setPalette(palette);
}

// Casts across from the control interface to the Qt class. The result is null both for an unknown
// key and for a field of another kind, such as a combo box.
QLineEdit* TProjetEclairage::FieldEdit(const QString& Key) const
{
    return dynamic_cast<QLineEdit*>(FieldControl(Key));
}

TOrvValueControl* TProjetEclairage::FieldControl(const QString& Key) const
{
    const auto found = FControls.find(Key);
    return found == FControls.end() ? nullptr : found->second;
}

TOrvComboBox* TProjetEclairage::FieldCombo(const QString& Key) const
{
    return dynamic_cast<TOrvComboBox*>(FieldControl(Key));
}

// Handles the two pictures as shortcuts between tabs: the one on the justification sheet leads to
// the lamp count of the new installation, and the warning beside that count leads to the
// justification. With no current zone, double clicks go on to the default handling. Returning true
// ends the event here.
bool TProjetEclairage::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick && FCore.CurrentZone()) {
        if (Watched->objectName() == QLatin1String("Image2")) {
            FCore.SetActiveZoneTab(TLightingZoneTab::Final);
            UpdateView();
            // The focus is set after UpdateView, since the sheet must be showing before its field
            // can take it.
            if (QLineEdit* lamps = FieldEdit(QStringLiteral("FinNbLamp")))
                lamps->setFocus();
            return true;
        }
        if (Watched == imgErrorJust) {
            FCore.SetActiveZoneTab(TLightingZoneTab::Justification);
            UpdateView();
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// Starts the timer only when there is work for it. A timer already running is left alone, as
// restarting it would gain nothing: one idle step serves the requests made so far.
void TProjetEclairage::ScheduleIdle()
{
    if (FCore.RefreshPending() && !FIdle->isActive())
        FIdle->start();
}

// The view is redrawn whether or not the step ran a refresh. A single-shot timer is already
// stopped when its handler runs, so a change raised during the step can schedule another round.
void TProjetEclairage::RunIdle()
{
    FCore.IdleStep();
    UpdateView();
}

// Copies one field from FCore into its editor, then applies the field's option. The setters are
// chosen so as not to report the value back as input.
void TProjetEclairage::ShowField(const QString& Key)
{
    TOrvValueControl* control = FieldControl(Key);
    // A key without an editor is passed over. The model number, for example, is shown by a plain
    // label that UpdateView fills.
    if (!control)
        return;
    const QVariant value = FCore.FieldValue(Key);
    if (auto* combo = dynamic_cast<TOrvComboBox*>(control)) {
        const TLightingChoice choice = FCore.Choice(Key);
        combo->ClearItems();
        // An item that cannot be chosen has ComboInactiveFlag added to its ID, so no ID may use
        // that bit itself. The three lists are read by the same index and must be equally long.
        for (int i = 0; i < choice.Texts.size(); ++i)
            combo->AddItem(choice.Texts[i], choice.IDs[i] | (choice.Active[i] ? 0 : ComboInactiveFlag));
        // The drop-down is made long enough to show the whole list without scrolling; an empty
        // list still asks for one line.
        combo->setMaxVisibleItems(qMax(1, int(choice.Texts.size())));
        combo->ForceItemIndex(choice.Selected);
    } else if (auto* box = dynamic_cast<TOrvCheckBox*>(control)) {
        box->SetCheckedWithoutEvents(value.toBool());
    } else if (auto* number = dynamic_cast<TOrvEditNumber*>(control)) {
        // A field with the focus is left as it is, because the idle refresh runs while the user
        // types and would replace half-entered text. It is brought up to date by the first
        // UpdateView after the focus has left. The text field below follows the same rule.
        if (!number->hasFocus())
            number->SetIPValue2(value.toDouble());
    } else if (auto* text = dynamic_cast<TLightingTextEdit*>(control)) {
        if (!text->hasFocus())
            text->ShowValue(value.toString());
    }
    control->SetControlOptions(OptionSet(FCore.FieldOption(Key)));
    control->UpdateVisual();
}

// Redraws the page from FCore: zone list, group options, fields, captions, tabs, status and
// totals. It may be called after any change, since it sets the state anew and does not depend on
// what changed.
void TProjetEclairage::UpdateView()
{
    // A plain flag, not a counter: a nested call would clear it on return and leave the rest of
    // the outer call open to signals. Code called from here must therefore not call UpdateView.
    FUpdating = true;
    lbZones->clear();
    lbZones->addItems(FCore.ZoneItems());
    lbZones->setCurrentRow(FCore.SelectedIndex());
    const bool frozen = FCore.Frozen();
    // Freezing and not being used are set separately: an empty list marks only the delete button
    // as not used, while a frozen project affects both buttons.
    btnZoneAdd->SetControlOptionFreezed(frozen);
    btnZoneDelete->SetControlOptionFreezed(frozen);
    btnZoneDelete->SetControlOptionNotUsed(FCore.ZoneItems().isEmpty());
    Action("actZoneAdd")->setEnabled(FCore.ZoneAddUsed());
    Action("actZoneDelete")->setEnabled(FCore.ZoneDeleteUsed());
    pcZones->SetControlOptionNotUsed(!FCore.ZoneTabsUsed());
    pcZones->SetControlOptionFreezed(frozen);

    TOrvEclZone* zone = FCore.CurrentZone();
    gbHoraire->SetControlOptions(OptionSet(FCore.ScheduleGroupOption()));
    gbFinal->SetControlOptions(OptionSet(FCore.FinalGroupOption()));
    gbFinDifference->SetControlOptions(OptionSet(
        FCore.DifferentReferenceShown() ? TOrvControlOption::coNormal : TOrvControlOption::coHidden));
    for (auto& [tag, group] : FMeasureGroups)
        group->SetControlOptions(OptionSet(FCore.MeasureGroupOption(tag)));
    for (const TLightingZoneField& field : LightingZoneFields())
        ShowField(field.Key);
    for (const char* key : ScenarioKeys)
        ShowField(QString::fromLatin1(key));
    if (TOrvEditNumber* lamps = dynamic_cast<TOrvEditNumber*>(FieldControl(QStringLiteral("FinNbLamp")))) {
        // Only the text colour and the bold flag are changed; the rest of the palette and font is
        // read from the field and put back. Setting bold both ways removes it again for a zone
        // with nothing to signal.
        const TOrvFont font = FCore.FinNbLampFont();
        QPalette palette = lamps->palette();
        palette.setColor(QPalette::Text, ResolveColor(font.Color, QApplication::palette(lamps)));
        lamps->setPalette(palette);
        QFont bold = lamps->font();
        bold.setBold(font.Style.Bold);
        lamps->setFont(bold);
    }
    imgErrorJust->setVisible(FCore.ErrorPictureShown());
    lbModelNumber->setVisible(zone && !FCore.FieldHidden(QStringLiteral("ModelNumber")));
    if (auto* text = lbModelNumber->findChild<QLabel*>(QStringLiteral("lbModelNumber")))
        text->setText(FCore.FieldValue(QStringLiteral("ModelNumber")).toString());
    lbFinHaveDiff->setText(FCore.DifferentReference());
    lbExistingInstal->setText(FCore.ExistingInstallation());
    // These captions come from the zone's own lighting data, so without a zone they keep their
    // last text.
    if (zone) {
        lbBefCategory->SetCaption(zone->LumiBefore().CategoryLabel());
        lbBefNbLamp->SetCaption(zone->LumiBefore().LampsLabel());
        lbFinCategory->SetCaption(zone->LumiAfter().CategoryLabel());
        lbFinNbLamp->SetCaption(zone->LumiAfter().LampsLabel());
    }
    lblMsgJustification->setText(FCore.JustificationMessage());
    lbJustified->setText(FCore.JustificationCaption());

    // Texts and visibility are set before the current tab. Hiding the current sheet makes Qt move
    // to another one, and the setCurrentIndex that follows brings back the tab FCore holds;
    // FUpdating keeps that detour from reaching FCore.
    for (int t = 0; t < pcZones->count(); ++t) {
        pcZones->setTabText(t, FCore.ZoneTabCaption(TLightingZoneTab(t)));
        pcZones->setTabVisible(t, FCore.ZoneTabVisible(TLightingZoneTab(t)));
    }
    pcZones->setCurrentIndex(int(FCore.ActiveZoneTab()));
    btnZonePrevious->SetControlOptionNotUsed(!FCore.PreviousUsed());
    btnZoneNext->SetControlOptionNotUsed(!FCore.NextUsed());

    lbZoneStatus->setText(FCore.ZoneStatusText());
    // Starts from the application's palette, not the label's current one, so the colour of the
    // previous zone disappears when no zone is selected.
    QPalette statusPalette = QApplication::palette(lbZoneStatus);
    if (zone) {
        const TOrveclRgb rgb = zone->StatusColor();
        statusPalette.setColor(QPalette::Window, QColor(rgb.Red, rgb.Green, rgb.Blue));
    }
    lbZoneStatus->setPalette(statusPalette);
    lbNoVersion->setText(FCore.Project() ? FCore.Project()->VersionNumber() : QString());
    // FCore keeps the area in ft², so it is passed as the imperial value whichever unit is
    // displayed.
    edTotalArea->SetIPValue2(FCore.TotalArea());
    edTotalArea->ReformatText(false);
    edAppuiSommAppFin->SetIPValue2(FCore.Aid());
    edAppuiSommAppFin->ReformatText(false);
    grdKwh->resizeColumnsToContents();
    grdLum->resizeColumnsToContents();
    lbKwhFooter->setText(
        FooterText(*grdKwh, FCore.KwhModel(), [this](int c) { return FCore.KwhModel().Footer(c); }));
    lbLumFooter->setText(
        FooterText(*grdLum, FCore.LumModel(), [this](int c) { return FCore.LumModel().Footer(c); }));
    lbMsgAppuiInsuffisant1->setVisible(FCore.MinimumAidMessageShown());
    lbMsgAppuiInsuffisant2->setVisible(FCore.InvalidZonesMessageShown());
    pcEclairage->setTabVisible(pcEclairage->indexOf(tsDebug), FCore.DebugTabVisible());
    FUpdating = false;
}

void TProjetEclairage::SetLockTypes(TOrvLockTypes::TTypes Value)
{
    FCore.SetLockTypes(Value);
    UpdateView();
}

// FCore is switched first because the edits take their unit from its ModeSI. The page is not
// redrawn directly: that follows from the idle step, if FCore has a refresh pending.
void TProjetEclairage::SetUnitMode(TOrvUnitsDisplayModes::TMode Value)
{
    FCore.SetUnitMode(Value);
    for (TOrvEditNumber* edit : FUnitEdits)
        edit->SetDisplaySIUnit(FCore.ModeSI());
    ScheduleIdle();
}

// Goes through SetUnitMode, not FCore.SetModeSI, so that the unit edits are switched as well.
void TProjetEclairage::SetModeSI(bool Value)
{
    SetUnitMode(Value ? TOrvUnitsDisplayModes::TMode::udmMetric : TOrvUnitsDisplayModes::TMode::udmImperial);
}

void TProjetEclairage::SetXMLRoot(IXMLZqProject* Value)
{
    FCore.SetXMLRoot(Value);
    UpdateView();
}

TOrvPmeCustomProject* TProjetEclairage::GetPMEProjet() const
{
    return FCore.Project();
}

// A project of another kind makes FCore throw std::bad_cast, which passes through to the caller
// before the view is redrawn.
void TProjetEclairage::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    FCore.SetPMEProjet(Value);
    UpdateView();
}

// Shows the page in a dock, as a window or in a modal dialog. A dock takes precedence over
// ShowModal. The first two cases return 1 at once; the modal case returns the dialog's result
// after it has closed.
int TProjetEclairage::Display(QWidget* Dock, bool ShowModal)
{
    FCore.Display();
    pcEclairage->setCurrentIndex(0);
    UpdateView();
    if (Dock) {
        DockModulePage(*this, *Dock);
        return 1;
    }
    if (!ShowModal) {
        show();
        return 1;
    }
    // The page belongs to its slot: the dialog only lends it a window.
    QDialog dialog(parentWidget());
    dialog.setWindowTitle(windowTitle());
    auto* layout = new QVBoxLayout(&dialog);
    QWidget* oldParent = parentWidget();
    setParent(&dialog);
    layout->addWidget(this);
    // Giving a widget a new parent hides it, so it has to be shown again before the dialog runs.
    show();
    const int result = dialog.exec();
    layout->removeWidget(this);
    // The page must leave the dialog before the function returns: the dialog is a local object,
    // and its destructor would delete the page along with its other children.
    setParent(oldParent);
    return result;
}

// Makes the lighting page available under LightingFormCode; it has to run before a page with that
// code is requested. The maker hands the page over as a unique_ptr although Parent is also its Qt
// parent, so the holder must delete it before Parent is destroyed, which also removes it from
// Parent's children.
void RegisterLightingPageMaker()
{
    RegisterModulePageMaker(LightingFormCode, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TProjetEclairage>(Parent);
    });
}
