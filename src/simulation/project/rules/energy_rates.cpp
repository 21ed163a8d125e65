/*
 * Holds block rates by season for four energies and turns them into the ECON sections of the
 * engine input. LoadVar fills the charges, seasons and blocks from keyed lines, together with the
 * rate type, phase, multiplier and firm power that the utility's rate depends on, so it has to run
 * before Execute. Execute walks the energies; for electricity it first calls ExecuteOrv, whose
 * ReadOrv overwrites the loaded rate with the utility's, scaled by those settings. Energies and
 * block kinds count from 1, seasons and blocks from 0, and the counts are kept in arrays apart
 * from the vectors they describe.
 */
#include "simulation/project/rules/energy_rates.h"

#include "framework/base/date_time.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/month_lookup.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/run_info_values.h"
#include "simulation/model/sim_enums.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_project.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>

namespace
{

// Not a leap year, so a period of FEB 29 is stored as FEB 28.
constexpr int PeriodYear = 2005;
// Blocks a season may hold of each kind.
constexpr int MaxBlocks = 100;

constexpr std::array<QStringView, 2> kBlockLetters{u"E", u"D"};
// Both tables are indexed by the energy number itself, so Execute, which starts at 1, does not
// reach entry 0: energy 1 gives ELEC and ELECTRICITY, energy 4 gives MAZO and FUEL-OIL.
constexpr std::array<QStringView, 6> kEnergyCodes{u"OTHR", u"ELEC", u"NGAS", u"PROP", u"MAZO", u"DIES"};
constexpr std::array<QStringView, 6> kResourceNames{u"OTHER-FUEL", u"ELECTRICITY", u"NATURAL-GAS",
                                                    u"LPG",        u"FUEL-OIL",    u"DIESEL-OIL"};
constexpr std::array<QStringView, 12> kMonths{u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                              u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

// The keys count energies from 0: energy 1 is "E0" and energy 4 is "E3".
QString Key(int Energy)
{
    return u'E' + QString::number(Energy - 1);
}

// Kind 1 gives E, kind 2 gives D; at() raises on any other kind.
QString Letter(int Kind)
{
    return kBlockLetters.at(static_cast<std::size_t>(Kind - 1)).toString();
}

// The end of a period "MMM DD" in 2005: the day bounded to its month (a
// missing day is the month's last), an unknown month January.
TDateTime PeriodDate(const QString& Period, int Day)
{
    int month = MonthIndexOfAbbrev(Period.left(3));
    if (month > 11)
        month = 0;
    // The month has to be settled before the day can be bounded: FEB with day 31 becomes FEB 28,
    // and a day of 0 becomes 1.
    const int last = QDate(PeriodYear, month + 1, 1).daysInMonth();
    return EncodeDate(PeriodYear, month + 1, std::clamp(Day, 1, last));
}

// Reads the three characters after the month, so "DEC 31" gives 31. A period without a number
// there is refused, whereas LoadVar falls back on day 31 for the same text.
int PeriodDay(const QString& Period)
{
    bool ok = false;
    const int day = Period.mid(3, 3).trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("« %1 » n'est pas une période de tarif valide.").arg(Period));
    return day;
}

// Both forms are six characters long for a one or two digit day: January 5 gives "JAN 05" when
// padded, else "JAN 5" followed by a space.
QString PeriodText(TDateTime Date, bool PadDay)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(Date, year, month, day);
    const QString name = kMonths.at(static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)).toString();
    if (PadDay)
        return name + u' ' + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    return name + u' ' + QString::number(day) + (day < 10 ? QStringLiteral(" ") : QString());
}

// Two decimals with a point; past nine integer digits the exponent form.
QString RateNumber(double Value)
{
    return FloatToStrF(Value, TFloatFormat::ffFixed, 9, 2, gFileFormatSettings);
}

// Modifier is a set of bits, and the factors add up by multiplication: 1 applies the firm power, 2
// the multiplier, 4 the PF value. A value of 2 with modifier 3, firm power 50 and multiplier 3
// gives 2 * 50 * 3 = 300; modifier 0 leaves the value as it is.
double Modified(double Value, int Modifier, double FirmPower, int Multiplier, double PF)
{
    if (Modifier & 1)
        Value *= FirmPower;
    if (Modifier & 2)
        Value *= Multiplier;
    if (Modifier & 4)
        Value *= PF;
    return Value;
}

