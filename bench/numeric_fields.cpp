// 500 numeric fields bound to a generated document: binding (bind, load,
// first refresh), then a switch of all of them to SI units and back. The
// stored values are checked bit for bit after the switch.
#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/number_edit_control.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int FieldCount = 500;

// A root whose every child is a value element.
class TFieldsRoot : public TXMLNode
{
public:
    // The name is ignored, so any F0 to F499 child becomes a value element and ChildByName can
    // return it as one.
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLElementVokelle>; }
};

// Elements holds borrowed pointers into Document, so they are valid only as long as this object
// is.
struct TFields
{
    TXMLDocument Document;
    std::vector<TXMLElementVokelle*> Elements;

    TFields()
    {
        QByteArray xml = "<Root>";
        for (int i = 0; i < FieldCount; ++i)
            xml += "<F" + QByteArray::number(i) + "/>";
        Document.LoadFromBytes(xml + "</Root>");
        auto* root = Document.DocumentElementAs<TFieldsRoot>(u"Root");
        for (int i = 0; i < FieldCount; ++i) {
            auto* element = root->ChildByName<TXMLElementVokelle>(QStringLiteral("F%1").arg(i));
            // The values carry more decimals than the 1 or 2 the controls are set to, so a stored
            // value rounded to its displayed text would be noticed. Field 10 gets 32 + 17 +
            // 0.123456789 = 49.123456789.
            element->Set_ValueDouble(32 + i * 1.7 + 0.123456789);
            Elements.push_back(element);
        }
    }
};

std::vector<std::unique_ptr<TOrvEditNumberControl>> MakeControls()
{
    std::vector<std::unique_ptr<TOrvEditNumberControl>> controls;
    for (int i = 0; i < FieldCount; ++i) {
        auto control = std::make_unique<TOrvEditNumberControl>();
        control->SetDecimalsIP(1);
        control->SetDecimalsSI(2);
        // 1.8 and 32 are the factor and offset between Celsius and Fahrenheit, so the switch
        // involves an offset as well as a scale.
        control->SetUnitSIConversion(1.8);
        control->SetUnitOffsetSIConversion(32);
        controls.push_back(std::move(control));
    }
    return controls;
}

// The elements are made once and shared by all iterations, while the controls are new each time,
// so each binding starts from an unbound control.
void Bind(benchmark::State& state)
{
    TOrvNuvControlParameters parameters;
    SetNuvControlParameters(&parameters);
    TFields fields;
    for (auto _ : state) {
        state.PauseTiming();
        auto controls = MakeControls();
        state.ResumeTiming();
        for (int i = 0; i < FieldCount; ++i) {
            controls[i]->SetXMLNode(fields.Elements[i]);
            controls[i]->UpdateVisual();
        }
        state.PauseTiming();
        // Cleared by hand while the clock is stopped; left to the end of the scope, the
        // destruction of 500 controls would be timed.
        controls.clear();
        state.ResumeTiming();
    }
    SetNuvControlParameters(nullptr);
}
BENCHMARK(Bind)->Unit(benchmark::kMillisecond);

void UnitSwitch(benchmark::State& state)
{
    TOrvNuvControlParameters parameters;
    SetNuvControlParameters(&parameters);
    TFields fields;
    auto controls = MakeControls();
    std::vector<double> before;
    for (int i = 0; i < FieldCount; ++i) {
        controls[i]->SetXMLNode(fields.Elements[i]);
        // Taken after binding, so the final check covers the unit switches alone.
        before.push_back(fields.Elements[i]->Get_ValueDouble());
    }
    for (auto _ : state) {
        // One iteration is two full switches, 1,000 calls in all, and ends in the units it began
        // with.
        for (auto& control : controls)
            control->SetDisplaySIUnit(true);
        for (auto& control : controls)
            control->SetDisplaySIUnit(false);
    }
    // Compares exactly, with no tolerance, both the element and the control's own stored value. A
    // field counts once even if both differ, so the counter is at most 500 and should be 0.
    int changed = 0;
    for (int i = 0; i < FieldCount; ++i)
        changed +=
            fields.Elements[i]->Get_ValueDouble() != before[i] || controls[i]->StoredValue() != before[i];
    state.counters["changed values"] = changed;
    // The controls go first, while the parameters are still registered and the elements they are
    // bound to still exist.
    controls.clear();
    SetNuvControlParameters(nullptr);
}
BENCHMARK(UnitSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
