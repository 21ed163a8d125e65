#pragma once

#include "models/modules/base/custom_project.h"

#include <QString>
#include <QStringList>

#include <memory>

class TOrvCustomVarFile;
struct TOrvPmeModelClasses;
class TOrvcmpAirAudit;
class TOrvCmpCustomMeasures;
class TOrvcmpMeasure1;
class TOrvcmpMeasure2;
class TOrvcmpMeasure3;
class TOrvcmpMeasure4;
class TOrvcmpMeasure5;
class TOrvcmpMeasure6;

// Line n of the compressed-air strings (section "S.STRG" of the library's
// "CMP" part, no language variant); empty when there is none.
QString CmpString(int n);

// The compressed-air project and aid classes for the main project's factory.
TOrvPmeModelClasses CmpModelClasses();
// Makes the factory create compressed-air projects for "CMP" and has the
// module library read and check its compressed-air part (start-up).
void InstallCompressedAirModel();
// Undoes InstallCompressedAirModel (for tests).
void UninstallCompressedAirModel();

// The compressed-air module project: an audit of the existing system and six
// measures, with the specific-power model and the pressure correction that
// every compressed-air formula uses.
class TOrvCmpProject : public TOrvPmeCustomProject
{
public:
    TOrvCmpProject();
    ~TOrvCmpProject() override;

    TOrvcmpAirAudit& AirAudit() { return *FAirAudit; }
    const TOrvcmpAirAudit& AirAudit() const { return *FAirAudit; }
    TOrvCmpCustomMeasures& Measures() { return *FMeasures; }
    const TOrvCmpCustomMeasures& Measures() const { return *FMeasures; }
    // None while the project is being made.
    TOrvCmpCustomMeasures* MeasureList() const { return FMeasures.get(); }
    TOrvcmpMeasure1* Mes1() const { return GetMes1(); }
    TOrvcmpMeasure2* Mes2() const { return GetMes2(); }
    TOrvcmpMeasure3* Mes3() const { return GetMes3(); }
    TOrvcmpMeasure4* Mes4() const { return GetMes4(); }
    TOrvcmpMeasure5* Mes5() const { return GetMes5(); }
    TOrvcmpMeasure6* Mes6() const { return GetMes6(); }
    TOrvcmpMeasure1* GetMes1() const;
    TOrvcmpMeasure2* GetMes2() const;
    TOrvcmpMeasure3* GetMes3() const;
    TOrvcmpMeasure4* GetMes4() const;
    TOrvcmpMeasure5* GetMes5() const;
    TOrvcmpMeasure6* GetMes6() const;

    double NominalPressure() const { return FNominalPressure; }
    void SetNominalPressure(double Value) { FNominalPressure = Value; }
    double PressureAjustmentRatio() const { return FPressureAjustmentRatio; }
    void SetPressureAjustmentRatio(double Value) { FPressureAjustmentRatio = Value; }
    // The constants of the library ("V.PROJ" of the "CMP" part); none before InitVar.
    const TOrvCustomVarFile* VarFile() const { return FVarFile.get(); }
    // What the library lacks of the values the model needs; empty when complete.
    const QStringList& LibraryFaults() const { return FLibraryFaults; }

    // kW per 100 cfm at pc percent of a compressor's capacity, for a storage
    // ratio GalCfm in gal/cfm (-1: no storage figure, the capped first row).
    double SpecificPower(double pc, double GalCfm) const;
    // 1 - (psi - nominal pressure) x adjustment ratio x ajst.
    double AjustedPsi(double psi, int ajst) const;

    // Nothing while the main project is locked; otherwise checks, measure
    // records and error lines.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvPmeCustomProject::Vlist;
    // "110" unless the main project is locked (then the stored number).
    QString GetVersionNumber() const override;
    // The audit's and the measures' checks, once per pass.
    bool GetIsValid() const override;
    int GetNbErrors() const override;
    void InitVar() override;
    void LoadVar() override;
    void SaveVar() override;
    // One record per selected, valid measure with savings.
    void ExecuteMeasures() override;
    // One line per message: the audit's, then each measure's, each after its name.
    void ExecuteErrors() override;
    // Writes the project into its text: the common sections, then "AA" and
    // "MESU1" to "MESU6".
    TStringList GetValues() override;
    // Reads the project back from its text.
    void SetValues(const TStringList& sl) override;
    int GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode) override;
    // The inherited report lines, then the project's tables: its
    // description, the audit when a measure needs it and each selected
    // measure, from the figures of the last Execute.
    TStringList GetHtmlReport() override;

private:
    std::unique_ptr<TOrvcmpAirAudit> FAirAudit;
    std::unique_ptr<TOrvCmpCustomMeasures> FMeasures;
    double FPressureAjustmentRatio = 0;
    double FNominalPressure = 0;
    std::unique_ptr<TOrvCustomVarFile> FVarFile;
    QStringList FLibraryFaults;
    mutable bool FIsValid = false;
    // The model's sections as SaveVar last wrote them.
    TOrvMemIniFile FModelValues;
    // Keys of the model sections read from the stored text that this
    // version does not write; they are written back as they were.
    TOrvMemIniFile FUnreadValues;
};
