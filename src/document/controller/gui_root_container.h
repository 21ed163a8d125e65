#pragma once

#include "document/building/vocation.h"
#include "document/core/xml_node.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/static_declaration.h"

#include <QString>

#include <memory>

class QIODevice;
class TXMLZoneCategory;

// A new project asked for a building type that the template does not hold.
class Ex_VocationNotFound : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// What an open changed; kept for the forms, read by none yet.
class TUpdateInfo
{
public:
    bool RemovedValidated() const { return FRemovedValidated; }
    void SetRemovedValidated(bool v) { FRemovedValidated = v; }

private:
    bool FRemovedValidated = true;
};

// One open project document: the XML document, its root, the file it came
// from (locked while it is open) and the document-level flags and queries.
//
// Opening takes the file's lock before reading it, so that no other program
// can write it between the checks and the load; the file is read once. A
// save writes a temporary file in the target's folder and renames it over
// the target: a failed save leaves the previous file whole and keeps the
// name and the lock. Keys given as the default-key sentinel stand for the
// edition's key.
class TGUIRootContainer
{
public:
    // Opens the file; when the open fails the container has no document.
    // Errors of the load (a file that no key reads) propagate.
    TGUIRootContainer(const QString& FileName, bool Update, const QString& EncrypKey, bool ConfirmUpdate);
    TGUIRootContainer(QIODevice& Stream, bool Update, const QString& EncrypKey, bool ConfirmUpdate);
    // A new project of building type VocationID from the controller's
    // template; raises Ex_VocationNotFound for a type the template lacks.
    TGUIRootContainer(int VocationID, TOrvProjectKind KindOfProject);
    // Unlocks the file.
    ~TGUIRootContainer();
    TGUIRootContainer(const TGUIRootContainer&) = delete;
    TGUIRootContainer& operator=(const TGUIRootContainer&) = delete;

    // ConfirmUpdate is accepted and not used.
    bool OpenVocationFromFile(const QString& afilename, bool Update, const QString& EncrypKey,
                              bool ConfirmUpdate);
    bool OpenVocationFromStream(QIODevice& Stream, bool Update, const QString& EncrypKey, bool ConfirmUpdate);
    // Loads without any test; always true.
    bool QuickLoadFromStream(QIODevice& Stream, const QString& EncrypKey);
    // To afilename (empty: the open file). An export writes a copy and keeps
    // the open file's name and lock. bCleanXML is accepted and not used.
    bool SaveVocationtoFile(const QString& afilename, bool bReopen, bool IsExport, bool bCleanXML,
                            const QString& EncrypKey);
    // The stream is emptied first; always true.
    bool SaveVocationtoSteam(QIODevice& Stream, const QString& EncrypKey);
    // Writes the document to a file apart from the open one (a submission):
    // the open file keeps its name, lock and recovery copy. False, after
    // telling the user, when it could not be written.
    bool SaveCopyToFile(const QString& Target, const QString& EncrypKey);

    // None until an open succeeds.
    TXMLDocument* XMLDoc() const { return FXMLDoc.get(); }
    TXMLVocationContainer* XMLRoot() const { return FXMLRoot; }
    const QString& FileName() const { return FFileName; }
    // The file's working copy ".~IPR"; for a project never saved, the
    // program folder's "Nouveaux.~IPR".
    QString TempFileName() const;
    TUpdateInfo& UpdateInfo() const { return *FUpdateInfo; }
    // The file is held against other writers (a file without write access
    // opens unlocked).
    bool IsLocked() const { return FLocked; }

    TXMLVocation* GetVocationFromBuildingKind(TOrvBuildingKind bkType) const;
    TXMLVocation* GetVocation(int Index) const;
    bool IsSimOK() const;
    bool SetNOTSimOK();
    bool CanGenerateMeasures() const;
    void UnSetCanGenerateMeasures();
    bool MesuresGenerated() const;
    void SetMesuresGenerated(bool Value);
    bool IsProjectValidated() const;
    void SetProjectValidated();
    void SetProjectUnValidated();
    void SetVersionInXML();
    QString GetProjectTitle() const;
    bool IsNew() const;
    TOrvProjectKind ProjectKind() const;
    bool IsCustomVocation() const;
    int GetMesureCount() const;
    // The measures that the measure's own automatic-generation test accepts
    // (reference building when none is given).
    int GetAutoMesureCount(TXMLVocation* Vocation = nullptr) const;
    bool AreAllMesuresAccepted() const;
    bool IsProjectAccepted() const;
    int GetDirectParentMesure(int aMesureID) const;
    double GetProjectRun() const;
    bool IsHistoryEmpty() const;
    // Reference building when none is given.
    bool ExistsBEMBoiler(TXMLVocation* Vocation = nullptr) const;
    bool HadOneHeatPumpWaterCircuit(TXMLVocation* Vocation) const;
    bool WaterHeatingZones(TXMLVocation* xVoc) const;
    bool WaterHeatingCVC(TXMLVocation* xVoc) const;
    TOrvSimEngine SimEngine() const;
    bool CrossEffects() const;
    bool CanSim() const;
    TOrvBuildingForm BuildingForm() const;
    bool CanSimPEBC() const;

    // Appends a copy of the only building as the proposed building.
    void CreateProposedBuildingXML();
    // The proposed building made again from the reference.
    void CopyDataToProposedBuilding();
    // The study's building-wide switches written into every zone.
    void UpdateBuildingOptions(TOrvBuildingKind BuildingKind);
    // A category of another building added to both buildings; none when the
    // reference building has one of its Index already.
    TXMLNode* ImportZoneCategory(TXMLNode* xZoneCat);
    // Does nothing.
    void UpdateMesureImages(void* Control) { Q_UNUSED(Control); }

    // The program's version text: four dot-separated numbers.
    static QString ProgramVersionText();
    // The save dialog's filter of project files.
    static QString ProjectFileFilter();

private:
    void BindDocument(std::unique_ptr<TXMLDocument> Doc);
    void FinishOpen(bool Update);
    TXMLEtudeContainer* ReferenceStudy() const;
    TXMLElementVokelle* ProjectPhase() const;
    // The checks of a save, then the write; false, after telling the user,
    // when Target is locked elsewhere, read-only or cannot be written.
    bool CheckedWriteTo(const QString& Target, const QString& Key, bool OntoOpenFile, bool BecomesOpenFile);
    void ReleaseLock();

    std::unique_ptr<TUpdateInfo> FUpdateInfo;
    std::unique_ptr<TXMLDocument> FXMLDoc;
    TXMLVocationContainer* FXMLRoot = nullptr;
    QString FFileName;
    bool FLocked = false;
};
