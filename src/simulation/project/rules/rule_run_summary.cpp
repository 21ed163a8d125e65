// The results summary of a rule's run: tab-separated tables of the savings
// by energy, by month and by use, and for the programme rules their aid.
#include "simulation/project/rules/gistol_rules.h"

#include "framework/base/number_text.h"
#include "framework/base/numeric_helpers.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/model/global_var_files.h"

#include <array>

namespace
{

constexpr QChar Tab = u'\t';

constexpr std::array<TOrvUsageID, 11> kSummaryUsages{
    TOrvUsageID::ueAreaLights,  TOrvUsageID::ueExtLights, TOrvUsageID::ueMiscEquipmt,
    TOrvUsageID::ueHeatReject,  TOrvUsageID::ueVentFans,  TOrvUsageID::ueSpaceHeat,
    TOrvUsageID::ueSpaceCool,   TOrvUsageID::uePumpsMisc, TOrvUsageID::ueRefrigeration,
    TOrvUsageID::ueDomHotWater, TOrvUsageID::ueOther};

constexpr std::array<TOrvElectricalOrFuel, 2> kKinds{TOrvElectricalOrFuel::uElectrical,
                                                     TOrvElectricalOrFuel::uFuel};

// Line N of the caption table; empty without one.
QString Text(int N)
{
    const TStringList* table = StringTable();
    return table && N >= 0 && N < table->Count() ? (*table)[N] : QString();
}

QString Kwh(double Value)
{
    return FormatNumTab(2, 15, Value);
}

QString Units(double Value)
{
    return FormatNumTab(0, 15, Value);
}

QString Percent(double Ratio)
{
    return FormatNumTab(2, 15, RatioToPercentClamped(Ratio));
}

QString Joined(std::initializer_list<QString> Parts)
{
    return QStringList(Parts).join(Tab);
}

QString EnergyName(int Energy)
{
    return EnergyTypeCaption(static_cast<TOrvEnergyType>(Energy));
}

QString UnitName(int Energy)
{
    return Energy == 2 ? QStringLiteral("m³") : QStringLiteral("litres");
}

QString MonthName(int Month)
{
    return CaptionOf(MonthTexts, Month);
}

QString KindName(TOrvElectricalOrFuel Kind)
{
    static constexpr std::array<QStringView, 4> names{u"Electricité", u"Electricity", u"Combustible",
                                                      u"Fuel"};
    return CaptionOf(names, static_cast<int>(Kind));
}

}  // namespace

void TOrvCustomRule::AddRunSummary(TStringList& Lines)
{
    AddSavingsSummary(Lines);
}

void TOrvCustomRule::AddRunSummary(TStringList& Lines) const
{
    // The aid getters settle the aid version on first use.
    if (GetEnabled())
        const_cast<TOrvCustomRule*>(this)->AddRunSummary(Lines);
}

void TOrvGistolRule::AddRunSummary(TStringList& Lines)
{
    AddSavingsSummary(Lines);
    AddAidSummary(Lines);
}

