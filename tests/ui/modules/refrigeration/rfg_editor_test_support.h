/*
 * Builds a small linked plant in memory for the editor tests and swaps the dialog backend for one
 * that keeps texts instead of showing them. The first fixture registers its recorder before it
 * creates the project, so a box raised while the plant is built is recorded too. The second
 * fixture starts from that plant, puts its own answering backend in place, then adds the schedule,
 * zone and capacity values a compressor needs. The project creates the plant's objects and the
 * fixtures keep plain pointers to them, which the tests use without deleting.
 */
#pragma once

#include "document/core/control_parameters.h"
#include "framework/app/dialog_backend.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project_item.h"
#include "models/modules/refrigeration/rfg_test_support.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "ui/modules/refrigeration/rfg_data_module.h"

// A small halocarbon retrofit plant: a zone, an evaporator, a compressor
// and a condenser, linked; error boxes recorded instead of shown.
class TRfgEditorTest : public TRfgTest
{
protected:
    // Answers each dialog with OK at once, so the calling code goes on without a user and Shown
    // keeps the instructions in the order they were raised.
    class TRecordingBackend : public IKestoDialogBackend
    {
    public:
        TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) override
        {
            Shown.append(dialog.Instruction);
            return {TKestoTaskDialog::OkButton};
        }
        QStringList Shown;
    };

    TRfgEditorTest()
    {
        SetKestoDialogBackend(&Recorder);
        using enum TOrvrfgComponentType;
        TOrvrfgProject& project = NewProject(false);
        Item = static_cast<TOrvrfgProjectItem*>(project.NewObject(rctProjet));
        Item->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
        // Side 0 is the initial refrigerant and side 1 the final one. Both get the same
        // refrigerant, a pair with which the project editor can be closed.
        for (int side : {0, 1}) {
            Item->SetRefrigerant(side, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
            Item->SetIDrefrigerant(side, TOrvrfgIDrefrigerant::rr404A);
        }
        Zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
        Evaporator = static_cast<TOrvrfgEvaporateur*>(project.NewObject(rctEvaporateur));
        // Each link is made once both of its ends exist: evaporator to zone, then compressor to
        // evaporator, then compressor to condenser.
        Evaporator->Link(Zone, true);
        Compressor = project.NewObject(rctCompresseur);
        Compressor->Link(Evaporator, true);
        Condenser = static_cast<TOrvrfgCondenseur*>(project.NewObject(rctCondenseur));
        Compressor->Link(Condenser, true);
        Condenser->SetName(QStringLiteral("C1"));
        Condenser->SetNumberOf(2);
        Condenser->SetCapacity(100000);
        Condenser->SetVentilatorPower(5);
        Condenser->SetNbOfPumps(1);
        Condenser->SetPumpPower(2);
    }
    ~TRfgEditorTest() override
    {
        FreeDMPME();
        // Recorder is a member and dies after this body, so the registered pointer is cleared
        // here.
        SetKestoDialogBackend(nullptr);
    }

    // A thermosiphon-cooled compressor whose evaporator has electronic
    // valves: the condenser's floating head pressure may be chosen.
    void MakeFloatingHeadAvailable()
    {
        static_cast<TOrvrfgCompresseur*>(Compressor)
            ->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrNewThermosiphon);
        Evaporator->GetMesure(TOrvrfgTypeMesure::rmVanExpElecSysDX, 0)->SetChecked(true);
    }

    // The object's stored lines.
    static QStringList Stored(TOrvrfgObject& Object)
    {
        // SaveVar comes first so that the lines read next hold the object's present values. Tests
        // compare two such lists to prove that nothing was written in between.
        Object.SaveVar();
        return Object.StoredLines().Lines();
    }

    TRecordingBackend Recorder;
    TRecordingBackend* Boxes = &Recorder;
    TOrvrfgProjectItem* Item = nullptr;
    TOrvrfgZone* Zone = nullptr;
    TOrvrfgEvaporateur* Evaporator = nullptr;
    TOrvrfgObject* Compressor = nullptr;
    TOrvrfgCondenseur* Condenser = nullptr;
};

// The plant above with its zone a process operating in period 0 (of two
// with hours) and a 100 TR compressor; questions answered by the caption
// of a button ("Oui", "Non").
class TRfgCompressorEditorTest : public TRfgEditorTest
{
protected:
    class TAnswering : public IKestoDialogBackend
    {
    public:
        TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) override
        {
            Asked.append(dialog.Instruction);
            // indexOf gives -1 when the dialog has no such button, and the dialog then counts as
            // closed. With the buttons "Oui" and "Non" and the answer "Non", the index is 1 and
            // the result is FirstCustomButton + 1.
            const int index = dialog.CustomButtons.indexOf(Answer);
            return {index >= 0 ? TKestoTaskDialog::FirstCustomButton + index
                               : TKestoTaskDialog::ClosedButton};
        }
        QString Answer = QStringLiteral("Non");
        QStringList Asked;
    };

    TRfgCompressorEditorTest()
    {
        // Takes over from the recorder registered by the base constructor: from here instructions
        // land in Questions.Asked and no longer in Boxes->Shown.
        SetKestoDialogBackend(&Questions);
        Item->RequisOperation().SetHrsSemPer(0, 50);
        Item->RequisOperation().SetHrsSemPer(1, 20);
        Zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
        Zone->SetNbSemFonctProcede(52);
        Zone->SetPeriodeOperation(0, true);
        Zone->RequisRefrig().Conditionnement = 100;
        Komp = static_cast<TOrvrfgCompresseur*>(Compressor);
        Komp->SetCapacityTR(100);
        Komp->SetNumberOf(1);
        // Runs last, once the hours, the zone's period and the capacity are all set.
        Komp->UpdateAttributions();
    }

    TAnswering Questions;
    TOrvrfgCompresseur* Komp = nullptr;
};
