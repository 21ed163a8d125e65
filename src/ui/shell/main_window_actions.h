#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QObject;

// One command of the main window, as the ribbon and the rules know it.
struct TOrvActionRow
{
    const char* Name;
    const char* Category;
    QString Caption;
    QString Hint;
    bool Checkable = false;
    int Tag = 0;
};

// Every command of the main window, in the order they are declared.
const QList<TOrvActionRow>& MainWindowActionTable();

// The caption of the programme flag and of the programme web-site command:
// the programmes' names are the installation's, these are the defaults.
QString ProgrammeFlagCaption();
QString ProgrammeWebsiteCaption();

// The main window's actions, each a QAction named as the commands are
// named. A command offers itself on the ribbon only once its handler is set:
// no button runs nothing.
class TOrvMainActions
{
public:
    explicit TOrvMainActions(QObject* Owner);

    QAction* Find(const QString& Name) const;
    QAction* operator[](const char* Name) const { return Find(QString::fromLatin1(Name)); }
    const QList<QAction*>& All() const { return FActions; }

    // Runs Handler on every trigger of the action and marks it handled.
    void SetHandler(const char* Name, std::function<void()> Handler);
    static bool IsHandled(const QAction* Action);
    static QString Category(const QAction* Action);
    static int Tag(const QAction* Action);
    static void SetTag(QAction* Action, int Tag);

private:
    QList<QAction*> FActions;
    QHash<QString, QAction*> FByName;
};
