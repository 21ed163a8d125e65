/*
 * Derives the tags, codes, unit counts, sizes and simulated capacity of a boiler or chiller from
 * its type, its entered figures and its building. The constructor fixes the tags and the heating
 * or cooling mode; the rest is computed at each call, so it follows later changes to the entered
 * values. QuantityVSD is the base of the counts: Quantity multiplies by it, Size divides by it,
 * and TotalPower combines the two. The name codes built here are also the keys by which simulated
 * results are looked up in the building.
 */
#include "simulation/model/plant_equipment.h"

#include "framework/base/orv_types.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/water_loops.h"

namespace
{

struct TEquipmentTags
{
    QStringView TypeTag;
    QStringView Logic;
    QStringView Tag1;
    QStringView Tag2;
    QStringView French;
    QStringView English;
};

// A type other than peChiller gets the boiler's texts, just as ModeOf gives it the heating mode; a
// new type has to be handled in both.
const TEquipmentTags& TagsOf(TOrvPlantEquipmentType Type)
{
    static const TEquipmentTags boiler{u"BOIL", u"boiler", u"B", u"BOILER_", u"Chaudière", u"Boiler"};
    static const TEquipmentTags chiller{u"CHIL", u"chiller", u"C", u"CHILLER_", u"Refroidisseur", u"Chiller"};
    return Type == TOrvPlantEquipmentType::peChiller ? chiller : boiler;
}

// A chiller cools; anything else heats.
TOrvEnergyTransfertMode ModeOf(TOrvPlantEquipmentType Type)
{
    return Type == TOrvPlantEquipmentType::peChiller ? TOrvEnergyTransfertMode::etmCooling
                                                     : TOrvEnergyTransfertMode::etmHeating;
}

// The variable-speed units are shared among at most that many units.
constexpr int kMaxUnitsOnDrive = 2;
constexpr int kCoolingMode = 1;

// Adds the underscore only to a real prefix, so that a tag without one reads "BOIL1_" and not
// "_BOIL1_".
QString Prefixed(const QString& PreTag)
{
    return PreTag.isEmpty() ? QString() : PreTag + u'_';
}

}  // namespace

// FSource takes its tag from FCurves, so FCurves must stay declared before FSource in the class:
// members are initialized in the order of their declaration.
TOrvPlantEquipment::TOrvPlantEquipment(TOrvCustomBuilding* Building, const QString& SufTag,
                                       const QString& PreTag, int RefNo, TOrvCustomWaterLoop* Loop,
                                       TOrvPlantEquipmentType TypeOfEqu)
    : FCurves(Prefixed(PreTag) + TagsOf(TypeOfEqu).TypeTag.toString() + SufTag + u'_'),
      FSource(FCurves.Tag(), Building), FRefNo(RefNo), FTypeOfEqu(TypeOfEqu), FBuilding(Building),
      FWaterLoop(Loop), FTypeOfETM(ModeOf(TypeOfEqu))
{
    const TEquipmentTags& tags = TagsOf(TypeOfEqu);
    SetTag0(tags.TypeTag.toString());
    SetTag(FCurves.Tag());
    SetTagLogic(tags.Logic.toString() + QString::number(RefNo));
    Ftag1 = tags.Tag1.toString();
    FTag2 = tags.Tag2.toString();
    FEnabled = false;
}

QString TOrvPlantEquipment::TypeCaption() const
{
    const TEquipmentTags& tags = TagsOf(FTypeOfEqu);
    return (gCaptionLanguage == TOrvLanguage::lgEnglish ? tags.English : tags.French).toString();
}

QString TOrvPlantEquipment::GetName() const
{
    return TypeCaption() + QStringLiteral(" #") + QString::number(FRefNo);
}

QString TOrvPlantEquipment::NameCode() const
{
    const QString loop = FWaterLoop ? FWaterLoop->TypeTag() : QString();
    return QStringLiteral("EQU-") + loop + u'-' + QString::number(FRefNo);
}

QString TOrvPlantEquipment::FindNameCodeQ(int NoQ) const
{
    // Tests the computed quantity, so variable-speed units count too. NoQ starts at 0: the second
    // unit of equipment 1 ends in "1B".
    if (Quantity() == 1)
        return NameCode();
    return NameCode() + QChar(u'A' + NoQ);
}

QString TOrvPlantEquipment::FindNameCodeQHP(int NoQ) const
{
    QString name = NameCode();
    if ((FRefNo == 1 || FRefNo == 2) && FBuilding) {
        const TOrvHeatPumps& pumps = FBuilding->HeatPumps(TOrvHeatPumpType::hptWaterToWater, FTypeOfETM);
        // The pumps' places count from 0, hence FRefNo - 1. With three pumps at place 1, equipment
        // 2 and NoQ 1 end in "2B-HP"; with a single pump the name ends in "2-HP".
        if (pumps.NumberOf(FRefNo - 1) > 1)
            name += QChar(u'A' + NoQ);
    }
    return name + QStringLiteral("-HP");
}

