/*
 * Reads heat-pump units from the building variable file and picks those that cover the required
 * powers. For a list, Execute loads the catalogue, SetWWvalues or SetWAvalues stores the
 * requirement, and ExecuteWW or ExecuteWA then resets the old selection, chooses units and derives
 * flow rates. The catalogue has to be loaded before the choice, because capacities are 0 until
 * then. Air-to-air units take another path: their own Execute writes their type values to the
 * engine input file.
 */
#include "simulation/model/heat_pumps.h"

#include "framework/base/string_list.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"

namespace
{

QString ListName(TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode)
{
    // Water-to-air cooling gives "WA COOLING"; an air-to-air list is "AA" in either mode.
    const QString type = HeatPumpShortType(Type);
    return Type == TOrvHeatPumpType::hptAirToAir ? type : type + u' ' + EnergyTransfertModeName(Mode);
}

// Item i of a library line, 0 past the items the line holds.
double ItemOrZero(const QString& Line, int i)
{
    // A line with n bars holds n + 1 items: "5|7" has items 0 and 1, and item 2 reads 0. The empty
    // line needs its own test, since the count alone would grant it one item.
    return i < static_cast<int>(Line.count(u'|')) + 1 && !Line.isEmpty() ? TOrvvarFile::GetVarFL(Line, i) : 0;
}

template <size_t N> double At(const std::array<double, N>& Values, int i)
{
    // Callers number coefficients from 1 while the array starts at 0, so 1 reads the first element
    // and N the last.
    return i >= 1 && i <= int(N) ? Values.at(size_t(i - 1)) : 0;
}

}  // namespace

QString HeatPumpShortType(TOrvHeatPumpType Type)
{
    static const char* const types[] = {"x", "WW", "WA", "AA"};
    const auto i = static_cast<size_t>(Type);
    return i < 4 ? QLatin1String(types[i]) : QString();
}

QString EnergyTransfertModeName(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmCooling ? QStringLiteral("COOLING")
                                                       : QStringLiteral("HEATING");
}

QString EnergyTransfertModeCode(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmCooling ? QStringLiteral("RF") : QStringLiteral("CH");
}

// Units -----------------------------------------------------------------------

TOrvHeatPump::TOrvHeatPump(TOrvHeatPumps* HeatPumps, TOrvHeatPumpType Type, TOrvEnergyTransfertMode Mode)
    : TOrvObjectOfList(HeatPumps, QString(), QStringLiteral("HP")), FHeatPumps(HeatPumps), FMode(Mode),
      FTypeOf(Type)
{
}

QString TOrvHeatPump::Name() const
{
    // ReadCatalogue looks the unit's line up by this name, so RefNo must be set first. A
    // water-to-air cooling unit with RefNo 2 is "HP_WARF2".
    QString name = Tag() + Stype();
    if (FTypeOf != TOrvHeatPumpType::hptAirToAir)
        name += EnergyTransfertModeCode(FMode) + QString::number(FRefNo);
    return name;
}

double TOrvHeatPump::GetQLoadOrCapCoeff(int i) const
{
    return At(FQLoadOrCapCoeff, i);
}

double TOrvHeatPump::GetPowerCoeff(int i) const
{
    return At(FPowerCoeff, i);
}

double TOrvHeatPump::GetSensCoeff(int i) const
{
    return At(FSensCoeff, i);
}

QString TOrvHeatPump::GetSvalue(int i) const
{
    return i >= 0 && i < ValueCount ? FSvalue.at(size_t(i)) : QString();
}

double TOrvHeatPump::GetFvalue(int i) const
{
    return i >= 0 && i < ValueCount ? FFvalue.at(size_t(i)) : 0;
}

int TOrvHeatPump::GetIvalue(int i) const
{
    return i >= 0 && i < ValueCount ? FIvalue.at(size_t(i)) : 0;
}

