#pragma once

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "framework/template/mem_ini_file.h"
#include "framework/template/module_text.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The figures a class keeps in its key=value text, declared once: each row
// names a key, where the value lives in the object, its default, the keys
// older texts used for it and how its text is written. Write and Read walk
// the same rows in the same order, so a field cannot be written under one
// key and read under another, and the order of the written lines is the
// order of the rows.
//
//     class TPump
//     {
//     public:
//         static const TOrvFieldTable<TPump>& StoredFields();
//         double Flow() const;
//         void SetFlow(double Value);  // clamps
//     private:
//         QString FName;
//         int FCount = 0;
//         std::array<double, 2> FCosts{};
//     };
//
//     const TOrvFieldTable<TPump>& TPump::StoredFields()
//     {
//         static const auto table = TOrvFieldTable<TPump>()
//             .Text("NAME", &TPump::FName)                        // free text, escaped
//             .Integer("NBOF", &TPump::FCount, 1)                 // default 1
//             .Float("FLOW", Via(&TPump::Flow, &TPump::SetFlow))  // getter and setter
//             .Float("COST0", At(&TPump::FCosts, 0)).Older("COST") // older texts: "COST"
//             .Plain("TYPE", Via(&TPump::Tag, nullptr));          // written, never read
//         return table;
//     }
//
//     TPump::StoredFields().Write(pump, values, "PUMP");  // ini section "PUMP"
//     TPump::StoredFields().Read(pump, values, "PUMP");
//     TPump::StoredFields().Write(pump, SLvar, "P1");     // variable list: "P1NAME=..."
//     TPump::StoredFields().Read(pump, SLvar, "P1");
//
// The same rows go to an ini section (TOrvMemIniFile: numbers with ".") or to
// a variable list (TOrvvarList, the SaveVar/LoadVar text of a model: keys
// after a prefix, numbers with the list's decimal convention, read with its
// typed getters).
//
// Kinds and their texts:
//   Integer  int, decimal                        Float  double, shortest text
//   Text     QString, a line break escaped       Plain  QString as it stands
//   Bool     "1" / "0"                           Date   TDateTime days, written as Float
//   YesNo    bool, the Boolean caption of the caption language ("Oui" / "Non");
//            read true for "1", "TRUE", "OUI" or "YES" in any case
//
// .Decimals(n) after a Float row writes exactly n decimals (the fixed form of
// the number formatter) in place of the shortest text.
//
// Write and Read take an optional key suffix appended to every key of the
// table (and to its older keys), for items stored under numbered keys:
// "AF" + "3" for the third period, and (in an ini section) an optional
// prefix put before them: "AV0" + "NB" for the first drain line.
//
// A value is read from its key, else from the first of its older keys that
// the text holds, else it takes its default (also when its text does not
// read). The default is a constant or, with DefaultFrom, computed from the
// object as the rows before it left it (a second reading that defaults to
// the first).
//
// Where is one of:
//   &Owner::FMember            a data member (read and written directly);
//   Via(getter, setter)        a const member function or a callable taking
//                              const Owner&, and a member function, callable
//                              (Owner&, value) or data member; nullptr as the
//                              setter for a row that is written, never read;
//   At(&Owner::FArray, i)      one element of an array member.
template <class Owner> class TOrvFieldTable
{
public:
    enum class TKind
    {
        Integer,
        Float,
        Text,
        Plain,
        Bool,
        Date,
        YesNo
    };
    using TValue = std::variant<int, double, QString, bool>;

    struct TRow
    {
        QString Key;
        QStringList OlderKeys;
        TKind Kind = TKind::Integer;
        int Decimals = -1;                               // Float rows: fixed decimals; -1: shortest text
        std::function<TValue(const Owner&)> Get;         // empty: never written
        std::function<void(Owner&, const TValue&)> Set;  // empty: never read
        std::function<TValue(const Owner&)> Default;
    };

    template <class Where> TOrvFieldTable& Integer(const char* Key, Where W, int Default = 0)
    {
        return AddRow<int>(TKind::Integer, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& Float(const char* Key, Where W, double Default = 0)
    {
        return AddRow<double>(TKind::Float, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& Text(const char* Key, Where W, const QString& Default = QString())
    {
        return AddRow<QString>(TKind::Text, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& Plain(const char* Key, Where W, const QString& Default = QString())
    {
        return AddRow<QString>(TKind::Plain, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& Bool(const char* Key, Where W, bool Default = false)
    {
        return AddRow<bool>(TKind::Bool, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& Date(const char* Key, Where W, double Default = 0)
    {
        return AddRow<double>(TKind::Date, Key, std::move(W), Default);
    }
    template <class Where> TOrvFieldTable& YesNo(const char* Key, Where W, bool Default = false)
    {
        return AddRow<bool>(TKind::YesNo, Key, std::move(W), Default);
    }

    // The last row (a Float) is written with exactly this many decimals.
    TOrvFieldTable& Decimals(int Count)
    {
        FRows.back().Decimals = Count;
        return *this;
    }

    // Keys older texts used for the last row, tried in this order when its
    // own key is absent.
    TOrvFieldTable& Older(const char* Key)
    {
        FRows.back().OlderKeys.append(QString::fromLatin1(Key));
        return *this;
    }
    // The default of the last row, computed from the object when it is read;
    // Source is a data member, a const member function or a callable taking
    // const Owner&.
    template <class Source> TOrvFieldTable& DefaultFrom(Source From)
    {
        const TKind kind = FRows.back().Kind;
        FRows.back().Default = [From, kind](const Owner& O) { return ToValue(kind, std::invoke(From, O)); };
        return *this;
    }

    const std::vector<TRow>& Rows() const { return FRows; }

    void Write(const Owner& O, TOrvMemIniFile& Values, const QString& Section,
               const QString& KeySuffix = QString(), const QString& KeyPrefix = QString()) const
    {
        WriteTo(O, TIniWriter{Values, Section, KeyPrefix, KeySuffix});
    }
    void Read(Owner& O, const TOrvMemIniFile& Values, const QString& Section,
              const QString& KeySuffix = QString(), const QString& KeyPrefix = QString()) const
    {
        ReadFrom(O, TIniReader{Values.SectionReader(Section), KeyPrefix, KeySuffix});
    }
    void Write(const Owner& O, TOrvvarList& Values, const QString& Prefix,
               const QString& KeySuffix = QString()) const
    {
        WriteTo(O, TVarWriter{Values, Prefix, KeySuffix});
    }
    void Read(Owner& O, const TOrvvarList& Values, const QString& Prefix,
              const QString& KeySuffix = QString()) const
    {
        ReadFrom(O, TVarReader{Values, Prefix, KeySuffix});
    }

private:
    // The key of a row in the text, its prefix and suffix added.
    static QString FullKey(const QString& Prefix, const QString& Key, const QString& Suffix)
    {
        return Prefix.isEmpty() && Suffix.isEmpty() ? Key : Prefix + Key + Suffix;
    }

    // The two texts, each written and read with its own typed readers. A
    // reader looks each key up once (Find); what it found is then read as
    // the text's own typed readers read it.
    struct TIniWriter
    {
        TOrvMemIniFile& Out;
        const QString& Section;
        const QString& Prefix;
        const QString& Suffix;
        static const TFormatSettings& Numbers() { return gFileFormatSettings; }
        void Put(const QString& Key, const QString& Text) const
        {
            Out.WriteString(Section, FullKey(Prefix, Key, Suffix), Text);
        }
    };
    struct TIniReader
    {
        TIniFile::TSectionReader Values;  // the section, found once
        const QString& Prefix;
        const QString& Suffix;
        using TFound = std::optional<QString>;
        TFound Find(const QString& Key) const { return Values.Find(FullKey(Prefix, Key, Suffix)); }
        static bool Found(const TFound& Value) { return Value.has_value(); }
        static int Integer(const TFound& Value, int Default) { return TIniFile::IntegerFrom(Value, Default); }
        static double Float(const TFound& Value, double Default)
        {
            return TOrvMemIniFile::FloatFrom(Value, Default);
        }
        static bool Bool(const TFound& Value, bool Default) { return TIniFile::BoolFrom(Value, Default); }
        static QString String(const TFound& Value) { return *Value; }
    };
    struct TVarWriter
    {
        TOrvvarList& Out;
        const QString& Prefix;
        const QString& Suffix;
        const TFormatSettings& Numbers() const
        {
            return Out.FloatUsePoint() ? gFileFormatSettings : gUserNoThousandsFormatSettings;
        }
        void Put(const QString& Key, const QString& Text) const
        {
            Out.addFmt(FullKey(Prefix, Key, Suffix), Text);
        }
    };
    struct TVarReader
    {
        const TOrvvarList& Values;
        const QString& Prefix;
        const QString& Suffix;
        using TFound = int;  // the key's line, -1 when none
        TFound Find(const QString& Key) const { return Values.LineOfKey(FullKey(Prefix, Key, Suffix)); }
        static bool Found(TFound Line) { return Line >= 0; }
        int Integer(TFound Line, int Default) const { return Values.GetVarIAt(Line, Default); }
        double Float(TFound Line, double Default) const { return Values.GetVarFAt(Line, Default); }
        bool Bool(TFound Line, bool Default) const { return Values.GetVarBAt(Line, Default); }
        QString String(TFound Line) const { return Values.GetVarSAt(Line, QString()); }
    };

    template <class Store> void WriteTo(const Owner& O, const Store& To) const
    {
        for (const TRow& row : FRows) {
            if (!row.Get)
                continue;
            const TValue value = row.Get(O);
            switch (row.Kind) {
            case TKind::Integer:
                To.Put(row.Key, QString::number(std::get<int>(value)));
                break;
            case TKind::Float:
            case TKind::Date: {
                const double number = std::get<double>(value);
                To.Put(row.Key, row.Decimals >= 0
                                    ? FormatNumWith(To.Numbers(), 15, row.Decimals, false, number)
                                    : FloatToStr(number, To.Numbers()));
                break;
            }
            case TKind::Text:
                To.Put(row.Key, detail::ModuleTextStored(std::get<QString>(value)));
                break;
            case TKind::Plain:
                To.Put(row.Key, std::get<QString>(value));
                break;
            case TKind::Bool:
                To.Put(row.Key, std::get<bool>(value) ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case TKind::YesNo:
                To.Put(row.Key, BooleanText(std::get<bool>(value)));
                break;
            }
        }
    }

    template <class Store> void ReadFrom(Owner& O, const Store& From) const
    {
        for (const TRow& row : FRows) {
            if (!row.Set)
                continue;
            const TValue fallback = row.Default(O);
            auto found = From.Find(row.Key);
            for (qsizetype i = 0; !From.Found(found) && i < row.OlderKeys.size(); ++i)
                found = From.Find(row.OlderKeys.at(i));
            if (!From.Found(found)) {
                row.Set(O, fallback);
                continue;
            }
            switch (row.Kind) {
            case TKind::Integer:
                row.Set(O, TValue(std::in_place_type<int>, From.Integer(found, std::get<int>(fallback))));
                break;
            case TKind::Float:
            case TKind::Date:
                row.Set(O, TValue(std::in_place_type<double>, From.Float(found, std::get<double>(fallback))));
                break;
            case TKind::Text:
                row.Set(
                    O, TValue(std::in_place_type<QString>, detail::ModuleTextFromStored(From.String(found))));
                break;
            case TKind::Plain:
                row.Set(O, TValue(std::in_place_type<QString>, From.String(found)));
                break;
            case TKind::Bool:
                row.Set(O, TValue(std::in_place_type<bool>, From.Bool(found, std::get<bool>(fallback))));
                break;
            case TKind::YesNo:
                row.Set(O, TValue(std::in_place_type<bool>, IsYesText(From.String(found))));
                break;
            }
        }
    }

    static bool IsYesText(const QString& Text)
    {
        const QString upper = Text.toUpper();
        return upper == u"1" || upper == u"TRUE" || upper == u"OUI" || upper == u"YES";
    }

    template <class V> static TValue ToValue(TKind Kind, const V& Value)
    {
        switch (Kind) {
        case TKind::Integer:
            if constexpr (std::is_convertible_v<V, int>)
                return TValue(std::in_place_type<int>, static_cast<int>(Value));
            break;
        case TKind::Float:
        case TKind::Date:
            if constexpr (std::is_convertible_v<V, double>)
                return TValue(std::in_place_type<double>, static_cast<double>(Value));
            break;
        case TKind::Text:
        case TKind::Plain:
            if constexpr (std::is_convertible_v<V, QString>)
                return TValue(std::in_place_type<QString>, QString(Value));
            break;
        case TKind::Bool:
        case TKind::YesNo:
            if constexpr (std::is_convertible_v<V, bool>)
                return TValue(std::in_place_type<bool>, static_cast<bool>(Value));
            break;
        }
        return TValue();
    }

    template <class V, class Where>
    TOrvFieldTable& AddRow(TKind Kind, const char* Key, Where W, const V& Default)
    {
        TRow row;
        row.Key = QString::fromLatin1(Key);
        row.Kind = Kind;
        row.Default = [Default](const Owner&) { return TValue(std::in_place_type<V>, Default); };
        if constexpr (std::is_member_object_pointer_v<Where>) {
            row.Get = [W](const Owner& O) { return TValue(std::in_place_type<V>, O.*W); };
            row.Set = [W](Owner& O, const TValue& Value) { O.*W = std::get<V>(Value); };
        } else {
            if constexpr (!std::is_null_pointer_v<typename Where::TGetter>)
                row.Get = [G = W.Get](const Owner& O) {
                    return TValue(std::in_place_type<V>, V(std::invoke(G, O)));
                };
            if constexpr (!std::is_null_pointer_v<typename Where::TSetter>) {
                row.Set = [S = W.Set](Owner& O, const TValue& Value) {
                    if constexpr (std::is_member_object_pointer_v<typename Where::TSetter>)
                        O.*S = std::get<V>(Value);
                    else
                        std::invoke(S, O, std::get<V>(Value));
                };
            }
        }
        FRows.push_back(std::move(row));
        return *this;
    }

    std::vector<TRow> FRows;
};

// A getter and a setter for a field table row (see TOrvFieldTable).
template <class Getter, class Setter> struct TOrvFieldAccess
{
    using TGetter = Getter;
    using TSetter = Setter;
    Getter Get;
    Setter Set;
};

template <class Getter, class Setter> TOrvFieldAccess<Getter, Setter> Via(Getter Get, Setter Set)
{
    return {Get, Set};
}

// Element Index of an array data member (std::array or a built-in array).
template <class Owner, class Array> auto At(Array Owner::*Member, std::size_t Index)
{
    return Via([Member, Index](const Owner& O) { return (O.*Member)[Index]; },
               [Member, Index](Owner& O, const auto& Value) { (O.*Member)[Index] = Value; });
}
