#pragma once

#include "ui/modules/refrigeration/rfg_editor.h"

// The weekly schedule of the project editor: its own part of the
// properties group, written whole on any change.
inline constexpr int RfgProjectSchedulePart = 10;

// Groups kept for a project measure that is not offered yet: never shown,
// never filled.
inline constexpr int RfgProjectHiddenGroups[] = {201, 202, 203};

// The hours of a week.
inline constexpr double RfgHoursPerWeek = 168;

// The refrigerants a family offers, in order: ammonia 0 and 21,
// halocarbon 0 to 20. "Other" (22) is offered by no family.
QVector<TOrvrfgIDrefrigerant> RfgFamilyRefrigerants(TOrvrfgTypeRefrigerant Family);

// The project item editor without widgets: the nature of the project and
// its refrigerants (changeable in the analysis mode only), and the weekly
// schedule of its four operating periods.
class TOrvRfgProjectLogic : public TOrvRfgEditorLogic
{
public:
    TOrvRfgProjectLogic();
    static QVector<TOrvRfgField> FieldTable();
    QString GroupCaption(int Group) const override;
    bool IsGroupShown(int Group) const override;

protected:
    void WritePart(int Part, const QString& Control) override;
};
