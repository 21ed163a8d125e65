#include "ui/modules/lighting/widgets/lighting_page.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_zone.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

QString FooterText(const QTableView& Grid, const QAbstractTableModel& Model,
                   const std::function<QString(int)>& Footer)
{
    QStringList parts;
    for (int c = 0; c < Model.columnCount(); ++c)
        if (!Footer(c).isEmpty() && !Grid.isColumnHidden(c))
            parts << QStringLiteral("%1 %2").arg(Model.headerData(c, Qt::Horizontal).toString(), Footer(c));
    return parts.join(QStringLiteral("   "));
}

}  // namespace

TProjetEclairage::TProjetEclairage(QWidget* Parent) : QWidget(Parent)
{
    setWindowTitle(QStringLiteral("Éclairage"));
    Ask = [this](const QString& Text) {
        return QMessageBox::question(this, windowTitle(), Text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    FIdle = new QTimer(this);
    FIdle->setSingleShot(true);
    FIdle->setInterval(0);
    connect(FIdle, &QTimer::timeout, this, [this] { RunIdle(); });
    FCore.OnDataChange = [this] {
        if (FOnDataChange)
            FOnDataChange(this, {});
        ScheduleIdle();
    };

    auto* layout = new QVBoxLayout(this);
    pcEclairage = new QTabWidget(this);
    layout->addWidget(pcEclairage);
    BuildTechnicalTab();
    BuildSummaryTab();
    connect(pcEclairage, &QTabWidget::currentChanged, this, [this](int Index) {
        if (pcEclairage->tabText(Index) == QStringLiteral("Sommaire")) {
            FCore.EnterSummary();
            UpdateView();
        }
    });
    UpdateView();
}

TProjetEclairage::~TProjetEclairage()
{
    FCore.Fermer();
}

void TProjetEclairage::BuildTechnicalTab()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    edTotalArea = new QLabel;
    left->addWidget(new QLabel(QStringLiteral("TOTAL")));
    left->addWidget(edTotalArea);
    left->addWidget(new QLabel(QStringLiteral("Zones fonctionnelles")));
    auto* buttons = new QHBoxLayout;
    btnZoneAdd = new QPushButton(QStringLiteral("Ajout"));
    btnZoneDelete = new QPushButton(QStringLiteral("Retrait"));
    buttons->addWidget(btnZoneAdd);
    buttons->addWidget(btnZoneDelete);
    left->addLayout(buttons);
    lbZones = new QListWidget;
    left->addWidget(lbZones);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    lbZoneStatus = new QLabel;
    lbZoneStatus->setAutoFillBackground(true);
    right->addWidget(lbZoneStatus);
    pcZones = new QTabWidget;
    for (int t = 0; t <= int(TLightingZoneTab::Justification); ++t) {
        auto* tab = new QWidget;
        auto* form = new QFormLayout(tab);
        for (const TLightingZoneField& field : LightingZoneFields()) {
            if (int(field.Tab) != t)
                continue;
            auto* edit = new QLineEdit;
            edit->setObjectName(field.Key);
            edit->setProperty("writable", bool(field.Write));
            form->addRow(field.Key, edit);
            FEdits[field.Key] = edit;
            const QString key = field.Key;
            connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& Text) {
                double value = 0;
                const bool number =
                    key != QStringLiteral("ZoneName") && TryStrToFloat(Text, value, gUserFormatSettings);
                FCore.SetFieldValue(key, number ? QVariant(value) : QVariant(Text));
            });
        }
        pcZones->addTab(tab, LightingZoneTabCaption(TLightingZoneTab(t)));
    }
    right->addWidget(pcZones, 1);
    auto* nav = new QHBoxLayout;
    btnZonePrevious = new QPushButton(QStringLiteral("<< Précédent"));
    btnZoneNext = new QPushButton(QStringLiteral("Suivant >>"));
    nav->addWidget(btnZonePrevious);
    nav->addWidget(btnZoneNext);
    right->addLayout(nav);
    row->addLayout(right, 3);
    pcEclairage->addTab(page, QStringLiteral("Données techniques"));

    connect(btnZoneAdd, &QPushButton::clicked, this, [this] {
        FCore.AddZone();
        UpdateView();
    });
    connect(btnZoneDelete, &QPushButton::clicked, this, [this] {
        FCore.DeleteZone(Ask);
        UpdateView();
    });
    connect(lbZones, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (FUpdating)
            return;
        FCore.SelectZone(Row);
        UpdateView();
    });
    connect(pcZones, &QTabWidget::currentChanged, this, [this](int Index) {
        if (!FUpdating && Index >= 0)
            FCore.SetActiveZoneTab(TLightingZoneTab(Index));
    });
    connect(btnZoneNext, &QPushButton::clicked, this, [this] {
        FCore.NextTab();
        UpdateView();
    });
    connect(btnZonePrevious, &QPushButton::clicked, this, [this] {
        FCore.PreviousTab();
        UpdateView();
    });
}

