#pragma once

#include "ui/modules/refrigeration/rfg_editor.h"

// Parts of the zone editor's properties group written whole: the four
// period boxes, and the five requirements.
inline constexpr int RfgZonePeriodsPart = 11;
inline constexpr int RfgZoneRequirementsPart = 12;

// The zone or process editor without widgets: properties written one field
// at a time, the periods it operates in, its requirements, its evaporator
// links, and the lighting, other loads and secondary pumps measures (kinds
// 20, 21, 22).
class TOrvRfgZoneLogic : public TOrvRfgEditorLogic
{
public:
    TOrvRfgZoneLogic();
    static QVector<TOrvRfgField> FieldTable();
    QString GroupCaption(int Group) const override;

protected:
    void WritePart(int Part, const QString& Control) override;
};
