#pragma once

#include "framework/base/date_time.h"
#include "framework/base/kesto_langue.h"
#include "framework/localization/measuring_units.h"
#include "framework/localization/res_string.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

class QIODevice;
class TStringList;

// Told when the language or the unit mode of the localizer changes.
class IOrvLocalizerListener
{
public:
    virtual ~IOrvLocalizerListener() = default;
    virtual void LocalizerChanged() = 0;
};

// The caption dictionary: every user-visible text that the code sets at run
// time is registered once under a name with its French text, then looked up
// by its registration record. Each caption has a French and an English text
// (both French until a captions file or SetRessString says otherwise); the
// localizer also writes long dates, gives measuring-unit labels in metric or
// imperial mode, counts how often each caption is used and reads and writes
// the captions file.
class TVeltaLocalizer
{
public:
    TVeltaLocalizer() = default;
    TVeltaLocalizer(const TVeltaLocalizer&) = delete;
    TVeltaLocalizer& operator=(const TVeltaLocalizer&) = delete;

    // Appends the caption to both languages with the record's text. A name
    // registered before gets the diagnostic line "Ressource : <name> déjà
    // défini"; the first entry keeps answering.
    void AddRessString(const QString& RessName, const TResStringRec& RessAddr);
    bool IsRegistered(const TResStringRec& RessAddr) const;
    int Count() const { return static_cast<int>(FEntries.size()); }

    // The caption's text in the current language or in `Lng`. A caption that
    // was never registered answers the text of its record.
    QString GetRessString(const TResStringRec& ID);
    QString GetRessString(const TResStringRec& ID, TKestoLangue Lng);
    QString GetRessStringWithEllipsis(const TResStringRec& ID);
    QString GetRessStringWithEllipsis(const TResStringRec& ID, TKestoLangue Lng);
    // "text [unit]", or with AddLF the unit in brackets on a second line.
    QString GetRessWithUnit(const TResStringRec& RessId, const TResStringRec& UnitId, bool AddLF);
    // The text with its capitals set as in a proper name: only the first
    // letter in French, each word's first letter in English or when
    // SecondAndOnUpperOK; "Mc" and "Mac" prefixes keep a capital after them.
    QString GetRessStringProper(const TResStringRec& ID, bool SecondAndOnUpperOK);

    // Nothing happens when no caption has that name or record.
    void SetRessString(TKestoLangue Lng, const QString& RessName, const QString& Value);
    void SetRessString(TKestoLangue Lng, const TResStringRec& RessAddr, const QString& Value);

    // Lookups of `name` so far (letter case ignored); 0 when never looked up.
    int UsedCount(const QString& name) const;

    // The linked application object's language when one is linked, else the
    // localizer's own (French unless set). Nothing in the program links one.
    TKestoLangue GetCurrentLangueID() const;
    void SetLangue(TKestoLangue value) { FLangue = value; }
    ILanguageSource* Application() const { return FApp; }
    void SetApplication(ILanguageSource* value) { FApp = value; }

    // Listeners are neither owned nor counted; one that goes away unregisters.
    void RegisterLocalizerListener(IOrvLocalizerListener* listener);
    void UnRegisterLocalizerListener(IOrvLocalizerListener* listener);
    void NotifyListener();

    TOrvMeasuringUnitsMode GetUnitsMode() const { return FUnitsMode; }
    TOrvMeasuringUnitsMode UnitsMode() const { return FUnitsMode; }
    // A different mode is stored and the listeners are told.
    void SetUnitsMode(TOrvMeasuringUnitsMode value);

    // The label of a quantity's unit: "UnitsMode non prévue" for a mode
    // outside the two; empty for a type outside the enumeration.
    QString GetMeasuringUnitString(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode UnitMode, TKestoLangue Lng);
    QString GetMeasuringUnitString(TOrvMeasuringUnitsType mut, TOrvMeasuringUnitsMode UnitMode);
    QString GetMeasuringUnitString(TOrvMeasuringUnitsType mut);

    // "jan" ... "déc" for 1 to 12; "Le month (integer) est invalide !" otherwise.
    QString GetShortMonthName(int Month);
    // French "1er janvier 2013", "15 mars 2013"; English "March 21st, 2013".
    QString GetLongDate(TDateTime date);
    // Not available: raises "Fonction non implantée !".
    QString GetLongMonthNames(int Month);
    QString GetLongMonthNames(int Month, TKestoLangue Lng);

    // Appends the French "name=text" lines.
    void SaveToStringList(TStringList& list) const;

    // Applies a captions file: for each "String" under
    // "KestoLocalization"/"CaptionsRes", a non-empty "Fr" or "En" replaces
    // the text of the caption named by "Nom"; unknown names are ignored. A
    // file that cannot be read or is not well-formed XML raises and changes
    // nothing.
    void LoadFromXMLFile(const QString& sFilename);
    void LoadFromXMLStream(QIODevice& stream);
    // Writes every caption's name, texts and use count into the file,
    // keeping what else the file holds; one "String" per name. Saved
    // atomically; raises, leaving the file as it was, when it cannot be read
    // or written or holds another XML document.
    void SaveToXMLFile(const QString& sFilename) const;

private:
    void SaveCaptions(const QString& sFilename) const;
    struct TEntry
    {
        QString Name;
        const TResStringRec* Rec;
        std::array<QString, 2> Text;  // by TKestoLangue
    };

    const TEntry* FindEntry(const TResStringRec& rec) const;
    TEntry* FindEntry(const TResStringRec& rec);
    TEntry* FindEntry(const QString& name);
    void CountUse(const QString& name);

    TKestoLangue FLangue = TKestoLangue::klFR;
    ILanguageSource* FApp = nullptr;
    TOrvMeasuringUnitsMode FUnitsMode = TOrvMeasuringUnitsMode::omumImperial;
    std::vector<IOrvLocalizerListener*> FLstEvent;
    QHash<QString, int> FslRessNamesUsedCounter;  // by case-folded name
    // Both languages hold the same captions in registration order, so one
    // entry carries both texts.
    std::vector<TEntry> FEntries;
    QHash<const TResStringRec*, int> FIndexByRec;  // first entry of each record
    QHash<QString, int> FIndexByName;               // first entry of each case-folded name
};

// The one localizer of the process, made on first use with the general
// caption table registered.
TVeltaLocalizer& VeltaLocalizer();
// Drops the one localizer; the next VeltaLocalizer() makes a fresh one
// (tests).
void ResetVeltaLocalizer();
// The one localizer when it has been made, without making it.
TVeltaLocalizer* ExistingVeltaLocalizer();
