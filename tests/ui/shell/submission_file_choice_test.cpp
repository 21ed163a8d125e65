/*
 * Runs the real save dialog for a submission file and answers it from a queued callback, once with
 * a name and once by cancelling. The dialog object is shared with other uses, so its title is
 * checked after both outcomes.
 */
#include "ui/shell/data_module.h"
#include "ui/shell/submission_tab.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Runs Answer on the file dialog once it is shown.
void WhenShown(std::function<void(QFileDialog&)> Answer)
{
    // Must be called before the dialog is opened, since opening blocks; the zero timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            Answer(*dialog);
    });
}

QLineEdit* NameField(QFileDialog& Dialog)
{
    // This is the object name Qt's own file dialog gives its name field. A native dialog has no
    // such child, and the result is then null.
    return Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

}  // namespace

TEST(ChooseSubmissionFile, TheDialogProposesTheNameAndAddsTheExtensionToANameTypedWithout)
{
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    TDM dataModule;
    dataModule.SaveDialog1().setWindowTitle(QStringLiteral("Enregistrer"));
    QString title;
    QStringList filters;
    QString proposed;
    WhenShown([&](QFileDialog& Dialog) {
        title = Dialog.windowTitle();
        filters = Dialog.nameFilters();
        QLineEdit* name = NameField(Dialog);
        // Closes the dialog so that the test fails on its checks instead of waiting forever.
        if (!name)
            return Dialog.reject();
        proposed = name->text();
        name->setText(path + "soumis");
        // QFileDialog::accept is protected, so it is invoked by name through the meta-object.
        QMetaObject::invokeMethod(&Dialog, "accept");
    });
    EXPECT_EQ(ChooseSubmissionFile(dataModule, path + "entrepot"), path + "soumis.orvvpr");
    EXPECT_EQ(title, "Création du fichier soumission");
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith("Fichiers soumission")) << filters[0].toStdString();
    EXPECT_EQ(proposed, "entrepot");
    // The dialog serves its other uses under their own title again.
    EXPECT_EQ(dataModule.SaveDialog1().windowTitle(), "Enregistrer");

    WhenShown([](QFileDialog& Dialog) { Dialog.reject(); });
    EXPECT_EQ(ChooseSubmissionFile(dataModule, path + "entrepot"), QString());
    EXPECT_EQ(dataModule.SaveDialog1().windowTitle(), "Enregistrer");
}