void TOrvCustomRule::AddSavingsSummary(TStringList& Lines)
{
    TOrvCustomBuilding* reference = Breference();
    TOrvCustomBuilding* proposed = Bproposed();
    if (!reference || !proposed || !reference->GetEnabled() || !proposed->GetEnabled())
        return;
    // By energy, in kWh.
    Lines.Add(QStringLiteral("#") + Tab + Text(15) + Tab + Tag0());
    Lines.Add(QString());
    Lines.Add(Joined({Text(5), Text(32), Text(32), Text(6), Text(6)}));
    Lines.Add(Joined({QStringLiteral("kWh"), Text(0), Text(1), QStringLiteral("kWh"), QStringLiteral("%")}));
    for (int energy = 1; energy <= 4; ++energy)
        Lines.Add(EnergyName(energy) + Tab + Kwh(reference->KwhConsumption(energy)) +
                  Kwh(proposed->KwhConsumption(energy)) + Kwh(GetEnergySavings(energy)) +
                  Percent(GetEnergySavingsRatio(energy)));
    Lines.Add(MonthName(12) + Tab + Kwh(reference->TotalKwhConsumption()) +
              Kwh(proposed->TotalKwhConsumption()) + Kwh(GetTotalKwhSavings()) +
              Percent(GetTotalSavingsRatio()));
    Lines.Add(QString());

    // The fuels in their own units.
    Lines.Add(Joined({Text(7), Text(32), Text(32), Text(6), Text(6)}));
    Lines.Add(Joined({Text(0), Text(1), Text(7), QStringLiteral("%")}));
    for (int energy = 2; energy <= 4; ++energy)
        Lines.Add(EnergyName(energy) + QStringLiteral(" [") + UnitName(energy) + u']' + Tab +
                  Units(reference->EnergyConsumption(energy)) + Units(proposed->EnergyConsumption(energy)) +
                  Units(GetEnergyUnitSavings(energy)) + Percent(GetEnergyUnitSavingsRatio(energy)));
    Lines.Add(QString());

    // By month.
    QString header = QString(Tab);
    QString units = QString(Tab);
    const auto column = [&header, &units](const QString& Title) {
        header += Title + Tab;
        units += QStringLiteral("kWh") + Tab;
    };
    for (TOrvElectricalOrFuel kind : kKinds)
        column(KindName(kind));
    for (int energy = 2; energy <= 4; ++energy)
        column(EnergyName(energy));
    for (TOrvElectricalOrFuel kind : kKinds)
        for (TOrvUsageID usage : kSummaryUsages)
            column(Doe2EndUseCaption(usage) +
                   (kind == TOrvElectricalOrFuel::uFuel ? QStringLiteral(" ©") : QString()));
    column(Text(8));
    Lines.Add(header);
    Lines.Add(units);
    for (int month = 0; month <= 12; ++month) {
        QString line = MonthName(month) + Tab;
        for (TOrvElectricalOrFuel kind : kKinds)
            line += Kwh(GetMonthlyEnergySavings(kind, month));
        for (int energy = 2; energy <= 4; ++energy)
            line += Kwh(GetMonthlySavings(energy, month));
        for (TOrvElectricalOrFuel kind : kKinds)
            for (TOrvUsageID usage : kSummaryUsages)
                line += Kwh(GetMonthlyUsageSavings(kind, usage, month));
        line += Kwh(GetTotalMonthlyUsageSavings(TOrvElectricalOrFuel::uElectrical, month) +
                    GetTotalMonthlyUsageSavings(TOrvElectricalOrFuel::uFuel, month));
        Lines.Add(line);
    }

    // By use.
    QString useHeader = QString(Tab);
    for (TOrvElectricalOrFuel kind : kKinds)
        useHeader += KindName(kind) + Tab + Tab;
    for (int energy = 2; energy <= 4; ++energy)
        useHeader += EnergyName(energy) + Tab + Tab;
    Lines.Add(useHeader);
    for (TOrvUsageID usage : kSummaryUsages) {
        QString line = Doe2EndUseCaption(usage) + Tab;
        for (TOrvElectricalOrFuel kind : kKinds)
            line += Kwh(GetUsageSavings(kind, usage)) + Kwh(GetUsageSavingsRatio(kind, usage) * 100);
        for (int energy = 2; energy <= 4; ++energy)
            line += Kwh(GetEndUseSavings(energy, usage)) + Kwh(GetEndUseSavingsRatio(energy, usage) * 100);
        Lines.Add(line);
    }
    QString total = Text(8) + Tab;
    for (TOrvElectricalOrFuel kind : kKinds)
        total += Kwh(GetTotalUsageSavings(kind)) + Kwh(GetTotalUsageSavingsRatio(kind) * 100);
    for (int energy = 2; energy <= 4; ++energy)
        total += Kwh(GetTotalEndUseSavings(energy)) + Kwh(GetTotalEndUseSavingsRatio(energy) * 100);
    Lines.Add(total);
    Lines.Add(QString());
}

void TOrvCustomRule::AddAidSummary(TStringList& Lines)
{
    // The add-on savings by project and energy.
    QString header = Text(6) + u'-' + Text(60) + Tab;
    for (int energy = 1; energy <= 4; ++energy)
        header += EnergyName(energy) + Tab;
    Lines.Add(header + Text(8) + Tab + QStringLiteral("kWh"));
    for (int project = 0; project < AddOnProjects; ++project) {
        QString line = QStringLiteral(" ") + Tab + AddOnProjectName(project) + Tab;
        for (int energy = 1; energy <= 4; ++energy)
            line += Kwh(GetAddOnKwhSavings(project, energy));
        Lines.Add(line + Kwh(GetProjectAddOnKwhSavings(project)));
    }
    QString totals = Text(8) + Tab;
    for (int energy = 1; energy <= 4; ++energy)
        totals += Kwh(GetEnergyAddOnKwhSavings(energy));
    Lines.Add(totals + Kwh(GetTotalAddOnKwhSavings()));
    Lines.Add(QString());

    // The aid by level and aid project.
    Lines.Add(Text(9) + Tab + Kwh(GetEligibleSavings()) + QStringLiteral("kWh"));
    Lines.Add(Text(10) + Tab + Percent(GetEligibleSavingsRatio()) + QStringLiteral("%"));
    const int levels = BoundedLevels(GetFinancialLevels());
    const int projects = BoundedProjects(GetMaxNbOfFinancialProjects());
    for (int level = 0; level < levels; ++level) {
        QString line =
            Text(11) + u' ' + QString::number(level + 1) + Tab + Kwh(GetLevelTotalFinancialAid(level));
        for (int project = 0; project < projects; ++project) {
            for (int item = 0; item < AidDetails; ++item)
                line += Kwh(GetFinancialDetail(project, level, item));
            line += Kwh(GetFinancialValue(project, level));
        }
        Lines.Add(line);
    }
    Lines.Add(Text(8) + Tab + Kwh(GetTotalFinancialAid()) + u'$');
    Lines.Add(Text(40) + Tab + Kwh(GetAllowedCostsFinancialAid()) + u'$');
    Lines.Add(Text(13) + Tab + Kwh(GetStudyFinancialAid()) + u'$');
    Lines.Add(Text(11) + u'-' + Text(8) + Tab + Kwh(GetFullFinancialAid()) + u'$');
    Lines.Add(QString());
}
