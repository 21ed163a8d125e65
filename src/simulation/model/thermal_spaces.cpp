/*
 * Searches, lists and totals thermal spaces for a building, building space, zone or HVAC system.
 * The shared item class holds the operations and four owner pointers; the list and view
 * constructors only choose which one pointer is set, so the other three stay null.
 */
#include "simulation/model/thermal_spaces.h"

TOrvThermalSpaceItems::TOrvThermalSpaceItems(TOwnership Ownership, TOrvCustomBuilding* Building,
                                             TOrvCustomThermalZone* Zone, TOrvCustomBuildingSpace* Space,
                                             TOrvHvacCustomSystem* System)
    : TOrvObjectItemsOf(Ownership), FHvacSystem(System), FBuilding(Building), FBuildingSpace(Space),
      FThermalZone(Zone)
{
}

TOrvCustomThermalSpace* TOrvThermalSpaceItems::FindSpaceFromTag(const QString& Tag) const
{
    // Both tags are tested on one space before moving on, so an earlier match by systems tag wins
    // over a later match by loads tag.
    for (TOrvCustomThermalSpace* space : *this)
        if (space->TagLoads() == Tag || space->TagSystems() == Tag)
            return space;
    return nullptr;
}

TOrvCustomThermalSpace* TOrvThermalSpaceItems::FindSpaceFromAltNAme(const QString& Name) const
{
    for (TOrvCustomThermalSpace* space : *this)
        if (space->AltName() == Name)
            return space;
    return nullptr;
}

QString TOrvThermalSpaceItems::ListTags() const
{
    static const QString NewLine = QStringLiteral("\r\n") + QString(14, u' ');
    QString text(u' ');
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) {
            // With five tags, i = 4 breaks the line before the fifth, which then stands after 14 +
            // 1 blanks.
            if (i % 4 == 0)
                text += NewLine;
            text += u' ';
        }
        text += GetItem(i)->TagLoads();
    }
    return text + u' ';
}

void TOrvThermalSpaceItems::SetBaseBoardHeating(double Value)
{
    // A negative value is a request for automatic sizing: with -1, spaces peaking at 500 and 800
    // are rated 500 and 800.
    for (TOrvCustomThermalSpace* space : *this)
        space->SetBaseBoardRating(Value >= 0 ? Value : space->SimulatedPeakLoad(0));
}

double TOrvThermalSpaceItems::SimulatedPeakLoad(int Mode) const
{
    double total = 0;
    for (const TOrvCustomThermalSpace* space : *this)
        total += space->SimulatedPeakLoad(Mode);
    return total;
}

TOrvThermalSpaces::TOrvThermalSpaces(TOrvCustomBuilding* Building)
    : TOrvObjectListOf(Building, nullptr, nullptr, nullptr)
{
}

TOrvThermalSpacesView::TOrvThermalSpacesView(TOrvCustomBuildingSpace* Space)
    : TOrvObjectViewOf(nullptr, nullptr, Space, nullptr)
{
}

TOrvThermalSpacesView::TOrvThermalSpacesView(TOrvCustomThermalZone* Zone)
    : TOrvObjectViewOf(nullptr, Zone, nullptr, nullptr)
{
}

TOrvThermalSpacesView::TOrvThermalSpacesView(TOrvHvacCustomSystem* System)
    : TOrvObjectViewOf(nullptr, nullptr, nullptr, System)
{
}
