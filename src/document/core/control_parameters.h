#pragma once

#include "framework/localization/static_declaration.h"
#include "framework/logging/log_types.h"

class TXMLNode;

// What happened to the open project, as the controls report it.
enum class TOrvApplicationEvent
{
    aeProjectChanged,
    aeSimDataChanged,
    aeMeasureDataChanged,
};
using TOrvApplicationEvents = TKestoEnumSet<TOrvApplicationEvent>;

// The measuring units the controls show.
enum class TOrvUnitMode
{
    umIP,
    umSi,
};

// The kind of the open file.
enum class TOrvFileType
{
    ftUndefined,
    ftValidated,
    ftProject,
};

// The state that the data-bound controls share: the open document's root,
// the project and building kinds the controls show, and a counter that is
// above zero while values are being shown (the controls then do not write
// back what they display). The controls layer replaces this default with
// its own object; the controller writes into whichever is installed.
class TOrvNuvControlParameters
{
public:
    virtual ~TOrvNuvControlParameters() = default;

    TXMLNode* XMLProjet() const { return FXMLProjet; }
    void SetXMLProjet(TXMLNode* value) { FXMLProjet = value; }
    TOrvProjectKind ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TOrvProjectKind value) { FProjectKind = value; }
    TOrvBuildingKind BuildingKind() const { return FBuildingKind; }
    void SetBuildingKind(TOrvBuildingKind value) { FBuildingKind = value; }

    bool DisplayingData() const { return FDisplayingData > 0; }
    // True counts up, false counts down; counting down at zero raises
    // "ERREUR : DisplayingData à Zero !!!" and leaves the counter at zero.
    virtual void SetDisplayingData(bool value);
    int DisplayingDataCount() const { return FDisplayingData; }

    // The controls' own reaction to project events; nothing by default.
    virtual void OnApplicationEvents(void* Sender, TOrvApplicationEvents Events);

private:
    TXMLNode* FXMLProjet = nullptr;
    TOrvProjectKind FProjectKind = TOrvProjectKind::pkNewConstruction;
    TOrvBuildingKind FBuildingKind = TOrvBuildingKind::bkReference;
    int FDisplayingData = 0;
};

// The installed object, else the default one.
TOrvNuvControlParameters& NuvControlParameters();
// Not owned; nullptr goes back to the default.
void SetNuvControlParameters(TOrvNuvControlParameters* parameters);
TOrvNuvControlParameters* InstalledNuvControlParameters();
// Removes the installed object and makes the default one fresh.
void ResetNuvControlParameters();

// A nesting counter: true adds 1, false subtracts 1; at zero, false raises
// "ERREUR : " + Name + " à Zero !!!" and the counter stays zero. Adding past
// the largest integer raises too.
void CountNesting(int& Counter, bool Value, const char* Name);
