#pragma once

#include "framework/base/orv_exception.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class TOrvCmpProject;
class TOrvcmpCustomMeasure;
class CompAirCalcCore;

// What the error group of the calculation form shows.
struct TCmpErrorList
{
    QStringList Lines;
    int Count = 0;
    QString Caption;
    bool BannerVisible = false;
    bool Collapsed = true;
};

// The error group from the air audit's messages (none when the audit is not
// needed or passes its checks) and the measure's: a heading line for each
// source, then its messages indented by three blanks.
TCmpErrorList FillErrorList(const QString& AuditAbrev, const QStringList& AuditMessages,
                            const QString& MeasureTag, const QString& MeasureAbrev,
                            const QStringList& MeasureMessages);

// The section of the calculation form: one per measure, in the project's order.
enum class TSectionMesure
{
    Mes1,
    Mes2,
    Mes3,
    Mes4,
    Mes5,
    Mes6
};
inline constexpr int CmpSectionCount = 6;

// A broken internal rule of the form ("Assertion failure" and the like).
class EAssertionFailed : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// Counts the fills of one section in progress: while it is raised, the
// section's change handlers write nothing back into the model.
class TEnEdition
{
public:
    void BeginUpdate() { ++FUpdateCount; }
    // Raises "Assertion failure" when the guard is not raised.
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

private:
    int FUpdateCount = 0;
};

// Raises a guard for the scope, lowered on every exit.
class TEnEditionScope
{
public:
    explicit TEnEditionScope(TEnEdition& Guard) : FGuard(Guard) { FGuard.BeginUpdate(); }
    ~TEnEditionScope() { FGuard.EndUpdate(); }
    TEnEditionScope(const TEnEditionScope&) = delete;
    TEnEditionScope& operator=(const TEnEditionScope&) = delete;

private:
    TEnEdition& FGuard;
};

// Inclusive bounds of an entered value.
struct TCmpBound
{
    double Min = 0;
    double Max = 0;
};
inline constexpr TCmpBound CmpDrainCountBound{0, 9999};
inline constexpr TCmpBound CmpPressureBound{75, 125};
inline constexpr TCmpBound CmpPurgeTimeBound{0, 2};
inline constexpr TCmpBound CmpNewCompressorPowerBound{0, 75};
double ClampValue(double Value, const TCmpBound& Bound, bool ZeroAllowed);

// A number typed into a cell or an edit: a number, or a text in the user's
// settings (empty reads 0). False for anything else or a non-finite value.
bool ReadCmpNumber(const QVariant& Value, double& Number);

// The grids of the form: a table model that can be made read-only as a whole.
class TCmpGridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    bool Editing() const { return FEditing; }
    void SetEditing(bool Value) { FEditing = Value; }

    // Extra roles: the cell's background and text colour as "#RRGGBB"
    // (empty: the view's own) and whether its font is bold.
    static constexpr int BackgroundColorRole = Qt::UserRole + 1;
    static constexpr int TextColorRole = Qt::UserRole + 2;
    static constexpr int BoldRole = Qt::UserRole + 3;

private:
    bool FEditing = true;
};

// One entry of a group's control table, walked by the locking.
enum class TCmpControlKind
{
    ckEdit,
    ckChoice,
    ckMemo,
    ckLabel,
    ckPanel,
    ckGrid,
    ckOther
};

enum class TCmpGridViewKind
{
    gvkTable,
    gvkBanded,
    gvkOther
};

struct TCmpGridView
{
    QString Name;
    TCmpGridViewKind Kind = TCmpGridViewKind::gvkTable;
    QString ClassName;
    TCmpGridModel* Model = nullptr;
};

struct TCmpControl
{
    QString Name;
    TCmpControlKind Kind = TCmpControlKind::ckOther;
    QString ClassName;
    // The data module's number format the edit shares ("erSpinItemFloatD0"...).
    QString SharedFormat;
    bool ReadOnly = false;
    std::vector<TCmpControl> Children;
    std::vector<TCmpGridView> Views;
};
using TCmpControlTable = std::vector<TCmpControl>;

inline TCmpControl CmpControl(const QString& Name, TCmpControlKind Kind, const QString& ClassName)
{
    TCmpControl Control;
    Control.Name = Name;
    Control.Kind = Kind;
    Control.ClassName = ClassName;
    return Control;
}

// Receives the cells a caption routine fills.
class ICmpCaptionGrid
{
public:
    virtual ~ICmpCaptionGrid() = default;
    virtual void SetCellText(int Row, int Column, const QString& Text) = 0;
};