int TOrvPlantEquipment::QuantityVSD() const
{
    if (!GetEnabled())
        return 0;
    // With a drive, 2 units entered and 3 variable-speed units in the plant, this gives 3:
    // Quantity is 6, and a nominal power of 12 gives a Size of 4 and a TotalPower of 24. With 3
    // units entered the drive is ignored and the answer is 1.
    if (FVariableSpeedDrive && FQuantity <= kMaxUnitsOnDrive) {
        const TOrvCustomPlant* plant = GetPlant();
        return plant ? plant->NbOfEquipmentsVSD(FTypeOfETM) : 1;
    }
    return 1;
}

int TOrvPlantEquipment::Quantity() const
{
    return GetEnabled() ? FQuantity * QuantityVSD() : 0;
}

double TOrvPlantEquipment::Size() const
{
    const int units = QuantityVSD();
    // Units are 0 when the equipment is disabled or the plant counts none, so the test keeps the
    // division from failing.
    return units == 0 ? 0 : FSource.NominalPower() / units;
}

double TOrvPlantEquipment::TotalPower() const
{
    return GetEnabled() ? Quantity() * Size() : 0;
}

double TOrvPlantEquipment::COP() const
{
    const double efficiency = GetElectricEfficiency();
    // An electric efficiency of 0.25 gives a COP of 4; 0 gives 1 instead of a division by zero.
    return efficiency == 0 ? 1 : 1 / efficiency;
}

double TOrvPlantEquipment::Temperature() const
{
    return FWaterLoop ? FWaterLoop->Temperature() : 0;
}

bool TOrvPlantEquipment::GoAutoSize() const
{
    if (!FBuilding)
        return false;
    // Sizing the plant is enough by itself; sizing the systems also takes this equipment's own
    // flag or the building's size-all setting.
    return (FBuilding->AutoSize(TOrvDoe2SectionType::dstSYSTEMS) &&
            (FAutosize || FBuilding->AutoSizeALL())) ||
           FBuilding->AutoSize(TOrvDoe2SectionType::dstPLANT);
}

double TOrvPlantEquipment::GetLosses() const
{
    // The key carries no number, "BOILER_LOSS" or "CHILLER_LOSS", so equipment of one type shares
    // one value here.
    return PlantVar(FTag2 + QStringLiteral("LOSS"), 0);
}

TOrvCustomPlant* TOrvPlantEquipment::GetPlant() const
{
    return FBuilding ? &FBuilding->Plant() : nullptr;
}

TOrvPlantAssignment* TOrvPlantEquipment::GetPlantAssignment() const
{
    return FBuilding ? &FBuilding->PlantAssignment() : nullptr;
}

double TOrvPlantEquipment::GetSimulatedCapacity(int Mode) const
{
    if (FTypeOfETM == TOrvEnergyTransfertMode::etmHeating && Mode == kCoolingMode)
        return 0;
    // DOE2 is asked once by type code, DOE22 once per unit by name code and summed. Engine()
    // answers ctUndefined without a building, so the cases that use FBuilding always have one.
    switch (Engine()) {
    case TOrvCalculationType::ctDOE2:
        return FBuilding->GetSimulatedEquipmentValue(GetTagCode(), Mode);
    case TOrvCalculationType::ctDOE22: {
        double total = 0;
        for (int n = 0; n < Quantity(); ++n)
            total += FBuilding->GetSimulatedEquipmentValue(FindNameCodeQ(n), Mode);
        return total;
    }
    default:
        return 0;
    }
}

TOrvCalculationType TOrvPlantEquipment::Engine() const
{
    return FBuilding && FBuilding->Calculation() ? FBuilding->Calculation()->TypeOf()
                                                 : TOrvCalculationType::ctUndefined;
}

double TOrvPlantEquipment::PlantVar(const QString& Name, int Index)
{
    const TOrvvarFile* file = VarPlant();
    // A blank entry is caught before it is read as a number.
    if (!file || file->GetVarS(Name, Index).trimmed().isEmpty())
        return 0;
    return file->GetVarF(Name, Index);
}

bool TOrvPlantEquipment::IsSized() const
{
    return !GetEnabled() || FSource.NominalPower() != 0 || FAutosize;
}

bool TOrvPlantEquipment::CheckSized(int Code, const QString& Key)
{
    if (IsSized())
        return true;
    // Without a building no message can be added, but the answer is still false.
    if (FBuilding)
        FBuilding->Errors().AddError(Code, {Key + Name(), OrvMessageKey::XMLID + FXMLID}, FXMLID);
    return false;
}
