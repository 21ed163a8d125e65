#pragma once

#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/lighting/lighting_database.h"
#include "models/modules/lighting/lighting_zone.h"

#include <QString>
#include <QStringList>

#include <memory>

class TOrvEclProject;
class TOrvEclMaterials;

// One line of the bill of materials: a database luminaire with a number of
// lamps per luminaire, and how many luminaires and lamps the zones need.
class TOrvEclMaterial : public TOrvObjectOfList
{
public:
    explicit TOrvEclMaterial(TOrvEclMaterials* cMaterials);

    TOrvEclMaterials* Materials() const { return FMaterials; }
    int NumberOfLampsPerLuminaire() const { return FNumberOfLampsPerLuminaire; }
    void SetNumberOfLampsPerLuminaire(int Value) { FNumberOfLampsPerLuminaire = Value; }
    int NumberOfLamps() const { return FNumberOfLamps; }
    void SetNumberOfLamps(int Value) { FNumberOfLamps = Value; }
    int IDluminaire() const { return FIDluminaire; }
    void SetIDluminaire(int Value) { FIDluminaire = Value; }
    int NumberOfLuminaires() const { return FNumberOfLuminaires; }
    void SetNumberOfLuminaires(int Value) { FNumberOfLuminaires = Value; }
    bool IsExitSigns() const { return FIsExitSigns; }
    void SetIsExitSigns(bool Value) { FIsExitSigns = Value; }

    QString Name() const;
    QString GetTag() const override { return QStringLiteral("BofM") + QString::number(RefNo()); }
    // Number, name, luminaires, lamps per luminaire and lamps (the last two
    // empty for exit signs).
    QStringList LuminaireList() const;
    // Reads such a text (comma text); missing items read empty.
    void SetLuminaireList(const QString& Value);
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

private:
    TOrvEclMaterials* FMaterials = nullptr;
    int FNumberOfLampsPerLuminaire = 0;
    int FNumberOfLamps = 0;
    int FIDluminaire = -1;
    int FNumberOfLuminaires = 0;
    bool FIsExitSigns = false;
};

class TOrvEclMaterials : public TOrvObjectListOf<TOrvEclMaterial>
{
public:
    explicit TOrvEclMaterials(TOrvEclProject* cProject);
    TOrvEclProject* Project() const { return FProject; }
    // Sums over the lines; EOrvException beyond 32 bits.
    int NumberOfLuminaires() const;
    int NumberOfLamps() const;
    // Rebuilds the list from the valid zones that install new luminaires:
    // one line per luminaire and number of lamps per luminaire. A sum beyond
    // 32 bits raises EOrvException.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvEclProject* FProject = nullptr;
};

// A lighting retrofit of a plant: its zones, a bill of materials of the new
// luminaires and the shared reference database.
class TOrvEclProject : public TOrvPmeCustomProject
{
public:
    // Raises ELightingDatabaseError when the library's database did not load.
    TOrvEclProject();
    ~TOrvEclProject() override;

    int CptZone() const { return FCptZone; }
    TOrvEclZones& Zones() { return *FZones; }
    const TOrvEclZones& Zones() const { return *FZones; }
    double InstallationHourlyRate() const { return FInstallationHourlyRate; }
    void SetInstallationHourlyRate(double Value) { FInstallationHourlyRate = Value; }
    TOrvEclMaterials& BillOfMaterial() { return *FBillOfMaterial; }
    const IXMLXelEclairageType& dbase() const { return Fdbase; }
    // What the last SetValues had to change to read the stored text.
    const QStringList& LoadWarnings() const { return FLoadWarnings; }
    // The main project's units for display.
    bool UnitesSI() const;
    bool Locked() const { return MainLocked(); }

    TOrvEclZone* NewZone();
    TOrvEclMaterial* NewMaterial();
    TOrvEclMaterial* NewMaterial(const QString& cInit);

    const TXMLLuminaireType* GetLuminaire(int ID) const;
    QString GetLuminaireName(int ID) const;
    QString GetLuminaireAbrev(int ID) const;
    // 0 when no luminaire matches; luminaires whose lamp type or category is
    // missing are passed over.
    int FindLuminaireIdByName(const QString& cName) const;
    int FindLuminaireIdByTypCatID(int cTypID, int cCatId) const;

    QString GetVersionNumber() const override;
    // The zones' verdict; false also while the last Execute left faults.
    bool GetIsValid() const override;
    // The zones' messages and the faults of the last Execute.
    int GetNbErrors() const override;
    void LoadVar() override;
    void SaveVar() override;
    // Nothing while the main project is locked; otherwise the programme
    // records, the bill of materials, the aid and the error lines.
    void Execute() override;
    // One record per valid zone and per control measure, merged by code,
    // adding up to the zones' savings.
    void ExecuteMeasures() override;
    // The zones' messages, then the faults of the last Execute.
    void ExecuteErrors() override;
    int GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode) override;
    TStringList GetValues() override;
    void SetValues(const TStringList& sl) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvPmeCustomProject::Vlist;
    // The zones side by side, eight to a table, the rows and their labels
    // from the library's row template; the last table adds a total column
    // when there are two zones or more.
    TStringList GetHtmlReport() override;

    // Reports kWh and reference of a zone under the code Node, or without
    // one under the database code of (BeforeID, -1); below 1 kWh nothing.
    // A code the database lacks makes no record but a fault naming the
    // zone and the code; a figure beyond 32 bits raises EOrvException.
    void AddZoneMeasure(int BeforeID, const TXMLCodeHalvekType* Node, const TOrvEclZone& Zone, double kWh,
                        double Reference);
    // What the last Execute could not compute or report, as error lines.
    const QStringList& ExecuteFaults() const { return FExecuteFaults; }

private:
    // The records of one zone.
    void ExecuteZoneMeasures(TOrvEclZone& Zone);

    int FCptZone = 1;
    std::unique_ptr<TOrvEclZones> FZones;
    double FInstallationHourlyRate = 0;
    std::unique_ptr<TOrvEclMaterials> FBillOfMaterial;
    IXMLXelEclairageType Fdbase;
    QStringList FLoadWarnings;
    QStringList FExecuteFaults;
    mutable bool FIsValidCache = false;
};

// Makes the module main project create lighting projects of this class and
// installs the lighting part of the module library (EclLibrary). The program
// calls it once before it loads the module library.
void InstallLightingModel();
// Undoes InstallLightingModel (for tests).
void UninstallLightingModel();
