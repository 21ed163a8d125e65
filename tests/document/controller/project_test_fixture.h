/*
 * The TProjectTest constructor points the global edition, dialog backend and document UI at its
 * own members and copies the template files; its destructor undoes this. A test builds project XML
 * with the free functions, stores it with Write and loads it with Open, which first makes sure
 * that App has created the application. Messages then gives the text of the dialogs shown on the
 * way. The hooks are global, so two of these fixtures must not be alive at once.
 */
#pragma once

// A program folder with a small template, a controller made from it and the
// forms answered by scripts: what the project tests share.

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/control_parameters.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/zq_common_types.h"
#include "support/every_list_controller.h"
#include "support/made_up_edition.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace project_test
{

// Inline gives these strings one definition, shared by all the test files that include the header.
inline const QString InUse = QStringLiteral(
    "Impossible d'ouvrir le fichier. Veuillez vérifier qu'il n'est pas utilisé par une autre application!");
inline const QString WrongVersion = QStringLiteral(
    "Ce fichier ne peut pas être ouvert avec cette version du Rivan. \n\nUtilisez la version du Rivan avec "
    "laquelle vous avez créé ce fichier.");
inline const QString SaveError = QStringLiteral("Impossible d'enregister le fichier.\n\nVeuillez vérifier "
                                                "l'espace disque disponible ainsi que vos droits "
                                                "d'accès.");
inline const QString OlderKey = QStringLiteral("FFEEDDCCBBAA99887766554433221100");

// The made-up edition, which also knows the older refrigeration edition's key.
class Edition : public test_support::TMadeUpEdition
{
public:
    inline static const QString MissingKeyMessage = QStringLiteral("La clé 10 est absente.");

    QString EncryptionKey() const override
    {
        // As the key settings do when they lack the key.
        if (KeyMissing)
            throw EOrvException(MissingKeyMessage);
        return TMadeUpEdition::EncryptionKey();
    }
    // Ignores its arguments: whatever client, application or number is asked for, the answer is
    // OlderKey or the exception.
    QString GetEditionEncryptionKey(TVeltaApplicationClient, TVeltaApplicationApp, int) const override
    {
        if (OlderKeyMissing)
            throw EOrvException(QStringLiteral("La clé 9 est absente."));
        return OlderKey;
    }

    // Both flags are read at each call, so a test can set them on the fixture's edition at any
    // moment and the next request for a key sees the change.
    bool KeyMissing = false;
    bool OlderKeyMissing = false;
};

inline QString Fixture(const char* name)
{
    // ORV_TEST_FIXTURES has to be a string literal, since it is joined to its neighbour at compile
    // time.
    return QStringLiteral(ORV_TEST_FIXTURES "/controller/project/") + QLatin1String(name);
}

// A project of building 888 with the study's values and the root's extra
// children given.
inline QByteArray ProjectXml(const QString& Version, const QString& Study = {}, const QString& Extra = {},
                             int Buildings = 1)
{
    // Study goes in as raw XML inside Etude, and Extra between Version and the first building, so
    // both must already be well formed and escaped.
    QString building =
        QStringLiteral("<VocationItem><Index>888</Index><DisplayName>Réfrigération</DisplayName>"
                       "<Etude><New><Value>1</Value></New>") +
        Study + QStringLiteral("</Etude></VocationItem>");
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>") + Version +
                   QStringLiteral("</Version>") + Extra;
    // Repeats the same building, index included: 2 gives two items numbered 888, and 0 gives a
    // root without any.
    for (int i = 0; i < Buildings; ++i)
        text += building;
    // The bytes must match the encoding named in the XML declaration, as the text holds accented
    // letters.
    return (text + QStringLiteral("</Root>")).toUtf8();
}

inline QString Validated(int Marker)
{
    return QStringLiteral("<AdmProjectPhase><Value>x</Value><Validated>%1</Validated></AdmProjectPhase>")
        .arg(Marker);
}

inline QString ModuleRecords(const QList<std::pair<QString, int>>& Records)
{
    QString text = QStringLiteral("<Project><Velta><CodeFormulaire><Value></Value></CodeFormulaire>");
    // Keeps the order of Records; an empty list still leaves the two Derogation entries below. The
    // second arg also scans the name just inserted, so a name must not contain a place marker such
    // as %2.
    for (const auto& [name, type] : Records)
        text += QStringLiteral("<PMEProject><ShortName>%1</ShortName><TypeOf>%2</TypeOf></PMEProject>")
                    .arg(name)
                    .arg(type);
    return text + QStringLiteral("</Velta><Derogation><ID>D1</ID><Value>0</Value></Derogation>"
                                 "<Derogation><ID>D2</ID><Value>1</Value></Derogation></Project>");
}

inline int RefrigerationType()
{
    // Asks the program's own conversion for the number, so the tests hold no copy of it.
    return TOrvZqProjectTypes::TypeToXML(TOrvZqProjectTypes::TType::zqptRefrigeration);
}

inline QByteArray ReadAll(const QString& Name)
{
    QFile file(Name);
    // A file that cannot be opened and an empty file both give an empty array, so a test that must
    // tell them apart has to check for the file itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another open file description that tries to lock the file, as another
// instance of the program would.
inline bool LockableElsewhere(const QString& Name)
{
    // A write lock needs a descriptor open for writing, hence O_RDWR. A file that cannot be opened
    // this way counts as not lockable.
    const int handle = ::open(QFile::encodeName(Name).constData(), O_RDWR | O_CLOEXEC);
    if (handle < 0)
        return false;
    // The braces zero the structure: this kind of lock requires l_pid to be 0, and a zero start
    // and length cover the whole file.
    struct flock lock
    {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // This lock belongs to the open file description, so it conflicts with one held through
    // another description even in the same process, where a plain F_SETLK would succeed. The call
    // does not wait, and closing the handle gives the lock up again.
    const bool locked = fcntl(handle, F_OFD_SETLK, &lock) == 0;
    ::close(handle);
    return locked;
}

// The controller of the small template, which answers every other list the
// documents' value checks ask for.
using TController = TEveryListController;

class TProjectTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so their addresses can be handed to the
    // global hooks. The templates are copied here so that they are in the folder before App
    // initializes the application from it.
    TProjectTest()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        SetProjectFileEdition(&edition);
        SetKestoDialogBackend(&dialogs);
        SetDocumentUi(&ui);
        QFile::copy(Fixture("Vocation.xml"), Folder() + "Vocation.xml");
        QFile::copy(Fixture("Hints.xml"), Folder() + "Hints.xml");
    }
    // The application goes first, while the edition, dialogs and UI it may use still exist. The
    // hooks are then cleared because they outlive the fixture and would otherwise point at
    // destroyed members.
    ~TProjectTest() override
    {
        SetNuvApplication(nullptr);
        ResetNuvControlParameters();
        SetDocumentUi(nullptr);
        SetKestoDialogBackend(nullptr);
        SetProjectFileEdition(nullptr);
        // Restores access after a test that made the folder read-only. This body runs before the
        // members are destroyed, so the temporary folder can still delete its contents.
        QFile::setPermissions(Folder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString Folder() const { return folder.path() + u'/'; }
    TOrvNuvApplication& App()
    {
        // Created on first use, so a test can put its own files in the folder beforehand. Later
        // calls return the same application.
        if (!NuvApplication()) {
            SetNuvApplication(std::make_unique<TController>(TOrvNuvEnvironment{Folder(), {}, "orv.INI"}));
            EXPECT_TRUE(NuvApplication()->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>,
                                                     TOrvFlavour::flNuv, {}));
        }
        return *NuvApplication();
    }
    // Written enciphered with Key (empty: plain).
    QString Write(const QString& Name, const QByteArray& Xml, const QString& Key = DefaultProjectFileKey())
    {
        const QString path = Folder() + Name;
        QFile file(path);
        // A fatal assertion cannot be used here, because the function returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Key.isEmpty() ? Xml : EncipherProjectText(Xml, Key));
        return path;
    }
    std::unique_ptr<TGUIRootContainer> Open(const QString& Path, bool Update = true)
    {
        // Called for its effect: the application must exist before the container is built. The key
        // passed next is the default one, whatever key Write was given.
        App();
        return std::make_unique<TGUIRootContainer>(Path, Update, DefaultProjectFileKey(), true);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const TKestoTaskDialog& dialog : dialogs.Shown())
            texts << dialog.Instruction + dialog.Content;
        return texts;
    }

    QTemporaryDir folder;
    Edition edition;
    TScriptedDialogBackend dialogs;
    TScriptedDocumentUi ui;
};

}  // namespace project_test
