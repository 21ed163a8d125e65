/*
 * Narrows the scenarios of the lighting database step by step to the one a zone uses. The lists
 * are filled in a fixed order: FillList turns the scenarios kept for a list into its items, and
 * the next list starts from those kept scenarios, filtered by the identifier chosen before it. The
 * state lies in parallel arrays indexed by list: items, kept scenarios, and the chosen index,
 * identifier and text. Stored identifiers must be in place before Execute runs, since a refill
 * recovers the earlier choice from them. The outcome goes back to the zone as a scenario number or
 * a luminaire binding.
 */
#include "models/modules/lighting/scenario_lists.h"

#include "framework/model/var_list.h"

namespace
{

// The order has to match the numeric values of the enumerators, because results of Ix() index both
// this table and the state arrays. kLists[t - 1] is then the list whose choice filters list t.
constexpr std::array<TOrveclListType, EclListTypeCount> kLists{
    TOrveclListType::ecliBeforeTyp, TOrveclListType::ecliBeforeCat, TOrveclListType::ecliAction,
    TOrveclListType::ecliAfterTyp, TOrveclListType::ecliAfterCat};

bool IsBeforeList(TOrveclListType ListType)
{
    return ListType == TOrveclListType::ecliBeforeTyp || ListType == TOrveclListType::ecliBeforeCat;
}

bool IsTypeList(TOrveclListType ListType)
{
    return ListType == TOrveclListType::ecliBeforeTyp || ListType == TOrveclListType::ecliAfterTyp;
}

}  // namespace

TOrvEclScenIDlist::TOrvEclScenIDlist(IOrvEclScenarioListZone& cZone) : FZone(cZone)
{
    // The integer arrays have no initial values of their own, and FillList reads FListID before
    // writing it. With -1 the first fill sees no earlier choice.
    FListID.fill(-1);
    FListIndex.fill(-1);
}

int TOrvEclScenIDlist::GetIDscen(TOrveclListType ListType, int Index) const
{
    const std::vector<int>& kept = FIDscen[Ix(ListType)];
    return Index >= 0 && Index < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(Index)] : -1;
}

const TXMLScenarioType* TOrvEclScenIDlist::Scenario(int ScenarioID) const
{
    const TXMLXelEclairageType* database = FZone.ScenarioDatabase();
    if (ScenarioID < 0 || !database)
        return nullptr;
    return database->Get_Scenarios().Get_ScenarioByID(ScenarioID);
}

int TOrvEclScenIDlist::GetIDOfScenario(TOrveclListType ListType, int ScenarioID) const
{
    const TXMLScenarioType* scenario = Scenario(ScenarioID);
    if (!scenario)
        return -1;
    if (ListType == TOrveclListType::ecliAction)
        return scenario->Get_ActionNo();
    // A scenario without the luminaire on the requested side gives -1, the same value that stands
    // for no choice.
    const TXMLLuminaireType* luminaire = IsBeforeList(ListType) ? scenario->Get_LumiBefore() : scenario->Get_LumiAfter();
    if (!luminaire)
        return -1;
    return IsTypeList(ListType) ? luminaire->Get_lampTypeID() : luminaire->Get_lampCategeoryID();
}

QString TOrvEclScenIDlist::GetTextOfScenario(TOrveclListType ListType, int ScenarioID) const
{
    const TXMLScenarioType* scenario = Scenario(ScenarioID);
    if (!scenario)
        return QString();
    if (ListType == TOrveclListType::ecliAction)
        return GetTextOfID(ListType, scenario->Get_ActionNo());
    const TXMLLuminaireType* luminaire = IsBeforeList(ListType) ? scenario->Get_LumiBefore() : scenario->Get_LumiAfter();
    if (!luminaire)
        return QString();
    if (IsTypeList(ListType)) {
        const TXMLLampType* lampType = luminaire->Get_LampType();
        return lampType ? lampType->Get_Name() : QString();
    }
    const TXMLLampCategorieType* category = luminaire->Get_LampCategorie();
    return category ? category->Get_Name() : QString();
}

