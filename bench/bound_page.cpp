// A page of 500 bound widgets (100 each of combo boxes on a 50-entry list,
// check boxes, memos, spin edits and date pickers) in one group box over a
// generated document: binding them all, then a refresh of the page (every
// control read again from its node) and a freeze and thaw of the group
// box handed down to all of them. A refresh should fit in one frame
// (16 ms). Runs on the offscreen platform unless another is asked for.
#include "document/core/control_parameters.h"
#include "document/core/item_list.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/widgets/combo_widgets.h"
#include "ui/controls/widgets/value_widgets.h"

#include "widget_bench_main.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int KindCount = 5;
constexpr int PerKind = 100;
constexpr int ControlCount = KindCount * PerKind;

// A root whose every child is a value element.
class TPageRoot : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLElementVokelle>; }
};

struct TPage
{
    TOrvNuvControlParameters Parameters;
    TOrvItemList List{QStringLiteral("Kinds")};
    TXMLDocument Document;
    std::vector<TXMLElementVokelle*> Elements;
    std::unique_ptr<TOrvGroupBox> Group;
    std::vector<TOrvValueControl*> Controls;

    TPage()
    {
        SetNuvControlParameters(&Parameters);
        for (int id = 1; id <= 50; ++id)
            List.AddItem(id, QStringLiteral("Sorte %1").arg(id), QStringLiteral("Kind %1").arg(id), 0);
        List.SetDefaultID(1);
        QByteArray xml = "<Root>";
        for (int i = 0; i < ControlCount; ++i)
            xml += "<F" + QByteArray::number(i) + "/>";
        Document.LoadFromBytes(xml + "</Root>");
        auto* root = Document.DocumentElementAs<TPageRoot>(u"Root");
        for (int i = 0; i < ControlCount; ++i) {
            auto* element = root->ChildByName<TXMLElementVokelle>(QStringLiteral("F%1").arg(i));
            switch (i % KindCount) {
            case 0:
                element->Set_ValueDouble(1 + i % 50);
                break;
            case 1:
                element->Set_Value(i % 2 ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case 2:
                element->Set_Value(QStringLiteral("Ligne %1\r\nsuite\r\n").arg(i));
                break;
            case 3:
                element->Set_ValueDouble(i);
                break;
            default:
                element->Set_ValueDouble(40000 + i);
                break;
            }
            Elements.push_back(element);
        }
        MakeControls();
    }
    ~TPage()
    {
        Group.reset();
        SetNuvControlParameters(nullptr);
    }

    void MakeControls()
    {
        Controls.clear();
        Group = std::make_unique<TOrvGroupBox>(QStringLiteral("Page"));
        for (int i = 0; i < ControlCount; ++i) {
            switch (i % KindCount) {
            case 0: {
                auto* combo = new TOrvComboBox(Group.get());
                combo->LoadItems(List);
                Controls.push_back(combo);
                break;
            }
            case 1:
                Controls.push_back(new TOrvCheckBox(QStringLiteral("Oui"), Group.get()));
                break;
            case 2:
                Controls.push_back(new TOrvMemo(Group.get()));
                break;
            case 3:
                Controls.push_back(new TOrvSpinEdit(Group.get()));
                break;
            default:
                Controls.push_back(new TOrvDateTimePicker(Group.get()));
                break;
            }
        }
    }

    void Bind()
    {
        for (int i = 0; i < ControlCount; ++i)
            Controls[i]->SetXMLNode(Elements[i]);
    }
};

void BindPage(benchmark::State& state)
{
    TPage page;
    for (auto _ : state) {
        state.PauseTiming();
        page.MakeControls();
        state.ResumeTiming();
        page.Bind();
    }
}
BENCHMARK(BindPage)->Unit(benchmark::kMillisecond);

void RefreshPage(benchmark::State& state)
{
    TPage page;
    page.Bind();
    for (auto _ : state)
        for (TOrvValueControl* control : page.Controls)
            control->XMLResync();
}
BENCHMARK(RefreshPage)->Unit(benchmark::kMillisecond);

void FreezeAndThawPage(benchmark::State& state)
{
    TPage page;
    page.Bind();
    for (auto _ : state) {
        page.Group->SetControlOptionFreezed(true);
        page.Group->SetControlOptionFreezed(false);
    }
    int reached = 0;
    page.Group->SetControlOptionFreezed(true);
    for (TOrvValueControl* control : page.Controls)
        reached += control->GetControlOptionByAncestors() == TOrvControlOption::coFreezed;
    state.counters["controls frozen"] = reached;
}
BENCHMARK(FreezeAndThawPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
