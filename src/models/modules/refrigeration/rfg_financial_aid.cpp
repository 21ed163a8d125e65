/*
 * Works out the energy savings of a refrigeration project and the rates from which the base class
 * derives the aid. InitVar() reads percentages and rates from the library, and ApplyRates()
 * chooses among them by the project's version and kind. The savings form a chain: compressor
 * savings, each capped, plus auxiliary savings are limited by a share of the reference
 * consumption, then load reduction and the project's other measures are added. Most figures are
 * recomputed and stored at each call; while the aid is locked or has no project, the stored value
 * is returned instead. GetValues() and SetValues() save and reload these figures, and the text
 * methods pair them with captions.
 */
#include "models/modules/refrigeration/rfg_financial_aid.h"

#include "framework/base/number_text.h"
#include "framework/base/orv_exception.h"
#include "framework/template/stored_fields.h"
#include "framework/template/var_file.h"
#include "models/modules/base/checked_sum.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using enum TOrvrfgComponentType;
using detail::CheckedAdd;
using detail::CheckedRound;

// x without its fraction, or an error when that leaves the 32-bit range.
int CheckedTrunc(double x, const QString& What)
{
    // The fraction is dropped before the range test, so a value just above the largest int by a
    // fraction still passes. The test is written as a negated "in range", which makes NaN throw as
    // well. -3.7 gives -3.
    const double whole = std::trunc(x);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw EOrvException(QStringLiteral("Dépassement de capacité : %1").arg(What));
    return static_cast<int>(whole);
}

QString ProjectCaption(int Line)
{
    return RfgCaptionLine(rctProjet, Line);
}

}  // namespace

TOrvrfgFinancialAid::TOrvrfgFinancialAid(TOrvrfgProject* cProject)
    : TOrvPmeCustomFinancialAid(cProject), FRfgProject(cProject),
      FErrorsList(std::make_unique<TOrvrfgMsgValidationList>(cProject, nullptr))
{
}

TOrvrfgFinancialAid::~TOrvrfgFinancialAid() = default;

bool TOrvrfgFinancialAid::IsV3() const
{
    return FRfgProject && FRfgProject->IsV3();
}

bool TOrvrfgFinancialAid::IsKR() const
{
    return FRfgProject && FRfgProject->IsKR();
}

// -1 means that the kind is unknown because there is no project item; ApplyRates() and the cost
// text treat it as a case of its own.
int TOrvrfgFinancialAid::TypeNo() const
{
    const TOrvrfgProjectItem* item = FRfgProject ? FRfgProject->Info() : nullptr;
    return item ? item->TypeNo() : -1;
}

// --- rates

void TOrvrfgFinancialAid::InitVar()
{
    // A locked aid stops after the base class's part, so neither the library values nor the rates
    // below are touched.
    TOrvPmeCustomFinancialAid::InitVar();
    if (Locked())
        return;
    const TOrvCustomVarFile* values = RfgLibValues(rctProjet);
    const auto read = [values](const char* Name, int Item) {
        const double value = values ? values->GetVarF(QString::fromLatin1(Name), Item) : -1;
        return value < 0 ? 0.0 : value;
    };
    // A value that is missing or negative is a configuration error of the
    // library (reported at its load): it never becomes a rate or a cap.
    FRfgValuesFault = !RfgMissingProjectValues().isEmpty();
    // The fault is added to the one already noted and never clears it.
    FLibraryFault = FLibraryFault || FRfgValuesFault;
    // The library holds percentages and the fields hold fractions: 50 becomes 0.5. The first cap
    // applies to each compressor, the second to the project's reference consumption.
    FPourcMaxConsKomps = read("AFPC", 0) / 100;
    FPourcMaxConsTotal = read("AFPC", 1) / 100;
    FLibCostsRatio = {read("AFRAT", 1) / 100, read("AFRAT", 2) / 100};
    FLibAidperKwh = {read("AFKWH", 0), read("AFKWH", 1), read("AFKWH", 2)};
    FLibAidMinimum = read("AFMIN", 0);
    // The library's rates stay in their own fields, so ApplyRates() can choose again when the
    // project's kind changes, without another read.
    ApplyRates();
}