QString TOrvEclScenIDlist::GetTextOfID(TOrveclListType ListType, int ID) const
{
    const TXMLXelEclairageType* database = FZone.ScenarioDatabase();
    if (ID < 0)
        return QString();
    // Actions are resolved ahead of the database test, so they have a text even when no database
    // is loaded.
    if (ListType == TOrveclListType::ecliAction) {
        // An action number the table does not know has no text.
        if (ID >= EclActionTypeCount)
            return QString();
        return EclActionName(static_cast<TOrveclActionType>(ID), FZone.ZoneIsNew());
    }
    if (!database)
        return QString();
    if (IsTypeList(ListType)) {
        const TXMLLampType* lampType = database->Get_LampTypes().Get_LampTypeByID(ID);
        return lampType ? lampType->Get_Name() : QString();
    }
    const TXMLLampCategorieType* category = database->Get_LampCategories().Get_LampCategorieByID(ID);
    return category ? category->Get_Name() : QString();
}

void TOrvEclScenIDlist::SetListIndex(TOrveclListType ListType, int Index)
{
    const std::size_t t = Ix(ListType);
    // The index is stored as given, even out of range; the identifier and text then fall back to
    // -1 and empty. ApplyScenario therefore checks the range again.
    FListIndex[t] = Index;
    if (Index >= 0 && Index < GetListCount(ListType)) {
        const TOrveclListItem& item = FList[t][static_cast<std::size_t>(Index)];
        FListValue[t] = item.Text;
        FListID[t] = item.ID;
    } else {
        FListValue[t].clear();
        FListID[t] = -1;
    }
}

bool TOrvEclScenIDlist::KeptForZone(const TXMLScenarioType& Scenario) const
{
    // New construction takes precedence over the zone type. Otherwise an undefined type keeps no
    // scenario, which leaves this list and those filled from it empty.
    if (FZone.ZoneIsNew())
        return Scenario.Get_okNewC();
    switch (FZone.ZoneTypeOf()) {
    case TOrveclZoneType::ecztInterior:
        return Scenario.Get_okIntZone();
    case TOrveclZoneType::ecztExterior:
        return Scenario.Get_okExtZone();
    case TOrveclZoneType::ecztExitSigns:
        return Scenario.Get_okExitSign();
    case TOrveclZoneType::ecztUndefined:
        break;
    }
    return false;
}

void TOrvEclScenIDlist::FillList(TOrveclListType ListType)
{
    const std::size_t t = Ix(ListType);
    const bool isNew = FZone.ZoneIsNew();
    // A new-construction zone has no existing lamp, and its action and new
    // lamp do not depend on one.
    const bool skipItems = isNew && IsBeforeList(ListType);
    const bool keepAll = isNew && t <= Ix(TOrveclListType::ecliAction);

    // Read before SetListIndex(-1) below resets FListID[t]. The text is derived from the
    // identifier, not taken from FListValue, because LoadVar and SetValuesFromScen set identifiers
    // alone.
    const int previousID = FListID[t];
    const QString previousText = GetTextOfID(ListType, previousID);
    FList[t].clear();
    SetListIndex(ListType, -1);

    if (FZone.ProjectLocked()) {
        if (!skipItems) {
            // The stored choice becomes the sole item, with no scenario behind it, and selecting
            // it puts the identifier back. The kept scenarios are left untouched.
            FList[t].push_back({previousText, previousID, -1});
            SetListIndex(ListType, 0);
        }
        return;
    }

    std::vector<int>& kept = FIDscen[t];
    kept.clear();
    if (t == 0) {
        if (const TXMLXelEclairageType* database = FZone.ScenarioDatabase())
            for (const TXMLScenarioType& scenario : database->Get_Scenarios())
                if (KeptForZone(scenario))
                    kept.push_back(scenario.Get_ID());
    } else {
        const TOrveclListType previousList = kLists[t - 1];
        // Say action 2 is chosen and the action list kept scenarios 10, 11 and 12 with actions 2,
        // 1 and 2: the new lamp type list keeps 10 and 12. Without a choice the comparison is with
        // -1, so only scenarios that give -1 pass.
        for (int scenarioID : FIDscen[t - 1])
            if (keepAll || GetIDOfScenario(previousList, scenarioID) == FListID[t - 1])
                kept.push_back(scenarioID);
    }

    // For the existing-lamp lists of a new zone just the items are left out; kept is filled all
    // the same, as the following lists draw on it.
    if (!skipItems) {
        for (int scenarioID : kept) {
            const QString text = GetTextOfScenario(ListType, scenarioID);
            bool offered = false;
            for (const TOrveclListItem& item : FList[t])
                if (item.Text.compare(text, Qt::CaseInsensitive) == 0)
                    offered = true;
            if (offered)
                continue;
            // If scenarios 10 and 12 give "LED" and "led", one item is added, carrying scenario
            // 10. Both numbers stay in kept for the next list to filter.
            FList[t].push_back({text, GetIDOfScenario(ListType, scenarioID), scenarioID});
            // The choice is matched by text, so it can survive a change of identifier: FListID[t]
            // takes that of the item just added.
            if (text == previousText)
                SetListIndex(ListType, GetListCount(ListType) - 1);
        }
    }
    if (FListIndex[t] == -1 && GetListCount(ListType) == 1)
        SetListIndex(ListType, 0);
}

