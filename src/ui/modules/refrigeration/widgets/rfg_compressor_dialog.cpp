/*
 * Adds the compressor's own panels to the common editor dialog: two checkable link lists and an
 * attribution panel with shares, needs and analysis figures per period. The widgets are built once
 * in the constructor, and RefreshOwn then fills them from TOrvRfgCompressorLogic. User changes go
 * the other way, from the list signals to the logic. FFilling marks the time when the dialog fills
 * its own lists, so that the signals this raises are not sent back as edits. The functions at the
 * end manage the one shared dialog.
 */
#include "ui/modules/refrigeration/widgets/rfg_compressor_dialog.h"

#include "document/core/control_parameters.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace
{

// Holds the shared dialog, empty until CreatefrmRfgCompresseur or SetfrmRfgCompresseur gives it
// one.
std::unique_ptr<TfrmRfgCompresseur>& Instance()
{
    static std::unique_ptr<TfrmRfgCompresseur> instance;
    return instance;
}

// Raised while the dialog's own lists are filled: their signals are not
// the user's.
class TGuard
{
public:
    explicit TGuard(int& Counter) : FCounter(Counter) { ++FCounter; }
    ~TGuard() { --FCounter; }
    TGuard(const TGuard&) = delete;
    TGuard& operator=(const TGuard&) = delete;

private:
    // A count and not a flag, because guards nest: RefreshOwn holds one while FillLinks takes
    // another, so the count goes 1, 2, 1. A flag would be cleared when FillLinks returns, leaving
    // the rest of the refresh unguarded.
    int& FCounter;
};

}  // namespace

TfrmRfgCompresseur::TfrmRfgCompresseur(QWidget* Parent)
    : TOrvRfgEditorDialog(QStringLiteral("TfrmRfgCompresseur"), std::make_unique<TOrvRfgCompressorLogic>(),
                          Parent)
{
    lstchkEvaporateur = MakeLinkList("lstchkEvaporateur", TOrvrfgComponentType::rctEvaporateur);
    AddPanelGroup(RfgGroupLinks, lstchkEvaporateur);
    lstchkCondenseur = MakeLinkList("lstchkCondenseur", TOrvrfgComponentType::rctCondenseur);
    AddPanelGroup(RfgGroupCondenserLinks, lstchkCondenseur);
    AddPanelGroup(RfgGroupAttribution, MakeAttributionPanel());

    // "Ajout" says where the added unit belongs while it has the focus.
    FAjout = qobject_cast<QRadioButton*>(Control(QStringLiteral("rbAjout")));
    if (FAjout) {
        FAjout->installEventFilter(this);
        // The hint is for a choice made by the user, so it is skipped when the button is turned
        // off or is set by a refresh, a fill or the display of data.
        connect(FAjout, &QRadioButton::toggled, this, [this](bool On) {
            if (!On || Refreshing() || FFilling || NuvControlParameters().DisplayingData())
                return;
            // A non-empty FAddedHint also records that the tooltip was shown; eventFilter relies
            // on it to know whether there is one to hide.
            FAddedHint = RfgAddedCompressorHint.toString();
            QToolTip::showText(FAjout->mapToGlobal(QPoint(0, FAjout->height())), FAddedHint, FAjout);
        });
    }
    resize(820, 680);
    setMinimumSize(size());
}

TOrvRfgCompressorLogic& TfrmRfgCompresseur::CompressorLogic() const
{
    // Holds because the constructor hands the base class a TOrvRfgCompressorLogic.
    return static_cast<TOrvRfgCompressorLogic&>(Logic());
}

bool TfrmRfgCompresseur::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FAjout && Event->type() == QEvent::FocusOut && !FAddedHint.isEmpty()) {
        FAddedHint.clear();
        QToolTip::hideText();
    }
    // The event goes on to the base class in every case, so the button still loses its focus
    // normally.
    return TOrvRfgEditorDialog::eventFilter(Watched, Event);
}

QListWidget* TfrmRfgCompresseur::MakeLinkList(const char* Name, TOrvrfgComponentType PartnerType)
{
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(Name));
    list->setMaximumHeight(80);
    // The row is passed as the partner's index, so the list must keep the order of Links(), as
    // FillLinks does.
    connect(list, &QListWidget::itemChanged, this, [this, list, PartnerType](QListWidgetItem* Item) {
        if (FFilling || Refreshing())
            return;
        const bool ticked = Item->checkState() == Qt::Checked;
        // A refused change is undone by showing the model's state again.
        if (!CompressorLogic().SetLinked(PartnerType, list->row(Item), ticked))
            FillLinks(list, PartnerType);
    });
    return list;
}

