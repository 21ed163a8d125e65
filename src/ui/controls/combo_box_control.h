#pragma once

#include "framework/localization/velta_localizer.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/value_control.h"

#include <QString>

#include <functional>
#include <vector>

class TOrvItemList;
class TOrvLabelControl;

// The bits of an item's word: the entry's ID below, the inactive flag above.
inline constexpr int ComboIDMask = 0x3FFFFF;
inline constexpr int ComboInactiveFlag = 0x40000000;

// One choice offered by a combo box.
struct TOrvComboItem
{
    QString Text;
    int Data = 0;

    int ID() const { return Data & ComboIDMask; }
    bool Inactive() const { return (Data & ComboInactiveFlag) != 0; }
};

// What the widget of a combo box shows: its items and the selected one.
class IOrvComboView
{
public:
    virtual ~IOrvComboView() = default;
    // The items changed (added, removed, retitled or (in)activated).
    virtual void ItemsChanged() = 0;
    // Shows the selection (-1: none) and the edit text, without reporting
    // them back as chosen.
    virtual void ShowSelection(int Index, const QString& Text) = 0;
    // Read-only: a plain field 21 pixels high, no list, no context menu;
    // else the style it was loaded with.
    virtual void ShowReadOnly(bool /*ReadOnly*/) {}
};

// Chooses one entry of a value list and stores its ID, with its text, in
// one node. Entries can be inactive (shown, not selectable); entries
// replaced by others are not offered, and a stored ID of one takes its
// replacement when that is offered.
class TOrvComboBoxControl : public TOrvValueControl, public IOrvConditionsCtrl, public IOrvLocalizerListener
{
public:
    // Listens to the localizer for as long as it lives.
    explicit TOrvComboBoxControl(QString Name = {});
    ~TOrvComboBoxControl() override;

    // --- items
    const std::vector<TOrvComboItem>& Items() const { return FItems; }
    // Items filled directly, as editors and dialogs do.
    void AddItem(const QString& Text, int Data);
    void ClearItems();
    // Fills the items from List in the application's language; the
    // change event is raised only WithEvents. Returns the number of items.
    int LoadItems(const TOrvItemList& List, bool WithEvents = false);
    // Gives each item the text of its entry in the present language and
    // keeps the selected ID.
    void Retranslate();
    void LocalizerChanged() override { Retranslate(); }
    int IndexOfID(int ID) const;
    bool IsIDActive(int ID) const;
    void SetIDActive(int ID, bool Active);
    void ActiveAll();
    void DesactiveAll();
    int ActiveCount() const;
    bool FindFirstActive();

    // --- selection
    int ItemIndex() const { return FItemIndex; }
    QString Text() const { return FText; }
    // The ID of the selected item, -1 when none; while the list is open,
    // of the item selected when it opened.
    int SelectedID() const;
    // Selects ID, else DefaultID, else the first active item; then the
    // selection handling.
    void SetSelectedID(int ID);
    // The selected item's word with its flags, 0 when none.
    int SelectedData() const;
    // Selects the first active item with ID; an ID below 0 clears the
    // selection. False (selection unchanged) when no active item has it.
    bool SelectByID(int ID);
    // Selects Index without the selection handling; its ID becomes OldID.
    void ForceItemIndex(int Index);
    // Makes the selection valid: the default, else the first active item.
    void Validate();
    // The user picked Index (from the list or the keyboard).
    void UserSelected(int Index);
    // The user typed a free text (editable style).
    void UserTyped(const QString& Text);
    // The drop-down list opens: the selection is remembered until it
    // closes. False (the list stays shut) while read-only.
    bool ListOpened();
    // The list closed: the selection handling runs.
    void ListClosed();
    bool ListShown() const { return FListShown; }
    int OldID() const { return FOldID; }
    int DefaultID() const { return FDefaultID; }
    void SetDefaultID(int Value) { FDefaultID = Value; }
    // With a free text allowed, a stored ID that names no item is kept.
    bool Editable() const { return FEditable; }
    void SetEditable(bool Value) { FEditable = Value; }
    int CurrentValidItemIndex() const { return FCurrentValidItemIndex; }
    void SetCurrentValidItemIndex(int Value) { FCurrentValidItemIndex = Value; }
    // May refuse a selection by setting its argument to false.
    std::function<void(bool& Allow)> OnAllowSelect;
    // The combo's own change event.
    std::function<void()> OnChange;

    bool ModePEBC() const { return FModePEBC; }
    void SetModePEBC(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);

    // --- values changed from their default (F2)
    bool ShowModified() const { return FShowModified; }
    void SetShowModified(bool Value) { FShowModified = Value; }
    bool DefModified() const { return FDefModified; }
    int DefModifiedValue() const { return FDefModifiedValue; }
    void SetDefModifiedValue(int Value);
    // Whether F2 would offer to go back to the default value.
    bool CanResetToDefault() const { return FShowModified && FDefModified; }
    // The user confirmed going back to the default value.
    void ResetToDefault();

    TOrvLabelControl* AssociateLabel() const { return FLabel; }
    void SetAssociate(TOrvLabelControl* Value);
    IOrvComboView* ComboView() const { return FComboView; }
    void SetComboView(IOrvComboView* Value) { FComboView = Value; }

    TOrvListOfConditions* GetConditions() override { return &FConditions; }

    bool XMLResync() override;
    bool XMLSave() override;
    void UpdateVisual() override;
    void NodeChanged(TXMLNode* Sender) override;

protected:
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode&) override {}
    TOrvCtrlValue ValueToSave() const override;
    bool AlternateMode() const override { return FModePEBC; }
    void LoadNotification() override;
    void DoChange() override;
    TOrvControlOption ResolveShownOption() override;
    bool OptionLook(TOrvControlOption Option, TOrvControlLook& Look) override;
    void AfterLook(TOrvControlOption Option) override;
    // Setting the options as a whole waits for the next refresh.
    void OptionsChanged() override {}

private:
    void SelectIndex(int Index);
    void HandleSelection();
    int FirstActiveIndex() const;
    int StoredID(TXMLElementVokelle& Element) const;
    void ShowSelection();
    void ItemsChanged();

    std::vector<TOrvComboItem> FItems;
    const TOrvItemList* FList = nullptr;
    int FItemIndex = -1;
    bool FListShown = false;
    int FListIndex = -1;
    QString FText;
    int FOldID = -1;
    int FDefaultID = -1;
    int FCurrentValidItemIndex = -1;
    bool FEditable = false;
    bool FModePEBC = false;
    bool FReadOnly = false;
    bool FShowModified = false;
    bool FDefModified = false;
    int FDefModifiedValue = 0;
    TOrvLabelControl* FLabel = nullptr;
    IOrvComboView* FComboView = nullptr;
    TOrvListOfConditions FConditions;
    bool FResyncing = false;
    bool FWriting = false;
    bool FSettingDefault = false;
};