// Hands the base class the rates that fit the project. It can be repeated at any time, and does
// nothing while the aid is locked or without a project.
void TOrvrfgFinancialAid::ApplyRates()
{
    if (Locked() || !FRfgProject)
        return;
    if (IsKR()) {
        SetCostsRatio(0, 0);
        SetCostsRatio(1, 0);
        SetAidperKwh(0);
        // Every support reaches the minimum; without a rate it is 0.
        SetAidMinimum(-1);
    } else if (IsV3()) {
        // With an unknown kind (-1) both cost ratios apply; otherwise the ratio of the other kind
        // is set to 0.
        const int kind = TypeNo();
        // Only the project's own kind of costs counts.
        for (int i = 0; i < 2; ++i)
            SetCostsRatio(i, kind < 0 || kind == i ? FLibCostsRatio[static_cast<std::size_t>(i)] : 0.0);
        // The first library rate is for an unknown kind: -1 takes index 0, kind 0 index 1 and kind
        // 1 index 2. The clamp keeps any other kind inside the three entries.
        SetAidperKwh(FLibAidperKwh[static_cast<std::size_t>(std::clamp(kind + 1, 0, 2))]);
        SetAidMinimum(FLibAidMinimum);
    } else {
        // Here only the energy savings are paid, at the first library rate; the minimum is left as
        // it was.
        SetCostsRatio(0, 0);
        SetCostsRatio(1, 0);
        SetAidperKwh(FLibAidperKwh[0]);
    }
}

// In an unlocked V3 project the whole cost belongs to the project's own kind and the other types
// give 0. In the other cases the base class answers.
double TOrvrfgFinancialAid::GetCostsByType(int i) const
{
    if (!IsV3() || Locked())
        return TOrvPmeCustomFinancialAid::GetCostsByType(i);
    CheckIndex(i);
    const TOrvrfgProjectItem* item = FRfgProject ? FRfgProject->Info() : nullptr;
    return item && i == item->TypeNo() ? item->TotalCosts() : 0;
}

QString TOrvrfgFinancialAid::GetDollarsFromCostsString()
{
    const int kind = TypeNo();
    if (IsV3() && kind >= 0)
        return DollarsFromCostsByTypeString(kind);
    return TOrvPmeCustomFinancialAid::GetDollarsFromCostsString();
}

// --- figures

int TOrvrfgFinancialAid::GetEconKomps()
{
    // While locked, the figure stored with the project is returned, so later changes to the
    // compressors do not alter it.
    if (Locked() || !FRfgProject)
        return FEconKomps;
    int total = 0;
    const TOrvrfgCompresseurs& compressors = FRfgProject->Compresseurs();
    for (int i = 0; i < compressors.Count(); ++i) {
        const TOrvrfgMesuresList& lists = compressors.Compresseur(i)->MesuresList();
        // The cap is applied to each compressor by itself, so unused room of one does not help
        // another. With a reference of 200000 kWh and a ratio of 0.5 the cap is 100000, and
        // savings of 120000 count as 100000. Each amount is rounded before it is added.
        const double savings = lists.Fic().kWhKomp();
        const double cap = lists.ConsKompRef() * FPourcMaxConsKomps;
        total = CheckedAdd(total, CheckedRound(savings < cap ? savings : cap, QStringLiteral("EconKomps")),
                           QStringLiteral("EconKomps"));
    }
    FEconKomps = total;
    return FEconKomps;
}

bool TOrvrfgFinancialAid::GetEconKompsLimited()
{
    if (Locked() || !FRfgProject)
        return FEconKompsLimited;
    FEconKompsLimited = false;
    const TOrvrfgCompresseurs& compressors = FRfgProject->Compresseurs();
    for (int i = 0; i < compressors.Count(); ++i) {
        const TOrvrfgMesuresList& lists = compressors.Compresseur(i)->MesuresList();
        // Uses the same cap as GetEconKomps(). Savings equal to the cap are not limited, and one
        // compressor above its cap is enough to stop the search.
        if (!(lists.ConsKompRef() * FPourcMaxConsKomps >= lists.Fic().kWhKomp())) {
            FEconKompsLimited = true;
            break;
        }
    }
    return FEconKompsLimited;
}

