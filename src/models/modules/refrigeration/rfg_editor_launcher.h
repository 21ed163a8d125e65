#pragma once

#include <memory>

class TOrvrfgObject;

// Opens the editor of a refrigeration component by the component's class.
// The diagram, the module page and the validation tree reach the editors
// through this, the widgets installing the implementation from above.
class IOrvRfgEditorLauncher
{
public:
    virtual ~IOrvRfgEditorLauncher() = default;
    // Cas chooses the group open at first (1 properties, 2 errors, a
    // measure kind times 1000 ...). False when no editor takes the object.
    virtual bool Editer(TOrvrfgObject& Object, int Cas) = 0;
};

// The installed launcher; none until the user interface installs one.
IOrvRfgEditorLauncher* RfgEditorLauncher();
// Replaces the launcher; nullptr removes it.
void SetRfgEditorLauncher(std::unique_ptr<IOrvRfgEditorLauncher> Value);
// Through the installed launcher; false without one.
bool RfgEditObject(TOrvrfgObject& Object, int Cas);
