#pragma once

#include "document/core/control_style.h"
#include "document/programme/module_project_records.h"
#include "framework/base/zq_common_types.h"
#include "ui/controls/control_options.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TOrvEclProject;
class TOrvEclZone;
class TOrvPmeCustomProject;

// The five tabs of the zone editor, in the order of the zone's input pages.
enum class TLightingZoneTab
{
    Identification,
    Existing,
    Final,
    Measures,
    Justification,
};

// Metric display: area and height factors from feet (offset 0).
inline constexpr double LightingAreaFactor = 10.763910416708914;
inline constexpr double LightingHeightFactor = 3.280839895013;

// One field of the zone editor: the tab it sits on, how it reads the model,
// how it writes back (none for computed fields) and when it is hidden.
struct TLightingZoneField
{
    QString Key;
    TLightingZoneTab Tab;
    std::function<QVariant(const TOrvEclZone&)> Read;
    std::function<void(TOrvEclZone&, const QVariant&)> Write;
    std::function<bool(const TOrvEclZone&)> Hidden;
};

// The fields in the order the editor writes them back.
const std::vector<TLightingZoneField>& LightingZoneFields();

// A choice list of the zone editor: its item texts, the ID of each (for
// the scenario lists, the item's position, which the model selects by),
// whether each can be chosen, and the item shown (-1: none).
struct TLightingChoice
{
    int ListKind = -1;  // the model's list kind, -1 for a fixed list
    QStringList Texts;
    std::vector<int> IDs;
    std::vector<bool> Active;
    int Selected = -1;
};

// The fields shown as choice lists.
bool LightingFieldIsChoice(const QString& Key);

// The tab kind of a zone-editor caption; "Page active inconnu" for any
// other caption, kind 0 for none.
TLightingZoneTab LightingZoneTabOfCaption(const QString& Caption);
QString LightingZoneTabCaption(TLightingZoneTab Tab);

class LightingPageCore;

// The eligible kWh per zone, with a footer row of totals and the zone's
// status colour on the "Zone" column of a zone that is not valid.
class TLightingKwhModel : public QAbstractTableModel
{
public:
    // The status colour as an ARGB number (0xFFRRGGBB).
    static constexpr int StatusColorRole = Qt::UserRole + 1;
    explicit TLightingKwhModel(LightingPageCore& Page) : FPage(Page) {}
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    QString Footer(int Column) const;
    void Fill();

private:
    friend class LightingPageCore;
    LightingPageCore& FPage;
    std::vector<QStringList> FRows;
    std::vector<QVariant> FColors;
    QStringList FFooter;
};

// The bill of materials: lamp type, luminaires, lamps per luminaire, lamps.
class TLightingLumModel : public QAbstractTableModel
{
public:
    explicit TLightingLumModel(LightingPageCore& Page) : FPage(Page) {}
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    QString Footer(int Column) const;
    void Fill();

private:
    LightingPageCore& FPage;
    std::vector<QStringList> FRows;
    QStringList FFooter;
};

// What the lighting page does, without widgets: the zone list, the zone
// editor as a table of fields holding what is shown, the deferred refresh,
// the totals and the summary, and the module page contract. Views show the
// state it keeps and hand it what the user does.
class LightingPageCore
{
public:
    using TQuestion = std::function<bool(const QString& Text)>;

    LightingPageCore();
    ~LightingPageCore();
    LightingPageCore(const LightingPageCore&) = delete;
    LightingPageCore& operator=(const LightingPageCore&) = delete;

