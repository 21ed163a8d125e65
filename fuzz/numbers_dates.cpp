// Number and date readers of every shared format setting; a number read
// back from its own text is the same number.
#include "fuzz_support.h"

#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"

#include <cmath>

// Tries the same text as an integer, a number, a date and a time, and sends what parses back
// through the formatters. An integer must return equal, while a floating-point value need only
// give text that parses again under the same settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        int whole = 0;
        if (TryStrToInt(text, whole)) {
            int again = 0;
            FUZZ_PROMISE(TryStrToInt(QString::number(whole), again) && again == whole);
        }
        for (const TFormatSettings* settings : {&gFileFormatSettings, &gCommaFormatSettings}) {
            double value = 0;
            // Infinities and NaN are kept out of the formatting and rounding calls, even when the
            // text parses.
            if (TryStrToFloat(text, value, *settings) && std::isfinite(value)) {
                double again = 0;
                FUZZ_PROMISE(TryStrToFloat(FloatToStr(value, *settings), again, *settings));
                FloatToStrF(value, TFloatFormat::ffGeneral, 15, 0, *settings);
                FloatToStrF(value, TFloatFormat::ffFixed, 18, 4, *settings);
                RoundHalfAwayFromZero(value, 2);
                Round(value);
            }
            TDateTime date = 0;
            if (TryStrToDateTime(text, date, *settings)) {
                DateTimeToStr(date, *settings);
                // The input doubles as the format pattern, cut to 64 characters to bound the work.
                FormatDateTime(text.left(64), date, *settings);
            }
            TryStrToDate(text, date, *settings);
            TryStrToTime(text, date, *settings);
        }
    });
    return 0;
}
