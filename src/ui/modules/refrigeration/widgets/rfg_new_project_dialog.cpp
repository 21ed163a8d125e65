/*
 * Builds and runs the "Nouveau" dialog over a logic object that holds its state and decides what
 * is allowed. A user change goes from a widget's signal to a setter of the logic. The logic's
 * change callback then runs Refresh, which writes its whole state back into the widgets, with
 * FRefreshing raised so that these writes do not come back as user changes. A modal run is
 * Prepare, exec and Finish in that order. The single instance lives in a static owner that the
 * free functions at the end read, replace or empty.
 */
#include "ui/modules/refrigeration/widgets/rfg_new_project_dialog.h"

#include "document/controller/nuv_application.h"
#include "document/core/widgets/document_ui_forms.h"
#include "framework/app/velta_application.h"
#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{

// The owner is a local static, so it exists from the first call on. It is returned by reference so
// that the functions below can replace its content.
std::unique_ptr<TdlgRfgNewProject>& Instance()
{
    static std::unique_ptr<TdlgRfgNewProject> instance;
    return instance;
}

// Gives back the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <class T> T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// French unless the edition's application object says English; the dialog
// also works before one exists (tests, imports).
bool EnglishInterface()
{
    // The cast yields null both for no application object and for one of another class; either way
    // the result is French.
    const auto* application = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    return application && application->OrvLanguageID();
}

}  // namespace

