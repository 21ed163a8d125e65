#pragma once

#include <QColor>

#include <memory>

class QTranslator;

// What the whole program's windows share: the look of editable fields and
// the French texts of Qt's own dialogs and buttons.
class TZqDMGeneral
{
public:
    // Editable fields are pale yellow throughout the program.
    static QColor EditStyleColor() { return QColor(255, 255, 204); }

    TZqDMGeneral();
    // Takes back the texts and the field colour it gave.
    ~TZqDMGeneral();
    TZqDMGeneral(const TZqDMGeneral&) = delete;
    TZqDMGeneral& operator=(const TZqDMGeneral&) = delete;
    void DataModuleCreate();
    // False when Qt's French texts are not installed on this computer.
    bool FrenchQtTextsLoaded() const { return FFrenchQtTexts; }

private:
    std::unique_ptr<QTranslator> FTranslator;
    bool FFrenchQtTexts = false;
};