void TfrmRfgCompresseur::FillLinks(QListWidget* List, TOrvrfgComponentType PartnerType)
{
    TGuard guard(FFilling);
    const TOrvRfgLinkList links = CompressorLogic().Links(PartnerType);
    // Items are updated in place: this may run from one of their signals.
    while (List->count() > links.Items.size())
        delete List->takeItem(List->count() - 1);
    // Rows are added or removed at the end only: with 5 rows and 3 links the last two go, with 2
    // rows one is added. The rows that remain keep their item objects.
    while (List->count() < links.Items.size())
        List->addItem(new QListWidgetItem);
    for (int i = 0; i < links.Items.size(); ++i) {
        QListWidgetItem* item = List->item(i);
        item->setText(links.Items[i].Caption);
        // A partner that is not available lacks the enabled flag: the user cannot tick it, but its
        // link state still shows.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (links.Items[i].Available)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        item->setCheckState(links.Items[i].Linked ? Qt::Checked : Qt::Unchecked);
    }
    List->setToolTip(links.Hint);
}

// Box must already have a QFormLayout and Control must be in the field table; neither is checked.
// An empty Caption means the field's own caption is used.
void TfrmRfgCompresseur::AddFigure(QWidget* Box, const QString& Control, const QString& Caption)
{
    const TOrvRfgField* field = Logic().Field(Control);
    auto* form = static_cast<QFormLayout*>(Box->layout());
    QWidget* edit = MakeOwnControl(*field, Box);
    form->addRow(Caption.isEmpty() ? field->Caption : Caption, edit);
}

QWidget* TfrmRfgCompresseur::MakeAttributionPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlAttribution"));
    auto* layout = new QVBoxLayout(panel);
    // The panel ends 8 pixels below its last group shown.
    layout->setContentsMargins(0, 0, 0, 8);

    LstAttribution = new QListWidget;
    LstAttribution->setObjectName(QStringLiteral("LstAttribution"));
    LstAttribution->setMaximumHeight(64);
    // Clearing the list also changes the current row, to -1. The test keeps such changes during a
    // refresh from reaching SelectZone.
    connect(LstAttribution, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (!FFilling && !Refreshing())
            CompressorLogic().SelectZone(Row);
    });
    layout->addWidget(LstAttribution);

    auto* periods = new QHBoxLayout;
    // Object and control names count periods from 1, the arrays from 0: gbAttribution1 is
    // gbAttribution[0].
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        auto* box = new QGroupBox;
        box->setObjectName(QStringLiteral("gbAttribution%1").arg(p + 1));
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("% temps")), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Besoins en TR")), 0, 1);
        for (int r = 0; r < RfgAttribRows; ++r) {
            // Grid row 0 holds the two headings, so entry r goes in row r + 1, with its share on
            // the left and its need on the right.
            grid->addWidget(MakeOwnControl(*Logic().Field(RfgShareControl(p + 1, r + 1)), box), r + 1, 0);
            grid->addWidget(MakeOwnControl(*Logic().Field(RfgNeedControl(p + 1, r + 1)), box), r + 1, 1);
        }
        gbAttribution[static_cast<size_t>(p)] = box;
        periods->addWidget(box);
    }
    layout->addLayout(periods);

    pnlAnalyse = new QWidget;
    pnlAnalyse->setObjectName(QStringLiteral("pnlAnalyse"));
    auto* analysis = new QVBoxLayout(pnlAnalyse);
    analysis->setContentsMargins(0, 0, 0, 0);
    auto* periodFigures = new QHBoxLayout;
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        auto* box = new QGroupBox;
        box->setObjectName(QStringLiteral("gbAnalysePeriode%1").arg(p + 1));
        // Installed first because AddFigure adds its rows to this layout.
        new QFormLayout(box);
        AddFigure(box, RfgPeriodShareTotalControl(p + 1));
        AddFigure(box, RfgPeriodMeanNeedControl(p + 1));
        gbAnalysePeriode[static_cast<size_t>(p)] = box;
        periodFigures->addWidget(box);
    }
    analysis->addLayout(periodFigures);

    auto* totals = new QHBoxLayout;
    gbAnalyseZone = new QGroupBox;
    gbAnalyseZone->setObjectName(QStringLiteral("gbAnalyseZone"));
    gbAnalyseCompresseur = new QGroupBox;
    gbAnalyseCompresseur->setObjectName(QStringLiteral("gbAnalyseCompresseur"));
    for (QGroupBox* box : {gbAnalyseZone, gbAnalyseCompresseur})
        new QFormLayout(box);
    AddFigure(gbAnalyseZone, QStringLiteral("edZoneBesoinsTR"));
    AddFigure(gbAnalyseZone, QStringLiteral("edZoneTRmoyen"));
    AddFigure(gbAnalyseCompresseur, QStringLiteral("edCompBesoinsTR"));
    AddFigure(gbAnalyseCompresseur, QStringLiteral("edCompTRmoyen"));
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        for (auto [box, control] : {std::pair{gbAnalyseZone, RfgZoneSuppliedControl(p + 1)},
                                    std::pair{gbAnalyseCompresseur, RfgCompressorSuppliedControl(p + 1)}}) {
            AddFigure(box, control);
            auto* form = static_cast<QFormLayout*>(box->layout());
            // AddFigure has just appended its row, so it is the last one. Each period collects
            // four widgets, a label and an edit from each of the two boxes, for RefreshOwn to show
            // or hide together. The form creates a label only for a non-empty caption, so these
            // fields need one.
            FSuppliedRows[static_cast<size_t>(p)]
                << form->itemAt(form->rowCount() - 1, QFormLayout::LabelRole)->widget()
                << form->itemAt(form->rowCount() - 1, QFormLayout::FieldRole)->widget();
        }
    }
    totals->addWidget(gbAnalyseZone);
    totals->addWidget(gbAnalyseCompresseur);
    analysis->addLayout(totals);
    layout->addWidget(pnlAnalyse);
    return panel;
}

