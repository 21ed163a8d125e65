// The command line: switches and values, kept in the options under the
// name they were given.
#include "fuzz_support.h"

#include "framework/app/command_line.h"
#include "framework/app/kesto_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments are separated by zero bytes, as the kernel hands them over.
    QStringList arguments;
    for (const QByteArray& argument : fuzz::Bytes(data, size).split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    fuzz::Refusable([&] {
        TKestoOptions options;
        for (const TCommandLineSwitch& option : CommandLineSwitches(arguments)) {
            if (option.Name.contains(u';') || option.Name.contains(u'='))
                continue;
            options.SetSwitchState(option.Name, true);
            FUZZ_PROMISE(options.GetSwitchState(option.Name, false));
            if (option.HasValue) {
                options.SetParamValue(option.Name, option.Value);
                // Values lose the blanks around them, as every ini value.
                if (!option.Value.contains(u'\n') && !option.Value.contains(u'\r'))
                    FUZZ_PROMISE(options.GetParamValue(option.Name) == option.Value.trimmed());
            }
        }
    });
    return 0;
}
