// The listing of the water loops.
#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/listing_items.h"
#include "simulation/model/water_loops.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};
// The simulated pump flow rate is listed with six decimals and the other formatted reals with
// four, because a small flow would round away: 0.00004 is lost at four decimals and keeps its 4 at
// six.
constexpr TOrvNumFmt kFlow{.Decimals = 6};

// Builds the key of one entry of an array: "MaxHead" and "0" give MaxHead[0]. Key is read as
// Latin-1 while Index is already a QString, so accented words belong in Index.
QString Indexed(const char* Key, const QString& Index)
{
    return QLatin1String(Key) + u'[' + Index + u']';
}

// Every mode other than cooling gives CH, so a new enumerator would share the heating key.
QString ModeCode(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmCooling ? QStringLiteral("RF") : QStringLiteral("CH");
}

// The loop-use parts of the served areas, in the interface language.
QString PartCaption(int Part)
{
    // The caption becomes part of a listing key: part 0 gives SystemsArea[Peripheral] or
    // SystemsArea[Périphérique] depending on the language, while the other two are spelled alike
    // in both. Any number except 0 and 1 falls through to the total.
    switch (Part) {
    case 0:
        return gCaptionLanguage == TOrvLanguage::lgEnglish ? QStringLiteral("Peripheral")
                                                           : QStringLiteral("Périphérique");
    case 1:
        return QStringLiteral("Central");
    default:
        return QStringLiteral("total");
    }
}

}  // namespace