// Captions from the compressed-air caption list, line i: a missing line
// leaves the caption as it was (the design text).
// Label := Prefix, a blank and the name, trimmed; UnitLabel := the unit,
// bracketed when asked.
void SetCaptionAndUnit(int i, QString& Label, const QString& Prefix, bool Bracketed, QString& UnitLabel);
void SetLabelCaption(int i, QString& Caption);
void SetRadioGroupCaption(int i, QString& Caption);
// The name, or the name, a line break and the bracketed unit.
void SetColumnCaption(int i, QString& Caption, bool Bracketed);
// Cell (Row, NameCol) := Prefix + name, cell (Row, UnitCol) := unit; -1
// stands for columns 0 and 1.
void SetRowCaption(int i, ICmpCaptionGrid& Data, const QString& Prefix, int UnitCol, int NameCol, int Row);

// The air-audit grid: a name and a unit column, the ten periods and
// "Moy. / Total"; rows flow, hours and the computed load ratio.
class TCmpAirAuditModel : public TCmpGridModel, public ICmpCaptionGrid
{
public:
    static constexpr int PeriodColumn = 2;
    static constexpr int TotalColumn = PeriodColumn + 10;
    static constexpr int RowCount = 3;

    explicit TCmpAirAuditModel(CompAirCalcCore& Core);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // A row-0 cell sets the period's average flow, a row-1 cell its hours
    // (a whole number); a number or a text in the user's settings (empty
    // reads 0). The audit is then shown again.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;

    void SetCellText(int Row, int Column, const QString& Text) override;
    // The model's figures may have changed: every cell is read again.
    void Reload();

private:
    CompAirCalcCore& FCore;
    std::array<QString, RowCount> FNames;
    std::array<QString, RowCount> FUnits;
};

struct TCmpPart;

// One measure section of the form, filled by the form's display skeleton.
class ICmpSection
{
public:
    virtual ~ICmpSection() = default;
    // The section's parts in layout order; none for a section without any.
    virtual std::vector<TCmpPart>* Parts() { return nullptr; }
    // The user's edits of the named part; each redisplays the section. A
    // number answers the value kept (shown back in the edit).
    virtual double WriteEdit(const QString& Name, double Value)
    {
        Q_UNUSED(Name);
        return Value;
    }
    virtual void WriteMemo(const QString& Name, const QString& Text)
    {
        Q_UNUSED(Name);
        Q_UNUSED(Text);
    }
    // Index: the chosen item of a choice.
    virtual void WriteChoice(const QString& Name, int Index)
    {
        Q_UNUSED(Name);
        Q_UNUSED(Index);
    }
    // The connection choice of measures 3, 4 and 6; nothing for the others.
    virtual void FillConnections() {}
    // The scenario titles of measures 3 to 6; nothing for the others.
    virtual void SetScenarioTitles() {}
    // Visibility of the parts, the entered values when Full, then always
    // the computed ones.
    virtual void Load(bool Full) = 0;
    // The section's controls, walked by the locking.
    virtual TCmpControlTable& Controls() = 0;
};

using TCmpSectionMaker =
    std::function<std::unique_ptr<ICmpSection>(CompAirCalcCore& Core, TSectionMesure Section)>;

// What one group of the form shows.
struct TCmpGroupState
{
    bool Visible = false;
    bool Expanded = true;
    QString Caption;
    QString SubTitle;
};

// The logic of the calculation form: which groups show, their captions,
// the air audit and its edits, the error list, the locking and the model's
// recalculation. The form itself only shows this state.
class CompAirCalcCore
{
public:
    // Makes the section objects (the measures' own sections by default).
    explicit CompAirCalcCore(TCmpSectionMaker SectionMaker = {});
    ~CompAirCalcCore();
    CompAirCalcCore(const CompAirCalcCore&) = delete;
    CompAirCalcCore& operator=(const CompAirCalcCore&) = delete;

    // Raised after a recalculation that follows a real edit (opening the
    // form alone changes nothing in the document).
    void SetOnDataChange(std::function<void()> Handler) { FOnDataChange = std::move(Handler); }
    // Raised when what the form shows has changed.
    void SetOnViewChanged(std::function<void()> Handler) { FOnViewChanged = std::move(Handler); }