void TProjetEclairage::BuildSummaryTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral(" kWh admissibles")));
    grdKwh = new QTableView;
    grdKwh->setModel(&FCore.KwhModel());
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
    lbMsgAppuiInsuffisant1 = new QLabel(LightingPageCore::MinimumAidMessage());
    lbMsgAppuiInsuffisant2 = new QLabel(LightingPageCore::InvalidZonesMessage());
    lbMsgAppuiInsuffisant2->setWordWrap(true);
    layout->addWidget(lbMsgAppuiInsuffisant1);
    layout->addWidget(lbMsgAppuiInsuffisant2);
    pcEclairage->addTab(page, QStringLiteral("Sommaire"));
}

QLineEdit* TProjetEclairage::FieldEdit(const QString& Key) const
{
    const auto found = FEdits.find(Key);
    return found == FEdits.end() ? nullptr : found->second;
}

void TProjetEclairage::ScheduleIdle()
{
    if (FCore.RefreshPending() && !FIdle->isActive())
        FIdle->start();
}

void TProjetEclairage::RunIdle()
{
    FCore.IdleStep();
    UpdateView();
}

void TProjetEclairage::UpdateView()
{
    FUpdating = true;
    lbZones->clear();
    lbZones->addItems(FCore.ZoneItems());
    lbZones->setCurrentRow(FCore.SelectedIndex());
    btnZoneAdd->setEnabled(FCore.ZoneAddUsed());
    btnZoneDelete->setEnabled(FCore.ZoneDeleteUsed());
    pcZones->setEnabled(FCore.ZoneTabsUsed());
    for (int t = 0; t < pcZones->count(); ++t) {
        pcZones->setTabText(t, FCore.ZoneTabCaption(TLightingZoneTab(t)));
        pcZones->setTabVisible(t, FCore.ZoneTabVisible(TLightingZoneTab(t)));
    }
    pcZones->setCurrentIndex(int(FCore.ActiveZoneTab()));
    for (auto& [key, edit] : FEdits) {
        const QVariant value = FCore.FieldValue(key);
        const bool hidden = FCore.FieldHidden(key);
        if (!edit->hasFocus())
            edit->setText(value.typeId() == QMetaType::Double
                              ? FloatToStr(value.toDouble(), gUserFormatSettings)
                              : value.toString());
        edit->setVisible(!hidden);
        if (auto* form = qobject_cast<QFormLayout*>(edit->parentWidget()->layout()))
            if (QWidget* label = form->labelForField(edit))
                label->setVisible(!hidden);
        edit->setReadOnly(FCore.Frozen() || !edit->property("writable").toBool());
    }
    btnZonePrevious->setEnabled(FCore.PreviousUsed());
    btnZoneNext->setEnabled(FCore.NextUsed());
    lbZoneStatus->setText(FCore.ZoneStatusText());
    const QString area = FormatFloat(
        QStringLiteral("#,##0.0"),
        FCore.ModeSI() ? FCore.TotalArea() / LightingAreaFactor : FCore.TotalArea(), gUserFormatSettings);
    edTotalArea->setText(QStringLiteral("Superficie %1 %2").arg(area, FCore.ModeSI() ? "m²" : "pi²"));
    grdKwh->resizeColumnsToContents();
    grdLum->resizeColumnsToContents();
    lbKwhFooter->setText(
        FooterText(*grdKwh, FCore.KwhModel(), [this](int c) { return FCore.KwhModel().Footer(c); }));
    lbLumFooter->setText(
        FooterText(*grdLum, FCore.LumModel(), [this](int c) { return FCore.LumModel().Footer(c); }));
    lbMsgAppuiInsuffisant1->setVisible(FCore.MinimumAidMessageShown());
    lbMsgAppuiInsuffisant2->setVisible(FCore.InvalidZonesMessageShown());
    FUpdating = false;
}

void TProjetEclairage::SetLockTypes(TOrvLockTypes::TTypes Value)
{
    FCore.SetLockTypes(Value);
    UpdateView();
}

void TProjetEclairage::SetUnitMode(TOrvUnitsDisplayModes::TMode Value)
{
    FCore.SetUnitMode(Value);
    ScheduleIdle();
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

void TProjetEclairage::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    FCore.SetPMEProjet(Value);
    UpdateView();
}

int TProjetEclairage::Display(QWidget* Dock, bool ShowModal)
{
    FCore.Display();
    pcEclairage->setCurrentIndex(0);
    UpdateView();
    if (Dock) {
        setParent(Dock);
        if (!Dock->layout())
            new QVBoxLayout(Dock);
        Dock->layout()->addWidget(this);
        show();
        return 1;
    }
    Q_UNUSED(ShowModal);
    show();
    return 1;
}

void RegisterLightingPageMaker()
{
    RegisterModulePageMaker(LightingFormCode, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TProjetEclairage>(Parent);
    });
}
