#pragma once

#include <QColor>

class QCoreApplication;

// What the whole program's windows share: the look of editable fields and
// the French texts of Qt's own dialogs and buttons.
class TZqDMGeneral
{
public:
    // Editable fields are pale yellow throughout the program.
    static QColor EditStyleColor() { return QColor(255, 255, 204); }

    explicit TZqDMGeneral(QCoreApplication& Application);
    void DataModuleCreate();
    // False when Qt's French texts are not installed on this computer.
    bool FrenchQtTextsLoaded() const { return FFrenchQtTexts; }

private:
    QCoreApplication& FApplication;
    bool FFrenchQtTexts = false;
};
