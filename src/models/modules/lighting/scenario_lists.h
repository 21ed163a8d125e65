#pragma once

#include "framework/model/orv_object.h"
#include "models/modules/lighting/lighting_database.h"
#include "models/modules/lighting/lighting_types.h"

#include <QString>

#include <array>
#include <vector>

class TOrvvarList;

// What the selection lists of a zone need of their zone.
class IOrvEclScenarioListZone
{
public:
    virtual ~IOrvEclScenarioListZone() = default;
    // The reference database; none when it did not load.
    virtual const TXMLXelEclairageType* ScenarioDatabase() const = 0;
    virtual TOrveclZoneType ZoneTypeOf() const = 0;
    // The zone is new construction (false for a zone that is not interior).
    virtual bool ZoneIsNew() const = 0;
    // The main project is locked: the lists show the stored choices only.
    virtual bool ProjectLocked() const = 0;
    // The zone's scenario becomes ScenarioID (-1 for none).
    virtual void SetZoneScenarioID(int ScenarioID) = 0;
    // The luminaire line of that kind binds the first database luminaire of
    // that lamp type and category (none when no luminaire has them).
    virtual void SetLuminaireByTypCat(TOrveclLuminaireType Kind, int TypID, int CatID) = 0;
};

// One item offered by a selection list: its text, the identifier it stands
// for (lamp type, category or action number) and the first scenario, in
// database order, that gave it.
struct TOrveclListItem
{
    QString Text;
    int ID = -1;
    int ScenarioID = -1;
};

// The five cascading choice lists of a zone: existing lamp type, existing
// category, action, new lamp type, new category. Each list offers only what
// the scenarios allowed by the zone's kind and by the choices before it can
// give, each text once (letter case ignored), in the order of the first
// scenario that gives it; a choice stays while its text is still offered; a
// single offer is chosen by itself. The scenario of the zone is the one that
// gave the chosen item of the last list.
class TOrvEclScenIDlist : public TOrvObject
{
public:
    explicit TOrvEclScenIDlist(IOrvEclScenarioListZone& cZone);

    const std::vector<TOrveclListItem>& GetList(TOrveclListType ListType) const { return FList[Ix(ListType)]; }
    int GetListCount(TOrveclListType ListType) const { return static_cast<int>(GetList(ListType).size()); }
    int GetListIndex(TOrveclListType ListType) const { return FListIndex[Ix(ListType)]; }
    int GetListID(TOrveclListType ListType) const { return FListID[Ix(ListType)]; }
    const QString& GetListValue(TOrveclListType ListType) const { return FListValue[Ix(ListType)]; }
    // The number of scenarios kept for a list, and the one at Index (-1
    // outside 0 .. count - 1).
    int GetNbOfIDscen(TOrveclListType ListType) const { return static_cast<int>(FIDscen[Ix(ListType)].size()); }
    int GetIDscen(TOrveclListType ListType, int Index) const;

    // The lists have been filled since the zone's kind or new-construction
    // flag last changed; the zone clears it on such a change.
    bool ListsFilled() const { return FListsFilled; }
    void SetListsFilled(bool Value) { FListsFilled = Value; }

    // Fills the lists from FromList to the last, then applies the scenario.
    void Execute(TOrveclListType FromList);
    void Execute() override { Execute(TOrveclListType::ecliBeforeTyp); }
    // The user's choice of item Index in a list: the lists after it are
    // refilled and the scenario applied again.
    void SelectListItem(TOrveclListType ListType, int Index);
    void SetListIndex(TOrveclListType ListType, int Index);
    // The zone's scenario := the one that gave the chosen new category (none
    // without a choice); without one, the existing line binds the luminaire
    // of the chosen existing type and category. Nothing while locked.
    void ApplyScenario();

    // Identifier and text a scenario gives a list; -1 and empty for a
    // scenario the database does not hold.
    int GetIDOfScenario(TOrveclListType ListType, int ScenarioID) const;
    QString GetTextOfScenario(TOrveclListType ListType, int ScenarioID) const;
    // The text of an identifier in a list: lamp type or category name, or
    // the action's name in the zone's construction column; empty when none.
    QString GetTextOfID(TOrveclListType ListType, int ID) const;

    // Stored choices, used when the zone has no scenario: "SID0" to "SID4".
    void SaveVar(TOrvvarList& SLvar) const;
    // Reads them back and binds both luminaire lines to the chosen types and categories.
    void LoadVar(const TOrvvarList& SLvar);
    // The choices a zone's scenario implies, in list order.
    void SetValuesFromScen(const std::array<int, EclListTypeCount>& IDs);

    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    static std::size_t Ix(TOrveclListType ListType) { return static_cast<std::size_t>(ListType); }
    void FillList(TOrveclListType ListType);
    bool KeptForZone(const TXMLScenarioType& Scenario) const;
    const TXMLScenarioType* Scenario(int ScenarioID) const;

    IOrvEclScenarioListZone& FZone;
    std::array<int, EclListTypeCount> FListID;
    std::array<int, EclListTypeCount> FListIndex;
    std::array<QString, EclListTypeCount> FListValue;
    std::array<std::vector<TOrveclListItem>, EclListTypeCount> FList;
    std::array<std::vector<int>, EclListTypeCount> FIDscen;
    QString FTag = QStringLiteral("SID");
    bool FListsFilled = false;
};
