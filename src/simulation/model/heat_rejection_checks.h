#pragma once

class TOrvCustomBuilding;
class TOrvCustomHeatRejection;

// A heat rejection the plant or the heat-pump loop needs must run: else
// error Code goes to the building's errors and the answer is false.
bool CheckRejectionRuns(bool Needed, const TOrvCustomHeatRejection* Rejection, int Code,
                        TOrvCustomBuilding& Building);
