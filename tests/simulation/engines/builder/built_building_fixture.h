#pragma once

#include "builder_fixture.h"

#include "document/core/build_error_hook.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

#include <vector>

namespace builder_test
{

// The codes of a message list, in order.
inline std::vector<int> MessageCodes(const TOrvMsgValidationList& List)
{
    std::vector<int> codes;
    for (int i = 0; i < List.Count(); ++i)
        codes.push_back(List.Code(i));
    return codes;
}

// The log below a node as indented lines, "caption = value" for an entry.
inline void AddLogLines(const TKestoLogNode& Node, int Depth, QString& Text)
{
    for (const auto& child : Node.Children()) {
        const QString value = child->Text(TKestoLogTreeColumn::colValue);
        Text += QString(Depth * 2, u' ') + child->Text(TKestoLogTreeColumn::colMsg) +
                (value.isEmpty() ? QString() : QStringLiteral(" = ") + value) + u'\n';
        AddLogLines(*child, Depth + 1, Text);
    }
}

// The proposed building of the Dovra rule that the builder made from a
// document without zones or systems, for a step of the build to fill from
// a document of the test's own. The code converters' errors go to it, and
// each message reads as its parameters, one a line.
class BuiltBuildingTest : public BuilderTest
{
protected:
    BuiltBuildingTest()
    {
        Project = Build(Document({}, V("CustomWeatherData", 5)), {TOrvRuleType::rtDovra});
        Building = TOrvRules(*Project->Calculations().Find(Environment.CalculationType)).Dovra()->Bproposed();
        SetBuildErrorHook([this](int Code) { Building->Errors().AddError(Code, {}, {}); });
        Project->SetOnBuildingError([](TOrvMsgValidationList*, int, const QString& Params, const QString&,
                                       QString& Text) { Text = Params; });
    }
    ~BuiltBuildingTest() override { SetBuildErrorHook(nullptr); }

    std::vector<int> Warnings() const { return MessageCodes(Building->Warnings()); }
    std::vector<int> Errors() const { return MessageCodes(Building->Errors()); }
    QString Error(int Index) const { return Building->Errors()[Index]; }
    // The whole log written so far.
    QString LogText() const
    {
        QString text;
        if (Log.LogWindow() != nullptr)
            AddLogLines(Log.LogWindow()->Root(), 0, text);
        return text;
    }

    std::unique_ptr<TOrvProject> Project;
    TOrvCustomBuilding* Building = nullptr;
};

}  // namespace builder_test