QString TOrvrfgFinancialAid::GetEconKompsLimitedMessg() const
{
    return ProjectCaption(50) + u' ' + FormatNum(4, 0, false, FPourcMaxConsKomps * 100) +
           QStringLiteral("% ") + ProjectCaption(51);
}

int TOrvrfgFinancialAid::GetEconAuxAut()
{
    if (Locked() || !FRfgProject)
        return FEconAuxAut;
    const TOrvrfgCompresseurs& compressors = FRfgProject->Compresseurs();
    // The three totals are added first and rounded once: 0.4 + 0.4 + 0.4 gives 1, not 0.
    FEconAuxAut = CheckedRound(compressors.GetTotal(4) + compressors.GetTotal(9) + compressors.GetTotal(12),
                               QStringLiteral("EconAuxAut"));
    return FEconAuxAut;
}

int TOrvrfgFinancialAid::GetEconReducCharge()
{
    if (Locked() || !FRfgProject)
        return FEconReducCharge;
    FEconReducCharge =
        CheckedRound(FRfgProject->Compresseurs().GetTotal(11), QStringLiteral("EconReducCharge"));
    return FEconReducCharge;
}

// This figure has no stored copy: it is read from the project item at each call, locked or not,
// and is 0 without an item.
int TOrvrfgFinancialAid::GetEconAutNoImpak() const
{
    const TOrvrfgProjectItem* item = FRfgProject ? FRfgProject->Info() : nullptr;
    return item ? CheckedRound(item->MesuresProj().kWhAutre(), QStringLiteral("EconAutNoImpak")) : 0;
}

int TOrvrfgFinancialAid::GetEconomies1()
{
    return CheckedAdd(GetEconKomps(), GetEconAuxAut(), QStringLiteral("Economies1"));
}

int TOrvrfgFinancialAid::GetReferenceConsumption()
{
    if (Locked() || !FRfgProject)
        return FReferenceConsumption;
    int total = 0;
    // Walks the component types by their enum values, so the result depends on which types stand
    // between rctProjet and rctMesure. Types without a list are skipped. Each list's consumption
    // loses its fraction before the addition: 10.9 and 10.9 give 20.
    for (int t = static_cast<int>(rctProjet); t <= static_cast<int>(rctMesure); ++t) {
        const TOrvrfgObjects* list =
            FRfgProject->Components().GetListByType(static_cast<TOrvrfgComponentType>(t));
        if (list)
            total =
                CheckedAdd(total, CheckedTrunc(list->Consommation(), QStringLiteral("ReferenceConsumption")),
                           QStringLiteral("ReferenceConsumption"));
    }
    FReferenceConsumption = total;
    return FReferenceConsumption;
}

int TOrvrfgFinancialAid::GetEconomies2()
{
    if (Locked() || !FRfgProject)
        return FEconomies2;
    // The ceiling for the compressor and auxiliary savings together, as a share of the reference
    // consumption.
    FEconomies2 = CheckedRound(GetReferenceConsumption() * FPourcMaxConsTotal, QStringLiteral("Economies2"));
    return FEconomies2;
}

int TOrvrfgFinancialAid::GetEconomies3()
{
    return std::min(GetEconomies1(), GetEconomies2());
}

int TOrvrfgFinancialAid::GetTotalKwhSavings()
{
    if (Locked() || !FRfgProject)
        return FTotalKwhSavings;
    // Only the first part is limited. With Economies1 at 120, Economies2 at 100, a load reduction
    // of 10 and other measures of 5, the total is 100 + 10 + 5 = 115.
    int total = CheckedAdd(GetEconomies3(), GetEconReducCharge(), QStringLiteral("TotalKwhSavings"));
    FTotalKwhSavings = CheckedAdd(total, GetEconAutNoImpak(), QStringLiteral("TotalKwhSavings"));
    return FTotalKwhSavings;
}

