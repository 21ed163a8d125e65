#pragma once

#include "framework/base/string_list.h"
#include "simulation/model/sim_enums.h"

#include <QString>
#include <QStringList>

#include <vector>

class TOrvCustomBuilding;
class TOrvvarList;

// Keys of the message parameters ("<key><value>").
namespace OrvMessageKey
{
inline const QLatin1String ChillerName("ChillerName=");
inline const QLatin1String BoilerName("BoilerName=");
inline const QLatin1String HvacSystemName("HvacSystemName=");
inline const QLatin1String SpaceName("SpaceName=");
inline const QLatin1String XMLID("XMLID=");
inline const QLatin1String Orientation("Orientation=");
inline const QLatin1String MaxThermalSpace("MaxThermalSpace=");
inline const QLatin1String WindowLimitPct("WindowLimitPct=");
inline const QLatin1String ErrorCode("ErrorCode=");
inline const QLatin1String NbHours("NbHours=");
inline const QLatin1String WeatherFile("WeatherFile=");
inline const QLatin1String Region("Region=");
inline const QLatin1String Fuel("Fuel=");
inline const QLatin1String ScheduleName("ScheduleName=");
inline const QLatin1String ScheduleID("ScheduleID=");
inline const QLatin1String DuctType("DuctType=");
inline const QLatin1String Value("Value=");
inline const QLatin1String MinValue("MinValue=");
inline const QLatin1String Feature("Feature=");
inline const QLatin1String MaxValue("MaxValue=");
}  // namespace OrvMessageKey

// The numbered messages of one simulated building: each line is a message
// text, asked of the project's building-error handler, beside its six-digit
// code. Some codes also mark the simulation as unfit for generating
// measures; the list keeps those reasons.
class TOrvMsgValidationList : private TStringList
{
public:
    // Lines are added only with their codes, through AddError and AddText.
    using TStringList::Count;
    using TStringList::IsEmpty;
    using TStringList::Lines;
    using TStringList::operator[];
    using TStringList::Strings;
    using TStringList::Text;

    TOrvMsgValidationList(TOrvCustomBuilding* Building, TMsgValidationListType TypeOf);

    TMsgValidationListType TypeOf() const { return FTypeOf; }
    TOrvCustomBuilding* Building() const { return FBuilding; }
    const TOrvIncorrectSimReasons& SimReasons() const { return FSimReasons; }
    // The code of message Index (0 for a text read back without its code).
    int Code(int Index) const { return FCodes.at(static_cast<size_t>(Index)); }

    // Adds one message (warnings and errors alike).
    void AddError(int Code, const QStringList& Params, const QString& XMLID);
    // A text read back from a run's information, without code or reason.
    void AddText(const QString& Text);
    void Clear();
    // The list as it stands, to be put back after a check that must leave
    // no message behind (a listing asks whether a part is valid).
    struct TMark
    {
        int Count = 0;
        TOrvIncorrectSimReasons Reasons;
    };
    TMark Mark() const { return {Count(), FSimReasons}; }
    // Drops the messages added since the mark and their reasons.
    void RollBack(const TMark& Mark);
    bool CanGenerateMeasures() const { return FSimReasons.IsEmpty(); }
    bool Submit() const { return FSimReasons.IsEmpty(); }

    // A node named after the list's class with the number of messages, then
    // "gen[i]", "war[i]" or "err[i]" per message on one line.
    void Vlist(TOrvvarList& List) const;
    QString ClassName() const;

private:
    void AddReason(int Code, const QString& XMLID);

    TMsgValidationListType FTypeOf;
    TOrvCustomBuilding* FBuilding;
    TOrvIncorrectSimReasons FSimReasons;
    std::vector<int> FCodes;
};

class TOrvWarningList : public TOrvMsgValidationList
{
public:
    explicit TOrvWarningList(TOrvCustomBuilding* Building)
        : TOrvMsgValidationList(Building, TMsgValidationListType::mvltWarning)
    {
    }
};

class TOrvErrorList : public TOrvMsgValidationList
{
public:
    explicit TOrvErrorList(TOrvCustomBuilding* Building)
        : TOrvMsgValidationList(Building, TMsgValidationListType::mvltError)
    {
    }
};

// The answer of a check whose messages are taken back off both lists: a
// listing asks whether a part is valid, and listing it again must not add
// the messages a second time.
template <class TCheck>
auto AnswerLeavingNoMessage(TOrvMsgValidationList& Errors, TOrvMsgValidationList& Warnings, TCheck Check)
{
    const TOrvMsgValidationList::TMark errors = Errors.Mark();
    const TOrvMsgValidationList::TMark warnings = Warnings.Mark();
    const auto answer = Check();
    Errors.RollBack(errors);
    Warnings.RollBack(warnings);
    return answer;
}
