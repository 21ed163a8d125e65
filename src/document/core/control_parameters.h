#pragma once

#include "document/core/control_style.h"
#include "framework/localization/static_declaration.h"
#include "framework/logging/log_types.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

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

// Anything the control layer names in its events: a control, a measure
// image. The layers above give it a name and cast it back.
class IOrvObject
{
public:
    virtual ~IOrvObject() = default;
    virtual QString ObjectName() const = 0;
};

// A handler of the application events and the object it belongs to: an
// object registers one handler and unregisters it by itself.
struct TOnApplicationEvents
{
    std::function<void(IOrvObject* Sender, TOrvApplicationEvents AppEvents)> Code;
    const void* Owner = nullptr;

    explicit operator bool() const { return static_cast<bool>(Code); }
};

struct TOnMeasureDataChanged
{
    std::function<void(IOrvObject* Sender, const std::vector<IOrvObject*>& AffectedObj)> Code;
    const void* Owner = nullptr;

    explicit operator bool() const { return static_cast<bool>(Code); }
};

// The engine of a document's reference building; the building layer knows
// how to read it and installs the reader from above.
using TOrvSimEngineReader = TOrvSimEngine (*)(TXMLNode* Root);

// The state that the data-bound controls share: the open document's root,
// the project and building kinds the controls show, a counter that is above
// zero while values are being shown (the controls then do not write back
// what they display), the display styles and the handlers that hear what
// the controls change. The controller writes into it; a test installs its
// own object.
class TOrvNuvControlParameters
{
public:
    static constexpr int StyleCount = 6;

    TOrvNuvControlParameters();
    virtual ~TOrvNuvControlParameters() = default;
    TOrvNuvControlParameters(const TOrvNuvControlParameters&) = delete;
    TOrvNuvControlParameters& operator=(const TOrvNuvControlParameters&) = delete;

    // Nothing to prepare; kept as the start-up call of the control layer.
    void Initialize() {}

    TXMLNode* XMLProjet() const { return FXMLProjet; }
    void SetXMLProjet(TXMLNode* value) { FXMLProjet = value; }
    TOrvProjectKind ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TOrvProjectKind value) { FProjectKind = value; }
    TOrvBuildingKind BuildingKind() const { return FBuildingKind; }
    void SetBuildingKind(TOrvBuildingKind value) { FBuildingKind = value; }
    // The engine of the open document's reference building; seManual
    // without a document (or without an installed reader).
    TOrvSimEngine SimEngine() const;

    bool DisplayingData() const { return FDisplayingData > 0; }
    // True counts up, false counts down; counting down at zero raises
    // "ERREUR : DisplayingData à Zero !!!" and leaves the counter at zero.
    virtual void SetDisplayingData(bool value);
    int DisplayingDataCount() const { return FDisplayingData; }

    // Styles 0 to 5: combo-box items, not used, prescribed or computed,
    // normal, normal at its default, normal changed by the user. Another
    // index raises.
    TOrvCtrlStyle& GetStyle(int Index);

    // Heard before the registered handlers; set by the main window.
    const TOnApplicationEvents& OnApplicationEvents() const { return FOnApplicationEvents; }
    void SetOnApplicationEvents(TOnApplicationEvents value) { FOnApplicationEvents = std::move(value); }
    const TOnMeasureDataChanged& OnMeasureDataChange() const { return FOnMeasureDataChange; }
    void SetOnMeasureDataChange(TOnMeasureDataChanged value) { FOnMeasureDataChange = std::move(value); }

    // OnApplicationEvents, then every registered handler in the order of
    // registration. A handler that registers or unregisters meanwhile
    // changes the next call, not this one.
    void HandleEvents(IOrvObject* Sender, TOrvApplicationEvents AppEvents);
    void HandleMesureDataChange(IOrvObject* Control, const std::vector<IOrvObject*>& Images);
    // The owner's handler goes to the end of the registry (once). True.
    bool RegisterEventHandler(TOnApplicationEvents Handler);
    // The owner's handler leaves the registry; false when it was not there.
    bool UnRegisterEventHandler(const void* Owner);
    int RegisteredHandlerCount() const { return int(FHandlers.size()); }

private:
    TXMLNode* FXMLProjet = nullptr;
    int FDisplayingData = 0;
    TOrvProjectKind FProjectKind = TOrvProjectKind::pkNewConstruction;
    TOrvBuildingKind FBuildingKind = TOrvBuildingKind::bkReference;
    std::array<TOrvCtrlStyle, StyleCount> FStyles;
    std::vector<TOnApplicationEvents> FHandlers;
    TOnApplicationEvents FOnApplicationEvents;
    TOnMeasureDataChanged FOnMeasureDataChange;
};

// The installed object, else the default one.
TOrvNuvControlParameters& NuvControlParameters();
// Not owned; nullptr goes back to the default.
void SetNuvControlParameters(TOrvNuvControlParameters* parameters);
TOrvNuvControlParameters* InstalledNuvControlParameters();
// Removes the installed object and makes the default one fresh.
void ResetNuvControlParameters();

// How SimEngine reads a document; nullptr takes the reader away.
void SetControlSimEngineReader(TOrvSimEngineReader Reader);
TOrvSimEngineReader ControlSimEngineReader();

// A nesting counter: true adds 1, false subtracts 1; at zero, false raises
// "ERREUR : " + Name + " à Zero !!!" and the counter stays zero. Adding past
// the largest integer raises too.
void CountNesting(int& Counter, bool Value, const char* Name);

// Raises the displaying-data counter for its lifetime: the change handlers
// of the controls a form fills stay still meanwhile.
class TOrvDisplayingDataScope
{
public:
    TOrvDisplayingDataScope() { NuvControlParameters().SetDisplayingData(true); }
    ~TOrvDisplayingDataScope() { NuvControlParameters().SetDisplayingData(false); }
    TOrvDisplayingDataScope(const TOrvDisplayingDataScope&) = delete;
    TOrvDisplayingDataScope& operator=(const TOrvDisplayingDataScope&) = delete;
};
