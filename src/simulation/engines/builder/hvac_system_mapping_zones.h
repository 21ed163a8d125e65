#pragma once

#include <QStringView>

class TOrvCustomBuilding;
class TOrvMsgValidationList;
class TXMLCVC;

// A build message about a document system: its "HvacSystemName=" and
// "XMLID=" parameters are the item's display name and identifier.
void AddSystemItemMessage(TOrvMsgValidationList& List, int Code, TXMLCVC& System);

// An induction system serves its zones both directly and for outside air:
// used only one way it is reported (error 100048). The assignment counters
// are read under a guard: a counter that cannot be read counts as 0.
void CheckInductionAssignment(TXMLCVC& System, TOrvCustomBuilding& Building);

// Whether the zones the system serves directly accept a system-wide
// control: they are visited in order, and the first whose category has the
// option (NO_CENTRAL_COMMAND, NO_CO2) gives the warning and refuses it.
bool ServedZonesAccept(TXMLCVC& System, QStringView Option, int Warning, TOrvCustomBuilding& Building);

// The system asks for central command, read under a guard (a failure
// counts as not asked).
bool AsksCentralCommand(TXMLCVC& System);
