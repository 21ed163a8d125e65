#pragma once

#include "framework/base/string_list.h"

#include <QString>

// How the value cell of a grid row is edited.
enum class TEditStyle
{
    esSimple,
    esEllipsis,  // a button beside the text opens the owner's own editor
    esPickList,  // a drop-down of the row's pick-list items
};

// Edit properties of one row of a key/value grid, with the variable name
// that the row stands for.
//
// The style follows the pick list: a row set to a simple or pick-list style
// offers a drop-down exactly while its pick list holds items; a row set to
// the ellipsis style keeps its button whatever the list holds.
class TItemProp
{
public:
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& EditMask() const { return FEditMask; }
    void SetEditMask(const QString& Value) { FEditMask = Value; }
    const QString& KeyDesc() const { return FKeyDesc; }
    void SetKeyDesc(const QString& Value) { FKeyDesc = Value; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }

    TEditStyle EditStyle() const;
    void SetEditStyle(TEditStyle Value) { FEditStyle = Value; }

    TStringList& PickList() { return FPickList; }
    const TStringList& PickList() const { return FPickList; }

    // Takes every property of Source but its name.
    void Assign(const TItemProp& Source);

private:
    QString FName;
    QString FEditMask;
    QString FKeyDesc;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TEditStyle FEditStyle = TEditStyle::esSimple;
    TStringList FPickList;
};
