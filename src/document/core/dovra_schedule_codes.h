#pragma once

#include <QString>

// Schedules of the simulation-service rule: a schedule code of the service
// and the number of the document's schedule list (4201..4219).

// The code in either case; raises "Horaire inconnu pour le Dovra : " and
// the code for any other.
int DovraScheduleCodeToNumber(const QString& Code);
// Four numbers have a code of their own in the zones of the categories
// 24000..24999 (the zone container's index). Raises "horaire Dovra  #",
// the number and " invalide" for a number outside the list.
QString DovraScheduleNumberToCode(int ZoneContainerIndex, int Number);