void TOrvEclScenIDlist::Execute(TOrveclListType FromList)
{
    // Ascending order is required: filling a list reads the kept scenarios and the chosen
    // identifier of the list before it, which must be settled by then.
    for (std::size_t t = Ix(FromList); t < kLists.size(); ++t)
        FillList(kLists[t]);
    ApplyScenario();
}

void TOrvEclScenIDlist::SelectListItem(TOrveclListType ListType, int Index)
{
    SetListIndex(ListType, Index);
    // Nothing follows the last list, and the step to the next entry of kLists below would run past
    // its end.
    if (ListType == TOrveclListType::ecliAfterCat) {
        ApplyScenario();
        return;
    }
    if (ListType == TOrveclListType::ecliBeforeCat && !FZone.ProjectLocked())
        FZone.SetLuminaireByTypCat(TOrveclLuminaireType::ecltBefore, FListID[0], FListID[1]);
    Execute(kLists[Ix(ListType) + 1]);
}

void TOrvEclScenIDlist::ApplyScenario()
{
    if (FZone.ProjectLocked())
        return;
    // The scenario that gave the chosen item: with several scenarios behind
    // one text, the first in database order, whatever its position among
    // the scenarios kept for the list.
    const std::size_t last = Ix(TOrveclListType::ecliAfterCat);
    const int index = FListIndex[last];
    const int scenarioID = index >= 0 && index < static_cast<int>(FList[last].size())
                               ? FList[last][static_cast<std::size_t>(index)].ScenarioID
                               : -1;
    // The value -1 is handed over too, so that the zone does not hold on to the scenario of a
    // choice that is gone.
    FZone.SetZoneScenarioID(scenarioID);
    if (scenarioID <= 0)
        FZone.SetLuminaireByTypCat(TOrveclLuminaireType::ecltBefore, FListID[0], FListID[1]);
}

void TOrvEclScenIDlist::SaveVar(TOrvvarList& SLvar) const
{
    for (std::size_t t = 0; t < kLists.size(); ++t)
        SLvar.addFmt(FTag + QString::number(t), FListID[t]);
}

void TOrvEclScenIDlist::LoadVar(const TOrvvarList& SLvar)
{
    // Indexes and texts stay as they were until the next Execute finds the items again. A missing
    // entry reads as -1, no choice.
    for (std::size_t t = 0; t < kLists.size(); ++t)
        FListID[t] = SLvar.GetVarI(FTag + QString::number(t), -1);
    // Positions 0 and 1 hold the existing type and category, 3 and 4 the new ones; position 2 is
    // the action, which names no luminaire.
    FZone.SetLuminaireByTypCat(TOrveclLuminaireType::ecltBefore, FListID[0], FListID[1]);
    FZone.SetLuminaireByTypCat(TOrveclLuminaireType::ecltAfter, FListID[3], FListID[4]);
}

void TOrvEclScenIDlist::SetValuesFromScen(const std::array<int, EclListTypeCount>& IDs)
{
    FListID = IDs;
}

void TOrvEclScenIDlist::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("ScenarioList"));
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    for (TOrveclListType list : kLists) {
        const QString caption = QStringLiteral("[%1]").arg(EclListTypeName(list));
        sl.addFmt(QStringLiteral("NbOfListItems") + caption, GetListCount(list));
        sl.addFmt(QStringLiteral("> ListIndex") + caption, GetListIndex(list));
        sl.addFmt(QStringLiteral("ListID") + caption, GetListID(list));
        sl.addFmt(QStringLiteral("ListValue") + caption, GetListValue(list));
        sl.addFmt(QStringLiteral("NbOfIDScen") + caption, GetNbOfIDscen(list));
    }
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
