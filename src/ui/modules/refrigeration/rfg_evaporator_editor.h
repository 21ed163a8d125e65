#pragma once

#include "ui/modules/refrigeration/rfg_editor.h"

// The evaporator editor without widgets: properties, and the overfeeding,
// electronic valves and load control measures (kinds 9, 10, 14: the
// selection only).
class TOrvRfgEvaporatorLogic : public TOrvRfgEditorLogic
{
public:
    TOrvRfgEvaporatorLogic();
    static QVector<TOrvRfgField> FieldTable();

protected:
    QString StrayText(const QString& Control) const override;
};
