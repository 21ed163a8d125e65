#pragma once

#include "control_fixture.h"
#include "framework/base/format_settings.h"
#include "ui/controls/edit_control.h"
#include "ui/controls/number_edit_control.h"

namespace control_test
{

// The text side of an edit's widget: what it shows, selects and beeps.
class TFakeEditView : public IOrvEditView
{
public:
    QString Shown;
    int Beeps = 0;
    int SelectAlls = 0;

    void ShowText(const QString& Text) override { Shown = Text; }
    void ShowAlignment(TOrvEditAlign) override {}
    void SelectAllText() override { ++SelectAlls; }
    void Beep() override { ++Beeps; }
};

// A numeric edit that counts its saves.
class TCountingNumber : public TOrvEditNumberControl
{
public:
    using TOrvEditNumberControl::TOrvEditNumberControl;
    int Saves = 0;
    bool XMLSave() override
    {
        ++Saves;
        return TOrvEditNumberControl::XMLSave();
    }
};

// Types Text over the whole field, key by key, as the widget would: each
// key through the filters, then the new text reported.
inline void TypeOver(TOrvEditNumberControl& Control, const QString& Text)
{
    QString current = Control.Text();
    for (int i = 0; i < Text.size(); ++i) {
        QChar key = Text[i];
        const TOrvNumberKeyContext context =
            i == 0 ? Control.KeyContext(current, 0, int(current.size()), 0, false)
                   : Control.KeyContext(current, int(current.size()), 0, int(current.size()), false);
        if (!Control.KeyPress(key, context))
            continue;
        current = (i == 0 ? QString() : current) + key;
        Control.TextEdited(current);
    }
}

// The fixture's two buildings with French number settings.
class FrenchFieldsTest : public TwoBuildingsTest
{
protected:
    FrenchFieldsTest() : FSaved(gUserFormatSettings) { SetUserFormatSettings(FrenchUserFormatSettings()); }
    ~FrenchFieldsTest() override { SetUserFormatSettings(FSaved); }

private:
    TFormatSettings FSaved;
};

}  // namespace control_test
