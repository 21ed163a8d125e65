/*
 * Builds a scrolling dialog of collapsible groups over a calculation core and copies the core's
 * state into the widgets. Prepare hands the project to the core and redisplays; UpdateView then
 * refreshes captions, audit figures, locks, section views and errors in one pass. Typed audit
 * figures travel the other way, from editingFinished through AuditEditFinished to a setter of the
 * core. FUpdating keeps a refresh from being taken for input. The core's view callback captures
 * the form, so it is set once the widgets exist and cleared in the destructor.
 */
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "ui/modules/compressed_air/widgets/cmp_grid_view.h"
#include "ui/modules/compressed_air/widgets/cmp_section_view.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QLabel* SubTitle(QWidget* Parent, const QString& Name)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(Name);
    Label->setWordWrap(true);
    Label->setContentsMargins(0, 0, 0, 12);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(10);
    Font.setBold(true);
    Label->setFont(Font);
    Label->setStyleSheet(QStringLiteral("QLabel { color: navy; }"));
    return Label;
}

// The object name is also the key by which ApplyLock finds the edit, so it must equal the name in
// the core's control table for the lock to reach it.
QLineEdit* NumberEdit(QWidget* Parent, const QString& Name)
{
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(Name);
    Edit->setAlignment(Qt::AlignRight);
    Edit->setMaximumWidth(120);
    return Edit;
}

void ShowNumber(QLineEdit* Edit, double Value)
{
    // Text still being typed is left alone, so a refresh from elsewhere does not wipe it.
    // ConfirmedCmpNumber clears the modified mark beforehand, which lets a confirmed figure be
    // replaced even when the edit keeps the focus, as after Enter.
    if (Edit->hasFocus() && Edit->isModified())
        return;
    const QSignalBlocker Blocker(Edit);
    Edit->setText(FloatToStr(Value, gUserFormatSettings));
    Edit->setModified(false);
}

}  // namespace

