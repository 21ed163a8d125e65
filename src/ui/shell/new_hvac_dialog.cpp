/*
 * Asks for the name of a new HVAC system and hands the accepted text to that system.
 * AskNewHvacSystemName goes through the one installed view, so a view must be set with
 * SetNewHvacDlgView before a question can succeed. TNewHvacDlgOnFirstUse keeps a single window for
 * all its questions, which is why Prepare resets the fields each time. TNewHvacSystemNamePrompt
 * joins the document's side to this path by wrapping TXMLCVC in a port.
 */
#include "ui/shell/new_hvac_dialog.h"

#include "document/zones/zone_sections.h"
#include "framework/localization/velta_localizer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace
{

// Returns a reference to the static pointer so that SetNewHvacDlgView can assign through it. The
// view is not owned: whoever installs one must install another, or null, before destroying it.
INewHvacDlgView*& InstalledView()
{
    static INewHvacDlgView* view = nullptr;
    return view;
}

}  // namespace

const TResStringRec STRNouveauSystemeCVCA{u"Nouveau système CVCA"};
const TResStringRec STREntrezlenom{u"Entrez le nom du système"};

void RegisterNewHvacCaptions(TVeltaLocalizer& Localizer)
{
    const std::pair<QString, const TResStringRec*> captions[] = {
        {QStringLiteral("STRNouveauSystemeCVCA"), &STRNouveauSystemeCVCA},
        {QStringLiteral("STREntrezlenom"), &STREntrezlenom},
    };
    // Each caption is checked by itself, so one that is already registered does not keep the other
    // from being added.
    for (const auto& [name, caption] : captions)
        if (!Localizer.IsRegistered(*caption))
            Localizer.AddRessString(name, *caption);
}

bool IsNewHvacNameAcceptable(const QString& Name)
{
    return !Name.trimmed().isEmpty();
}

// On false the system has not been touched, whether the user cancelled, no view is installed or
// the name is blank.
bool AskNewHvacSystemName(IHvacSystemNamePort& System, bool Flag, const QString& InitialName)
{
    INewHvacDlgView* view = InstalledView();
    const std::optional<QString> answer = view ? view->Execute(Flag, InitialName) : std::nullopt;
    if (!answer || !IsNewHvacNameAcceptable(*answer))
        return false;
    // The cut comes before the trim, so leading blanks count towards the 35: two blanks and 40
    // letters leave 33 letters.
    System.SetSystemName(answer->left(NewHvacNameMaxLength).trimmed());
    return true;
}

void SetNewHvacDlgView(INewHvacDlgView* View)
{
    InstalledView() = View;
}

TFrm_NewHVACDlg::TFrm_NewHVACDlg(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("Frm_NewHVACDlg"));
    setWindowTitle(VeltaLocalizer().GetRessString(STRNouveauSystemeCVCA));
    auto* prompt = new QLabel(VeltaLocalizer().GetRessString(STREntrezlenom) + QStringLiteral(" :"), this);
    FAnswer = new QLineEdit(this);
    FAnswer->setObjectName(QStringLiteral("edAnswer"));
    FAnswer->setMaxLength(NewHvacNameMaxLength);
    prompt->setBuddy(FAnswer);
    FOk = new QPushButton(QStringLiteral("&OK"), this);
    FOk->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("A&nnuler"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOk);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(FAnswer);
    layout->addLayout(buttons);

    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FAnswer, &QLineEdit::textChanged, this,
            [this](const QString& Text) { FOk->setEnabled(IsNewHvacNameAcceptable(Text)); });
    // The field starts empty without a textChanged signal, so the button is disabled by hand.
    FOk->setEnabled(false);
}

void TFrm_NewHVACDlg::Prepare(bool Flag, const QString& InitialName)
{
    FFlag = Flag;
    FAnswer->setText(InitialName);
    // setText emits no textChanged when the text stays the same, so the button is set here as
    // well. The text is read back from the field because the field may have shortened it to its
    // maximum length.
    FOk->setEnabled(IsNewHvacNameAcceptable(FAnswer->text()));
    FAnswer->selectAll();
    FAnswer->setFocus();
}

std::optional<QString> TFrm_NewHVACDlg::Execute(bool Flag, const QString& InitialName)
{
    Prepare(Flag, InitialName);
    // Centres the dialog on the active window: a centre at (500, 400) and a dialog of 300 by 100,
    // whose own centre is (149, 49), give a top left corner at (351, 351).
    if (QWidget* main = QApplication::activeWindow(); main && main != this)
        move(main->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return FAnswer->text();
}

std::optional<QString> TNewHvacDlgOnFirstUse::Execute(bool Flag, const QString& InitialName)
{
    if (!FWindow)
        FWindow = std::make_unique<TFrm_NewHVACDlg>();
    return FWindow->Execute(Flag, InitialName);
}

bool TNewHvacSystemNamePrompt::AskName(TXMLCVC& System, const QString& InitialName)
{
    // Lives on the stack for this one question, so holding the system by reference is enough.
    class TSystemName : public IHvacSystemNamePort
    {
    public:
        explicit TSystemName(TXMLCVC& System) : FSystem(System) {}
        void SetSystemName(const QString& Name) override { FSystem.Set_DisplayName(Name); }

    private:
        TXMLCVC& FSystem;
    } port(System);
    return AskNewHvacSystemName(port, false, InitialName);
}
