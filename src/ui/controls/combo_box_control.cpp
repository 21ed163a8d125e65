/*
 * Offers a list of items, keeps the chosen one as an index plus a text, and stores its ID in the
 * bound node. Choices by user, code or node meet in HandleSelection, which accepts or reverts them
 * against FOldID, then saves, calls OnChange and raises the application events. SelectIndex,
 * SelectByID and ForceItemIndex move the selection without those steps. XMLResync reads the node
 * back; FResyncing keeps that reading from being saved, and FWriting keeps the control's own
 * writes from being read. Items can be made inactive without leaving the list, and the number
 * still active helps decide how the control looks.
 */
#include "ui/controls/combo_box_control.h"

#include "document/core/control_parameters.h"
#include "document/core/item_list.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/label_control.h"
#include "ui/controls/save_to_nodes.h"

#include <QScopedValueRollback>

#include <cmath>

using enum TOrvControlOption;

TOrvComboBoxControl::TOrvComboBoxControl(QString Name) : TOrvValueControl(std::move(Name))
{
    VeltaLocalizer().RegisterLocalizerListener(this);
}

TOrvComboBoxControl::~TOrvComboBoxControl()
{
    // Takes a localizer only if one still exists, so a control freed late does not use one that is
    // gone.
    if (TVeltaLocalizer* localizer = ExistingVeltaLocalizer())
        localizer->UnRegisterLocalizerListener(this);
}

void TOrvComboBoxControl::SetAssociate(TOrvLabelControl* Value)
{
    FLabel = Value;
    TOrvValueControl::SetAssociate(Value);
}

// --- items

void TOrvComboBoxControl::ItemsChanged()
{
    // The view gets its items before the selection, whose index refers to them.
    if (FComboView)
        FComboView->ItemsChanged();
    ShowSelection();
}

void TOrvComboBoxControl::ShowSelection()
{
    if (FComboView)
        FComboView->ShowSelection(FItemIndex, FText);
}

void TOrvComboBoxControl::AddItem(const QString& Text, int Data)
{
    FItems.push_back({Text, Data});
    ItemsChanged();
}

void TOrvComboBoxControl::ClearItems()
{
    // FText and FOldID are kept: the text stays shown, and a later choice is still compared with
    // the last accepted one.
    FItems.clear();
    FItemIndex = -1;
    ItemsChanged();
}

static QString EntryText(const TOrvItemOfList& Entry, TKestoLangue Language)
{
    return Language == TKestoLangue::klEN ? Entry.DescriptionEn : Entry.Description;
}

int TOrvComboBoxControl::LoadItems(const TOrvItemList& List, bool WithEvents)
{
    // Only the address is kept, for Retranslate and XMLResync, so the list must live as long as
    // the control uses it.
    FList = &List;
    // The stored ID when bound, else the selected one, survives the refill
    // when the new list still offers it.
    int kept = SelectedID();
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(GetXMLNode()))
        kept = StoredID(*element);
    // Without events OnChange is parked here during the refill and swapped back at the end. Only
    // that callback is silenced: Validate may still save and raise application events.
    std::function<void()> onChange = WithEvents ? OnChange : nullptr;
    std::swap(onChange, OnChange);
    const TKestoLangue language = VeltaLocalizer().GetCurrentLangueID();
    FItems.clear();
    FItemIndex = -1;
    for (int i = 0; i < List.Count(); ++i) {
        const TOrvItemOfList entry = List.GetItem(i);
        // Replaced entries are not offered; XMLResync maps their stored IDs to the replacement.
        if (!entry.IsReplaced())
            FItems.push_back({EntryText(entry, language), entry.ID});
    }
    ItemsChanged();
    // Set before Validate, which falls back to it. A kept ID that is found is selected silently;
    // HandleSelection runs only when Validate finds no usable choice.
    FDefaultID = List.DefaultID();
    if (kept >= 0)
        SelectByID(kept);
    Validate();
    std::swap(onChange, OnChange);
    return static_cast<int>(FItems.size());
}

void TOrvComboBoxControl::Retranslate()
{
    if (!FList)
        return;
    const int selected = SelectedID();
    const TKestoLangue language = VeltaLocalizer().GetCurrentLangueID();
    for (TOrvComboItem& item : FItems)
        item.Text = EntryText(FList->GetItemByMaskedID(item.Data, 28), language);
    if (FItemIndex >= 0)
        FText = FItems[FItemIndex].Text;
    ItemsChanged();
    // SelectByID rather than SetSelectedID: a change of language must not save or raise events.
    if (selected >= 0)
        SelectByID(selected);
}

