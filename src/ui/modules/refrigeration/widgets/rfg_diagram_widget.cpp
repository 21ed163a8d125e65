/*
 * Puts the refrigeration diagram on screen, a bar of add buttons, zoom and display controls above
 * a paint box, and passes user input to the TOrvRfgDiagramFrame it is given. Widget signals and
 * mouse events run through RfgGuarded into that logic. State comes back through the view
 * interface: ShowControls sets the controls and Repaint schedules a paint, which draws the bound
 * project. The logic is held by reference and must outlive both widgets, since the frame's
 * destructor still calls it. The icon lists belong to the frame and are only lent to the logic.
 */
#include "ui/modules/refrigeration/widgets/rfg_diagram_widget.h"

#include "document/core/document_dialogs.h"
#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using enum TOrvrfgComponentType;

// The images of a list from the resource, the drawn ones where a picture
// is missing.
std::unique_ptr<TOrvrfgQtImageList> LoadIcons(std::unique_ptr<TOrvrfgQtImageList> Drawn,
                                              const QString& Folder, std::initializer_list<int> Indexes)
{
    // The index names both the picture and the slot it fills: 10 in "components" reads
    // components/10.png and replaces drawn image 10. A null picture leaves the drawn image in
    // place, so the list has no holes.
    for (int index : Indexes) {
        const QImage image = RfgDiagramPicture(QStringLiteral("%1/%2.png").arg(Folder).arg(index));
        if (!image.isNull())
            Drawn->SetImage(index, image);
    }
    return Drawn;
}

}  // namespace

