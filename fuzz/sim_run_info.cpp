// The run information file of a simulated building: any text reads within
// the bounds of its lines or is refused with the French error, the building
// reloads from it or stays disabled, and what its writer writes reads back
// to the same values after one pass.
#include "fuzz_support.h"

#include "simulation/model/run_info_file.h"
#include "support/model_doubles.h"

#include "framework/base/string_list.h"

#include <QTemporaryDir>

namespace
{

void CheckBounds(const TOrvRunInfo& info, int lineCount)
{
    FUZZ_PROMISE(info.SpaceNames.size() <= lineCount);
    FUZZ_PROMISE(info.Systems.size() <= std::size_t(lineCount));
    FUZZ_PROMISE(info.Errors.value_or(QStringList()).size() <= lineCount);
    FUZZ_PROMISE(info.Warnings.value_or(QStringList()).size() <= lineCount);
}

TOrvRunInfo ReadWritten(const TOrvRunInfo& info)
{
    TStringList lines;
    lines.SetText(RunInfoText(info));
    TOrvRunInfo read = ReadRunInfo(lines, QStringLiteral("written.ini"));
    FUZZ_PROMISE(read.OlderCookingPower == (std::array<bool, 3>{}));
    return read;
}

// The building of one calculation whose results folder is a folder of its own.
struct TReloadBench
{
    QTemporaryDir folder;
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctEPlus};
    TStubBuilding building{&project, nullptr, &calculation};

    TReloadBench() { calculation.ResultsFolder = folder.path() + u'/'; }
};

void Reload(const QByteArray& bytes)
{
    static TReloadBench bench;
    QFile file(bench.building.GetFileName() + QStringLiteral(".ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    QString message;
    const int result = bench.building.Load(message);
    FUZZ_PROMISE((result == 0) == message.isEmpty());
    FUZZ_PROMISE((result == 0) == bench.building.GetEnabled());
    FUZZ_PROMISE(result == 0 || result == -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        const TOrvRunInfo info = ReadRunInfo(lines, QStringLiteral("fuzz.ini"));
        CheckBounds(info, lines.Count());
        const TOrvRunInfo once = ReadWritten(info);
        FUZZ_PROMISE(ReadWritten(once) == once);
    });
    Reload(fuzz::Bytes(data, size));
    return 0;
}
