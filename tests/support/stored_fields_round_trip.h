#pragma once

#include "framework/template/stored_fields.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <variant>

// Round trip of a field table: every row that is written and read gets a
// value of its own (so two rows swapped or sharing a key show), the object is
// written, a fresh one reads the text, and every such row must read back.
// Rows named in Apart (written from one figure, read into another) are left
// to the caller to check.
namespace test_support
{

template <class Owner>
typename TOrvFieldTable<Owner>::TValue DistinctValue(const typename TOrvFieldTable<Owner>::TRow& Row,
                                                     const Owner& O, int Index)
{
    using TKind = typename TOrvFieldTable<Owner>::TKind;
    using TValue = typename TOrvFieldTable<Owner>::TValue;
    switch (Row.Kind) {
    case TKind::Integer:
        return TValue(std::in_place_type<int>, 1000 + 17 * Index);
    case TKind::Float:
        // Within the decimals of any fixed row.
        return TValue(std::in_place_type<double>, 10.25 + Index);
    case TKind::Date:
        return TValue(std::in_place_type<double>, 36526.0 + 40 * Index);  // 2000-01-01 onwards
    case TKind::Text:
        // A backslash and a line break: the escaping must bring both back.
        return TValue(std::in_place_type<QString>, QStringLiteral("texte %1 C:\\nouveau\nsuite").arg(Index));
    case TKind::Plain:
        return TValue(std::in_place_type<QString>, QStringLiteral("code%1").arg(Index));
    case TKind::Bool:
    case TKind::YesNo:
        return TValue(std::in_place_type<bool>, !std::get<bool>(Row.Default(O)));
    }
    return TValue();
}

// Sets every row that is written and read to its distinct value.
template <class Owner>
void SetDistinctFields(const TOrvFieldTable<Owner>& Table, Owner& O, const QStringList& Apart = {})
{
    const auto& rows = Table.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        if (row.Get && row.Set && !Apart.contains(row.Key))
            row.Set(O, DistinctValue(row, O, i));
    }
}

inline bool HoldsKey(const TOrvMemIniFile& Text, const QString& Where, const QString& Key)
{
    return Text.ValueExists(Where, Key);
}

inline bool HoldsKey(const TOrvvarList& Text, const QString& Where, const QString& Key)
{
    return Text.IndexOfName(Where + Key) >= 0;
}

// Text is TOrvMemIniFile (Where: the section) or TOrvvarList (Where: the
// key prefix).
template <class Text = TOrvMemIniFile, class Owner>
void ExpectFieldsRoundTrip(const TOrvFieldTable<Owner>& Table, Owner& Source, Owner& Fresh,
                           const QString& Where = QStringLiteral("SECT"), const QStringList& Apart = {})
{
    SetDistinctFields(Table, Source, Apart);
    Text values;
    Table.Write(Source, values, Where);
    Table.Read(Fresh, values, Where);
    const auto& rows = Table.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        if (!row.Get || !row.Set || Apart.contains(row.Key))
            continue;
        SCOPED_TRACE(row.Key.toStdString());
        EXPECT_TRUE(HoldsKey(values, Where, row.Key));
        EXPECT_EQ(row.Get(Source), DistinctValue(row, Source, i)) << "the value set did not hold";
        EXPECT_EQ(row.Get(Fresh), row.Get(Source));
    }
}

}  // namespace test_support
