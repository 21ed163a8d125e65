#pragma once

#include "ui/modules/refrigeration/rfg_editor.h"

// The condenser editor without widgets: properties, the floating head
// pressure measure (kind 8) and the variable-speed fans measure (kind 13).
class TOrvRfgCondenserLogic : public TOrvRfgEditorLogic
{
public:
    TOrvRfgCondenserLogic();
    static QVector<TOrvRfgField> FieldTable();
};
