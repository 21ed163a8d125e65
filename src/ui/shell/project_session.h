#pragma once

#include "framework/localization/static_declaration.h"

#include <QString>

class TXMLDocument;

// What the main window needs of the open project and of the project file
// commands. The project container and its commands install one; until then
// the window offers no project command and no project is ever open.
class IOrvProjectSession
{
public:
    virtual ~IOrvProjectSession() = default;

    virtual bool HasProject() const = 0;
    // The dossier number, else the project title, else "Projet sans titre".
    virtual QString ProjectTitle() const = 0;
    // Empty for a project never saved.
    virtual QString FileName() const = 0;
    // The open document; none without a project.
    virtual TXMLDocument* Document() = 0;
    // The document carries the validated mark (a submission file).
    virtual bool IsProjectValidated() const = 0;
    // The engine the open project is simulated with.
    virtual TOrvSimEngine SimEngine() const = 0;

    virtual void NewProject() = 0;
    virtual void OpenProject() = 0;  // asks for the file
    virtual void OpenFileByName(const QString& FileName) = 0;
    // True when the project was saved (false: the user cancelled or it failed).
    virtual bool SaveProject() = 0;
    virtual void CloseFile() = 0;  // without a question
};
