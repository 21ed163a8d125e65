// The project's run information keys: any text reads, and what the project
// then writes reads back to the same text.
#include "fuzz_support.h"

#include "simulation/project/sim_project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    TOrvProject project;
    project.LoadInfo(lines);
    TStringList written;
    project.ExecuteInfo(written);
    TOrvProject again;
    again.LoadInfo(written);
    TStringList rewritten;
    again.ExecuteInfo(rewritten);
    FUZZ_PROMISE(rewritten == written);
    return 0;
}
