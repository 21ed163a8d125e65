/*
 * Loads the exterior lighting's figures from a list of values, writes them to the engine input and
 * lists them with a computed power. Reading and writing both build their keys on Tag(), so
 * changing it affects both sides. Regulation takes effect in Execute, replacement in
 * ComputedPower.
 */
#include "simulation/model/exterior_lighting.h"

#include "framework/base/string_list.h"
#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/project_face.h"
#include "simulation/model/schedule_names.h"

TOrvExteriorLighting::TOrvExteriorLighting(TOrvPlantAssignment* PlantAssign, TOrvCustomBuilding* Building)
    : TOrvObject(QStringLiteral("EX")), FPlantAssign(PlantAssign), FBuilding(Building)
{
}

QString TOrvExteriorLighting::OperationSchedule() const
{
    return MakeScheduleName(FCentralizedControl ? QStringLiteral("02") : QStringLiteral("01"), Tag0());
}

// Kind and nominal power come from Other, the new kind and the share replaced from this object;
// its own nominal power plays no part. A missing building or project also gives 0.
double TOrvExteriorLighting::ComputedPower(const TOrvExteriorLighting* Other) const
{
    if (!Other || !FBuilding || !FBuilding->Project())
        return 0;
    return FBuilding->Project()->GetReferenceData().GetComputedExteriorLightingPower(
        static_cast<int>(Other->FTypeOf), static_cast<int>(FTypeOf), FReplacementPourcentage,
        Other->FNominalPower);
}

void TOrvExteriorLighting::LoadList(const TStringList& List)
{
    const QString tag = Tag();
    FNominalPower = GetVarNumber(List, tag + QStringLiteral("KW"));
    FRegulationPourcentage = GetVarNumber(List, tag + QStringLiteral("REG"));
    FReplacementPourcentage = GetVarNumber(List, tag + QStringLiteral("REP"));
    const int kind = GetVarPickIndex(List, tag + QStringLiteral("TYP"), 1);
    // An index above the last kind named here becomes undefined, so a kind added after it needs
    // this bound moved.
    FTypeOf = kind <= static_cast<int>(TOrvExteriorLightingType::elHighPressureSodium)
                  ? static_cast<TOrvExteriorLightingType>(kind)
                  : TOrvExteriorLightingType::elUndefined;
    // Only the exact text "1" switches control on.
    FCentralizedControl = List.Values(tag + QStringLiteral("CC")) == u"1";
}

void TOrvExteriorLighting::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    input.addText(tag + QStringLiteral("TAG"), Tag0() + QStringLiteral("-1"));
    input.addValue(tag + QStringLiteral("KW"), FNominalPower);
    input.addValue(tag + QStringLiteral("W"), FNominalPower * 1000);
    // Writes the share left after regulation: 30 percent gives 0.70.
    input.addValue(tag + QStringLiteral("CC"), (100 - FRegulationPourcentage) / 100, 2);
    // The key is made without the tag's last character, so "EX_" becomes "EX".
    input.AddSchedulePP(MakeScheduleKey(tag.chopped(1)), OperationSchedule());
}

void TOrvExteriorLighting::Vlist(TOrvvarList& sl, const TOrvExteriorLighting* Other)
{
    constexpr TOrvNumFmt listed{.Decimals = 4};
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("OperationSchedule"), OperationSchedule());
    sl.addFmt(QStringLiteral("NominalPower"), FNominalPower, listed);
    sl.addFmt(QStringLiteral("CentralizedControl"), FCentralizedControl, false);
    sl.addFmt(QStringLiteral("TypeOf"), QStringLiteral("[%1]").arg(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("RegulationPourcentage"), FRegulationPourcentage, listed);
    sl.addFmt(QStringLiteral("ReplacementPourcentage"), FReplacementPourcentage, listed);
    sl.addFmt(QStringLiteral("ComputedPower"), ComputedPower(Other), listed);
    sl.SetGoSort(false);
    sl.DecLevel();
}
