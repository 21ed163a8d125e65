// A saved DOE-2.1 run read back by its building: any listing gives one of
// the documented results, and the getters read what it held.
#include "fuzz_support.h"

#include "doe2_building_bench.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bench and its folder are kept between inputs, so the file is truncated before each
    // write.
    static TDoe2BuildingBench bench;
    TOrvDoe2Building& building = *bench.Building;
    const QString name = bench.Folder.filePath(QStringLiteral("saved"));
    QFile file(name + building.Calculation()->OutputFileExt());
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    // The bytes must be on disk before Load opens the file under its own handle.
    file.close();
    QString errMsg;
    QString readName;
    // When Load is refused by an exception this stays 0, so the promises then treat it as a
    // success and errMsg must still be empty.
    int result = 0;
    fuzz::Refusable([&] { result = building.Load(QString(), name + QStringLiteral(".ini"), errMsg, readName, false); });
    FUZZ_PROMISE(result == 0 || result == -2 || result == -4);
    FUZZ_PROMISE(result != 0 || errMsg.isEmpty());
    // Code -4 comes with one fixed message, while the text that goes with -2 is left open.
    FUZZ_PROMISE(result != -4 || errMsg == QStringLiteral("Ex1.info?"));
    // Month 0 is asked as well as 1 to 12, and also after a failed load, so the getters must cope
    // with a building that holds no results.
    for (int month = 0; month <= 12; ++month) {
        for (int energy = 1; energy <= 4; ++energy) {
            building.GetMonthlyConsumption(energy, month);
            building.GetMonthlyDemand(energy, month);
            building.GetMonthlyCharge(energy, month);
            building.GetPeakBreakDownPourcentage(energy, TOrvUsageID::ueSpaceHeat, month);
        }
        building.GetMonthlyUsage(TOrvElectricalOrFuel::uBoth, TOrvUsageID::ueOther, month);
    }
    for (int energy = 1; energy <= 4; ++energy)
        building.GetEnergyEndUse(energy, TOrvUsageID::ueOther);
    building.CheckEngineMessages();
    return 0;
}
