#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The version line of the about box: "Version " and the program's version;
// the design text when the program carries none.
QString AboutVersionText(const QString& Version);

// Writes this computer's analysis-mode code into "Analyse.Xel" ([Config]
// ValidCode) in the first of the folders that can be written; the file
// written, empty when none could be.
QString WriteAnalysisAccessCode(const QStringList& Folders, const QString& ComputerName);

// "À propos": the program, its version and notices, the maker's site.
// Ctrl+Alt+F7 grants this computer the analysis mode.
class TAboutBoxDLG : public QDialog
{
public:
    explicit TAboutBoxDLG(QWidget* Parent = nullptr);

    // A new box, freed once closed when AutoFree; modal or not.
    static void Afficher(bool Modal, bool AutoFree);

    QLabel* lbVersion() const { return FVersion; }
    QLabel* lbComment() const { return FComment; }
    QLabel* Label1() const { return FLink; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QLabel* FVersion = nullptr;
    QLabel* FComment = nullptr;
    QLabel* FLink = nullptr;
};

// "Aide": shown when no help document is installed.
class THelpForm : public QDialog
{
public:
    explicit THelpForm(QWidget* Parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};

// The program's about box and help window, made on their first use.
TAboutBoxDLG& AboutBoxDLG();
THelpForm& HelpForm();
void FreeAboutBoxAndHelpForm();