void TOrvHeatPump::ReadCatalogue()
{
    const TOrvvarFile* library = VarBuilding();
    if (!library)
        return;
    const int type = static_cast<int>(FTypeOf);
    // The number of values on the unit's line, kept per mode code and indexed by pump type. When
    // it is not positive, the rated values and coefficients stay as they were.
    const int n = library->GetVarI(Tag() + QStringLiteral("NB") + EnergyTransfertModeCode(FMode), type);
    if (n > 0) {
        const QString line = library->GetLine(Name());
        // Both the declared count and the items really on the line limit the read; past either one
        // the value is 0.
        auto at = [&](int i) { return i < n ? ItemOrZero(line, i) : 0.0; };
        // A water-to-air cooling line carries a sensible capacity at item 1, which shifts what
        // follows by one. Its items are 0 capacity, 1 sensible capacity, 2 power, 3 to 7 capacity,
        // 8 to 13 sensible and 14 to 18 power coefficients. Other lines have 0 capacity, 1 power,
        // 2 to 6 capacity and 7 to 11 power coefficients.
        const int c = IsWAandCooling() ? 1 : 0;
        FRatedCapacity = at(0);
        if (c == 1)
            FRatedSensCap = at(1);
        FRatedPower = at(1 + c);
        for (int k = 0; k < 5; ++k)
            FQLoadOrCapCoeff.at(size_t(k)) = at(2 + c + k);
        if (c == 1)
            for (int k = 0; k < 6; ++k)
                FSensCoeff.at(size_t(k)) = at(8 + k);
        for (int k = 0; k < 5; ++k)
            FPowerCoeff.at(size_t(k)) = at((c == 1 ? 14 : 7) + k);
        FPnb = n;
    }
    const QString values = Tag() + Stype();
    auto count = [&](const char* key) {
        // A negative count, such as the -1 of an absent number, becomes 0.
        return std::max(library->GetVarI(Tag() + QLatin1String(key), type), 0);
    };
    FSnb = count("NBS");
    FFnb = count("NBF");
    FInb = count("NBI");
    // The counts keep the number the library declares, but at most ValueCount values are stored:
    // with a count of 8, items 0 to 4 are read.
    for (int i = 0; i < std::min(FSnb, ValueCount); ++i)
        FSvalue.at(size_t(i)) = library->GetVarS(values + u'S', i);
    for (int i = 0; i < std::min(FFnb, ValueCount); ++i)
        FFvalue.at(size_t(i)) = library->GetVarF(values + u'F', i);
    for (int i = 0; i < std::min(FInb, ValueCount); ++i)
        FIvalue.at(size_t(i)) = library->GetVarI(values + u'I', i);
}

void TOrvHeatPump::Execute()
{
    if (FTypeOf == TOrvHeatPumpType::hptAirToAir)
        ExecuteAirToAir();
}

void TOrvHeatPump::ExecuteAirToAir()
{
    TOrvInputFile& input = EngineInputFile();
    const IOrvCalculation* calculation = input.Calculation();
    // The first integer type value chooses the heating source. It is range-checked before the
    // cast, and a number outside the enumeration's known span becomes hsNone.
    const int source = GetIvalue(0);
    const auto heating = source >= 0 && source <= static_cast<int>(TOrvHeatingSource::hsHotLtWater)
                             ? static_cast<TOrvHeatingSource>(source)
                             : TOrvHeatingSource::hsNone;
    input.addText(QStringLiteral("SRCE_CH_SUP"),
                  calculation ? calculation->GetHeatSourceKeyword(heating) : QString());
    input.addValue(QStringLiteral("TEMP_HP_MIN"), GetFvalue(0));
    input.addValue(QStringLiteral("DEF_T"), GetFvalue(1));
    input.addValue(QStringLiteral("TEMP_CH_SUP"), GetFvalue(2));
    input.addText(QStringLiteral("DEF_CTRL"), GetSvalue(0));
    input.addText(QStringLiteral("DEF_TYPE"), GetSvalue(1));
}

// Lists -----------------------------------------------------------------------

TOrvHeatPumps::TOrvHeatPumps(TOwnership Ownership, TOrvCustomBuilding* cBuilding,
                             TOrvEnergyTransfertMode cMode, TOrvHeatPumpType cTypeOf)
    : TOrvObjectItemsOf(Ownership, ListName(cTypeOf, cMode), QStringLiteral("HP")), FBuilding(cBuilding),
      FMode(cMode), FTypeOf(cTypeOf)
{
    // The member initialiser leaves zeros, and 0 is a valid catalogue index, so empty slots must
    // be marked with -1.
    for (auto& selected : FIndexOfSelected)
        selected.fill(-1);
}

QString TOrvHeatPumps::Name() const
{
    return ListName(FTypeOf, FMode);
}

double TOrvHeatPumps::SensibleRatio() const
{
    // A required power of -1 is the mark for autosizing, and the ratio 1 leaves the sensible
    // coefficients unscaled. The zero test below guards the division. A required 10000 with a
    // sensible capacity of 7000 gives 0.7 * 10000 / 7000 = 1.
    if (FRequiredPower[0] == -1)
        return 1;
    if (FRequiredPower[0] == 0 || FRatedSensibleCapacity == 0)
        return 0;
    return 0.7 * FRequiredPower[0] / FRatedSensibleCapacity;
}

void TOrvHeatPumps::Execute()
{
    for (TOrvHeatPump* unit : *this)
        unit->ReadCatalogue();
}

