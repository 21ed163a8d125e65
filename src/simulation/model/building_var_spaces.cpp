// The building's geometry and spaces made from the variable files of the
// project's library folder, once the building's own file is read.
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/project_face.h"

#include <algorithm>

namespace
{

// No document holds more zones.
constexpr int MaxVarSpaces = 9999;

// Missing or non-integer text reads 0, so a list without NB_ZONES counts as no zones.
int Integer(const TStringList& List, const QString& Key)
{
    return StrToIntDef(List.Values(Key).trimmed(), 0);
}

}  // namespace

void TOrvCustomBuilding::BuildSpacesFromVarFiles(const TStringList& List, const QString& FileName)
{
    const int zones = Integer(List, QStringLiteral("NB_ZONES"));
    // This test stands before anything is built, so an excessive count throws with no space made
    // from the zone files.
    if (zones > MaxVarSpaces)
        throw EOrvException(
            QStringLiteral("Le fichier de variables « %1 » est invalide : NB_ZONES=%2 dépasse "
                           "le nombre de zones permis (%3).")
                .arg(FileName, QString::number(zones), QString::number(MaxVarSpaces)));
    // The geometry comes first because ReadSpacesVarFiles looks at FGeometry to choose between one
    // space per geometric space and one per zone.
    ReadGeometryVarFile(zones);
    ReadSpacesVarFiles(zones);
}

void TOrvCustomBuilding::ReadGeometryVarFile(int NbZones)
{
    const TStringList list = ReadVarBuildList(QStringLiteral("varGEOM.txt"), QStringLiteral("G.GEOMETRY"));
    NewGeometry(list);
    if (!FGeometry || !FGeometry->GetIsDefined())
        return;
    FGeometry->Execute();
    // GZON keys count from 1 while geometric spaces and zone indexes count from 0. The index is
    // capped at the last zone: with 3 zones, GZON2=7 gives the second geometric space index 2.
    for (int i = 0; i < FGeometry->GeometricSpaceCount(); ++i)
        FGeometry->GeometricSpace(i)->SetIdxSpace(
            std::min(NbZones - 1, Integer(list, QStringLiteral("GZON") + QString::number(i + 1))));
}

void TOrvCustomBuilding::ReadSpacesVarFiles(int NbZones)
{
    // BuildFromVarFiles runs for each value above 0, but only 1 puts the defaults over what the
    // list gave.
    const bool defaults = FProject->InitLoadNuv() == 1;
    // The space reads its envelope, then its loads, then takes the load
    // defaults when the project asks for them.
    const auto read = [this, defaults](int Index, bool Plenum) {
        // Geometric spaces with the same zone index read the same list, and each still gets its
        // own space.
        const TStringList list = ReadVarBuildList(QStringLiteral("varZone") + Tag2() +
                                                      QString::number(Index) + QStringLiteral(".txt"),
                                                  QStringLiteral("G.LOAD"));
        TOrvCustomBuildingSpace* space = Plenum ? NewPlenumSpace(true) : NewSpace();
        space->ReadEnvelope(list);
        space->loadVar(list);
        if (defaults)
            space->InitVar();
        return space;
    };
    if (FGeometry && FGeometry->GetIsDefined()) {
        for (int i = 0; i < FGeometry->GeometricSpaceCount(); ++i) {
            const IOrvGeometricSpace& geometric = *FGeometry->GeometricSpace(i);
            TOrvCustomBuildingSpace* space = read(geometric.IdxSpace(), geometric.IsPlenum());
            const QString alternate = geometric.AlternateName();
            space->SetName(alternate.isEmpty() ? space->Name() + geometric.GetSuffix() : alternate);
        }
        // With a defined geometry NB_ZONES only caps the indexes; the geometry decides how many
        // spaces are made.
        return;
    }
    // A zero count makes no space, which GetIsValid then reports as an error.
    for (int i = 0; i < NbZones; ++i)
        read(i, false);
}
