#pragma once

#include "framework/base/ini_file.h"
#include "framework/base/sim_types.h"

#include <QString>

#include <memory>

// The validator's identity, read from "Validator.INI" of the program folder.
class TOrvNuvValidatorInfo
{
public:
    QString Name;
    QString Title;
    QString Firm;
};

// The placement of a form, as the settings keep it.
struct TOrvFormInfo
{
    QString Name;  // the form's name: its section is "Form - " + Name
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int Width = 0;
    bool Sizeable = false;          // only a sizeable form keeps its size
    bool DesignedPosition = false;  // set when a placement was read
};

// The program's options: the settings file of the program folder (the
// program's name with ".INI"), read once. Writes (the last project opened,
// form placements, the web site address) go at once to the settings file in
// the folder that the writable-folder rule picks, which is then also where
// the settings are read from.
class TOrvParameters
{
public:
    // ProgramFolder ends with "/"; SettingsName is the settings file's name
    // ("Orvipr.INI").
    TOrvParameters(const QString& ProgramFolder, const QString& SettingsName);
    ~TOrvParameters();
    TOrvParameters(const TOrvParameters&) = delete;
    TOrvParameters& operator=(const TOrvParameters&) = delete;

    // The file read, and written to when something is written.
    const QString& SettingsFileName() const { return FIni.FileName(); }

    bool AlignNumberRight() const { return FAlignNumberRight; }
    void SetAlignNumberRight(bool value) { FAlignNumberRight = value; }
    bool DisableArchiving() const { return FDisableArchiving; }
    bool DisableSplash() const { return FDisableSplash; }
    bool DisableAbout() const { return FDisableAbout; }
    bool AlwaysSave() const { return FAlwaysSave; }
    bool AutoFill() const { return FAutoFill; }
    int AutoSaveDelay() const { return FAutoSaveDelay; }  // minutes
    bool ShowAllWarnings() const { return FShowAllWarnings; }
    // Filled from the key "ShowWizards" with the same truth value.
    bool HideWizards() const { return FHideWizards; }
    void SetHideWizards(bool value) { FHideWizards = value; }
    // Absolute folders ending with "/".
    const QString& DOEPath() const { return FDOEPath; }
    const QString& DOE22Path() const { return FDOE22Path; }
    const QString& EPLUSPath() const { return FEPLUSPath; }
    // The engine that calculates: "Options"/"CurrentCalculation" holds its
    // tag ("DOE2", "EPLUS" or "DOE22", letter case ignored); DOE-2.1 when
    // the key is absent or names no engine.
    TOrvCalculationType CurrentCalculation() const { return FCurrentCalculation; }
    // Read from the file at every call.
    bool AutoDeleteMeasuresBeforeCalculate() const;
    // Seconds an engine run may take before it is stopped ("Options",
    // "EngineTimeOut"); 0 for no limit.
    int EngineTimeOut() const { return FEngineTimeOut; }

    const QString& InternetAddress() const { return FInternetAddress; }
    // Stored and written at once, whatever "SavePref" says.
    void SetInternetAddress(const QString& value);
    const QString& LinkModuleEnvoi() const { return FLinkModuleEnvoi; }
    const QString& IIEAddress() const { return FIIEAddress; }
    const QString& PEBCddress() const { return FPEBCddress; }
    // Read from the file at every call; empty unless the settings name one.
    QString CalculatorApplication() const;

    bool HelpExists() const { return FHelpExists; }
    bool MethExists() const { return FMethExists; }
    bool PartExists() const { return FPartExists; }
    const TOrvNuvValidatorInfo& ValidatorInfo() const { return FValidatorInfo; }

    // Without "SavePref": false and nothing read or written.
    bool LoadFormInfo(TOrvFormInfo& frm) const;
    bool SaveFormInfo(const TOrvFormInfo& frm);
    bool AddToMRU(const QString& sFile);
    // The last project opened; empty without "SavePref" and for any file that
    // is not a project file.
    QString GetLastOpen() const;

private:
    QString EngineFolder(const QString& Key, const QString& Default) const;
    void Write();

    QString FProgramFolder;
    TIniFile FIni;
    bool m_bSavePref = false;
    bool FAlignNumberRight = false;
    bool FDisableArchiving = false;
    bool FDisableSplash = false;
    bool FDisableAbout = false;
    bool FAlwaysSave = false;
    bool FAutoFill = false;
    int FAutoSaveDelay = 5;
    int FEngineTimeOut = 14400;
    bool FShowAllWarnings = false;
    bool FHideWizards = false;
    QString FDOEPath;
    QString FDOE22Path;
    QString FEPLUSPath;
    TOrvCalculationType FCurrentCalculation = TOrvCalculationType::ctDOE2;
    QString FInternetAddress;
    QString FLinkModuleEnvoi;
    QString FIIEAddress;
    QString FPEBCddress;
    bool FHelpExists = false;
    bool FMethExists = false;
    bool FPartExists = false;
    TOrvNuvValidatorInfo FValidatorInfo;
};