void TOrvrfgFinancialAid::ResetResults()
{
    TOrvPmeCustomFinancialAid::ResetResults();
    FEconKomps = 0;
    FEconReducCharge = 0;
    FEconAuxAut = 0;
    FEconomies2 = 0;
    FEconKompsLimited = false;
    // The project's kind may have changed since the library was read.
    ApplyRates();
}

// --- texts

TStringList TOrvrfgFinancialAid::GetListeItems()
{
    // Eight lines are common to all projects; V3 adds three for the amounts and the remaining case
    // one. GetListeAppui() matches the lines to its figures by position, so the counts must change
    // together.
    const int n = IsKR() ? 8 : IsV3() ? 11 : 9;
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(ProjectCaption(40 + i));
    lines[4] += u' ' + FormatNum(4, 0, false, FPourcMaxConsTotal * 100) + QStringLiteral(" % ") +
                ProjectCaption(51) + u' ' + ProjectCaption(49);
    if (!IsKR()) {
        if (!IsV3()) {
            lines[n - 1] +=
                QStringLiteral(" ( ") + FormatNum(4, 2, false, AidperKwh()) + QStringLiteral(" $/kWh )");
        } else {
            // The loop filled the last three V3 lines with captions 48 to 50, which do not fit
            // there. They are replaced as a whole, and caption 48 returns in the last line with
            // the minimum.
            lines[n - 3] = ProjectCaption(61) + QStringLiteral(" ( ") + GetDollarsFromCostsString() +
                           QStringLiteral(" )");
            lines[n - 2] =
                ProjectCaption(62) + QStringLiteral(" ( ") + DollarsFromKwhString() + QStringLiteral(" )");
            lines[n - 1] = ProjectCaption(48) + DollarsMinimumString();
        }
    }
    TStringList result;
    for (const QString& line : lines)
        result.Add(line);
    return result;
}

TStringList TOrvrfgFinancialAid::GetListeAppui(bool FmtNoSpace)
{
    TStringList lines = GetListeItems();
    const auto number = [FmtNoSpace](double Value) {
        return FormatNumSelect(10, 0, false, false, FmtNoSpace, Value);
    };
    // The order follows GetListeItems(): eight figures in kWh, then three amounts for V3, one for
    // the remaining case and none for KR.
    std::vector<double> figures{
        static_cast<double>(GetEconKomps()),       static_cast<double>(GetEconAuxAut()),
        static_cast<double>(GetEconomies1()),      static_cast<double>(GetReferenceConsumption()),
        static_cast<double>(GetEconomies2()),      static_cast<double>(GetEconomies3()),
        static_cast<double>(GetEconReducCharge()), static_cast<double>(GetTotalKwhSavings()),
    };
    if (!IsKR()) {
        if (IsV3()) {
            figures.push_back(DollarsFromCosts());
            figures.push_back(DollarsFromKwh());
            figures.push_back(Dollars());
        } else {
            figures.push_back(Dollars());
        }
    }
    TStringList result;
    // Each entry reads "caption=number"; a caption without a figure would keep an empty right
    // side.
    for (int i = 0; i < lines.Count(); ++i)
        result.Add(lines[i] + u'=' +
                   (i < static_cast<int>(figures.size()) ? number(figures[static_cast<std::size_t>(i)])
                                                         : QString()));
    // The notice on capped compressors has no figure, so it is added as a caption with nothing
    // after the "=".
    if (GetEconKompsLimited())
        result.Add(GetEconKompsLimitedMessg() + u'=');
    return result;
}

// --- storage and listing

const TOrvFieldTable<TOrvrfgFinancialAid>& TOrvrfgFinancialAid::StoredFields()
{
    using T = TOrvrfgFinancialAid;
    // One table serves both writing and reading, so a figure returns under the key it was saved
    // with. Renaming a key would leave values already stored under the old one unread.
    static const auto table = TOrvFieldTable<T>()
                                  .Integer("TYP1", &T::FEconKomps)
                                  .Integer("TYP2", &T::FEconAuxAut)
                                  .Integer("TYP3", &T::FEconReducCharge)
                                  .Integer("ECO2", &T::FEconomies2)
                                  .Bool("LIMK", &T::FEconKompsLimited);
    return table;
}