int TOrvComboBoxControl::IndexOfID(int ID) const
{
    // Inactive items are found too; callers that need a usable one test for it themselves.
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].ID() == ID)
            return static_cast<int>(i);
    return -1;
}

bool TOrvComboBoxControl::IsIDActive(int ID) const
{
    const int index = IndexOfID(ID);
    return index >= 0 && !FItems[index].Inactive();
}

void TOrvComboBoxControl::SetIDActive(int ID, bool Active)
{
    // Only the flag changes. A selected item made inactive stays selected until Validate or
    // another selection moves it.
    const int index = IndexOfID(ID);
    if (index < 0)
        return;
    if (Active)
        FItems[index].Data &= ~ComboInactiveFlag;
    else
        FItems[index].Data |= ComboInactiveFlag;
    ItemsChanged();
}

void TOrvComboBoxControl::ActiveAll()
{
    for (TOrvComboItem& item : FItems)
        item.Data &= ~ComboInactiveFlag;
    ItemsChanged();
}

void TOrvComboBoxControl::DesactiveAll()
{
    for (TOrvComboItem& item : FItems)
        item.Data |= ComboInactiveFlag;
    ItemsChanged();
}

int TOrvComboBoxControl::ActiveCount() const
{
    int count = 0;
    for (const TOrvComboItem& item : FItems)
        count += item.Inactive() ? 0 : 1;
    return count;
}

int TOrvComboBoxControl::FirstActiveIndex() const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (!FItems[i].Inactive())
            return static_cast<int>(i);
    return -1;
}

bool TOrvComboBoxControl::FindFirstActive()
{
    const int index = FirstActiveIndex();
    if (index < 0)
        return false;
    SetSelectedID(FItems[index].ID());
    return true;
}

// --- selection

int TOrvComboBoxControl::SelectedID() const
{
    // While the list is open the choice made before opening is reported, so moving through the
    // rows does not count as selecting. Opened on row 2 and moved to row 4, this still gives the
    // ID of row 2. The range test covers a list that was refilled meanwhile.
    const int index = FListShown ? FListIndex : FItemIndex;
    return index >= 0 && index < static_cast<int>(FItems.size()) ? FItems[index].ID() : -1;
}

int TOrvComboBoxControl::SelectedData() const
{
    const int index = FListShown ? FListIndex : FItemIndex;
    return index >= 0 && index < static_cast<int>(FItems.size()) ? FItems[index].Data : 0;
}

void TOrvComboBoxControl::SelectIndex(int Index)
{
    // The caller must pass -1 or a valid index. With -1 the selection is dropped but FText stays.
    FItemIndex = Index;
    if (Index >= 0)
        FText = FItems[Index].Text;
    ShowSelection();
}

bool TOrvComboBoxControl::SelectByID(int ID)
{
    // A negative ID clears the selection, whereas an unknown or inactive one leaves it as it was;
    // both return false.
    if (ID < 0) {
        FItemIndex = -1;
        ShowSelection();
        return false;
    }
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].ID() == ID && !FItems[i].Inactive()) {
            SelectIndex(static_cast<int>(i));
            return true;
        }
    return false;
}

void TOrvComboBoxControl::SetSelectedID(int ID)
{
    // Tries the ID, then the default, then the first active item. If ID 7 is not offered and the
    // default is -1, the first active item is taken, or nothing when none is active.
    if (!SelectByID(ID & ComboIDMask) && !SelectByID(FDefaultID))
        SelectIndex(FirstActiveIndex());
    HandleSelection();
}

void TOrvComboBoxControl::ForceItemIndex(int Index)
{
    SelectIndex(Index >= 0 && Index < static_cast<int>(FItems.size()) ? Index : -1);
    // Recorded as already accepted, so the forced choice is neither saved nor announced by the
    // next HandleSelection.
    FOldID = SelectedID();
}

void TOrvComboBoxControl::Validate()
{
    // A usable choice is left alone and only the look is refreshed.
    if (FItemIndex < 0 || FItems[FItemIndex].Inactive()) {
        if (!SelectByID(FDefaultID))
            SelectIndex(FirstActiveIndex());
        HandleSelection();
    }
    UpdateVisual();
}

void TOrvComboBoxControl::UserSelected(int Index)
{
    if (FReadOnly || Index < 0 || Index >= static_cast<int>(FItems.size())) {
        ShowSelection();
        return;
    }
    // FText waits until HandleSelection accepts the choice. With the list open SelectedID still
    // gives the old ID, so the choice normally takes effect in ListClosed.
    FItemIndex = Index;
    HandleSelection();
}