double Number(const TStringList& Lines, const QString& Name)
{
    return RunInfoNumber(Lines, Name);
}

}  // namespace

// ReadOrv builds its key prefix from this name, so type 3 reads the keys starting with "T3_" and
// type 0 those starting with "x_".
QString RateTypeName(int Ordinal)
{
    if (Ordinal < 0 || Ordinal >= RateTypeCount)
        return QString();
    return Ordinal == 0 ? QStringLiteral("x") : u'T' + QString::number(Ordinal);
}

TOrvEnergyRates::TOrvEnergyRates(TOrvCustomRule* Rule) : TOrvObject(QStringLiteral("ER")), FRule(Rule)
{
    for (int energy = 1; energy <= EnergyCount; ++energy)
        FNames.at(Slot(energy)) = EnergyTypeCaption(static_cast<TOrvEnergyType>(energy));
}

// Turns an energy number from 1 to 4 into an array index from 0 to 3. The accessors go through it,
// so a wrong energy raises here before any array is touched.
std::size_t TOrvEnergyRates::Slot(int Energy)
{
    if (Energy < 1 || Energy > EnergyCount)
        throw EOrvException(QStringLiteral("Énergie de tarif %1 invalide.").arg(Energy));
    return static_cast<std::size_t>(Energy - 1);
}

void TOrvEnergyRates::SetNbSeasons(int Energy, int Count)
{
    if (Count > MaxSeasons)
        throw EOrvException(
            QStringLiteral("Un tarif compte au plus %1 saisons ; %2 demandées.").arg(MaxSeasons).arg(Count));
    // The count is stored even when it is 0 or less, while the Seasons vector then keeps its old
    // entries. The count therefore says how many seasons are in use, not the size of the vector.
    FnbSeasons.at(Slot(Energy)) = Count;
    if (Count > 0) {
        rERsource& rates = Rates(Energy);
        rates.Seasons.resize(static_cast<std::size_t>(Count));
        // Only the last season gets its number here. LoadVar grows the count one by one, so each
        // season is numbered in turn; a jump straight to 4 numbers the fourth alone, and ReadOrv
        // sets the others itself.
        rates.Seasons.back().PtrSeason = Count;
    }
}

int TOrvEnergyRates::GetNbSeasons(int Energy) const
{
    return FnbSeasons.at(Slot(Energy));
}

// Season counts from 0 and must already exist, so SetNbSeasons comes first. The reference points
// into the Seasons vector and may dangle once SetNbSeasons resizes it; take it again after such a
// call.
rERblock& TOrvEnergyRates::Block(int Energy, int Season, int Kind)
{
    std::vector<rERseason>& seasons = Rates(Energy).Seasons;
    if (Season < 0 || Season >= static_cast<int>(seasons.size()) || Kind < 1 || Kind > 2)
        throw EOrvException(QStringLiteral("Saison de tarif %1 invalide.").arg(Season));
    return seasons[static_cast<std::size_t>(Season)].Blocks.at(static_cast<std::size_t>(Kind - 1));
}

void TOrvEnergyRates::SetNbBlocks(int Energy, int Season, int Count, int Kind)
{
    if (Count > MaxBlocks)
        throw EOrvException(QStringLiteral("Une saison de tarif compte au plus %1 tranches ; %2 demandées.")
                                .arg(MaxBlocks)
                                .arg(Count));
    // Fetched before the count is written because Block also checks the season and kind that index
    // FnbBlocks below.
    rERblock& block = Block(Energy, Season, Kind);
    FnbBlocks.at(Slot(Energy)).at(static_cast<std::size_t>(Season)).at(static_cast<std::size_t>(Kind - 1)) =
        Count;
    // Cost and Limit are resized together so that one index serves both. A count of 0 is recorded
    // but leaves the old values in the vectors, which is why BlockText goes by the count as well
    // as the size.
    if (Count >= 1) {
        block.Cost.resize(static_cast<std::size_t>(Count));
        block.Limit.resize(static_cast<std::size_t>(Count));
    }
}

int TOrvEnergyRates::GetNbBlocks(int Energy, int Season, int Kind) const
{
    // A season or kind out of range counts as having no blocks instead of raising; a wrong energy
    // still raises in Slot.
    if (Season < 0 || Season >= MaxSeasons || Kind < 1 || Kind > 2)
        return 0;
    return FnbBlocks.at(Slot(Energy))
        .at(static_cast<std::size_t>(Season))
        .at(static_cast<std::size_t>(Kind - 1));
}

