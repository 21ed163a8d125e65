#pragma once

#include "simulation/model/sim_enums.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TOrvCustomPlantEquipments;
class TOrvEplusExpandFile;
class TOrvEplusPlant;
class TOrvHeatPumps;
class TOrvPlantEquipment;

// The expanded plant's ground-source equipment: each ground-source boiler or
// chiller gives way to the water-to-water heat pumps chosen for its power,
// their source side drawing on a condenser loop through a ground heat
// exchanger; then every other boiler and chiller takes the curves of its
// own curve set. An object an edit needs that is missing, or too short for
// the field it addresses, is passed over and the other edits run.
class TOrvEplusGroundSourceEdits
{
public:
    TOrvEplusGroundSourceEdits(const TOrvEplusPlant& Plant, TOrvEplusExpandFile& File);

    void Execute();

private:
    // The heat pumps of one list's mode stand in for its ground-source
    // items, then the list's ground heat exchanger is written.
    void ExecuteList(const TOrvCustomPlantEquipments& List);
    void ReplaceBoiler(const TOrvPlantEquipment& Boiler, const TOrvHeatPumps& Units, int Position);
    void ReplaceChiller(const TOrvPlantEquipment& Chiller, const TOrvHeatPumps& Units, int Position);
    void ExecuteSourceSide(const TOrvPlantEquipment& Equipment, TOrvHeatPumps& Units, int Position);
    void ExecuteExchanger(const TOrvCustomPlantEquipments& List, TOrvHeatPumps& Units);
    // The curves of the boilers and chillers that are not ground-source.
    void ExecuteCurves();

    // The current object, a list naming Equipment's units, is replaced: the
    // fields of its units (pairs of class and name when Paired) from the
    // one holding its first unit's name give way to Values, under the
    // field names of that first unit; nothing when no field holds it.
    void ReplaceUnits(const TOrvPlantEquipment& Equipment, bool Paired, const QStringList& Values);
    // Comments an object out once, however many units name it.
    void DeleteOnce(const QString& Name, const QString& Class = QString());
    void Reindex();
    // "BOILER", "CHILLER": the names of a list's loop and exchanger start
    // with it.
    static QString Prefix(TOrvPlantEquipmentType Type);
    static QString LoopName(const TOrvPlantEquipment& Equipment);
    // A value of the plant variable file for the mode, with two decimals.
    void AddPlantVar(const char* Tag, const char* Name, TOrvEnergyTransfertMode Mode);

    const TOrvEplusPlant& FPlant;
    TOrvEplusExpandFile& FFile;
    // The objects commented out since the index was last built.
    QSet<int> FDeleted;
};