void TOrvHeatPumps::ResetSelection()
{
    FNumberOf.fill(0);
    FHpPower.fill(0);
    for (auto& selected : FIndexOfSelected)
        selected.fill(-1);
    // Starting from the nominal rates makes the flow ratios 1 wherever the later steps set no
    // rate.
    FSourceFlowRate = FNominalWaterFlowRate;
    FLoadFlowRate = FNominalWaterFlowRate;
    FAirVolFlowRate = FNominalAirFlowRate;
    FWellTypeOf = 0;
    const TOrvvarFile* plant = VarPlant();
    for (int i = 0; i < 4; ++i) {
        // Without the plant file the lengths are -1, which no positive total length can match.
        FWellLength.at(size_t(i)) = plant ? plant->GetVarF(QStringLiteral("GEO_LONG"), i) : -1;
        FWellMaxFlowRate.at(size_t(i)) = plant ? plant->GetVarF(QStringLiteral("GEO_MFLO"), i) : -1;
    }
}

void TOrvHeatPumps::SetWWvalues(int no, double cFlow, double cCOP, double cP)
{
    if (no < 0 || no > 1)
        return;
    FRequiredPower.at(size_t(no)) = cP;
    FCOP.at(size_t(no)) = cCOP;
    // Both modes share this one flow rate, so the last call decides it.
    FRatedWaterFlowRate = cFlow;
}

void TOrvHeatPumps::SetWAvalues(double cCOP, double cCap, double cSensCap, double cAFrate, double cWFrate)
{
    FRatedWaterFlowRate = cWFrate;
    FRatedAirFlowRate = cAFrate;
    FRatedSensibleCapacity = cSensCap;
    FRequiredPower[0] = cCap;
    FCOP[0] = cCOP;
}

void TOrvHeatPumps::Select(int Mode, int Index)
{
    // The count doubles as the next free slot. at() throws once MaxSelected slots are filled, so
    // callers must stop before that.
    int& number = FNumberOf.at(size_t(Mode));
    FIndexOfSelected.at(size_t(Mode)).at(size_t(number)) = Index;
    ++number;
    FHpPower.at(size_t(Mode)) += GetItem(Index)->RatedCapacity();
}

void TOrvHeatPumps::SelectOne()
{
    if (Count() == 0)
        return;
    // The first match is the smallest sufficient unit only if the catalogue is in ascending
    // capacity. With 5000, 8000 and 12000, a required 7000 picks index 1 and 20000 falls back to
    // index 2. A required -1 picks index 0 when capacities are not negative.
    int index = Count() - 1;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->RatedCapacity() >= FRequiredPower[0]) {
            index = i;
            break;
        }
    Select(0, index);
}

void TOrvHeatPumps::ExecuteWW(int Mode)
{
    ResetSelection();
    if (Count() == 0)
        return;
    if (Mode == 0) {
        for (int m = 0; m < 2; ++m) {
            // With capacities 5, 8 and 12 and a required 21, the loop takes 12 (9 left), then 8 (1
            // left), then 5, which covers the rest. It also ends at MaxSelected units, even if
            // power remains uncovered.
            double remaining = FRequiredPower.at(size_t(m));
            while (remaining > 0 && FNumberOf.at(size_t(m)) < MaxSelected) {
                // The largest unit that the remaining power exceeds; the
                // smallest when none is.
                int index = 0;
                for (int i = Count() - 1; i > 0; --i)
                    if (remaining > GetItem(i)->RatedCapacity()) {
                        index = i;
                        break;
                    }
                Select(m, index);
                // A unit of no capacity would never reduce what remains.
                const double capacity = GetItem(index)->RatedCapacity();
                if (capacity <= 0)
                    break;
                remaining -= capacity;
            }
        }
    } else {
        SelectOne();
    }
    const int number = TotalNumberOf();
    // Without a selected unit or a rated flow, the nominal rates from ResetSelection stand; the
    // test also prevents a division by zero.
    if (number > 0 && FRatedWaterFlowRate > 0) {
        if (Mode == 0) {
            FSourceFlowRate = TotalPower() / 25092000 / number;
            FLoadFlowRate = FRatedWaterFlowRate * 2 / number;
        } else {
            FSourceFlowRate = FRatedWaterFlowRate;
            FLoadFlowRate = FRatedWaterFlowRate;
        }
    }
    const double length = WellTotalLength();
    // Picks the first of well types 0 to 2 that is long enough, else type 3. A total power of 6000
    // needs 6000 / 30 = 200, so lengths of 100, 150 and 250 give type 2.
    if (length > 0) {
        FWellTypeOf = 3;
        for (int type = 0; type < 3; ++type)
            if (GetWellLength(type) >= length) {
                FWellTypeOf = type;
                break;
            }
    }
}

void TOrvHeatPumps::ExecuteWA()
{
    ResetSelection();
    SelectOne();
    // With the autosizing mark -1 the nominal rates stay, which keeps the flow ratios at 1.
    if (FRequiredPower[0] > 0) {
        FSourceFlowRate = FRatedWaterFlowRate;
        FAirVolFlowRate = FRatedAirFlowRate;
    }
}

const TOrvHeatPump* TOrvHeatPumps::Selected(int Mode, int i) const
{
    const int index = IndexOfSelected(Mode, i);
    return index >= 0 && index < Count() ? GetItem(index) : nullptr;
}