QString TOrvEnergyRates::GetRateName(int Energy) const
{
    return FNames.at(Slot(Energy));
}

void TOrvEnergyRates::SetRateName(int Energy, const QString& Value)
{
    FNames.at(Slot(Energy)) = Value;
}

// Rates file ----------------------------------------------------------------------------

void TOrvEnergyRates::LoadVar()
{
    TStringList lines;
    const QString folder = FRule ? FRule->Project()->LibraryFolder() : QString();
    const QString file = FindFileCaseInsensitive(folder, QStringLiteral("varRATE.txt"));
    if (!file.isEmpty() && QFileInfo(file).isFile())
        lines.LoadFromFile(file);
    else
        lines = TemplateInputFile().GetStrings(QStringLiteral("G.RPEBC"));
    LoadVar(lines);
}

void TOrvEnergyRates::LoadVar(const TStringList& Lines)
{
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const QString k = Key(energy);
        // An energy whose key is not "1" is skipped whole and keeps the charges and seasons it
        // already had.
        if (Lines.Values(k) != QLatin1String("1"))
            continue;
        rERsource& rates = Rates(energy);
        // The order gives the key numbers, F0 for MonthChgs up to F5 for FractionPwinter. SaveVar
        // lists the same fields in the same order, and the two must change together.
        std::array<double*, 6> charges{&rates.MonthChgs,     &rates.DemandChgs, &rates.MinMonChgs,
                                       &rates.MinMonDemChgs, &rates.MinDemand,  &rates.FractionPwinter};
        for (std::size_t i = 0; i < charges.size(); ++i)
            *charges[i] = Number(Lines, k + u'F' + QString::number(i));
        // Seasons are read until the first key that is not "1", so a gap in the numbering ends the
        // list: with S0, S1 and S3 present, only the first two are loaded.
        for (int season = 0; Lines.Values(k + u'S' + QString::number(season)) == QLatin1String("1");
             ++season) {
            SetNbSeasons(energy, season + 1);
            const QString period = Lines.Values(k + u'S' + QString::number(season) + u'P');
            // Six characters are needed, as in "DEC 31"; a shorter period leaves the season's end
            // date untouched.
            if (period.length() > 5) {
                bool ok = false;
                int day = period.mid(3, 3).trimmed().toInt(&ok);
                // PeriodDate bounds this to the month, so an unreadable day means the month's last
                // one: APR gives April 30.
                if (!ok)
                    day = 31;
                rates.Seasons[static_cast<std::size_t>(season)].EndPeriodDate = PeriodDate(period, day);
            }
        }
        for (int season = 0; season < GetNbSeasons(energy); ++season) {
            const QString s = k + u'S' + QString::number(season);
            // One B key announces the block for both kinds, so energy and demand get equal block
            // counts here. For the first block of the first season of energy 1, "E0S0B0" is the
            // announcement, "E0S0E0C0" the energy limit and "E0S0D0C1" the demand cost.
            for (int block = 0; Lines.Values(s + u'B' + QString::number(block)) == QLatin1String("1");
                 ++block) {
                for (int kind = 1; kind <= 2; ++kind) {
                    SetNbBlocks(energy, season, block + 1, kind);
                    const QString x = s + Letter(kind) + QString::number(block);
                    rERblock& blocks = Block(energy, season, kind);
                    blocks.Limit[static_cast<std::size_t>(block)] = Number(Lines, x + QStringLiteral("C0"));
                    blocks.Cost[static_cast<std::size_t>(block)] = Number(Lines, x + QStringLiteral("C1"));
                }
            }
        }
    }
    if (FRule) {
        // Stays 0, the type named "x", when OrvR matches none of T1 to T7. The type is handed to
        // the project, where ReadOrv picks it up again.
        int type = 0;
        for (int ordinal = 1; ordinal < RateTypeCount; ++ordinal)
            if (RateTypeName(ordinal) == Lines.Values(QStringLiteral("OrvR")))
                type = ordinal;
        FRule->Project()->SetTypeOfRate(static_cast<quint8>(type));
    }
    FThreePhase = Lines.Values(QStringLiteral("OrvT")) == QLatin1String("1");
    FMultiplier = StrToIntDef(Lines.Values(QStringLiteral("OrvL")), 0);
    FFirmPower = Number(Lines, QStringLiteral("OrvP"));
}

