#include "ui/controls/value_control.h"

#include "document/core/control_parameters.h"
#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/save_to_nodes.h"

namespace
{

// Sets a flag for the time of one operation, however it ends.
class TFlagScope
{
public:
    explicit TFlagScope(bool& Flag) : FFlag(Flag), FOld(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = FOld; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

}  // namespace

TOrvValueControl::~TOrvValueControl()
{
    Unbind();
}

void TOrvValueControl::Unbind()
{
    for (TXMLNode* node : {FNode, FCompanion})
        if (auto* element = dynamic_cast<TXMLElementVokelle*>(node)) {
            element->ClearOnChange(this);
            element->ClearOnPEBCChange(this);
        }
    FNode = nullptr;
    FCompanion = nullptr;
}

void TOrvValueControl::SetXMLNode(TXMLNode* Value)
{
    Unbind();
    FNode = Value;
    if (!FNode)
        return;
    HangNodeHandler();
    if (FLinkType != TOrvLinkType::ltNone)
        FCompanion = FindCompanion(FNode);
    XMLLoad();
}

void TOrvValueControl::HangNodeHandler()
{
    auto* element = dynamic_cast<TXMLElementVokelle*>(FNode);
    if (!element)
        return;
    element->ClearOnChange(this);
    element->ClearOnPEBCChange(this);
    TNotifyEvent handler{[this](TXMLNode* Sender) { NodeChanged(Sender); }, this};
    if (AlternateMode())
        element->SetOnPEBCChange(std::move(handler));
    else
        element->SetOnChange(std::move(handler));
}

void TOrvValueControl::ResetFlags()
{
    FLoading = false;
    FSaving = false;
    FResyncing = false;
}

bool TOrvValueControl::XMLLoad()
{
    TFlagScope loading(FLoading);
    XMLResync();
    LoadNotification();
    return true;
}

bool TOrvValueControl::XMLResync()
{
    if (!FNode)
        return false;
    if (IsEmptyControlNode(FNode)) {
        Init();
        XMLSave();
    }
    TFlagScope resyncing(FResyncing);
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(FNode))
        ReadValueElement(*element);
    else
        ReadPlainNode(*FNode);
    return true;
}

bool TOrvValueControl::XMLSave()
{
    if (!FNode)
        return false;
    SaveValue(FLoading);
    return true;
}

void TOrvValueControl::SaveValue(bool IsLoading)
{
    TFlagScope saving(FSaving);
    const TOrvCtrlValue value = ValueToSave();
    if (AlternateMode())
        SaveCtrlAltValue(FLinkType, FNode, FCompanion, IsLoading, value.Number, value.HasNumber, value.Text,
                         value.HasText);
    else
        SaveCtrlValue(FLinkType, FNode, FCompanion, IsLoading, value.Number, value.HasNumber, value.Text,
                      value.HasText);
}

void TOrvValueControl::UserChanged()
{
    if (FAutoSave && !FLoading && !FResyncing)
        XMLSave();
    DoChange();
    if (auto* withConditions = dynamic_cast<IOrvConditionsCtrl*>(this))
        if (TOrvListOfConditions* conditions = withConditions->GetConditions())
            conditions->Invalidate();
    NotifyMeasureImage();
    NuvControlParameters().HandleEvents(this, FApplicationEvents);
}

void TOrvValueControl::NodeChanged(TXMLNode*)
{
    if (!FSaving)
        XMLResync();
}

void TOrvValueControl::NotifyMeasureImage()
{
    if (FMeasureImage && FApplicationEvents.Contains(TOrvApplicationEvent::aeMeasureDataChanged))
        NuvControlParameters().HandleMesureDataChange(this, {FMeasureImage});
}

void TOrvValueControl::SetControlOptions(TOrvControlOptions Value)
{
    const bool changed = StoreControlOptions(Value);
    if (FAssociate)
        FAssociate->SetControlOptions(Value);
    if (changed)
        OptionsChanged();
}

TOrvControlOption TOrvValueControl::ResolveShownOption()
{
    return ResolveOwnOption();
}

void TOrvValueControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ResolveShownOption();
    if (!MustRefresh(option))
        return;
    FShownOption = option;
    if (FAssociate)
        FAssociate->SetControlOptionByAssociate(option);
    TOrvControlLook look;
    switch (option) {
    case coInexistant:
    case coDeleted:
    case coHidden:
        look.Visible = false;
        if (View())
            View()->ApplyLook(look);
        break;
    case coUndefined:
    case coError:
        break;
    default:
        if (OptionLook(option, look) && View()) {
            look.Visible = true;
            View()->ApplyLook(look);
        }
        break;
    }
    AfterLook(option);
}

bool TOrvValueControl::OptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    using enum TOrvControlOption;
    const TOrvFont plain{clWindowText, {}};
    switch (Option) {
    case coNormal:
        Look = {true, true, false, clWindow, LoadedFont(), true};
        return true;
    case coFreezed:
        Look = {true, true, true, clWindow, TOrvFont{clInactiveCaption, {}}, false};
        return true;
    case coNotUsed:
        Look = {true, false, true, clBtnFace, plain, false};
        return true;
    case coPrescribed:
    case coToBeCompute:
    case coComputed:
        Look = {true, true, true, clWindow, TOrvFont{clHotLight, {}}, false};
        return true;
    default:
        return false;
    }
}

bool TOrvValueControl::StyledOptionLook(TOrvControlOption Option, TOrvControlLook& Look,
                                        int NormalStyle) const
{
    using enum TOrvControlOption;
    switch (Option) {
    case coNormal:
        Look = StyledLook(NormalStyle);
        Look.Enabled = true;
        Look.ReadOnly = false;
        Look.Border3D = true;
        return true;
    case coFreezed:
        Look = {true, true, true, clWindow, TOrvFont{clInactiveCaption, {}}, false};
        return true;
    case coNotUsed:
        Look = StyledLook(1);
        Look.Enabled = false;
        Look.ReadOnly = true;
        Look.Border3D = false;
        return true;
    case coPrescribed:
    case coToBeCompute:
    case coComputed:
        Look = StyledLook(2);
        Look.Enabled = true;
        Look.ReadOnly = true;
        Look.Border3D = false;
        return true;
    default:
        return false;
    }
}

TOrvControlLook TOrvValueControl::StyledLook(int Index) const
{
    const TOrvCtrlStyle& style = NuvControlParameters().GetStyle(Index);
    TOrvColor back = View() ? View()->CurrentBackColor() : LoadedBackColor();
    TOrvFont font = View() ? View()->CurrentFont() : LoadedFont();
    style.UpdateBackColor(back);
    style.UpdateFontStyle(font);
    TOrvControlLook look;
    look.BackColor = back;
    look.Font = font;
    return look;
}
