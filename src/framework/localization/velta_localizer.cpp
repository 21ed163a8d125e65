/*
 * Keeps the caption dictionary and the single instance the process shares. AddRessString appends
 * an entry and files its position in two hashes, one by record address and one by case-folded
 * name. Text lookups end in the two-argument GetRessString, which picks the French or English text
 * and counts the use; unit labels, month names and long dates are built on it. The hashes store
 * plain positions in FEntries, so entries may be appended but not removed or reordered.
 */
#include "framework/localization/velta_localizer.h"

#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/localization/caption_table.h"

#include <algorithm>
#include <memory>

namespace
{

// January comes first, since the month number less one is the index; the short names below follow
// the same order.
const std::array<const TResStringRec*, 12> LongMonthCaptions{
    &zSTRMoisJan, &zSTRMoisFev, &zSTRMoisMar, &zSTRMoisAvr, &zSTRMoisMai, &zSTRMoisJui,
    &zSTRMoisJul, &zSTRMoisAou, &zSTRMoisSep, &zSTRMoisOct, &zSTRMoisNov, &zSTRMoisDec};

const std::array<const TResStringRec*, 12> ShortMonthCaptions{
    &zSTRMoisJanShort, &zSTRMoisFevShort, &zSTRMoisMarShort, &zSTRMoisAvrShort,
    &zSTRMoisMaiShort, &zSTRMoisJuiShort, &zSTRMoisJulShort, &zSTRMoisAouShort,
    &zSTRMoisSepShort, &zSTRMoisOctShort, &zSTRMoisNovShort, &zSTRMoisDecShort};

// Gives the slot in TEntry::Text: 1 for English, 0 for French and for a value that is neither.
int LanguageIndex(TKestoLangue Lng)
{
    return Lng == TKestoLangue::klEN ? 1 : 0;
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString EnglishOrdinalSuffix(int day)
{
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, so they are tested before the last
    // digit: 11 gives "th", 21 gives "st".
    if (day % 100 >= 11 && day % 100 <= 13)
        return QStringLiteral("th");
    switch (day % 10)
    {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

std::unique_ptr<TVeltaLocalizer> gVeltaLocalizer;

}  // namespace

void TVeltaLocalizer::AddRessString(const QString& RessName, const TResStringRec& RessAddr)
{
    const QString key = RessName.toCaseFolded();
    // A repeated name is only reported; its entry is still appended below and counts in Count().
    if (FIndexByName.contains(key))
        qCDebug(lcOrvFramework).noquote() << QStringLiteral("Ressource : %1 déjà défini").arg(RessName);
    // Taken before the append, so it is the position the new entry is about to get.
    const int index = Count();
    const QString text = RessAddr.Text.toString();
    FEntries.push_back(TEntry{RessName, &RessAddr, {text, text}});
    // The first entry of a name or record keeps answering.
    if (!FIndexByRec.contains(&RessAddr))
        FIndexByRec.insert(&RessAddr, index);
    // Name and record are indexed independently: a known name with a new record gets a record
    // index to its own entry, while the name still leads to the older one.
    if (!FIndexByName.contains(key))
        FIndexByName.insert(key, index);
}

bool TVeltaLocalizer::IsRegistered(const TResStringRec& RessAddr) const
{
    return FIndexByRec.contains(&RessAddr);
}

// The result points into the FEntries vector, so a later AddRessString can invalidate it; use it
// at once and do not store it.
const TVeltaLocalizer::TEntry* TVeltaLocalizer::FindEntry(const TResStringRec& rec) const
{
    const auto it = FIndexByRec.constFind(&rec);
    return it == FIndexByRec.constEnd() ? nullptr : &FEntries[*it];
}

TVeltaLocalizer::TEntry* TVeltaLocalizer::FindEntry(const TResStringRec& rec)
{
    // Casting const away is allowed because this overload runs on a non-const object.
    return const_cast<TEntry*>(std::as_const(*this).FindEntry(rec));
}

TVeltaLocalizer::TEntry* TVeltaLocalizer::FindEntry(const QString& name)
{
    const auto it = FIndexByName.constFind(name.toCaseFolded());
    return it == FIndexByName.constEnd() ? nullptr : &FEntries[*it];
}

void TVeltaLocalizer::CountUse(const QString& name)
{
    ++FslRessNamesUsedCounter[name.toCaseFolded()];
}

int TVeltaLocalizer::UsedCount(const QString& name) const
{
    return FslRessNamesUsedCounter.value(name.toCaseFolded());
}

TKestoLangue TVeltaLocalizer::GetCurrentLangueID() const
{
    return FApp ? FApp->LanguageID() : FLangue;
}

QString TVeltaLocalizer::GetRessString(const TResStringRec& ID)
{
    return GetRessString(ID, GetCurrentLangueID());
}

QString TVeltaLocalizer::GetRessString(const TResStringRec& ID, TKestoLangue Lng)
{
    const TEntry* entry = FindEntry(ID);
    // An unregistered record answers with its own text whatever the language, and the use is not
    // counted.
    if (!entry)
        return ID.Text.toString();
    CountUse(entry->Name);
    return entry->Text[LanguageIndex(Lng)];
}

QString TVeltaLocalizer::GetRessStringWithEllipsis(const TResStringRec& ID)
{
    return GetRessString(ID) + QStringLiteral("...");
}

QString TVeltaLocalizer::GetRessStringWithEllipsis(const TResStringRec& ID, TKestoLangue Lng)
{
    return GetRessString(ID, Lng) + QStringLiteral("...");
}

QString TVeltaLocalizer::GetRessWithUnit(const TResStringRec& RessId, const TResStringRec& UnitId, bool AddLF)
{
    const QString text = GetRessString(RessId);
    const QString unit = GetRessString(UnitId);
    if (AddLF)
        return text + u'\n' + u'[' + unit + u']';
    return QStringLiteral("%1 [%2]").arg(text, unit);
}

// Works letter by letter with capitalNext as the only state: a letter consumes the flag, and a
// character that is not an ASCII letter raises it again when eachWord is set. Without eachWord,
// only the first ASCII letter and one after a prefix become capitals; the others are lowered.
QString TVeltaLocalizer::GetRessStringProper(const TResStringRec& ID, bool SecondAndOnUpperOK)
{
    QString text = GetRessString(ID);
    const bool eachWord = SecondAndOnUpperOK || GetCurrentLangueID() == TKestoLangue::klEN;
    bool capitalNext = true;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const QChar c = text[i];
        if (IsAsciiLetter(c))
        {
            text[i] = capitalNext ? c.toUpper() : c.toLower();
            capitalNext = false;
        }
        else if (eachWord)
        {
            capitalNext = true;
        }
        // Names such as McDonald and MacArthur keep a capital after the prefix.
        if (i == 1 || i == 2)
        {
            // The letters up to i are already rewritten, so they are lowered again for the
            // comparison. In "MCDONALD", i = 1 gives "mc" and raises the flag for the D at i = 2,
            // which yields "McDonald". Only the start of the text is tested.
            const QString soFar = text.left(i + 1).toLower();
            if (soFar == u"mc" || soFar == u"mac")
                capitalNext = true;
        }
    }
    return text;
}

void TVeltaLocalizer::SetRessString(TKestoLangue Lng, const QString& RessName, const QString& Value)
{
    if (TEntry* entry = FindEntry(RessName))
        entry->Text[LanguageIndex(Lng)] = Value;
}

void TVeltaLocalizer::SetRessString(TKestoLangue Lng, const TResStringRec& RessAddr, const QString& Value)
{
    if (TEntry* entry = FindEntry(RessAddr))
        entry->Text[LanguageIndex(Lng)] = Value;
}

void TVeltaLocalizer::RegisterLocalizerListener(IOrvLocalizerListener* listener)
{
    // A listener registered twice keeps one place, so it is told once per change and one call
    // unregisters it.
    if (std::find(FLstEvent.begin(), FLstEvent.end(), listener) == FLstEvent.end())
        FLstEvent.push_back(listener);
}

void TVeltaLocalizer::UnRegisterLocalizerListener(IOrvLocalizerListener* listener)
{
    std::erase(FLstEvent, listener);
}

void TVeltaLocalizer::NotifyListener()
{
    // A listener may unregister itself while it is told.
    const std::vector<IOrvLocalizerListener*> listeners = FLstEvent;
    for (IOrvLocalizerListener* listener : listeners)
        listener->LocalizerChanged();
}

void TVeltaLocalizer::SetUnitsMode(TOrvMeasuringUnitsMode value)
{
    if (value == FUnitsMode)
        return;
    // Stored before the listeners run, so one that asks for a unit label in its callback gets the
    // new mode.
    FUnitsMode = value;
    NotifyListener();
}

QString TVeltaLocalizer::GetMeasuringUnitString(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode UnitMode,
                                                TKestoLangue Lng)
{
    // Tested here because MeasuringUnitCaption answers null for a bad mode as well as for a bad
    // type, and only the bad type may end as an empty text.
    if (UnitMode != TOrvMeasuringUnitsMode::omumMetric && UnitMode != TOrvMeasuringUnitsMode::omumImperial)
        throw EOrvException(QStringLiteral("UnitsMode non prévue"));
    const TResStringRec* caption = MeasuringUnitCaption(mut, UnitMode);
    return caption ? GetRessString(*caption, Lng) : QString();
}

QString TVeltaLocalizer::GetMeasuringUnitString(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode UnitMode)
{
    return GetMeasuringUnitString(mut, UnitMode, GetCurrentLangueID());
}

QString TVeltaLocalizer::GetMeasuringUnitString(TOrvMeasuringUnitsType mut)
{
    return GetMeasuringUnitString(mut, FUnitsMode);
}

QString TVeltaLocalizer::GetShortMonthName(int Month)
{
    if (Month < 1 || Month > 12)
        throw EOrvException(QStringLiteral("Le month (integer) est invalide !"));
    return GetRessString(*ShortMonthCaptions[Month - 1]);
}

QString TVeltaLocalizer::GetLongDate(TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(date, year, month, day);
    // Pads to four digits: the year 987 is written "0987".
    const QString yearText = QString::number(year).rightJustified(4, u'0');
    // The index is not checked here, so this relies on DecodeDate giving a month from 1 to 12.
    const QString monthName = GetRessString(*LongMonthCaptions[month - 1]);
    switch (GetCurrentLangueID())
    {
    case TKestoLangue::klFR:
        return (day == 1 ? QStringLiteral("1er") : QString::number(day)) + u' ' + monthName.toLower() + u' '
               + yearText;
    case TKestoLangue::klEN:
        return monthName + u' ' + QString::number(day) + EnglishOrdinalSuffix(day) + QStringLiteral(", ")
               + yearText;
    }
    // Reached when the current language is neither klFR nor klEN.
    throw EOrvException(QStringLiteral("Langue inconnu"));
}

QString TVeltaLocalizer::GetLongMonthNames(int Month)
{
    return GetLongMonthNames(Month, GetCurrentLangueID());
}

QString TVeltaLocalizer::GetLongMonthNames(int, TKestoLangue)
{
    throw EOrvException(QStringLiteral("Fonction non implantée !"));
}

void TVeltaLocalizer::SaveToStringList(TStringList& list) const
{
    // Walks the entries and not the name hash, so the lines come in registration order and a name
    // registered twice gives two lines.
    for (const TEntry& entry : FEntries)
        list.Add(entry.Name + u'=' + entry.Text[0]);
}

TVeltaLocalizer& VeltaLocalizer()
{
    if (!gVeltaLocalizer)
    {
        // The pointer is set before the table is registered, so a call to VeltaLocalizer() during
        // registration would find this object instead of making another.
        gVeltaLocalizer = std::make_unique<TVeltaLocalizer>();
        RegisterCaptionTable(*gVeltaLocalizer);
    }
    return *gVeltaLocalizer;
}

void ResetVeltaLocalizer()
{
    // References taken earlier from VeltaLocalizer() dangle after this, and replaced texts, use
    // counts and listener registrations are lost with the object.
    gVeltaLocalizer.reset();
}

TVeltaLocalizer* ExistingVeltaLocalizer()
{
    return gVeltaLocalizer.get();
}