void TOrvEnergyRates::SaveVar(TStringList& Lines) const
{
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const QString k = Key(energy);
        const rERsource& rates = Rates(energy);
        // LoadVar skips an energy marked 0, so the charges written below are read back only for an
        // energy with seasons.
        Lines.Add(k + (GetNbSeasons(energy) > 0 ? QStringLiteral("=1") : QStringLiteral("=0")));
        const std::array<double, 6> charges{rates.MonthChgs,     rates.DemandChgs, rates.MinMonChgs,
                                            rates.MinMonDemChgs, rates.MinDemand,  rates.FractionPwinter};
        for (std::size_t i = 0; i < charges.size(); ++i)
            Lines.Add(k + u'F' + QString::number(i) + u'=' + RunInfoNumberText(charges[i]));
        for (int season = 0; season < GetNbSeasons(energy); ++season) {
            const QString s = k + u'S' + QString::number(season);
            const rERseason& item = rates.Seasons[static_cast<std::size_t>(season)];
            Lines.Add(s + QStringLiteral("=1"));
            // The day takes two digits: the reading skips a shorter period.
            Lines.Add(s + QStringLiteral("P=") + PeriodText(item.EndPeriodDate, true));
            for (int kind = 1; kind <= 2; ++kind) {
                const rERblock& blocks = item.Blocks.at(static_cast<std::size_t>(kind - 1));
                for (std::size_t block = 0; block < blocks.Limit.size(); ++block) {
                    const QString x = s + Letter(kind) + QString::number(block);
                    Lines.Add(s + u'B' + QString::number(block) + QStringLiteral("=1"));
                    Lines.Add(x + QStringLiteral("C0=") + RunInfoNumberText(blocks.Limit[block]));
                    Lines.Add(x + QStringLiteral("C1=") + RunInfoNumberText(blocks.Cost[block]));
                }
            }
        }
    }
}

// The utility's rate ------------------------------------------------------------------------

bool TOrvEnergyRates::ExecuteOrv()
{
    const TOrvvarFile* rates = VarRates();
    // Without a utility section the electricity rate stays as LoadVar left it, and Execute writes
    // that one.
    if (rates == nullptr || rates->Variables().Count() == 0)
        return false;
    try {
        ReadOrv(*rates);
    } catch (const EOrvException& error) {
        qCWarning(lcOrvSimulation) << "the utility's rate is left out of the run:" << error.Message();
        return false;
    }
    return true;
}

