#pragma once

#include "framework/base/zq_common_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TOrvCmpProject;

// "#,##0" for 0 decimals or fewer, else "#,##0." and that many zeros, in
// the user's number settings.
QString FormatNumber(int Decimals, double Value);

// Text wrapped at Width columns, breaking after blanks, hyphens and tabs
// (a word longer than a line stays whole).
QString WrapText(const QString& Text, int Width);

// The red badge of a ticked item with Count errors; empty below 1.
QString CmpErrorBadge(int Count);

// The notes of one item: its name wrapped at 120 columns, HTML escaped, then
// the badge when the item is ticked.
QString CmpItemNotes(const QString& Name, bool Ticked, int Errors);

// The support message for a project whose checks pass or not.
QString CmpSupportMessage(bool ProjectValid);

// The six measures as the page reads and changes them; the adapter over the
// compressed-air project is CmpProjectPageModel.
class ICompAirPageModel
{
public:
    virtual ~ICompAirPageModel() = default;
    virtual bool Selected(int Index) const = 0;
    virtual void SetSelected(int Index, bool Value) = 0;
    virtual QString Name(int Index) const = 0;
    virtual int MeasureErrors(int Index) const = 0;
    // Messages of the air audit when it is enabled and fails its checks, else 0.
    virtual int AuditErrors() const = 0;
    virtual bool IsValid() const = 0;
    virtual double Dollars() const = 0;
    virtual void Execute() = 0;
    virtual QStringList GetValues() = 0;
};

// Reads and changes a compressed-air project (not owned).
std::unique_ptr<ICompAirPageModel> CmpProjectPageModel(TOrvCmpProject& Project);

// What one item of the measure list shows.
struct TCmpPageItem
{
    QString Caption;
    bool Ticked = false;
    bool Enabled = true;
    QString Notes;
    // Measures 1 and 2 have a diagram behind a "?".
    bool HasInfo = false;
};

// The logic of the compressed-air page: the six items, the exclusive choice
// of measures 1, 2 and 6, error badges, the support panel and the four
// clicks. Calls before SetModel do nothing.
class CompAirPageCore
{
public:
    static constexpr int ItemCount = 6;

    // Opens the calculation form of one measure; returns when it closes.
    using TCalcLauncher = std::function<void(int Index, bool Locked)>;

    void SetModel(ICompAirPageModel* Model) { FModel = Model; }
    ICompAirPageModel* Model() const { return FModel; }
    void SetLockTypes(TOrvLockTypes::TTypes Value) { FLockTypes = Value; }
    TOrvLockTypes::TTypes LockTypes() const { return FLockTypes; }
    bool Locked() const { return !FLockTypes.IsEmpty(); }
    void SetBeep(std::function<void()> Beep) { FBeep = std::move(Beep); }
    void SetCalcLauncher(TCalcLauncher Launcher) { FLauncher = std::move(Launcher); }
    // Raised after each change the user makes to the selection.
    void SetOnDataChange(std::function<void()> Handler) { FOnDataChange = std::move(Handler); }

    // Fills the items from the model, recalculates, refreshes notes and support.
    void Display();
    const TCmpPageItem& Item(int Index) const { return FItems.at(Index); }
    // The item under the cursor; "Calcul" shows on it when it is ticked.
    int SelectedItem() const { return FSelectedItem; }
    void SetSelectedItem(int Index) { FSelectedItem = Index; }
    bool ShowsCalcButton(int Index) const { return Index == FSelectedItem && FItems.at(Index).Ticked; }

    // The user toggled item Index's check box. Refused (with a beep) while
    // locked or on a disabled item; answers whether the tick changed.
    bool CheckClick(int Index);
    // "Calcul" on item Index: opens its form (read-only while locked), then
    // refreshes the notes. An index outside 0..5 raises "Index Non valide!".
    void ButtonClick(int Index);
    // Acts as ButtonClick on a ticked, enabled item; nothing otherwise.
    void DoubleClick(int Index);

    // Support panel: the aid in dollars, the message and whether it shows.
    double SupportDollars() const { return FSupportDollars; }
    QString SupportMessage() const { return FSupportMessage; }
    bool SupportMessageVisible() const { return FSupportMessageVisible; }

    // The model's key=value text, as CommitToXML stores it.
    QString ProjectText() const;
    void RefreshNotes();

private:
    void UpdateExclusiveChoice();
    void RefreshSupport();

    ICompAirPageModel* FModel = nullptr;
    TOrvLockTypes::TTypes FLockTypes;
    std::function<void()> FBeep;
    TCalcLauncher FLauncher;
    std::function<void()> FOnDataChange;
    std::array<TCmpPageItem, ItemCount> FItems;
    int FSelectedItem = -1;
    double FSupportDollars = 0;
    QString FSupportMessage;
    bool FSupportMessageVisible = false;
};
