#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class TStringList;

// Short code of `Digits` characters. Without `PureBase36` the codes run in
// decimal first (00 to 99 with two digits) and go on with letters (A0 to ZZ
// for 100 to 1035); with it the value is written in base 36 (digits, then
// capital letters).
QString IntToBase36Code(int Value, int Digits, bool PureBase36);

// Where NewUniqueCode takes its time and its random characters from; tests
// pin both.
struct TUniqueCodeSources
{
    std::function<QDateTime()> Clock;  // local wall-clock time
    std::function<int(int)> Random;    // uniform in [0, bound)
};

// The real clock and the system's random generator.
TUniqueCodeSources SystemUniqueCodeSources();

// Ten characters of the 62-character code alphabet: year - 2000, month, day,
// hour, minute, second and two for the milliseconds, then two random ones
// drawn again while `List` already holds the code.
QString NewUniqueCode(const TStringList* List, const TUniqueCodeSources& sources = SystemUniqueCodeSources());
// The same, drawn again while Taken answers true: callers that keep their ids
// in a table answer in constant time.
QString NewUniqueCode(const std::function<bool(const QString&)>& Taken,
                      const TUniqueCodeSources& sources = SystemUniqueCodeSources());