void TOrvEnergyRates::ReadOrv(const TOrvvarFile& Vars)
{
    rERsource& rate = Rates(1);
    rate.VersionNumber = Vars.GetVarI(QStringLiteral("VERSION"), 0);
    const QString date = Vars.GetLine(QStringLiteral("DATE"));
    bool yearOk = false, monthOk = false, dayOk = false;
    // The date is eight digits, year first: "20230401" is split into 2023, 04 and 01. A part that
    // is not a number, or a day that does not exist, stops the reading before the seasons are
    // touched.
    const int year = date.mid(0, 4).toInt(&yearOk);
    const int month = date.mid(4, 2).toInt(&monthOk);
    const int day = date.mid(6, 2).toInt(&dayOk);
    TDateTime stamp = 0;
    if (!yearOk || !monthOk || !dayOk || !TryEncodeDate(year, month, day, stamp))
        throw EConvertError(QStringLiteral("« %1 » n'est pas une date de tarif valide.").arg(date));
    rate.Date = stamp;

    const QString typeName = RateTypeName(FRule ? FRule->Project()->TypeOfRate() : 0);
    const QString r = typeName + u'_';
    const TStringList* table = StringTable();
    const QString caption = table && table->Count() > 50 ? (*table)[50] : QString();
    FNames[0] = EnergyTypeCaption(TOrvEnergyType::etElectricity) + QStringLiteral(" (Orv ") + caption + u' ' +
                typeName + u')';
    SetNbSeasons(1, Vars.GetVarI(r + QStringLiteral("NBS"), 0));
    // The stored count may be negative, so the loops below use this bounded one.
    const int seasons = std::max(GetNbSeasons(1), 0);

    const QString nbb = Vars.GetLine(r + QStringLiteral("NBB"));
    for (int season = 0; season < seasons; ++season) {
        for (int kind = 1; kind <= 2; ++kind) {
            // The list holds an energy and a demand count for each season in turn, so the demand
            // count of the second season is entry 2 * 1 + 2 - 1 = 3.
            const int count = TOrvvarFile::GetVarIL(nbb, 2 * season + kind - 1);
            SetNbBlocks(1, season, std::max(0, count), kind);
            // A negative count is no count but a reference to another season's blocks: the season
            // gets 0 blocks and keeps the negative number. Entries 2, 1, -1, -1 give the first
            // season its own blocks and PtrSeason 1, the second none and PtrSeason -1. Both kinds
            // write the field, so the demand entry, read last, decides.
            rate.Seasons[static_cast<std::size_t>(season)].PtrSeason = count < 0 ? count : season + 1;
        }
    }
    const double pf = Vars.GetVarF(r + QStringLiteral("PF"), 0);
    const QString periods = Vars.GetLine(r + QStringLiteral("DAT"));
    for (int season = 0; season < seasons; ++season) {
        const QString period = TOrvvarFile::GetVar(periods, season);
        rate.Seasons[static_cast<std::size_t>(season)].EndPeriodDate = PeriodDate(period, PeriodDay(period));
    }
    const QString modes = Vars.GetLine(r + QStringLiteral("MODE"));
    // One modifier each for MC, DC, MMC and MMDC, in that order; MIND has none and is always
    // multiplied by the firm power.
    std::array<int, 4> m{};
    for (int i = 0; i < 4; ++i)
        m[static_cast<std::size_t>(i)] = TOrvvarFile::GetVarIL(modes, i);
    const auto modified = [&](double Value, int Modifier) {
        return Modified(Value, Modifier, FFirmPower, FMultiplier, pf);
    };
    rate.MonthChgs = modified(Vars.GetVarF(r + QStringLiteral("MC"), 0), m[0]);
    rate.DemandChgs = modified(Vars.GetVarF(r + QStringLiteral("DC"), 0), m[1]);
    // When the section gives no MMC, a three-phase supply counts as 1 and any other as 0, before
    // the modifier is applied.
    rate.MinMonChgs = modified(Vars.GetVarF(r + QStringLiteral("MMC"), FThreePhase ? 1 : 0), m[2]);
    rate.MinMonDemChgs = modified(Vars.GetVarF(r + QStringLiteral("MMDC"), 0), m[3]);
    rate.MinDemand = Vars.GetVarF(r + QStringLiteral("MIND"), 0) * FFirmPower;
    // RAT only switches the fraction on; its value is PF. Execute takes a fraction above 0 as the
    // sign to write RAT_ON as true and to add ECON.5.
    rate.FractionPwinter = Vars.GetVarI(r + QStringLiteral("RAT"), 0) > 0 ? pf : 0;

    for (int kind = 1; kind <= 2; ++kind) {
        const QString letter = Letter(kind);
        const QString limits = Vars.GetLine(r + letter + u'L');
        const QString costs = Vars.GetLine(r + letter + u'$');
        const QString limitModes = Vars.GetLine(r + letter + u'M');
        // Runs on across the seasons, because the lists hold blocks one after the other without
        // season marks. A season that points at another has no blocks and uses up no entry: with
        // 2, 0 and 1 blocks, the third season reads entry 2.
        int item = 0;
        for (int season = 0; season < seasons; ++season) {
            rERblock& blocks = Block(1, season, kind);
            for (int block = 0; block < GetNbBlocks(1, season, kind); ++block, ++item) {
                const auto b = static_cast<std::size_t>(block);
                // The modifiers apply to limits alone; costs are taken as the list gives them.
                blocks.Limit[b] =
                    modified(TOrvvarFile::GetVarFL(limits, item), TOrvvarFile::GetVarIL(limitModes, item));
                blocks.Cost[b] = TOrvvarFile::GetVarFL(costs, item);
            }
        }
    }
}

// Economics input ----------------------------------------------------------------------------

