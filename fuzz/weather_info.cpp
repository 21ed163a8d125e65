// The info document of a weather-station archive, as read from the archive.
#include "weather_info_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Refusable([&] {
        TXMLDocument document;
        document.LoadFromBytes(fuzz::Bytes(data, size));
        fuzz::WalkWeatherInfo(document);
    });
    return 0;
}
