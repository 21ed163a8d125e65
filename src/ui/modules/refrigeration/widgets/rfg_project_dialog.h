#pragma once

#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"

// The project item editor: nature, refrigerants and weekly schedule.
// "Fermer" closes only while the refrigerants chosen make an admissible
// project.
class TfrmRfgProjet : public TOrvRfgEditorDialog
{
    Q_OBJECT
public:
    explicit TfrmRfgProjet(QWidget* Parent = nullptr);
};

// The single instance; none until created.
TfrmRfgProjet* frmRfgProjet();
TfrmRfgProjet& CreatefrmRfgProjet();
// Replaces the instance (tests); nullptr frees it.
void SetfrmRfgProjet(std::unique_ptr<TfrmRfgProjet> Value);
void FreefrmRfgProjet();