void TOrvrfgFinancialAid::GetValues()
{
    // The rates are brought up to date before the base class gathers its own values.
    ApplyRates();
    TOrvPmeCustomFinancialAid::GetValues();
    // The figures of this run (the stored ones while locked).
    GetEconKomps();
    // The getters are called for their effect on the fields, and their results are dropped. They
    // must run before Write(), which copies the fields as they stand.
    GetEconAuxAut();
    GetEconReducCharge();
    GetEconomies2();
    GetEconKompsLimited();
    if (TOrvMemIniFile* values = GetValuesList())
        StoredFields().Write(*this, *values, GetTag());
}

void TOrvrfgFinancialAid::SetValues()
{
    TOrvPmeCustomFinancialAid::SetValues();
    // Fills the fields that the getters return while the aid is locked. Without a value list they
    // keep their present content.
    if (const TOrvMemIniFile* values = GetValuesList())
        StoredFields().Read(*this, *values, GetTag());
}

void TOrvrfgFinancialAid::Vlist(TOrvvarList& sl)
{
    TOrvPmeCustomFinancialAid::Vlist(sl);
    sl.IncLevel();
    sl.SetGoSort(true);
    // Energy figures are listed without decimals.
    const auto whole = [&sl](const QString& Key, double Value) { sl.addFmt(Key, Value, {.Decimals = 0}); };
    whole(QStringLiteral("EconKomps"), GetEconKomps());
    sl.addFmt(QStringLiteral("EconKompsLimited"), GetEconKompsLimited(), false);
    sl.addFmt(QStringLiteral("EconKompsLimitedMessg"), GetEconKompsLimitedMessg());
    whole(QStringLiteral("EconAuxAut"), GetEconAuxAut());
    whole(QStringLiteral("Economies1"), GetEconomies1());
    if (FRfgProject) {
        // The fraction is cut off as in GetReferenceConsumption(), so these entries agree with the
        // terms added there.
        for (TOrvrfgComponentType type : {rctEvaporateur, rctCompresseur, rctCondenseur})
            if (const TOrvrfgObjects* list = FRfgProject->Components().GetListByType(type))
                whole(QStringLiteral("ConsComps.") + list->TagName(), std::trunc(list->Consommation()));
        const TOrvrfgCompresseurs& compressors = FRfgProject->Compresseurs();
        whole(QStringLiteral("ConsRefMes[rmCtrlCablDraEvap]"),
              compressors.GetMesuresTotal(TOrvrfgTypeMesure::rmCtrlCablDraEvap));
        whole(QStringLiteral("ConsRefMes[rmCtrlChaufDal]"),
              compressors.GetMesuresTotal(TOrvrfgTypeMesure::rmCtrlChaufDal));
        whole(QStringLiteral("ConsRefMes[rmReducGainInt]"),
              compressors.GetMesuresTotal(TOrvrfgTypeMesure::rmReducGainInt));
        sl.addFmt(QStringLiteral("ConsRefMes[rmAutreImpakChargRefr]"), 0);
        // This measure is taken from the project item, whereas those above are summed over the
        // compressors; it is 0 without an item.
        const TOrvrfgProjectItem* item = FRfgProject->Info();
        whole(QStringLiteral("ConsRefMes[rmEfvPompSec]"),
              item ? item->MesuresProj().GetConsRefMes(TOrvrfgTypeMesure::rmEfvPompSec) : 0.0);
    }
    whole(QStringLiteral("Economies2"), GetEconomies2());
    whole(QStringLiteral("Economies3"), GetEconomies3());
    whole(QStringLiteral("EconReducCharge"), GetEconReducCharge());
    whole(QStringLiteral("EconAutNoImpak"), GetEconAutNoImpak());
    // Undoes the sorting and the level set at the start, so that the caller's next entries are not
    // affected.
    sl.SetGoSort(false);
    sl.DecLevel();
}
