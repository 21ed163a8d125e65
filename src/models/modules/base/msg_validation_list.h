#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class TOrvPmeCustomProject;

// The names of the message parameters, each with its "="; a model builds a
// parameter by appending the value to one of them.
struct TOrvPmeMsgParams
{
    static constexpr QStringView ObjectID = u"ObjectID=";
    static constexpr QStringView ObjectName = u"ObjectName=";
    static constexpr QStringView ObjectType = u"ObjectType=";
    static constexpr QStringView ObjectNbOf = u"ObjectNbOf=";
    static constexpr QStringView CustomRefr = u"CustomRefr=";
    static constexpr QStringView PeriodName = u"PeriodName=";
    static constexpr QStringView Valeur1 = u"Valeur1=";
    static constexpr QStringView Valeur2 = u"Valeur2=";
    static constexpr QStringView Critere = u"Critere=";
    static constexpr QStringView HeuresSemaine = u"HeuresSemaine=";
    static constexpr QStringView HrsChargeInterne = u"HrsChargeInterne=";
    static constexpr QStringView ZoneChargeTotale = u"ZoneChargeTotale=";
    static constexpr QStringView RecircRateLo = u"RecircRateLo=";
    static constexpr QStringView RecircRateHi = u"RecircRateHi=";
    static constexpr QStringView ZoneID = u"ZoneID=";
    static constexpr QStringView ZoneName = u"ZoneName=";
    static constexpr QStringView OPmesName = u"OPmesName=";
    static constexpr QStringView NbDetectors = u"NbDetectors=";
    static constexpr QStringView NbLuminaires = u"NbLuminaires=";
    static constexpr QStringView EquipmentName = u"EquipmentName=";
    static constexpr QStringView NbItems = u"NbItems=";
    static constexpr QStringView NoItem = u"NoItem=";
    static constexpr QStringView Value1 = u"Value1=";
    static constexpr QStringView Value2 = u"Value2=";

    // Name + Value.
    static QString Make(QStringView Name, const QString& Value) { return Name.toString() + Value; }
};

// The numbered messages of a module project. Each entry is the message text
// with its number; the texts come from the hints catalogue, and messages
// whose hundreds digit is 2 are also written as pre-validation items of the
// open document.
class TOrvPmeMsgValidationList
{
public:
    explicit TOrvPmeMsgValidationList(TOrvPmeCustomProject* cProject = nullptr);
    virtual ~TOrvPmeMsgValidationList() = default;
    TOrvPmeMsgValidationList(const TOrvPmeMsgValidationList&) = delete;
    TOrvPmeMsgValidationList& operator=(const TOrvPmeMsgValidationList&) = delete;

    TOrvPmeCustomProject* Project() const { return FProject; }

    int Count() const { return static_cast<int>(FEntries.size()); }
    const QString& Strings(int Index) const;
    int Numbers(int Index) const;  // the message number of the entry
    int Add(const QString& Text, int Number);
    void Clear() { FEntries.clear(); }
    QStringList Texts() const;

    // Adds message `no` with its "Name=Value" parameters. Its text is the
    // catalogue title without trailing line breaks, or "Message d'erreur #no
    // non trouvé !" when there is no catalogue or no entry of that number (the
    // message still counts, so that the project does not pass as valid).
    virtual void AddError(int no, const QStringList& values);

    // (no div 100) mod 10 = 2.
    static bool IsPreValidWarning(int no);

private:
    struct TEntry
    {
        QString Text;
        int Number = 0;
    };
    TOrvPmeCustomProject* FProject = nullptr;
    std::vector<TEntry> FEntries;
};