TdlgRfgNewProject::TdlgRfgNewProject(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TdlgRfgNewProject"));
    setWindowTitle(QStringLiteral("Nouveau"));
    setModal(true);

    lbProjectTitle = Named(new QLabel(QStringLiteral("Titre"), this), "lbProjectTitle");
    edNomClient = Named(new QLineEdit(this), "edNomClient");
    lbProjectTitle->setBuddy(edNomClient);
    meDescriptionProjet = Named(new QPlainTextEdit(this), "meDescriptionProjet");
    // Tab leaves this multi-line field as it does the others, instead of inserting a tab
    // character.
    meDescriptionProjet->setTabChangesFocus(true);

    gbProjectType = Named(new QGroupBox(QStringLiteral("Nature du projet"), this), "gbProjectType");
    rbNew = Named(new QRadioButton(QStringLiteral("Agrandissement/Nouvelle usine"), gbProjectType), "rbNew");
    rbMaintenance = Named(new QRadioButton(QStringLiteral("Remplacement d'équipement(s)"), gbProjectType),
                          "rbMaintenance");
    // Both radio buttons have the group box as parent, which makes them exclude each other. One
    // click thus sends two toggled signals, and the handlers below react only to the button that
    // goes on.
    auto* natureLayout = new QVBoxLayout(gbProjectType);
    natureLayout->addWidget(rbNew);
    natureLayout->addWidget(rbMaintenance);

    cboRefriInitial = Named(new QComboBox(this), "cboRefriInitial");
    cboNoRefriInitial = Named(new QComboBox(this), "cboNoRefriInitial");
    cboRefriFinal = Named(new QComboBox(this), "cboRefriFinal");
    cboNoRefriFinal = Named(new QComboBox(this), "cboNoRefriFinal");

    Image1 = Named(new QLabel(this), "Image1");
    Image1->setFixedSize(32, 32);
    lbMessage = Named(new QLabel(QStringLiteral("Projet admissible avec restrictions"), this), "lbMessage");
    QFont messageFont(QStringLiteral("Tahoma"));
    messageFont.setBold(true);
    messageFont.setPixelSize(21);
    lbMessage->setFont(messageFont);
    lbMessage->setAlignment(Qt::AlignCenter);

    OKBtn = Named(new QPushButton(QStringLiteral("OK"), this), "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("Annuler"), this), "CancelBtn");

    auto* form = new QFormLayout;
    form->addRow(lbProjectTitle, edNomClient);
    form->addRow(QStringLiteral("Description"), meDescriptionProjet);
    auto* refrigerants = new QFormLayout;
    refrigerants->addRow(QStringLiteral("Frigorigène initial"), cboRefriInitial);
    refrigerants->addRow(QStringLiteral("Numéro d'identification"), cboNoRefriInitial);
    refrigerants->addRow(QStringLiteral("Frigorigène final"), cboRefriFinal);
    refrigerants->addRow(QStringLiteral("Numéro d'identification"), cboNoRefriFinal);
    auto* message = new QHBoxLayout;
    message->addWidget(Image1);
    message->addWidget(lbMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(gbProjectType);
    layout->addLayout(refrigerants);
    layout->addLayout(message);
    layout->addLayout(buttons);

    connect(edNomClient, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!FRefreshing)
            FLogic.SetTitle(text);
    });
    connect(meDescriptionProjet, &QPlainTextEdit::textChanged, this, [this] {
        if (!FRefreshing)
            FLogic.SetDescription(meDescriptionProjet->toPlainText());
    });
    connect(rbNew, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !FRefreshing)
            FLogic.SetNature(TOrvProjectType::ptNewConstruction);
    });
    connect(rbMaintenance, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !FRefreshing)
            FLogic.SetNature(TOrvProjectType::ptExistingBuilding);
    });
    // Connects one combo box; Side is 0 for the initial refrigerant and 1 for the final one. The
    // inner lambda copies its captures because it outlives this constructor. An index of -1 means
    // that nothing is selected and is not passed on.
    const auto comboChanged = [this](QComboBox* Combo, bool Family, int Side) {
        connect(Combo, &QComboBox::currentIndexChanged, this, [this, Combo, Family, Side](int index) {
            if (FRefreshing || index < 0)
                return;
            // The identity of an entry is its item data, set in FillCombo, not its position in the
            // list.
            const int id = Combo->itemData(index).toInt();
            if (Family)
                FLogic.SelectFamily(Side, static_cast<TOrvrfgTypeRefrigerant>(id));
            else
                FLogic.SelectIdentifier(Side, static_cast<TOrvrfgIDrefrigerant>(id));
        });
    };
    comboChanged(cboRefriInitial, true, 0);
    comboChanged(cboNoRefriInitial, false, 0);
    comboChanged(cboRefriFinal, true, 1);
    comboChanged(cboNoRefriFinal, false, 1);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // F1 reaches the dialog before the focused control's own keys.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // With the window context the shortcut works whichever child of the dialog has the focus.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TdlgRfgNewProject::RequestHelp);
    // The controller is looked up at each request, so the dialog can be built before there is one;
    // until then the request does nothing.
    FOnHelp = [](const QStringList& HelpKeys) {
        if (TOrvNuvApplication* controller = NuvApplication())
            controller->ShowHelp(HelpKeys);
    };

    // Connected last: Refresh touches nearly every widget made above.
    FLogic.SetOnChange([this] { Refresh(); });
}

TdlgRfgNewProject::~TdlgRfgNewProject() = default;

QString TdlgRfgNewProject::Title() const
{
    return edNomClient->text();
}

QString TdlgRfgNewProject::Description() const
{
    return meDescriptionProjet->toPlainText();
}

void TdlgRfgNewProject::RequestHelp()
{
    // Without a focused child the keys of the dialog itself are used.
    QWidget* focused = focusWidget();
    if (FOnHelp)
        FOnHelp(HelpKeysOfControl(focused ? focused : this));
}

void TdlgRfgNewProject::Prepare(TOrvPmeMainProject& MainPrj)
{
    FLogic.Begin(MainPrj);
    FLogic.Show(EnglishInterface());
    // Fills the widgets from the state that Begin and Show have set up, whether or not they
    // reported a change.
    Refresh();
    edNomClient->setFocus();
}

void TdlgRfgNewProject::Finish(int Result)
{
    // Only Accepted counts as OK; every other result is a cancel.
    FLogic.Finish(Result == QDialog::Accepted);
}