void TfrmRfgCompresseur::RefreshOwn()
{
    TOrvRfgCompressorLogic& logic = CompressorLogic();
    // Without an object there is nothing to read, and the widgets keep their last contents.
    if (!logic.Object())
        return;
    TGuard guard(FFilling);
    FillLinks(lstchkEvaporateur, TOrvrfgComponentType::rctEvaporateur);
    FillLinks(lstchkCondenseur, TOrvrfgComponentType::rctCondenseur);

    const QStringList zones = logic.ZoneCaptions();
    // The items are kept when the number and texts of the zones are unchanged, so an ordinary
    // refresh does not rebuild the list and lose its scroll position.
    bool same = LstAttribution->count() == zones.size();
    for (int i = 0; same && i < zones.size(); ++i)
        same = LstAttribution->item(i)->text() == zones[i];
    if (!same) {
        LstAttribution->clear();
        LstAttribution->addItems(zones);
    }
    // Shows the zone the logic has selected; under the guard this does not call SelectZone again.
    LstAttribution->setCurrentRow(logic.ZoneIndex());

    const std::array<bool, 4> shown = logic.VisiblePeriods();
    for (int p = 0; p < RfgAttribPeriods; ++p) {
        const auto i = static_cast<size_t>(p);
        const QString caption = logic.PeriodCaption(p);
        gbAttribution[i]->setTitle(caption);
        gbAttribution[i]->setVisible(shown[i]);
        gbAnalysePeriode[i]->setTitle(caption);
        gbAnalysePeriode[i]->setVisible(shown[i]);
        // Hidden periods lose their rows in both totals boxes. Only the labels take the period's
        // caption; for an edit the cast gives null and just the visibility changes.
        for (QWidget* widget : FSuppliedRows[i]) {
            widget->setVisible(shown[i]);
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(QStringLiteral("TR fournis - ") + caption);
        }
    }
    gbAnalyseZone->setTitle(logic.ZoneCaption());
    // With no zone selected only the compressor's totals remain, and outside the analysis mode the
    // whole panel is hidden.
    gbAnalyseZone->setVisible(logic.Zone() != nullptr);
    gbAnalyseCompresseur->setTitle(logic.CompressorCaption());
    pnlAnalyse->setVisible(logic.AnalysisMode());
}

TfrmRfgCompresseur* frmRfgCompresseur()
{
    // Null when no dialog has been created or after it was freed.
    return Instance().get();
}

TfrmRfgCompresseur& CreatefrmRfgCompresseur()
{
    // The new dialog is built before the old one is destroyed, so both exist for a moment.
    // Pointers to the old one are invalid afterwards.
    Instance() = std::make_unique<TfrmRfgCompresseur>();
    return *Instance();
}

void SetfrmRfgCompresseur(std::unique_ptr<TfrmRfgCompresseur> Value)
{
    // Takes ownership of Value and destroys the dialog held before; null leaves none.
    Instance() = std::move(Value);
}

void FreefrmRfgCompresseur()
{
    Instance().reset();
}
