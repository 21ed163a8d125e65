#include "document/building/building_sections.h"

#include "document/core/value_checks.h"

void IXMLWaterTower::CheckValues()
{
    ClampElementValue(*Get_CoolingTowerHeight(), false, 0, 0, 100);
    TXMLElementVokelle* type = Get_CoolingTowerType();
    CheckListChoiceOrDefault(*type, type->LocalName(), false);
}

void IXMLFinancialAidDetails::CheckValues()
{
    auto details = [this] {
        std::vector<TXMLNode*> items;
        for (TXMLNode* child : ChildElements())
            if (child->LocalName() == u"FinancialAidDetail")
                items.push_back(child);
        return items;
    };
    while (details().size() < 2)
        AppendChild(u"FinancialAidDetail");
    for (TXMLNode* detail : details())
        if (auto* checked = dynamic_cast<IXMLCheckedSection*>(detail))
            checked->CheckValues();
}