void TOrvComboBoxControl::UserTyped(const QString& Text)
{
    if (FReadOnly)
        return;
    // Typed text skips HandleSelection: neither OnAllowSelect nor OnChange is called, and the item
    // index does not move.
    FText = Text;
    if (GetAutoSave())
        XMLSave();
    NotifyMeasureImage();
    NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

bool TOrvComboBoxControl::ListOpened()
{
    if (FReadOnly)
        return false;
    FListIndex = FItemIndex;
    FListShown = true;
    return true;
}

void TOrvComboBoxControl::ListClosed()
{
    if (!FListShown)
        return;
    // Cleared first, so that SelectedID gives the new row and HandleSelection can see the change.
    FListShown = false;
    HandleSelection();
}

void TOrvComboBoxControl::SetReadOnly(bool Value)
{
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    if (FComboView)
        FComboView->ShowReadOnly(Value);
}

void TOrvComboBoxControl::HandleSelection()
{
    // Loading lets an unchanged ID through, so that dependents are still told, but it skips
    // OnAllowSelect, the modified mark and the save. Outside loading, going from ID 3 to ID 5
    // either records 5 and saves it, or is refused and reselects 3.
    const bool loading = IsLoading() || FResyncing;
    if (SelectedID() == FOldID && !loading)
        return;
    bool allowed = FItemIndex < 0 || !FItems[FItemIndex].Inactive();
    if (allowed && !loading && OnAllowSelect)
        OnAllowSelect(allowed);
    if (!allowed) {
        // The previous choice comes back as it was: nothing is saved.
        SelectIndex(IndexOfID(FOldID));
        return;
    }
    FOldID = SelectedID();
    if (FItemIndex >= 0)
        FText = FItems[FItemIndex].Text;
    // Marked before the save so that the stored mark follows the choice.
    if (FShowModified && GetAutoSave() && !loading && !FSettingDefault)
        FDefModified = true;
    if (GetAutoSave() && !loading)
        XMLSave();
    DoChange();
    if (FShowModified) {
        // The option may be the same while its style follows FDefModified, so the remembered
        // option is dropped before the look is refreshed.
        ForgetShownOption();
        UpdateVisual();
    }
    FConditions.Invalidate();
    NotifyMeasureImage();
    NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

void TOrvComboBoxControl::DoChange()
{
    if (OnChange)
        OnChange();
}

void TOrvComboBoxControl::LoadNotification()
{
    if (GetXMLNode())
        DoChange();
}

void TOrvComboBoxControl::SetModePEBC(bool Value)
{
    if (Value == FModePEBC)
        return;
    // The mode decides which of the element's values StoredID reads, so the handler is hung anew
    // and the node read again.
    FModePEBC = Value;
    HangNodeHandler();
    XMLResync();
}

// --- default value (F2)

void TOrvComboBoxControl::SetDefModifiedValue(int Value)
{
    FDefModifiedValue = Value;
    // An unmodified control follows its new default. FSettingDefault stops HandleSelection from
    // taking this for a user's change.
    if (FShowModified && !FDefModified) {
        QScopedValueRollback setting(FSettingDefault, true);
        SetSelectedID(Value);
        FDefModified = false;
        ForgetShownOption();
        UpdateVisual();
    }
}

void TOrvComboBoxControl::ResetToDefault()
{
    if (!CanResetToDefault())
        return;
    {
        QScopedValueRollback setting(FSettingDefault, true);
        SetSelectedID(FDefModifiedValue);
    }
    FDefModified = false;
    // Needed after the mark is cleared: a save made while selecting still wrote the old mark, and
    // none was made if the default was already selected.
    XMLSave();
    ForgetShownOption();
    UpdateVisual();
}

// --- node

void TOrvComboBoxControl::Init()
{
    // -1 stands for no default and leaves the selection alone.
    if (FDefaultID != -1)
        SetSelectedID(FDefaultID);
}

int TOrvComboBoxControl::StoredID(TXMLElementVokelle& Element) const
{
    return FModePEBC ? Element.PEBCValueAsInteger(-1) : Element.ValueAsInteger(-1);
}

bool TOrvComboBoxControl::XMLResync()
{
    TXMLNode* node = GetXMLNode();
    if (!node)
        return false;
    // Filled before FResyncing is set, since XMLSave refuses to write under it.
    if (IsEmptyControlNode(node)) {
        Init();
        XMLSave();
    }
    auto* element = dynamic_cast<TXMLElementVokelle*>(node);
    // Before any items are loaded nothing can be matched: the stored ID waits.
    if (element && !FEditable && !FItems.empty()) {
        // Repairs a stored ID the list does not offer. If entry 4 was replaced by 9, then 9 is
        // selected and stored when active; otherwise, or when nothing is stored, Init applies the
        // default.
        const int stored = StoredID(*element);
        if (IndexOfID(stored) < 0) {
            // An entry that was replaced is stored as its replacement when
            // that is offered; otherwise the default takes its place.
            int replacement = -1;
            if (FList && stored >= 0) {
                const int entry = FList->IndexOfID(stored);
                if (entry >= 0 && FList->GetItem(entry).IsReplaced())
                    replacement = FList->GetItem(entry).ReplacedByID;
            }
            if (replacement >= 0 && IsIDActive(replacement))
                SetSelectedID(replacement);
            else
                Init();
            // Saved explicitly, because HandleSelection does not save while loading or without
            // auto-save.
            XMLSave();
        }
    }
    {
        QScopedValueRollback resyncing(FResyncing, true);
        if (element)
            ReadValueElement(*element);
        UpdateVisual();
        NotifyMeasureImage();
    }
    return element != nullptr;
}

void TOrvComboBoxControl::ReadValueElement(TXMLElementVokelle& Element)
{
    const int stored = StoredID(Element);
    // The default and the mark are read before the selection, whose look depends on them. The
    // default is cut to a whole ID: 2.9 gives 2.
    FDefModifiedValue = static_cast<int>(std::trunc(Element.Get_DefModValueDouble()));
    FDefModified = Element.Get_Mod();
    if (stored != -1 && stored != SelectedID())
        SetSelectedID(stored);
    // Without a stored ID the element's text is shown as it is, with no item selected.
    if (stored < 0) {
        FItemIndex = -1;
        FText = FModePEBC ? Element.Get_PEBCValue() : Element.Get_Value();
        ShowSelection();
    }
}

TOrvCtrlValue TOrvComboBoxControl::ValueToSave() const
{
    const int id = SelectedID();
    // A positive ID is saved with its item's text; ID 0 or no selection is saved with FText, which
    // may be typed text.
    return {static_cast<double>(id), true, id > 0 ? FItems[FItemIndex].Text : FText, true};
}

bool TOrvComboBoxControl::XMLSave()
{
    if (FResyncing || !GetXMLNode())
        return false;
    // Covers both the value and the mark, so that NodeChanged ignores the changes these writes
    // cause.
    QScopedValueRollback writing(FWriting, true);
    SaveValue(IsLoading());
    if (FShowModified)
        if (auto* element = dynamic_cast<TXMLElementVokelle*>(GetXMLNode()))
            element->Set_Mod(FDefModified);
    return true;
}

void TOrvComboBoxControl::NodeChanged(TXMLNode*)
{
    if (!FWriting && !IsSaving())
        XMLResync();
}

// --- look

TOrvControlOption TOrvComboBoxControl::ResolveShownOption()
{
    TOrvControlOption option = TOrvValueControl::ResolveShownOption();
    // With no active item the control counts as unused. With exactly one, a normal control selects
    // it and shows it as prescribed, while a frozen one stays frozen. If only ID 1 of 1, 2 and 3
    // is active, 1 is selected here, so asking for the option can itself save and raise events.
    if (option == coNormal || option == coFreezed) {
        const int active = ActiveCount();
        if (active == 0)
            option = coNotUsed;
        else if (active == 1 && option == coNormal) {
            if (SelectedID() != FItems[FirstActiveIndex()].ID())
                FindFirstActive();
            option = coPrescribed;
        }
    }
    return option;
}

void TOrvComboBoxControl::UpdateVisual()
{
    if (ResolveShownOption() == coNotUsed && !FText.isEmpty()) {
        // Only the text is blanked. FItemIndex stays, which lets AfterLook bring the text back
        // when the control is used again.
        FText.clear();
        ShowSelection();
    }
    TOrvValueControl::UpdateVisual();
}

bool TOrvComboBoxControl::OptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    return StyledOptionLook(Option, Look, FShowModified ? (FDefModified ? 5 : 4) : 3);
}

void TOrvComboBoxControl::AfterLook(TOrvControlOption Option)
{
    // An editable control is left out, since its empty text may be what the user entered.
    if (Option != coNotUsed && FText.isEmpty() && FItemIndex >= 0 && !FEditable) {
        FText = FItems[FItemIndex].Text;
        ShowSelection();
    }
}
