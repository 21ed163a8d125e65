#pragma once

// Shared by the fuzz targets: each target feeds the bytes it is given to one
// reader of outside data. The reader may refuse the input with the
// framework's exception (that is its contract); anything else it does wrong
// (a crash, another exception, a broken promise of its header) ends the run.

#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz
{

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The bytes as a file's text: a byte-order mark names its encoding, else
// UTF-8 when valid, else Windows-1252, as the readers load files.
inline QString Text(const std::uint8_t* data, std::size_t size)
{
    return DecodeText(Bytes(data, size), TTextEncoding::teUtf8WhenValid);
}

// Runs one reader: the framework's exception is an accepted refusal.
template <class F> void Refusable(F&& read)
{
    try {
        read();
    } catch (const EOrvException&) {
    }
}

[[noreturn]] inline void Broken(const char* promise, const char* file, int line)
{
    std::fprintf(stderr, "promise broken: %s (%s:%d)\n", promise, file, line);
    std::abort();
}

}  // namespace fuzz

// A promise the reader's header makes about every input.
#define FUZZ_PROMISE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            fuzz::Broken(#condition, __FILE__, __LINE__);                                                    \
    } while (false)
