#pragma once

#include "ui/controls/edit_control.h"

#include <QChar>
#include <QString>

// An edit mask as forms give it ("mask;keep-literals;blank"), in the
// letters of the widget toolkit's input masks.
struct TOrvEditMask
{
    // The input mask, its blank character appended (";_").
    QString InputMask;
    // Whether the saved text keeps the mask's literal characters.
    bool KeepLiterals = true;
    QChar Blank = u'_';
};

// Required digit 0 -> 9, optional digit 9 -> 0, L -> A, l -> a, A -> N,
// a -> n, C -> X, c -> x, "<>" -> "!", '#' stays; '\' escapes a literal;
// ':', '/' and '_' become literals (a blank for '_'); a literal that is a
// mask letter of the toolkit is escaped; a leading '!' (blanks kept on the
// left) has no counterpart and is dropped. An empty mask stays empty.
TOrvEditMask ConvertEditMask(const QString& Mask);

// Text without the characters that stand at literal positions of InputMask.
QString StripMaskLiterals(const QString& Text, const QString& InputMask);

// The message of a text that does not fit the mask, left by the field.
inline const QString kInvalidMaskValueMessage = QStringLiteral(
    "Valeur invalide.  Appuyez sur la touche '\u00C9chappement' pour abandonner vos changements");

// A text typed through an edit mask. It listens to no node: an outside
// change reaches it at its next load. Each change, and leaving the field,
// writes the text (without the literals when the mask says so) straight
// into the node, with no mark of a change and no twin.
class TOrvMaskEditControl : public TOrvEditControl
{
public:
    using TOrvEditControl::TOrvEditControl;

    const QString& EditMask() const { return FEditMask; }
    // The mask as forms give it.
    void SetEditMask(const QString& Value);
    const TOrvEditMask& ConvertedMask() const { return FMask; }
    // The text as written into the node.
    QString TextToSave() const;

    // Leaving the field: saved with AutoSave.
    void DoExit();
    // The text does not fit the mask: an error dialog, nothing written.
    void ValidateError();

    bool XMLSave() override;
    void NodeChanged(TXMLNode*) override {}

protected:
    void Change() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    bool MustRefresh(TOrvControlOption) const override { return true; }
    void AfterLook(TOrvControlOption Option) override;
    // The option set given whole waits for the next refresh.
    void OptionsChanged() override {}

private:
    QString FEditMask;
    TOrvEditMask FMask;
};
