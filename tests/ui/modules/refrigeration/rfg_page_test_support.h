#pragma once

#include "framework/app/scripted_dialog_backend.h"
#include "models/modules/refrigeration/recording_painter.h"
#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/rfg_worked_plant.h"
#include "ui/modules/refrigeration/rfg_diagram_frame.h"
#include "ui/modules/refrigeration/rfg_variable_library.h"

#include <functional>
#include <memory>
#include <vector>

// Keeps each editor call instead of opening an editor.
class TRecordingLauncher : public IOrvRfgEditorLauncher
{
public:
    struct TCall
    {
        TOrvrfgObject* Object = nullptr;
        int Cas = 0;
    };
    bool Editer(TOrvrfgObject& Object, int Cas) override
    {
        Calls.push_back({&Object, Cas});
        if (OnEdit)
            OnEdit(Object);
        return true;
    }
    std::vector<TCall> Calls;
    // What the user does in the editor.
    std::function<void(TOrvrfgObject&)> OnEdit;
};

// A paint box that paints at once on the project's canvas.
class TRecordingDiagramView : public IOrvRfgDiagramView
{
public:
    void ShowControls(const TOrvRfgDiagramControls& cControls) override { Controls = cControls; }
    void Repaint() override
    {
        ++Repaints;
        if (Project)
            Project->Draw();
    }
    void SetCaption(const QString& cCaption) override { Caption = cCaption; }

    TOrvrfgProject* Project = nullptr;
    TOrvRfgDiagramControls Controls;
    int Repaints = 0;
    QString Caption;
};

// The worked plant (project item, zone, evaporator, compressor, condenser),
// a recording launcher, scripted dialogs and a small variable library.
class TRfgPlantTest : public TRfgTest
{
protected:
    TRfgPlantTest() : Project(NewProject(false))
    {
        auto launcher = std::make_unique<TRecordingLauncher>();
        Launcher = launcher.get();
        SetRfgEditorLauncher(std::move(launcher));
        SetRfgVarLibrary(std::make_unique<TOrvRfgVarLibrary>(TStringList(QStringList{
            "[==G.EVAP.3==]", "NAME=?", "TYPE=2", "DESC=?", "[==V.STRG-F==]", "Moyenne // période", "Été"})));
        Plant = MakeWorkedPlant(Project);
        Project.SetDrawCanvas(&Painter);
    }
    ~TRfgPlantTest() override
    {
        Project.SetDrawCanvas(nullptr);
        SetRfgEditorLauncher(nullptr);
        SetRfgVarLibrary(nullptr);
    }

    TOrvrfgObject* First(TOrvrfgComponentType TypeOf) const
    {
        return Project.Components().GetListByType(TypeOf)->GetItem(0);
    }
    // A point inside the object's icon (placed by the last drawing).
    static QPoint On(const TOrvrfgObject* Object) { return Object->GetDrawPos() + QPoint(4, 4); }
    // The worked plant's evaporator measures (valves, fan control) and the
    // zone's lighting: three measures, each valid.
    void CheckMeasures()
    {
        Plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmVanExpElecSysDX, 0)->SetChecked(true);
        Plant.Evaporator->GetMesure(TOrvrfgTypeMesure::rmCtrlEvapCharg, 0)->SetChecked(true);
        TOrvrfgMesure* lighting = Plant.Zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
        lighting->SetChecked(true);
        lighting->InputVar().Puissance = 20;
    }

    TOrvrfgProject& Project;
    TRfgWorkedPlant Plant;
    TRecordingPainter Painter;
    TFakeImageList Icons{32};
    TFakeImageList MeasureIcons{16};
    TRecordingLauncher* Launcher = nullptr;
    TScriptedDialogBackend Dialogs;
    TKestoDialogBackendScope DialogScope{Dialogs};
};
