#pragma once

#include "ui/controls/form_control.h"

#include <QString>

class TXMLElementVokelle;

// The part of a control's value that goes into its node.
struct TOrvCtrlValue
{
    double Number = 0;
    bool HasNumber = false;
    QString Text;
    bool HasText = false;
};

// What every data-bound value control shares: its options and their
// refresh, its project-kind rule, and the cycle that binds it to one node of
// the document (and, by its link type, to the twin node of the other
// building): bind, load, resynchronise, save, take a user change, take a
// change of the node. A control holds no data of its own: the node does.
// The derived controls say how they read and write their value and what
// each option looks like; the widget that shows a control is its view.
class TOrvValueControl : public TOrvFormControl, public IOrvXMLCtrl, public IOrvAppEventsCtrl
{
public:
    using TOrvFormControl::TOrvFormControl;
    ~TOrvValueControl() override;

    // IOrvAppEventsCtrl: the events a user change raises.
    TOrvApplicationEvents GetApplicationEvents() const override { return FApplicationEvents; }
    void SetApplicationEvents(TOrvApplicationEvents Value) override { FApplicationEvents = Value; }

    // IOrvXMLCtrl
    bool GetAutoSave() const override { return FAutoSave; }
    void SetAutoSave(bool Value) override { FAutoSave = Value; }
    TXMLNode* GetXMLNode() const override { return FNode; }
    // Leaves the old node and companion, then binds Node: its change handler
    // on a value element, the companion when the link type asks for one,
    // then a load.
    void SetXMLNode(TXMLNode* Value) override;
    // The node read into the control with the loading flag set.
    bool XMLLoad() override;
    // An empty node first receives the control's default; then the node is
    // read into the control. False without a node.
    bool XMLResync() override;
    // The control's value written into the node and its twin.
    bool XMLSave() override;

    // IOrvFormCtrl
    // Passes the set to the associated label; refreshes when it changed.
    void SetControlOptions(TOrvControlOptions Value) override;
    // Shows the resolved option when it is not the one shown last.
    void UpdateVisual() override;

    TOrvLinkType LinkType() const { return FLinkType; }
    void SetLinkType(TOrvLinkType Value) { FLinkType = Value; }
    // The node of the other building that the link type writes; none
    // without a link.
    TXMLNode* Companion() const { return FCompanion; }
    IOrvAssociate* Associate() const { return FAssociate; }
    void SetAssociate(IOrvAssociate* Value) { FAssociate = Value; }
    IOrvObject* MeasureImage() const { return FMeasureImage; }
    void SetMeasureImage(IOrvObject* Value) { FMeasureImage = Value; }
    // The option shown last; coUndefined until the first refresh.
    TOrvControlOption ShownOption() const { return FShownOption; }
    // The next refresh shows its option even when it did not change.
    void ForgetShownOption() { FShownOption = TOrvControlOption::coUndefined; }
    bool IsLoading() const { return FLoading; }
    bool IsSaving() const { return FSaving; }
    bool IsResyncing() const { return FResyncing; }

    // The user typed, chose or clicked: saved at once with AutoSave (not
    // while loading or resynchronising), the control's own change event,
    // the conditions that depend on it invalidated, then the measure image
    // and the application events reported.
    void UserChanged();
    // The node was changed by someone else; the control's own writes are
    // not taken back.
    virtual void NodeChanged(TXMLNode* Sender);

protected:
    // The control's default value, put into an empty node.
    virtual void Init() {}
    virtual void ReadValueElement(TXMLElementVokelle& Element) = 0;
    virtual void ReadPlainNode(TXMLNode& Node) = 0;
    virtual TOrvCtrlValue ValueToSave() const = 0;
    // Bound to the element's alternate value: its handler goes on
    // OnPEBCChange and its saves write the alternate parts.
    virtual bool AlternateMode() const { return false; }
    // Given at the end of a load where a control's own change notice
    // follows it.
    virtual void LoadNotification() {}
    // The control's own change event, after a user change is saved.
    virtual void DoChange() {}

    // The option to show now: the control's options, its ancestors' option
    // and its rule's value.
    virtual TOrvControlOption ResolveShownOption();
    // Whether a refresh shows Option: by default only a change does.
    virtual bool MustRefresh(TOrvControlOption Option) const { return Option != FShownOption; }
    // The look of a shown option, for the options a control shows; the
    // default is the look of the one-line edits.
    virtual bool OptionLook(TOrvControlOption Option, TOrvControlLook& Look);
    // After the look: what a control does besides (empty its text, read
    // its node again, ...).
    virtual void AfterLook(TOrvControlOption /*Option*/) {}
    // SetControlOptions with a changed set.
    virtual void OptionsChanged() { UpdateVisual(); }

    // The look of style Index (Part of the shared styles) over the view's
    // present colours.
    TOrvControlLook StyledLook(int Index) const;
    // The looks of the fields drawn in the shared styles: style NormalStyle
    // when normal, 1 when not used, 2 when prescribed or computed.
    bool StyledOptionLook(TOrvControlOption Option, TOrvControlLook& Look, int NormalStyle) const;
    TOrvColor NormalBackColor() const { return LoadedBackColor(); }
    const TOrvFont& NormalFont() const { return LoadedFont(); }
    // Reports the measure image when the control raises measure changes.
    void NotifyMeasureImage();
    // Writes ValueToSave with IsLoading as given.
    void SaveValue(bool IsLoading);
    // Puts the control's handler on the bound element again, on
    // OnPEBCChange in alternate mode and on OnChange otherwise (for a
    // control whose mode changes).
    void HangNodeHandler();
    // Clears the loading, saving and resynchronising flags.
    void ResetFlags();

private:
    void Unbind();

    TOrvApplicationEvents FApplicationEvents{TOrvApplicationEvent::aeProjectChanged};
    bool FAutoSave = true;
    TOrvLinkType FLinkType = TOrvLinkType::ltNone;
    IOrvObject* FMeasureImage = nullptr;
    IOrvAssociate* FAssociate = nullptr;
    TXMLNode* FNode = nullptr;
    TXMLNode* FCompanion = nullptr;
    bool FLoading = false;
    bool FSaving = false;
    bool FResyncing = false;
    TOrvControlOption FShownOption = TOrvControlOption::coUndefined;
};