TfrmCompAirCalc::TfrmCompAirCalc(QWidget* Parent, TCmpSectionMaker SectionMaker)
    : QDialog(Parent), FCore(std::move(SectionMaker))
{
    setWindowTitle(QStringLiteral("Calculs"));
    resize(900, 640);
    auto* Layout = new QVBoxLayout(this);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("navbarMesures"));
    FScroll->setWidgetResizable(true);
    auto* Bar = new QWidget;
    auto* BarLayout = new QVBoxLayout(Bar);
    BarLayout->setSpacing(4);
    BuildAuditGroup(Bar);
    BarLayout->addWidget(navbarMesuresAuditAir);
    // The section's enum value indexes the widget arrays from 0, while object names count from 1:
    // s = 0 gives navbarMesuresMes1 and lbSousTitreMes1.
    for (int s = 0; s < CmpSectionCount; ++s) {
        const auto Section = TSectionMesure(s);
        auto* Group = new TOrvCollapsibleGroup(CompAirCalcCore::DesignCaption(Section), Bar);
        Group->setObjectName(QStringLiteral("navbarMesuresMes%1").arg(s + 1));
        auto* Body = new QWidget(Group);
        auto* BodyLayout = new QVBoxLayout(Body);
        lbSousTitreMes[s] = SubTitle(Body, QStringLiteral("lbSousTitreMes%1").arg(s + 1));
        BodyLayout->addWidget(lbSousTitreMes[s]);
        // A section that is null or has no parts gets a group with only its subtitle; its
        // FSectionViews entry stays null, which later loops must test.
        if (ICmpSection* Part = FCore.Section(Section); Part && Part->Parts()) {
            FSectionViews[s] = new TCmpSectionView(*Part, Body);
            BodyLayout->addWidget(FSectionViews[s]);
        }
        Group->SetBody(Body);
        navbarMesures[s] = Group;
        BarLayout->addWidget(Group);
    }
    navbarMesuresErr = new TOrvCollapsibleGroup(QStringLiteral("Erreurs ( 0 )"), Bar);
    navbarMesuresErr->setObjectName(QStringLiteral("navbarMesuresErr"));
    lbMesErreurs = new QListWidget(navbarMesuresErr);
    lbMesErreurs->setObjectName(QStringLiteral("lbMesErreurs"));
    lbMesErreurs->setMinimumHeight(120);
    navbarMesuresErr->SetBody(lbMesErreurs);
    BarLayout->addWidget(navbarMesuresErr);
    // The stretch takes up spare height, so the groups stay packed at the top.
    BarLayout->addStretch();
    FScroll->setWidget(Bar);
    Layout->addWidget(FScroll, 1);

    pnlMesErrors = new QLabel(this);
    pnlMesErrors->setObjectName(QStringLiteral("pnlMesErrors"));
    pnlMesErrors->setAlignment(Qt::AlignCenter);
    pnlMesErrors->setTextFormat(Qt::RichText);
    pnlMesErrors->setAutoFillBackground(true);
    pnlMesErrors->setStyleSheet(
        QStringLiteral("QLabel { background: #D91813; color: white; padding: 6px; }"));
    pnlMesErrors->setText(QStringLiteral("<p align=\"center\">AVERTISSEMENT : Cette mesure contient une ou "
                                         "plusieurs erreurs, Cliquer <a href=\"#Show\" style=\"color: "
                                         "white;\">ici</a> pour voir la liste.</p>"));
    // "#Show" is a private marker, not an address: QLabel does not open links itself by default
    // and only emits linkActivated.
    connect(pnlMesErrors, &QLabel::linkActivated, this, [this](const QString& Link) {
        if (Link == u"#Show")
            ShowErrors();
    });
    pnlMesErrors->hide();
    Layout->addWidget(pnlMesErrors);
    auto* Bottom = new QHBoxLayout;
    Bottom->addStretch();
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    // There is nothing left to save here: audit figures reach the core on editingFinished, so
    // accept only ends the dialog.
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    Bottom->addWidget(btnFermer);
    lbNoVersion = new QLabel(this);
    lbNoVersion->setObjectName(QStringLiteral("lbNoVersion"));
    Bottom->addWidget(lbNoVersion);
    Layout->addLayout(Bottom);

    // Registered last, because UpdateView writes to the widgets built above.
    FCore.SetOnViewChanged([this] { UpdateView(); });
    UpdateView();
}

TfrmCompAirCalc::~TfrmCompAirCalc()
{
    // The core is a member and outlives this body; dropping the callback keeps it from calling
    // into a form that is being destroyed.
    FCore.SetOnViewChanged({});
}