void RfgGuarded(const std::function<void()>& Action)
{
    // The action runs before this returns, so callers may capture locals by reference. Exceptions
    // of other types than EOrvException still pass through.
    try {
        Action();
    } catch (const EOrvException& error) {
        ShowMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

std::unique_ptr<TOrvrfgQtImageList> RfgComponentIcons()
{
    return LoadIcons(RfgProvisionalComponentIcons(32), QStringLiteral("components"),
                     {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16});
}

std::unique_ptr<TOrvrfgQtImageList> RfgMeasureIcons()
{
    return LoadIcons(RfgProvisionalMeasureIcons(16), QStringLiteral("measures"), {0, 1});
}

// ---------------------------------------------------------------------------
// TOrvRfgPaintBox

TOrvRfgPaintBox::TOrvRfgPaintBox(TOrvRfgDiagramFrame& Logic, QWidget* Parent) : QWidget(Parent), FLogic(Logic)
{
    setObjectName(QStringLiteral("PB20"));
    // Without tracking, move events arrive only while a button is held, so the logic sees drags
    // and not plain hovering.
    setMouseTracking(false);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TOrvRfgPaintBox::paintEvent(QPaintEvent*)
{
    TOrvrfgProject* project = FLogic.Project();
    if (!project)
        return;
    // The painter lives only for this event. The project is given its address for the drawing and
    // gets its previous canvas back afterwards, so that it does not keep a pointer to a local.
    TOrvrfgQtPainter painter(*this);
    IOrvrfgPainter* before = project->DrawCanvas();
    project->SetDrawCanvas(&painter);
    project->Draw();
    project->SetDrawCanvas(before);
}

void TOrvRfgPaintBox::mousePressEvent(QMouseEvent* Event)
{
    RfgGuarded([&] { FLogic.MouseDown(Event->button(), Event->modifiers(), Event->position().toPoint()); });
}

void TOrvRfgPaintBox::mouseMoveEvent(QMouseEvent* Event)
{
    RfgGuarded([&] { FLogic.MouseMove(Event->modifiers(), Event->position().toPoint()); });
}

void TOrvRfgPaintBox::mouseReleaseEvent(QMouseEvent*)
{
    // Neither button nor position is passed on: the release of any button reaches the logic in the
    // same way.
    RfgGuarded([&] { FLogic.MouseUp(); });
}

void TOrvRfgPaintBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The release that follows is taken as any other: the mode is already 0.
    if (Event->button() == Qt::LeftButton)
        RfgGuarded([&] { FLogic.DoubleClick(); });
}

void TOrvRfgPaintBox::contextMenuEvent(QContextMenuEvent* Event)
{
    // The menu is built by the frame, so the paint box must be its direct child; under another
    // parent no menu opens.
    auto* frame = dynamic_cast<TfmRefriGraph*>(parentWidget());
    if (!frame)
        return;
    // The local position tells the logic which point was hit, the global one places the menu. exec
    // returns once the menu is closed, so the menu can be freed here.
    std::unique_ptr<QMenu> menu(frame->MakeMenu(Event->pos(), this));
    menu->exec(Event->globalPos());
}

// ---------------------------------------------------------------------------
// TfmRefriGraph

TfmRefriGraph::TfmRefriGraph(TOrvRfgDiagramFrame& Logic, QWidget* Parent)
    : QWidget(Parent), FLogic(Logic), ImagesList0(RfgComponentIcons()), ImagesList1(RfgMeasureIcons())
{
    setObjectName(QStringLiteral("fmPME"));
    FLogic.SetView(this);
    FLogic.SetImageLists(ImagesList0.get(), ImagesList1.get());

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    auto* adding = new QGroupBox(QStringLiteral("Ajout de composante"), this);
    auto* addingLayout = new QHBoxLayout(adding);
    // AddButton finds a button by its enum value minus one, so these rows must stay in enum order,
    // starting with the type whose value is 1.
    const struct
    {
        TOrvrfgComponentType Type;
        const char* Name;
        const char* Caption;
        const char* Hint;
    } buttons[] = {
        {rctZone, "SBzone", "Zone/Procédé", "Ajout Zone/Procédé"},
        {rctEvaporateur, "SBevap", "Évaporateur", "Ajout Évaporateur"},
        {rctCompresseur, "SBkomp", "Compresseur", "Ajout Compresseur"},
        {rctCondenseur, "SBcond", "Condenseur", "Ajout Condenseur"},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(adding);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->setText(QString::fromUtf8(b.Caption));
        button->setToolTip(QString::fromUtf8(b.Hint));
        button->setIcon(QIcon(QPixmap::fromImage(ImagesList0->Image(static_cast<int>(b.Type)))));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Copied for the lambda, which runs long after this local table is gone.
        const TOrvrfgComponentType type = b.Type;
        connect(button, &QToolButton::clicked, this,
                [this, type] { RfgGuarded([&] { FLogic.AddComponent(type); }); });
        addingLayout->addWidget(button);
        FAddButtons.push_back(button);
    }
    bar->addWidget(adding);

    auto* graph = new QGroupBox(QStringLiteral("Graphique"), this);
    auto* graphLayout = new QHBoxLayout(graph);
    graphLayout->addWidget(new QLabel(QStringLiteral("Zoom"), graph));
    SLres20 = new QSlider(Qt::Horizontal, graph);
    SLres20->setObjectName(QStringLiteral("SLres20"));
    SLres20->setRange(32, 128);
    SLres20->setTickInterval(16);
    SLres20->setTickPosition(QSlider::TicksBelow);
    // Set before the signal is connected, so that building the slider does not call SetZoom.
    SLres20->setValue(32);
    graphLayout->addWidget(SLres20);
    auto* reset = new QPushButton(QStringLiteral("Réinitialiser"), graph);
    reset->setObjectName(QStringLiteral("BUres20"));
    graphLayout->addWidget(reset);
    connect(SLres20, &QSlider::valueChanged, this,
            [this](int Value) { RfgGuarded([&] { FLogic.SetZoom(Value); }); });
    connect(reset, &QPushButton::clicked, this, [this] { RfgGuarded([&] { FLogic.ResetView(); }); });
    bar->addWidget(graph);

    gbAffichage = new QGroupBox(QStringLiteral("Affichage"), this);
    gbAffichage->setMinimumWidth(234);
    auto* showLayout = new QHBoxLayout(gbAffichage);
    chkShowNames = new QCheckBox(QStringLiteral("Noms"), gbAffichage);
    chkShowMesures = new QCheckBox(QStringLiteral("Mesures"), gbAffichage);
    chkShowInfo = new QCheckBox(QStringLiteral("Info"), gbAffichage);
    cboInfo = new QComboBox(gbAffichage);
    cboInfo->setObjectName(QStringLiteral("cboInfo"));
    cboInfo->addItems({QStringLiteral("Moy"), QStringLiteral("Per1"), QStringLiteral("Per2"),
                       QStringLiteral("Per3"), QStringLiteral("Per4")});
    for (QWidget* widget :
         std::initializer_list<QWidget*>{chkShowNames, chkShowMesures, chkShowInfo, cboInfo})
        showLayout->addWidget(widget);
    // clicked and activated answer the user only; toggled would also fire when ShowControls sets a
    // box.
    for (QCheckBox* box : {chkShowNames, chkShowMesures, chkShowInfo})
        connect(box, &QCheckBox::clicked, this, [this] { DisplayChanged(); });
    connect(cboInfo, &QComboBox::activated, this, [this] { DisplayChanged(); });
    bar->addWidget(gbAffichage);
    bar->addStretch();

    PB20 = new TOrvRfgPaintBox(FLogic, this);
    layout->addWidget(PB20, 1);
    // Comes last because ShowControls uses every control made above without testing for null.
    ShowControls(FLogic.Controls());
}

TfmRefriGraph::~TfmRefriGraph()
{
    // The view is detached first, so the logic no longer calls a widget being destroyed. The
    // project and the logic hold plain pointers to the icon lists, which are freed with the
    // members after this body; both are cleared while the lists still exist.
    FLogic.SetView(nullptr);
    if (TOrvrfgProject* project = FLogic.Project()) {
        project->SetDrawImgList(0, nullptr);
        project->SetDrawImgList(1, nullptr);
    }
    FLogic.SetImageLists(nullptr, nullptr);
}

QToolButton* TfmRefriGraph::AddButton(TOrvrfgComponentType TypeOf) const
{
    // Value 1 gives index 0, the first button. Value 0 gives -1, and with four buttons value 5
    // gives 4: both are out of range and return null.
    const int index = static_cast<int>(TypeOf) - 1;
    return index >= 0 && index < static_cast<int>(FAddButtons.size())
               ? FAddButtons[static_cast<std::size_t>(index)]
               : nullptr;
}

void TfmRefriGraph::DisplayChanged()
{
    // The four settings go together, whichever one changed. The period is the list position: 0 for
    // "Moy", 1 to 4 for "Per1" to "Per4".
    RfgGuarded([&] {
        FLogic.SetDisplay(chkShowNames->isChecked(), chkShowMesures->isChecked(), chkShowInfo->isChecked(),
                          cboInfo->currentIndex());
    });
}

void TfmRefriGraph::ShowControls(const TOrvRfgDiagramControls& Controls)
{
    // The slider needs this most: valueChanged also fires on setValue, so showing the zoom would
    // send it straight back to SetZoom.
    const QSignalBlocker names(chkShowNames), mesures(chkShowMesures), info(chkShowInfo), period(cboInfo),
        zoom(SLres20);
    chkShowNames->setChecked(Controls.ShowNames);
    chkShowMesures->setChecked(Controls.ShowMesures);
    chkShowInfo->setChecked(Controls.ShowInfo);
    chkShowInfo->show();
    cboInfo->setCurrentIndex(Controls.PeriodItem);
    cboInfo->setEnabled(Controls.PeriodEnabled);
    SLres20->setValue(Controls.Zoom);
    for (QToolButton* button : FAddButtons)
        button->setEnabled(Controls.AddEnabled);
}

void TfmRefriGraph::Repaint()
{
    // update only queues a paint, so several calls before the next pass of the event loop cost one
    // drawing.
    PB20->update();
}

QMenu* TfmRefriGraph::MakeMenu(QPoint Point, QWidget* Parent)
{
    const TOrvRfgDiagramMenu model = FLogic.BuildMenu(Point);
    auto* menu = new QMenu(Parent);
    menu->setObjectName(QStringLiteral("PopMres2"));
    const auto add = [this](QMenu* Menu, const TOrvRfgMenuItem& Item) {
        QAction* action = Menu->addAction(Item.Caption);
        action->setEnabled(Item.Enabled);
        action->setVisible(Item.Visible);
        // The menu description is local to this call while the action lives on, so the target is
        // copied. With the frame as context, the connection ends if the frame is destroyed first.
        const TOrvRfgMenuTarget target = Item.Target;
        connect(action, &QAction::triggered, this,
                [this, target] { RfgGuarded([&] { FLogic.Execute(target); }); });
        return action;
    };
    add(menu, model.Title);
    menu->addSeparator();
    for (const TOrvRfgMenuItem* item : {&model.Variables, &model.Properties, &model.Errors, &model.Links})
        add(menu, *item);
    menu->addSeparator();
    for (const TOrvRfgMenuItem* item : {&model.Unlink, &model.Duplicate, &model.Delete})
        add(menu, *item);
    // The measures go in a submenu enabled as a whole; while it is disabled its entries cannot be
    // reached, whatever their own state.
    QMenu* measures = menu->addMenu(model.AddMeasure.Caption);
    measures->setEnabled(model.AddMeasure.Enabled);
    for (const TOrvRfgMenuItem& item : model.Measures)
        add(measures, item);
    return menu;
}