int TdlgRfgNewProject::Affiche(TOrvPmeMainProject& MainPrj)
{
    Prepare(MainPrj);
    if (QWidget* main = QApplication::activeWindow(); main && main != this)
        move(main->frameGeometry().center() - rect().center());
    // Centres on the active window first: a frame centre of (500, 400) and a dialog centre of
    // (200, 150) put the top left corner at (300, 250). Finish must follow exec, as it settles the
    // project begun in Prepare.
    const int result = exec();
    Finish(result);
    return result;
}

void TdlgRfgNewProject::FillCombo(QComboBox* Combo, const QVector<TOrvRfgNewProjectLogic::TItem>& Items,
                                  int Selected)
{
    // Clearing and refilling change the current index and send signals, so the caller must hold
    // FRefreshing raised.
    Combo->clear();
    for (const auto& item : Items)
        Combo->addItem(item.Caption, item.ID);
    // Inactive entries stay in the list but cannot be picked by the user.
    if (auto* model = qobject_cast<QStandardItemModel*>(Combo->model()))
        for (int i = 0; i < Items.size(); ++i)
            model->item(i)->setEnabled(Items[i].Active);
    // An ID that is not in the list gives -1, which leaves the combo box without a selection.
    Combo->setCurrentIndex(Combo->findData(Selected));
}

void TdlgRfgNewProject::Refresh()
{
    // A counter rather than a flag, so that a nested refresh does not lift the guard of the outer
    // one.
    ++FRefreshing;
    // Text is set only when it differs, since setting it would move the cursor while the user
    // types.
    if (edNomClient->text() != FLogic.Title())
        edNomClient->setText(FLogic.Title());
    if (meDescriptionProjet->toPlainText() != FLogic.Description())
        meDescriptionProjet->setPlainText(FLogic.Description());
    rbNew->setChecked(FLogic.Nature() == TOrvProjectType::ptNewConstruction);
    // Qt does not let the checked button of an exclusive pair be unchecked directly; checking the
    // other one does it.
    rbMaintenance->setChecked(FLogic.Nature() != TOrvProjectType::ptNewConstruction);
    FillCombo(cboRefriInitial, FLogic.Families(0), static_cast<int>(FLogic.Family(0)));
    FillCombo(cboNoRefriInitial, FLogic.Identifiers(0), static_cast<int>(FLogic.Identifier(0)));
    FillCombo(cboRefriFinal, FLogic.Families(1), static_cast<int>(FLogic.Family(1)));
    FillCombo(cboNoRefriFinal, FLogic.Identifiers(1), static_cast<int>(FLogic.Identifier(1)));
    // The initial refrigerant does not apply to a new construction.
    const bool initialUsed = FLogic.InitialOption() != TOrvControlOption::coNotUsed;
    cboRefriInitial->setEnabled(initialUsed);
    cboNoRefriInitial->setEnabled(initialUsed);
    // The normal colour is taken from the application's palette, so an earlier red does not stick.
    QPalette palette = lbProjectTitle->palette();
    palette.setColor(QPalette::WindowText, FLogic.TitleIsRed()
                                               ? QColor(Qt::red)
                                               : QApplication::palette().color(QPalette::WindowText));
    lbProjectTitle->setPalette(palette);
    lbMessage->setText(FLogic.Message());
    lbMessage->setVisible(!FLogic.Message().isEmpty());
    Image1->setPixmap(RfgNewProjectPicture(FLogic.Picture()));
    Image1->setVisible(FLogic.Picture() >= 0);
    OKBtn->setEnabled(FLogic.OkEnabled());
    --FRefreshing;
}

TdlgRfgNewProject* dlgRfgNewProject()
{
    return Instance().get();
}

TdlgRfgNewProject& CreatedlgRfgNewProject()
{
    // The new dialog is complete before the former one, if any, is deleted; pointers to the former
    // one are then invalid.
    Instance() = std::make_unique<TdlgRfgNewProject>();
    return *Instance();
}

void SetdlgRfgNewProject(std::unique_ptr<TdlgRfgNewProject> Value)
{
    Instance() = std::move(Value);
}

void FreedlgRfgNewProject()
{
    Instance().reset();
}
