// Reading a refrigeration 1.x text of 20, 200 and 2,000 zones, as many
// compressors and ten measures a zone into a project (without the
// calculation that follows), next to the bare ini parse of the same text:
// the reader should stay within a few times the parse at every size.
#include "framework/base/ini_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_v1_reader.h"

#include <benchmark/benchmark.h>

namespace
{

TStringList PlantText(int Zones)
{
    const int compressors = Zones;
    const int measures = 10 * Zones;
    QStringList kinds;
    for (int k = 1; k < RfgMeasureKindCount; ++k) {
        const TOrvrfgMesureCatalogueRow& row = RfgMeasureRow(static_cast<TOrvrfgTypeMesure>(k));
        if (row.TypeOwner == TOrvrfgComponentType::rctCompresseur && row.EnabledV3)
            kinds << QString::number(k);
    }
    QStringList text{QStringLiteral("[Projet]"),   QStringLiteral("X=0"),
                     QStringLiteral("Y=0"),        QStringLiteral("DXY=32"),
                     QStringLiteral("[RFGOBJ-P]"), QStringLiteral("TypeOF=0"),
                     QStringLiteral("Name=Usine"), QStringLiteral("RO_Heure.0=120")};
    for (int z = 0; z < Zones; ++z)
        text << QStringLiteral("[RFGOBJ-Z%1]").arg(z) << QStringLiteral("TypeOF=1")
             << QStringLiteral("Name=Zone %1").arg(z) << QStringLiteral("TypeOfZone=2")
             << QStringLiteral("Temperature=35,5") << QStringLiteral("PO.0=1")
             << QStringLiteral("RO_Conditionnement=12,25") << QStringLiteral("DrawXofs=1,5");
    for (int k = 0; k < compressors; ++k)
        text << QStringLiteral("[RFGOBJ-K%1]").arg(k) << QStringLiteral("TypeOF=3")
             << QStringLiteral("Name=Compresseur %1").arg(k) << QStringLiteral("CompressorType=1")
             << QStringLiteral("PuissanceBHP=100,5") << QStringLiteral("CapacityTR=50")
             << QStringLiteral("TempSatSuccion=20") << QStringLiteral("TempCondensation=95")
             << QStringLiteral("Attrib=Z%10=100,Z%11=10,5").arg(k);
    for (int m = 0; m < measures; ++m)
        text << QStringLiteral("[RFGOBJ-M%1]").arg(m) << QStringLiteral("TypeOF=5")
             << QStringLiteral("OwnerObject=K%1").arg(m % compressors)
             << QStringLiteral("TypeOfMes=") + kinds.at(m / compressors % kinds.size())
             << QStringLiteral("Checked=1") << QStringLiteral("Puissance=12,5");
    TStringList lines;
    for (const QString& line : text)
        lines.Add(line);
    return lines;
}

// The work of one iteration of each case, in functions of their own so that
// a profiler counts them apart from the making of the text.
[[gnu::noinline]] int ReadIntoNewProject(const TStringList& Lines)
{
    TOrvPmeMainProject main;
    auto* project = static_cast<TOrvrfgProject*>(main.NewProject(TOrvPmeProjectType::pptRefrigeration));
    return static_cast<int>(ReadRfgV1Text(*project, Lines).MissingMeasures.size());
}

[[gnu::noinline]] int ParseIni(const TStringList& Lines)
{
    TIniFile ini;
    ini.SetStrings(Lines);
    return static_cast<int>(ini.ReadSections().size());
}

void BM_ReadV1Text(benchmark::State& State)
{
    RegisterRfgModel();
    const TStringList lines = PlantText(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadIntoNewProject(lines));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ReadV1Text)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(200)->Arg(2000)->Complexity();

void BM_BareIniParse(benchmark::State& State)
{
    const TStringList lines = PlantText(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(ParseIni(lines));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_BareIniParse)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(200)->Arg(2000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