void TfrmCompAirCalc::BuildAuditGroup(QWidget* Bar)
{
    navbarMesuresAuditAir = new TOrvCollapsibleGroup(QStringLiteral("Audit d'air"), Bar);
    navbarMesuresAuditAir->setObjectName(QStringLiteral("navbarMesuresAuditAir"));
    auto* Body = new QWidget(navbarMesuresAuditAir);
    auto* BodyLayout = new QVBoxLayout(Body);
    lbSousTitreAuditAir = SubTitle(Body, QStringLiteral("lbSousTitreAuditAir"));
    BodyLayout->addWidget(lbSousTitreAuditAir);
    grdAuditAir = new QTableView(Body);
    grdAuditAir->setObjectName(QStringLiteral("grdAuditAir"));
    // The view does not take ownership of the model, which stays with the core.
    grdAuditAir->setModel(&FCore.AuditModel());
    SetUpCmpGrid(*grdAuditAir);
    BodyLayout->addWidget(grdAuditAir);
    auto* Panel = new QWidget(Body);
    Panel->setObjectName(QStringLiteral("pnlAuditAir"));
    auto* PanelLayout = new QGridLayout(Panel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    lbPressionRefoulement = new QLabel(Panel);
    lbPressionRefoulementUnit = new QLabel(Panel);
    edAuditPressionRefoulement = NumberEdit(Panel, QStringLiteral("edAuditPressionRefoulement"));
    lbCapaciteNominale = new QLabel(Panel);
    lbCapaciteNominaleUnit = new QLabel(Panel);
    edAuditCapaciteNominale = NumberEdit(Panel, QStringLiteral("edAuditCapaciteNominale"));
    PanelLayout->addWidget(lbPressionRefoulement, 0, 0);
    PanelLayout->addWidget(edAuditPressionRefoulement, 0, 1);
    PanelLayout->addWidget(lbPressionRefoulementUnit, 0, 2);
    PanelLayout->addWidget(lbCapaciteNominale, 1, 0);
    PanelLayout->addWidget(edAuditCapaciteNominale, 1, 1);
    PanelLayout->addWidget(lbCapaciteNominaleUnit, 1, 2);
    PanelLayout->setColumnStretch(3, 1);
    BodyLayout->addWidget(Panel);
    navbarMesuresAuditAir->SetBody(Body);
    // Stays hidden until UpdateView applies the core's Visible flag.
    navbarMesuresAuditAir->hide();
    // editingFinished comes on Enter and on loss of focus, even when nothing was typed;
    // AuditEditFinished sorts these cases out.
    connect(edAuditPressionRefoulement, &QLineEdit::editingFinished, this, [this] {
        AuditEditFinished(edAuditPressionRefoulement, &CompAirCalcCore::SetAuditDischargePressure);
    });
    connect(edAuditCapaciteNominale, &QLineEdit::editingFinished, this,
            [this] { AuditEditFinished(edAuditCapaciteNominale, &CompAirCalcCore::SetAuditNominalFlow); });
}

// One handler serves both audit edits, the setter being passed as a member pointer. The figure
// shown afterwards is the one the setter returns, so it replaces the typed one if the two differ.
void TfrmCompAirCalc::AuditEditFinished(QLineEdit* Edit, double (CompAirCalcCore::*Setter)(double))
{
    double Value = 0;
    if (FUpdating)
        return;
    // An untouched or read-only edit, or text that is not a number, lands in the else branch,
    // where the full refresh puts the core's figure back.
    if (ConfirmedCmpNumber(*Edit, Value))
        ShowNumber(Edit, (FCore.*Setter)(Value));
    else
        UpdateView();
}

void TfrmCompAirCalc::Prepare(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked)
{
    // The core must take the new project and section first, since UpdateView reads everything from
    // it.
    FCore.Affiche(LeCmpProjet, SectionToDisplay, Locked);
    UpdateView();
}

int TfrmCompAirCalc::Affiche(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked)
{
    Prepare(LeCmpProjet, SectionToDisplay, Locked);
    return exec();
}

// Walks the control table recursively and matches entries to widgets by object name. A name with
// no widget under Root is skipped silently, because qobject_cast of null gives null and the last
// branch tests the pointer.
void TfrmCompAirCalc::ApplyLock(const TCmpControlTable& Controls, QWidget* Root)
{
    for (const TCmpControl& Control : Controls) {
        QWidget* Widget = Root->findChild<QWidget*>(Control.Name);
        switch (Control.Kind) {
        case TCmpControlKind::ckEdit:
        case TCmpControlKind::ckMemo:
        case TCmpControlKind::ckChoice:
            // Line and memo edits become read-only, so their text can still be selected and
            // copied; other widgets have no common read-only state and are disabled instead.
            if (auto* Edit = qobject_cast<QLineEdit*>(Widget))
                Edit->setReadOnly(Control.ReadOnly);
            else if (auto* Memo = qobject_cast<QPlainTextEdit*>(Widget))
                Memo->setReadOnly(Control.ReadOnly);
            else if (Widget)
                Widget->setEnabled(!Control.ReadOnly);
            break;
        case TCmpControlKind::ckPanel:
            // The children are searched from the same Root, so the panel itself needs no widget of
            // its own.
            ApplyLock(Control.Children, Root);
            break;
        default:
            break;
        }
    }
}

void TfrmCompAirCalc::UpdateView()
{
    // A null btnFermer means the constructor has not got far enough for the widgets below to
    // exist.
    if (!btnFermer)
        return;
    // Hiding or locking a focused edit can make it lose the focus and emit editingFinished; while
    // the flag is set, AuditEditFinished ignores that.
    FUpdating = true;
    setWindowTitle(FCore.FormCaption());
    lbNoVersion->setText(FCore.VersionText());

    const TCmpGroupState& Audit = FCore.AuditGroup();
    navbarMesuresAuditAir->setVisible(Audit.Visible);
    navbarMesuresAuditAir->SetCaption(Audit.Caption);
    lbSousTitreAuditAir->setText(Audit.SubTitle);
    lbPressionRefoulement->setText(FCore.PressureCaption());
    lbPressionRefoulementUnit->setText(FCore.PressureUnit());
    lbCapaciteNominale->setText(FCore.CapacityCaption());
    lbCapaciteNominaleUnit->setText(FCore.CapacityUnit());
    ShowNumber(edAuditPressionRefoulement, FCore.AuditDischargePressure());
    ShowNumber(edAuditCapaciteNominale, FCore.AuditNominalFlow());
    ApplyLock(FCore.AuditControls(), navbarMesuresAuditAir);
    LayOutGrids();

    for (int s = 0; s < CmpSectionCount; ++s) {
        const TCmpGroupState& Group = FCore.MeasureGroup(TSectionMesure(s));
        navbarMesures[s]->setVisible(Group.Visible);
        navbarMesures[s]->SetCaption(Group.Caption);
        lbSousTitreMes[s]->setText(Group.SubTitle);
        if (FSectionViews[s]) {
            FSectionViews[s]->UpdateView();
            // Applied after the view's own refresh, so the lock has the last word on these
            // controls.
            ApplyLock(FCore.Section(TSectionMesure(s))->Controls(), FSectionViews[s]);
        }
    }

    const TCmpErrorList& Errors = FCore.Errors();
    navbarMesuresErr->SetCaption(Errors.Caption);
    {
        // Setting the state from the core must not look like a user's click to whatever listens to
        // the group, so its signals are blocked for this call alone. Collapsed is the inverse of
        // expanded.
        const QSignalBlocker Blocker(navbarMesuresErr);
        navbarMesuresErr->SetExpanded(!Errors.Collapsed);
    }
    // addItems appends, so without the clear each refresh would repeat the earlier errors.
    lbMesErreurs->clear();
    lbMesErreurs->addItems(Errors.Lines);
    pnlMesErrors->setVisible(Errors.BannerVisible);
    FUpdating = false;
}

void TfrmCompAirCalc::LayOutGrids()
{
    // Measuring columns reads the cells, so a hidden audit grid is not sized. The repaint below is
    // still requested, as cell colours can change without any change of size.
    if (FCore.AuditGroup().Visible)
        SizeCmpGridToContent(*grdAuditAir);
    grdAuditAir->viewport()->update();
    // isVisibleTo asks whether the view would show if the form did, so this also works before the
    // dialog is on screen.
    for (TCmpSectionView* View : FSectionViews)
        if (View && View->isVisibleTo(this))
            View->LayOutGrids();
}

// Sizes measured before the first show may rest on fonts and styles not yet applied, so the grids
// are measured again here.
void TfrmCompAirCalc::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    LayOutGrids();
}

void TfrmCompAirCalc::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    LayOutGrids();
}

// Expanding comes first, so that the scroll aims at the opened group and not just its header.
void TfrmCompAirCalc::ShowErrors()
{
    navbarMesuresErr->SetExpanded(true);
    FScroll->ensureWidgetVisible(navbarMesuresErr, 0, 0);
}