// The base object's entries come first, then the loop's own, then those VlistValues adds, and last
// the tower and the geothermal exchanger. Many values come from getters rather than fields, so the
// listing shows what they return at the moment of the call.
void TOrvCustomWaterLoop::Vlist(TOrvvarList& sl)
{
    // These two words stay French whatever gCaptionLanguage holds, unlike the captions from
    // PartCaption.
    const QString yes = QStringLiteral("Oui"), no = QStringLiteral("Non");
    TOrvObjectOfList::Vlist(sl);
    sl.addFmt(QStringLiteral("Tag"), Tag());
    sl.addFmt(QStringLiteral("Tag1"), FTag1);
    sl.addFmt(QStringLiteral("TagLogic"), TagLogic());
    sl.addFmt(QStringLiteral("PumpTag"), FPumpTag);
    sl.addFmt(QStringLiteral("TypeOf"), QStringLiteral("[%1]").arg(static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("DeltaP"), FDeltaP, kListed);
    sl.addFmt(QStringLiteral("DeltaTlim"), FDeltaTlim, kListed);
    sl.addFmt(QStringLiteral("HeadPressure"), GetHeadPressure(), kListed);
    sl.addFmt(QStringLiteral("SupplyReset"), SupplyReset());
    sl.addFmt(QStringLiteral("SupplyResetTag"), SupplyResetTag());
    sl.addFmt(QStringLiteral("PumpStartingMode"), static_cast<int>(FPumpStartingMode));
    sl.addFmt(QStringLiteral("Temperature"), FTemperature, kListed);
    sl.addFmt(QStringLiteral("ImpellerEfficiency"), FImpellerEfficiency, kListed);
    sl.addFmt(QStringLiteral("PumpMinSpeed"), PumpMinSpeed(), kListed);
    sl.addFmt(QStringLiteral("PumpFlowAutoSized"), PumpFlowAutoSized(), yes, no);
    sl.addFmt(QStringLiteral("PumpFlow"), FPumpFlow, kListed);
    sl.addFmt(QStringLiteral("VariableSpeedDrive"), VariableSpeedDrive(), yes, no);
    sl.addFmt(QStringLiteral("TempReset"), TempReset(), yes, no);
    sl.addFmt(QStringLiteral("MotorEfficiency"), FMotorEfficiency, kListed);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("ValveType"), ValveType());
    sl.addFmt(QStringLiteral("DeltaT"), FDeltaT, kListed);
    sl.addFmt(QStringLiteral("TypeTag"), TypeTag());
    sl.addFmt(QStringLiteral("ValveTag"), ValveTag());
    sl.addFmt(QStringLiteral("IdTag"), IdTag());
    sl.addFmt(QStringLiteral("PumpName"), FPumpName);
    sl.addFmt(QStringLiteral("PumpVariable"), PumpVariable(), yes, no);
    sl.addFmt(QStringLiteral("WaterPumpControlTag"), WaterPumpControlTag());
    sl.addFmt(QStringLiteral("WaterPumpFlowTag"), WaterPumpFlowTag());
    sl.addFmt(QStringLiteral("PumpStartingModeTag"), PumpStartingModeTag());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), yes, no);
    sl.addFmt(QStringLiteral("UseGeothermalExchange"), UseGeothermalExchange(), yes, no);
    sl.addFmt(QStringLiteral("UseCoolingTower"), UseCoolingTower(), yes, no);
    sl.addFmt(QStringLiteral("Mode"), ModeCode(Fmode));
    sl.addFmt(QStringLiteral("AutoSizedCapacity"), AutoSizedCapacity(), kListed);
    sl.addFmt(QStringLiteral("SimulatedPumpFlowRate"), SimulatedPumpFlowRate(), kFlow);
    for (size_t i = 0; i < FMaxHead.size(); ++i)
        sl.addFmt(Indexed("MaxHead", QString::number(i)), FMaxHead.at(i), kListed);
    for (size_t i = 0; i < FAjustmentFactor.size(); ++i)
        sl.addFmt(Indexed("AjustmentFactor", QString::number(i)), FAjustmentFactor.at(i), kListed);
    // Heating goes first, so the keys run Tdesign[CH], TsetPt[CH], Tdesign[RF], TsetPt[RF].
    for (auto mode : {TOrvEnergyTransfertMode::etmHeating, TOrvEnergyTransfertMode::etmCooling}) {
        sl.addFmt(Indexed("Tdesign", ModeCode(mode)), Tdesign(mode), kListed);
        sl.addFmt(Indexed("TsetPt", ModeCode(mode)), TsetPt(mode), kListed);
    }
    // Tlimit is asked by position, 0 for the MIN entry and 1 for the MAX entry, not by transfer
    // mode.
    sl.addFmt(Indexed("Tlimit", QStringLiteral("MIN")), Tlimit(0), kListed);
    sl.addFmt(Indexed("Tlimit", QStringLiteral("MAX")), Tlimit(1), kListed);
    for (int part = 0; part <= 2; ++part)
        sl.addFmt(Indexed("SystemsArea", PartCaption(part)), SystemsArea(part), kListed);
    // Called before SetGoSort(false), so these entries are added under the same sort setting as
    // the ones above.
    VlistValues(sl);
    sl.SetGoSort(false);
    // Both the flag and the pointer are tested: a loop may be set to use a tower while none is
    // attached. The exchanger below is handled the same way.
    if (UseCoolingTower() && CoolingTower())
        CoolingTower()->Vlist(sl);
    if (UseGeothermalExchange() && GeoThermalExchange())
        GeoThermalExchange()->Vlist(sl);
    // Comes after the nested listings, so that they still belong to this loop's level.
    sl.DecLevel();
}

// Adds entries only and leaves levels and sorting alone, since the calling Vlist closes the level
// itself.
void TOrvHpWaterLoop::VlistValues(TOrvvarList& sl) const
{
    sl.addFmt(QStringLiteral("FluidVolume"), FFluidVolume, kListed);
    sl.addFmt(QStringLiteral("WaterFlow"), FWaterFlow, kListed);
    sl.addFmt(QStringLiteral("CoolingLoopType"), static_cast<int>(FCoolingLoopType));
    sl.addFmt(QStringLiteral("IsolationValve"), VariableSpeedDrive(), QStringLiteral("Oui"), QStringLiteral("Non"));
    sl.addFmt(QStringLiteral("IsolationValveTag"), IsolationValveTag());
    sl.addFmt(QStringLiteral("CoolingLoopTag"), CoolingLoopTag());
    sl.addFmt(QStringLiteral("TempMinFluid"), TempMinFluid(), kListed);
    sl.addFmt(QStringLiteral("Suffix "), Suffix());
}

void TOrvWaterLoops::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ObjectTitle(), NbActives());
    VlistEnabledItems(sl, *this);
    // The total gets a node of its own after the enabled loops, opened while the title's node is
    // still open.
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("AutoSizedCapacity"), AutoSizedCapacity(), kListed);
    // Closes both nodes opened in this method; the count must follow the number of AddNodeAndTitle
    // calls.
    sl.DecLevel(2);
}
