// Energy rates: the text before a line "==" is the utility's rate section,
// the rest a rates file. Any text reads, the seasons and blocks stay within
// what an energy holds (more are refused with the framework's exception or
// leave the utility's rate out), and the economics input is written.
#include "fuzz_support.h"

#include "framework/base/string_list.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/rules/energy_rates.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/sim_project.h"

namespace
{

std::unique_ptr<TOrvCustomCalculation> MakeCalculation()
{
    return std::make_unique<TOrvCustomCalculation>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    const qsizetype split = text.indexOf(QLatin1String("\n==\n"));
    const QString orv = split < 0 ? text : text.left(split);
    TStringList file;
    file.SetText(split < 0 ? QString() : text.mid(split + 4));

    FreeGlobalInputFiles();
    TStringList section;
    section.SetText(QStringLiteral("[==Orv==]\n") + orv);
    RatesLibrary().loadLib(section);
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    SetCalculationFactory(TOrvCalculationType::ctDOE2, &MakeCalculation);
    TOrvProject project(TOrvProjectType::ptExistingBuilding, 1u << static_cast<int>(TOrvCalculationType::ctDOE2),
                        0);
    TOrvGistolRule rule(*project.Calculations().Find(TOrvCalculationType::ctDOE2));
    TOrvEnergyRates& rates = rule.EnergyRates();
    project.SetTypeOfRate(1);
    fuzz::Refusable([&] { rates.LoadVar(file); });
    rates.Execute();
    for (int energy = 1; energy <= TOrvEnergyRates::EnergyCount; ++energy) {
        FUZZ_PROMISE(rates.GetNbSeasons(energy) <= TOrvEnergyRates::MaxSeasons);
        const int seasons = std::max(rates.GetNbSeasons(energy), 0);
        FUZZ_PROMISE(static_cast<int>(rates.Rates(energy).Seasons.size()) >= seasons);
        for (int season = 0; season < seasons; ++season)
            for (int kind = 1; kind <= 2; ++kind)
                FUZZ_PROMISE(!rates.BlockText(energy, season, kind).isEmpty());
    }
    FreeGlobalInputFiles();
    FreeGlobalVarFiles();
    SetCalculationFactory(TOrvCalculationType::ctDOE2, nullptr);
    return 0;
}