QString TOrvEnergyRates::BlockText(int Energy, int Season, int Kind) const
{
    const std::vector<rERseason>& seasons = Rates(Energy).Seasons;
    if (Season < 0 || Season >= static_cast<int>(seasons.size()) || Kind < 1 || Kind > 2)
        return QStringLiteral("0, 0");
    const rERblock& blocks =
        seasons[static_cast<std::size_t>(Season)].Blocks.at(static_cast<std::size_t>(Kind - 1));
    // The smaller of the two keeps the loop inside the vectors and leaves out values remaining
    // from an earlier, larger count.
    const int count = std::min(GetNbBlocks(Energy, Season, Kind), static_cast<int>(blocks.Limit.size()));
    if (count <= 0)
        return QStringLiteral("0, 0");
    QStringList items;
    for (int block = 0; block < count; ++block) {
        const auto b = static_cast<std::size_t>(block);
        items << RateNumber(blocks.Limit[b]) + QStringLiteral(", ") + RateNumber(blocks.Cost[b]);
    }
    // Each further block starts a new line indented by 15 spaces; within a block the limit comes
    // before the cost.
    return items.join(QStringLiteral("\r\n") + QString(15, u' '));
}

void TOrvEnergyRates::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        // ExecuteOrv has to run before the season count is read below, since it may change the
        // count and the rate. The other energies have no utility rate and are always flagged true.
        input.addValue(QStringLiteral("rates"), energy == 1 ? ExecuteOrv() : true);
        const rERsource& rate = Rates(energy);
        const int seasons = std::min(GetNbSeasons(energy), static_cast<int>(rate.Seasons.size()));
        const QString code = kEnergyCodes.at(static_cast<std::size_t>(energy)).toString();
        if (seasons > 0) {
            input.addText(QStringLiteral("RATE_NAME"), GetRateName(energy));
            input.addText(QStringLiteral("RATE_ID"), code);
            input.addText(QStringLiteral("RES_NAME"),
                          kResourceNames.at(static_cast<std::size_t>(energy)).toString());
            input.addValue(QStringLiteral("RAT_ON"), rate.FractionPwinter > 0);
            QString blocks;
            for (int season = 0; season < seasons; ++season) {
                const int pointer = rate.Seasons[static_cast<std::size_t>(season)].PtrSeason;
                // Only seasons with blocks of their own are named. For electricity with PtrSeason
                // 1, -1 and 3 the text is "S1-ELEC S3-ELEC ", while NB_S still says 3.
                if (pointer > 0)
                    blocks += u'S' + QString::number(pointer) + u'-' + code + u' ';
            }
            input.addText(QStringLiteral("BLOCKS"), blocks);
            input.addValue(QStringLiteral("NB_S"), seasons);
            input.addValue(QStringLiteral("MON_CHG"), rate.MonthChgs, 2);
            input.addValue(QStringLiteral("DEM_CHG"), rate.DemandChgs, 2);
            input.addValue(QStringLiteral("MIM_CHG"), rate.MinMonChgs, 2);
            input.addValue(QStringLiteral("MMD_CHG"), rate.MinMonDemChgs, 2);
            input.addValue(QStringLiteral("MIN_DEM"), rate.MinDemand);
            input.AddSection(QStringLiteral("ECON.2"), false);
        }
        for (int season = 0; season < seasons; ++season) {
            const rERseason& item = rate.Seasons[static_cast<std::size_t>(season)];
            const QString number = QString::number(season + 1);
            input.addText(QStringLiteral("S_") + number, PeriodText(item.EndPeriodDate, false));
            // A season that borrows blocks gives the number of the season it points at, so -1 is
            // written as 1. It gets no ECON.3 section of its own.
            input.addValue(QStringLiteral("PS_") + number, std::abs(item.PtrSeason));
            if (item.PtrSeason > 0) {
                input.addValue(QStringLiteral("SCH_FLAG"), item.PtrSeason);
                input.addText(QStringLiteral("BDATA1"), BlockText(energy, season, 1));
                input.addText(QStringLiteral("BDATA2"), BlockText(energy, season, 2));
                input.AddSection(QStringLiteral("ECON.3"), false);
            }
        }
        // Written for each energy, even one without seasons, and after the loop so that the S_ and
        // PS_ values of all seasons are set.
        input.AddSection(QStringLiteral("ECON.4"), false);
        if (rate.FractionPwinter > 0) {
            input.addValue(QStringLiteral("RAT_FRAC"), rate.FractionPwinter);
            input.AddSection(QStringLiteral("ECON.5"), false);
        }
    }
}