    // Everything Affiche does before the modal show. A section outside
    // Mes1..Mes6 raises "Mesure non existante!".
    void Affiche(TOrvCmpProject* LeCmpProjet, TSectionMesure SectionToDisplay, bool Locked);
    // Empties the error list when asked, recomputes the model and raises the
    // data change when an edit is waiting for it.
    void Recalculate(bool ClearErrors);
    void ShowAirAudit(TOrvcmpCustomMeasure* Measure);
    void DisplayAirAudit(bool Full);
    void DisplayCurrentSection(bool Full);
    void FillErrorList(TOrvcmpCustomMeasure* Measure);
    void UpdateLockGroup(TCmpControlTable& Controls);
    // Raises an assertion failure for a control or a grid view the locking
    // does not know.
    void UpdateLockControl(TCmpControl& Control, bool Locked);

    // The audit's two edits; each answers the value kept (shown back). Nothing
    // while the audit's guard is raised.
    double SetAuditDischargePressure(double Value);
    double SetAuditNominalFlow(double Value);
    // A cell edit is about to reach the model: the next recalculation is a
    // data change.
    void NoteEdit() { FEditPending = true; }

    TOrvCmpProject* Project() const { return FLeCmpProjet; }
    TSectionMesure CurrentSection() const { return FCurrentDisplayedSection; }
    TOrvcmpCustomMeasure* CurrentMeasure() const;
    bool LockControls() const { return FLockControls; }
    TEnEdition& AirAuditEnEdition() { return FAirAuditEnEdition; }
    TEnEdition& MesEnEdition(TSectionMesure Section) { return FMesEnEdition.at(size_t(Section)); }
    ICmpSection* Section(TSectionMesure Section) const { return FSections.at(size_t(Section)).get(); }

    QString FormCaption() const { return FFormCaption; }
    QString VersionText() const { return FVersionText; }
    const TCmpGroupState& AuditGroup() const { return FAuditGroup; }
    const TCmpGroupState& MeasureGroup(TSectionMesure Section) const
    {
        return FMeasureGroups.at(size_t(Section));
    }
    const TCmpErrorList& Errors() const { return FErrors; }
    TCmpAirAuditModel& AuditModel() { return *FAuditModel; }
    TCmpControlTable& AuditControls() { return FAuditControls; }
    double AuditDischargePressure() const { return FAuditPressure; }
    double AuditNominalFlow() const { return FAuditNominalFlow; }
    // Captions of the audit's edits and their units.
    QString PressureCaption() const { return FPressureCaption; }
    QString PressureUnit() const { return FPressureUnit; }
    QString CapacityCaption() const { return FCapacityCaption; }
    QString CapacityUnit() const { return FCapacityUnit; }
    // Shared number formats the locking made read-only.
    const std::set<QString>& ReadOnlyFormats() const { return FReadOnlyFormats; }

    static QString DesignCaption(TSectionMesure Section);

private:
    // Holds the view's refresh until the outermost display ends: one
    // refresh per display or edit, however many parts it touched.
    class TViewBatch
    {
    public:
        explicit TViewBatch(CompAirCalcCore& Core) : FCore(Core) { ++FCore.FViewBatch; }
        ~TViewBatch();
        TViewBatch(const TViewBatch&) = delete;
        TViewBatch& operator=(const TViewBatch&) = delete;

    private:
        CompAirCalcCore& FCore;
    };

    void DisplaySection(TSectionMesure Section, bool Full);
    void ViewChanged();

    TOrvCmpProject* FLeCmpProjet = nullptr;
    TSectionMesure FCurrentDisplayedSection = TSectionMesure::Mes1;
    bool FLockControls = false;
    TEnEdition FAirAuditEnEdition;
    std::array<TEnEdition, CmpSectionCount> FMesEnEdition;
    std::function<void()> FOnDataChange;
    std::function<void()> FOnViewChanged;
    bool FEditPending = false;
    int FViewBatch = 0;
    bool FViewPending = false;

    std::array<std::unique_ptr<ICmpSection>, CmpSectionCount> FSections;
    QString FFormCaption = QStringLiteral("Calculs");
    QString FVersionText;
    TCmpGroupState FAuditGroup;
    std::array<TCmpGroupState, CmpSectionCount> FMeasureGroups;
    TCmpErrorList FErrors;
    std::unique_ptr<TCmpAirAuditModel> FAuditModel;
    TCmpControlTable FAuditControls;
    double FAuditPressure = 0;
    double FAuditNominalFlow = 0;
    QString FPressureCaption = QStringLiteral("Pression de refoulement");
    QString FPressureUnit = QStringLiteral("[psi]");
    QString FCapacityCaption = QStringLiteral("Capacité nominale des compresseurs");
    QString FCapacityUnit = QStringLiteral("[cfm]");
    std::set<QString> FReadOnlyFormats;
};
