#pragma once

#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

// The zone or process editor: properties, operating periods,
// requirements, evaporator links and the zone's measures.
class TfrmRfgZone : public TOrvRfgEditorDialog
{
    Q_OBJECT
public:
    explicit TfrmRfgZone(QWidget* Parent = nullptr);
};

// The single instance; none until created.
TfrmRfgZone* frmRfgZone();
TfrmRfgZone& CreatefrmRfgZone();
// Replaces the instance (tests); nullptr frees it.
void SetfrmRfgZone(std::unique_ptr<TfrmRfgZone> Value);
void FreefrmRfgZone();