    // Contract.
    TOrvEclProject* Project() const { return FPrj; }
    // Refuses (std::bad_cast) a project of another kind.
    void SetPMEProjet(TOrvPmeCustomProject* Value);
    bool Fermer();
    QUuid GetGUID() const { return FGUID; }
    void CreateGUID() { FGUID = QUuid::createUuid(); }
    TOrvLockTypes::TTypes GetLockTypes() const { return FLockTypes; }
    void SetLockTypes(TOrvLockTypes::TTypes Value) { FLockTypes = Value; }
    // All three lock kinds: nothing of the zones may change.
    bool Frozen() const;
    bool GetIsValid() const;
    bool GetAnalysisMode() const;
    void SetAnalysisMode(bool Value);
    TOrvUnitsDisplayModes::TMode GetUnitMode() const;
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value);
    void SetModeSI(bool Value) { ApplyUnitMode(Value); }
    bool ModeSI() const { return FModeSI; }
    IXMLZqProject* GetXMLRoot() const { return FXMLRoot; }
    void SetXMLRoot(IXMLZqProject* Value);
    bool CommitToXML();
    QString PrintToHTML();
    QString GetDescription() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    std::function<void()> OnDataChange;
    // The page shown: its events handler registered, the list filled, the
    // first tabs active.
    void Display();
    bool Displayed() const { return FDisplayed; }

    // Zone list.
    const QStringList& ZoneItems() const { return FZoneItems; }
    int SelectedIndex() const { return FSelected; }
    TOrvEclZone* CurrentZone() const { return FCurZone; }
    void FillZoneList(TOrvEclZone* Zone);
    void RenumberZones();
    // The list clicked (-1: no selection).
    void SelectZone(int Index);
    TOrvEclZone* AddZone();
    // Asks "Supprimer la …"; false when not answered yes.
    bool DeleteZone(const TQuestion& Ask);
    bool ZoneTabsUsed() const { return FSelected >= 0; }
    bool ZoneDeleteUsed() const { return !FZoneItems.isEmpty() && !Frozen(); }
    bool ZoneAddUsed() const { return FPrj && !Frozen(); }
    // "Une autre zone…" when another zone has the current one's name.
    QString DuplicateNameMessage() const;

    // Zone editor.
    void ShowZone(TOrvEclZone* Zone);
    void ShowSelectedZone();
    void SaveZone();
    QVariant FieldValue(const QString& Key) const { return FFields.value(Key); }
    // What the user entered: kept, then a data change and a refresh at idle.
    void SetFieldValue(const QString& Key, const QVariant& Value);
    bool FieldHidden(const QString& Key) const;
    // The option a field shows: hidden, not used (a disabled period or
    // measure), prescribed (what the new luminaire fixes), computed (a
    // field the page does not write back), else normal.
    TOrvControlOption FieldOption(const QString& Key) const;
    // The items of a choice list for the current zone.
    TLightingChoice Choice(const QString& Key) const;
    // The lamps of the new installation: green and bold for a justified
    // error, red and bold while the error picture shows, else plain.
    TOrvFont FinNbLampFont() const;
    // The options of the groups: the new installation, the working hours,
    // a measure's group (by its tag, "AR" .. "DH") and the different
    // reference.
    TOrvControlOption FinalGroupOption() const;
    TOrvControlOption ScheduleGroupOption() const;
    TOrvControlOption MeasureGroupOption(const QString& Tag) const;
    bool DifferentReferenceShown() const;
    QString DifferentReference() const;
    QString ExistingInstallation() const;
    bool ErrorPictureShown() const;
    // A selection list's choice (list kind as in the model).
    void ChooseListItem(int ListKind, int Index);
    QString ZoneStatusText() const;

    // Zone tabs.
    TLightingZoneTab ActiveZoneTab() const { return FActiveTab; }
    void SetActiveZoneTab(TLightingZoneTab Tab);
    bool ZoneTabVisible(TLightingZoneTab Tab) const;
    bool ZoneTabEnabled(TLightingZoneTab Tab) const;
    // With "*" when the tab is not enabled.
    QString ZoneTabCaption(TLightingZoneTab Tab) const;
    bool PreviousUsed() const;
    bool NextUsed() const;
    void NextTab();
    void PreviousTab();
    QString JustificationMessage() const;
    QString JustificationCaption() const;

    // Refresh.
    void RequestRefresh();
    void DoDataChange();
    bool RefreshPending() const { return FRefreshFlag > 0; }
    // The idle step: runs the pending refresh; true when it ran.
    bool IdleStep();
    void RefreshPage();
    int RefreshCount() const { return FRefreshCount; }
    QString LastRefreshError() const { return FLastRefreshError; }

    // Totals and summary.
    void ShowTotals();
    void ShowSummary();
    // Entering "Sommaire": the calculation, then the summary.
    void EnterSummary();
    double TotalArea() const { return FTotalArea; }  // ft²
    double TotalSavings() const { return FTotalSavings; }
    double Aid() const { return FAid; }
    bool MinimumAidMessageShown() const { return FMsg1; }
    bool InvalidZonesMessageShown() const { return FMsg2; }
    TLightingKwhModel& KwhModel() { return FKwh; }
    TLightingLumModel& LumModel() { return FLum; }
    // "SHOW TAB DEBUG" (off by default).
    bool DebugTabVisible() const;
    // Rows of the debug table: headings, then one row per line.
    std::vector<QStringList> DebugTable() const;

    static QString MinimumAidMessage();
    static QString InvalidZonesMessage();

private:
    friend class TLightingKwhModel;
    void ApplyUnitMode(bool SI);
    void UpdateZoneFromSelection();
    void ClearFields();

    TOrvEclProject* FPrj = nullptr;
    TOrvEclZone* FCurZone = nullptr;
    QString FDescription;
    QUuid FGUID;
    TOrvLockTypes::TTypes FLockTypes;
    bool FModeSI = false;
    IXMLZqProject* FXMLRoot = nullptr;
    bool FDisplayed = false;
    QStringList FZoneItems;
    std::vector<TOrvEclZone*> FZoneObjects;
    int FSelected = -1;
    QVariantMap FFields;
    TLightingZoneTab FActiveTab = TLightingZoneTab::Identification;
    int FRefreshFlag = 0;
    int FRefreshCount = 0;
    QString FLastRefreshError;
    double FTotalArea = 0;
    double FTotalSavings = 0;
    double FAid = 0;
    bool FMsg1 = false;
    bool FMsg2 = false;
    TLightingKwhModel FKwh{*this};
    TLightingLumModel FLum{*this};
};
