#include "ui/shell/about_box.h"

#include "document/controller/nuv_application.h"
#include "document/controller/parameters.h"
#include "framework/app/kesto_os.h"
#include "framework/base/ini_file.h"
#include "framework/base/date_time.h"
#include "ui/shell/analysis_permission.h"
#include "ui/shell/help_commands.h"
#include "ui/shell/shell_texts.h"
#include "ui/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

namespace
{

const QString DesignVersionText = QStringLiteral("Version");
const QString LegalCopyright = QStringLiteral("Tous droits réservés.");

struct TInstances
{
    std::unique_ptr<TAboutBoxDLG> About;
    std::unique_ptr<THelpForm> Help;
};

TInstances& Instances()
{
    static TInstances instances;
    return instances;
}

// Enter and Escape both close these boxes as their only button, "OK", does.
bool IsOkKey(const QKeyEvent& Event)
{
    return Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter || Event.key() == Qt::Key_Escape;
}

QString ProgrammeSite()
{
    TOrvNuvApplication* app = NuvApplication();
    return app ? app->Parameters().InternetAddress() : QString();
}

QLabel* LinkLabel(const QString& Address, QWidget* Parent)
{
    auto* link = new QLabel(QStringLiteral("<a href=\"site\">%1</a>").arg(Address.toHtmlEscaped()), Parent);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QObject::connect(link, &QLabel::linkActivated, link, [Address] { OpenProgrammeWebsite(Address); });
    return link;
}

QLabel* ProgramIcon(QWidget* Parent)
{
    auto* icon = new QLabel(Parent);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

}  // namespace

QString AboutVersionText(const QString& Version)
{
    return Version.isEmpty() ? DesignVersionText : QStringLiteral("Version ") + Version;
}

QString WriteAnalysisAccessCode(const QStringList& Folders, const QString& ComputerName)
{
    for (const QString& folder : Folders) {
        if (!QDir().mkpath(folder))
            continue;
        const QString file = QDir(folder).filePath(QStringLiteral("Analyse.Xel"));
        TIniFile ini(file);
        ini.WriteString(QStringLiteral("Config"), QStringLiteral("ValidCode"), AnalysisAccessCode(ComputerName));
        if (ini.UpdateFile())
            return file;
    }
    return {};
}

TAboutBoxDLG::TAboutBoxDLG(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("AboutBoxDLG"));
    setWindowTitle(QStringLiteral("À propos"));
    auto* product = new QLabel(QApplication::applicationDisplayName(), this);
    product->setObjectName(QStringLiteral("ProductName"));
    QFont bold = product->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    product->setFont(bold);
    TDateTime date = 0;
    QString version;
    GetExeVersionAndDate(date, version);
    FVersion = new QLabel(AboutVersionText(version), this);
    FVersion->setObjectName(QStringLiteral("lbVersion"));
    auto* legal = new QLabel(version.isEmpty() ? QString() : LegalCopyright, this);
    FComment = new QLabel(QString(), this);
    FComment->setObjectName(QStringLiteral("lbComment"));
    auto* teaching = new QLabel(QStringLiteral("Pour usage pédagogique seulement"), this);
    teaching->hide();
    auto* module = new QLabel(QStringLiteral("Réfrigération"), this);
    module->setObjectName(QStringLiteral("lbModule"));
    FLink = LinkLabel(ProgrammeSite(), this);
    FLink->setObjectName(QStringLiteral("Label1"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    for (QWidget* label : std::initializer_list<QWidget*>{product, FVersion, legal, FComment, teaching, module})
        texts->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon(this));
    top->addLayout(texts, 1);
    auto* site = new QHBoxLayout;
    site->addWidget(new QLabel(QStringLiteral("Visitez régulièrement notre site au "), this));
    site->addWidget(FLink);
    site->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(site);
    layout->addWidget(new QLabel(QStringLiteral("Assurez-vous de toujours utiliser la dernière version du logiciel."),
                                 this));
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void TAboutBoxDLG::Afficher(bool Modal, bool AutoFree)
{
    auto* box = new TAboutBoxDLG(QApplication::activeWindow());
    if (AutoFree)
        box->setAttribute(Qt::WA_DeleteOnClose);
    if (Modal)
        box->exec();
    else
        box->show();
}

void TAboutBoxDLG::keyPressEvent(QKeyEvent* Event)
{
    const auto mods = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (Event->key() == Qt::Key_F7 && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        WriteAnalysisAccessCode(AnalysisPermissionFolders(ShellProgramFolder()),
                                TKestoOS::GetCurrentComputerName());
        return;
    }
    if (IsOkKey(*Event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void THelpForm::keyPressEvent(QKeyEvent* Event)
{
    if (IsOkKey(*Event)) {
        accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

THelpForm::THelpForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Aide"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const QString site = ProgrammeSite();
    auto* text = new QLabel(
        QStringLiteral("L'aide n'est pas disponible dans cette version du progiciel. Nous vous invitons à consulter "
                       "le <I>Guide du participant</I> disponible sur le site Web du programme, au "
                       "<a href=\"site\">%1</a>.")
            .arg(site.toHtmlEscaped()),
        this);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPointSize(10);
    text->setFont(font);
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(text, &QLabel::linkActivated, this, [site] { OpenProgrammeWebsite(site); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon(this));
    top->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(460, 160);
}

TAboutBoxDLG& AboutBoxDLG()
{
    std::unique_ptr<TAboutBoxDLG>& about = Instances().About;
    if (!about)
        about = std::make_unique<TAboutBoxDLG>();
    return *about;
}

THelpForm& HelpForm()
{
    std::unique_ptr<THelpForm>& help = Instances().Help;
    if (!help)
        help = std::make_unique<THelpForm>();
    return *help;
}

void FreeAboutBoxAndHelpForm()
{
    Instances() = {};
}
