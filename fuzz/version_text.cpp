// Downloaded version texts: the latest release read and compared.
#include "fuzz_support.h"

#include "framework/app/kesto_version.h"

// The text is read into the version information, whose answers are then asked for but not checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TKestoVersionsInfo info;
        // The application's version is fixed before the text is read, so runs differ only by their
        // input.
        info.Application().SetParts(21, 0, 0, 0);
        info.SetUpdateInfo(lines);
        info.IsOutOfDate();
        info.IsCurrent();
        info.CurrentRelease().VersionNoMMRB();
    });
    return 0;
}
