#pragma once

#include "framework/base/kesto_langue.h"

#include <QtGlobal>

#include <initializer_list>

// Kinds, levels and display choices of log entries. Their ordinals travel in
// the log pipe records, so they never change order.

enum class TKestoMsgType
{
    kmtInfo,
    kmtWarning,
    kmtError,
};

enum class TKestoMsgLevel
{
    kmlDevLevel,
    kmlTestsLevel,
    kmlEndUserLevel,
};

enum class TKestoLogButton
{
    klbClear,
    klbCopy,
    klbSave,
    klbClose,
};

enum class TKestoLogColumn
{
    klcDate,
    klcType,
    klcValeur,
    klcProgress,
    klcTimer,
};

enum class TKestoOutputTarget
{
    kotInterne,
    kotExterne,
    kotNull,
};

// A set of enumerators stored as one bit per ordinal: the same bits the log
// pipe records carry.
template <typename E>
class TKestoEnumSet
{
public:
    constexpr TKestoEnumSet() = default;
    constexpr TKestoEnumSet(std::initializer_list<E> items)
    {
        for (E item : items)
            Include(item);
    }

    constexpr bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
    constexpr void Include(E item) { FBits = quint8(FBits | Bit(item)); }
    constexpr quint8 Bits() const { return FBits; }

    friend constexpr bool operator==(TKestoEnumSet, TKestoEnumSet) = default;

private:
    static constexpr quint8 Bit(E item) { return quint8(1u << static_cast<int>(item)); }

    quint8 FBits = 0;
};

using TKestoMsgTypes = TKestoEnumSet<TKestoMsgType>;
using TKestoLogButtons = TKestoEnumSet<TKestoLogButton>;
using TKestoLogColumns = TKestoEnumSet<TKestoLogColumn>;

