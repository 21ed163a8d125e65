/*
 * Collects validation messages together with their codes and a set of reasons why a simulation is
 * incorrect. FCodes runs parallel to the inherited lines, so each method that adds or removes a
 * line does the same to the codes. Errors get their text from a handler of the project and may add
 * a reason; plain texts do neither. A mark taken earlier lets a caller undo later additions,
 * reasons included.
 */
#include "simulation/model/msg_validation_list.h"

#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"

namespace
{
// Codes below this are errors of the model and of the run.
constexpr int kFirstWarningCode = 200000;
constexpr int kUnusedBoiler = 200000;
constexpr int kUnusedChiller = 200001;
constexpr int kUnusedRoof = 200002;
constexpr int kUnusedExtWall = 200003;
constexpr int kUnusedHvac = 200006;

// The codes of this group are not contiguous, so they are tested one by one rather than as a
// range.
bool IsUnusedRegulation(int Code)
{
    return Code == 200007 || Code == 200010 || Code == 200013 || Code == 200017;
}
}  // namespace

TOrvMsgValidationList::TOrvMsgValidationList(TOrvCustomBuilding* Building, TMsgValidationListType TypeOf)
    : FTypeOf(TypeOf), FBuilding(Building)
{
}

void TOrvMsgValidationList::AddError(int Code, const QStringList& Params, const QString& XMLID)
{
    AddReason(Code, XMLID);
    QString text;
    IOrvModelProject* project = FBuilding ? FBuilding->Project() : nullptr;
    // The handler fills in text. Without a building, project or handler an empty line is still
    // added, which keeps lines and codes in step and the code available.
    if (project && project->OnBuildingError())
        project->OnBuildingError()(this, Code, Params.join(u'\n'), XMLID, text);
    TStringList::Add(text);
    FCodes.push_back(Code);
}

void TOrvMsgValidationList::AddText(const QString& Text)
{
    TStringList::Add(Text);
    // Code 0 marks a line without a code. AddReason is not called, so it does not count as a
    // simulation error although 0 is below the first warning code.
    FCodes.push_back(0);
}

void TOrvMsgValidationList::Clear()
{
    TStringList::Clear();
    FCodes.clear();
    FSimReasons.Clear();
}

void TOrvMsgValidationList::RollBack(const TMark& Mark)
{
    while (Count() > Mark.Count) {
        TStringList::Delete(Count() - 1);
        FCodes.pop_back();
    }
    // Restored as a whole, because the set does not record which message added a reason.
    FSimReasons = Mark.Reasons;
}

void TOrvMsgValidationList::AddReason(int Code, const QString& XMLID)
{
    // 199999 is an error, while 200000 is already the unused boiler warning.
    if (Code < kFirstWarningCode) {
        FSimReasons.Include(TOrvIncorrectSimReason::isrSimError);
        return;
    }
    if (Code == kUnusedBoiler || Code == kUnusedChiller || Code == kUnusedHvac) {
        // Unused in the proposed building only when the reference building
        // has no such item either.
        bool unused = FBuilding && FBuilding->TypeOf() == TOrvBuildingType::buReference;
        const TOrvCustomBuilding* other = FBuilding ? FBuilding->OtherBuilding() : nullptr;
        if (!unused && other) {
            if (Code == kUnusedBoiler)
                unused = !other->HasBoilerXMLID(XMLID);
            else if (Code == kUnusedChiller)
                unused = !other->HasChillerXMLID(XMLID);
            else
                unused = !other->HasHvacSystemXMLID(XMLID);
        }
        if (unused)
            FSimReasons.Include(Code == kUnusedBoiler    ? TOrvIncorrectSimReason::isrUnusedBoiler
                                : Code == kUnusedChiller ? TOrvIncorrectSimReason::isrUnusedChiller
                                                         : TOrvIncorrectSimReason::isrUnusedHVAC);
        return;
    }
    // Roofs, walls and regulations are not compared with the other building. A warning code
    // matching none of these adds no reason, though its message is still listed.
    if (Code == kUnusedRoof)
        FSimReasons.Include(TOrvIncorrectSimReason::isrUnusedRoof);
    else if (Code == kUnusedExtWall)
        FSimReasons.Include(TOrvIncorrectSimReason::isrUnusedExtWall);
    else if (IsUnusedRegulation(Code))
        FSimReasons.Include(TOrvIncorrectSimReason::isrUnusedHVACRegulation);
}

QString TOrvMsgValidationList::ClassName() const
{
    switch (FTypeOf) {
    case TMsgValidationListType::mvltWarning:
        return QStringLiteral("TOrvWarningList");
    case TMsgValidationListType::mvltError:
        return QStringLiteral("TOrvErrorList");
    case TMsgValidationListType::mvltAllPurposed:
        break;
    }
    return QStringLiteral("TOrvMsgValidationList");
}

void TOrvMsgValidationList::Vlist(TOrvvarList& List) const
{
    const QString prefix = FTypeOf == TMsgValidationListType::mvltWarning ? QStringLiteral("war")
                           : FTypeOf == TMsgValidationListType::mvltError ? QStringLiteral("err")
                                                                          : QStringLiteral("gen");
    List.AddNodeAndTitle(ClassName(), Count());
    for (int i = 0; i < Count(); ++i) {
        QString line = Strings(i);
        // Works on a copy, so the stored message keeps its breaks. "A\n\nB" is listed as "A. B",
        // while single line breaks remain.
        line.replace(QLatin1String("\n\n"), QLatin1String(". "));
        List.addFmt(prefix + u'[' + QString::number(i) + u']', line);
    }
    List.DecLevel();
}
