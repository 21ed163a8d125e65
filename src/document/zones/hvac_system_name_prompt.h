#pragma once

#include <QString>

class TXMLCVC;

// Asks the name of a new HVAC system. The program's shell installs its
// dialog; without one the question is answered as cancelled, as a run
// without screen must.
class IOrvHvacSystemNamePrompt
{
public:
    virtual ~IOrvHvacSystemNamePrompt() = default;
    // True when the user confirmed; System then bears the name.
    virtual bool AskName(TXMLCVC& System, const QString& InitialName) = 0;
};

// Not owned; nullptr restores the answer "cancelled".
void SetHvacSystemNamePrompt(IOrvHvacSystemNamePrompt* Prompt);
IOrvHvacSystemNamePrompt* InstalledHvacSystemNamePrompt();
// Asks through the installed prompt; false without one.
bool AskHvacSystemName(TXMLCVC& System, const QString& InitialName);
