// The main window's idle pass (every condition and rule evaluated again, a
// document open, every rule's controls attached) next to an empty pass of
// the event loop; freezing and unfreezing the administrative pages and the
// editors; and a unit switch of every unit field, which must leave the
// stored values bit for bit. Aims: the idle pass well under 1 ms, the
// freeze pair and the unit switch within one frame (16 ms) and 50 ms.
#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "ui/controls/control_rules.h"
#include "ui/controls/widgets/field_widgets.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"
#include "ui/shell/freeze_rules.h"
#include "ui/shell/idle_processor.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_rules.h"
#include "ui/shell/unit_switch.h"

#include "support/every_list_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "widget_bench_main.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace
{

void WriteFile(const QString& Name, const QByteArray& Text)
{
    QFile file(Name);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text) != Text.size())
        throw std::runtime_error("cannot write " + Name.toStdString());
}

// Every list the new document's values are checked against, answered by
// the tests' list host.
class TEveryListController : public TOrvNuvApplication
{
public:
    using TOrvNuvApplication::TOrvNuvApplication;
    TOrvItemList* GetListByName(const QString& Name) const override { return FLists.GetListByName(Name); }

private:
    TEveryListHost FLists;
};

// A controller over a one-building template with a new project open.
struct TOpenProject
{
    TOpenProject()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        WriteFile(folder.path() + "/Vocation.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version><VocationItem>"
                  "<Index>100</Index><DisplayName>Bureaux</DisplayName><Etude><New><Value>0</Value></New>"
                  "</Etude></VocationItem></Root>");
        WriteFile(folder.path() + "/Hints.xml", "<?xml version=\"1.0\"?><Root><Hints/></Root>");
        // The new document is made from the controller's template.
        SetNuvApplication(std::make_unique<TEveryListController>(
            TOrvNuvEnvironment{folder.path() + u'/', {}, "orvipr.INI"}));
        if (!app().Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {}) ||
            !app().CreateProject(100, TOrvProjectKind::pkExistingBuilding))
            throw std::runtime_error("no project");
    }
    ~TOpenProject() { SetNuvApplication(nullptr); }
    TOrvNuvApplication& app() const { return *NuvApplication(); }

    QTemporaryDir folder;
};

void BM_IdlePassWithEveryRule(benchmark::State& state)
{
    TOpenProject project;
    TOrvProjectKindRules component;
    QWidget window;
    TOrvMainActions actions(&window);
    TOrvMainWindowRules rules(component, project.app(), {});
    for (QAction* action : actions.All())
        rules.RegisterControl(action);
    for (const TOrvMainRuleRow& row : MainWindowRuleTable())
        for (const char* name : row.Controls)
            rules.RegisterControl(new TOrvEdit(&window, QString::fromLatin1(name)));
    rules.CreateDataRules();
    rules.CreateProjectRules();
    TOrvIdleProcessor idle;
    idle.SetRules(&component);
    idle.SetIsActive([] { return true; });
    for (auto _ : state)
        idle.AppIdle();
    state.counters["evaluations"] = idle.Evaluations();
}
BENCHMARK(BM_IdlePassWithEveryRule)->Unit(benchmark::kMicrosecond);

void BM_EmptyEventLoopPass(benchmark::State& state)
{
    QEventLoop loop;
    for (auto _ : state)
        loop.processEvents();
}
BENCHMARK(BM_EmptyEventLoopPass)->Unit(benchmark::kMicrosecond);

void BM_FreezeThenUnfreezeAdminPages(benchmark::State& state)
{
    QWidget window;
    QList<QWidget*> pages;
    for (int page = 0; page < 5; ++page) {
        pages << new QWidget(&window);
        auto* layout = new QVBoxLayout(pages.back());
        for (int field = 0; field < 40; ++field)
            layout->addWidget(new TOrvEdit(pages.back(), QStringLiteral("ed%1_%2").arg(page).arg(field)));
        layout->addWidget(new QPushButton(pages.back()));
    }
    TfrmRfgCondenseur condenser;
    TfrmRfgEvaporateur evaporator;
    TOrvFreezeRules rules;
    rules.SetPages(pages);
    for (auto _ : state) {
        rules.FreezeAdminPages();
        rules.UnfreezeAdminPages();
    }
}
BENCHMARK(BM_FreezeThenUnfreezeAdminPages)->Unit(benchmark::kMillisecond);

void BM_UnitSwitchOfEveryField(benchmark::State& state)
{
    TOpenProject project;
    // Before the fields, which unbind from it when they go.
    TXMLDocument document;
    QWidget window;
    TOrvMainActions actions(&window);
    TOrvUnitSwitch units(actions, project.app());
    TfrmRfgCondenseur condenser;
    TfrmRfgEvaporateur evaporator;
    SetupRfgUnitEditors(units, {&condenser, &evaporator});
    // Two hundred bound fields besides the editors, each on a study's
    // value element.
    QByteArray text = "<Root>";
    for (int i = 0; i < 200; ++i)
        text += "<VocationItem><Etude><ProjectTitle/></Etude></VocationItem>";
    document.LoadFromBytes(text + "</Root>");
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    QList<TOrvEditNumberControl*> fields;
    QList<TXMLElementVokelle*> elements;
    for (int i = 0; i < 200; ++i) {
        auto* field = new TOrvEditNumber(&window, QStringLiteral("edT%1").arg(i));
        TXMLElementVokelle* element =
            root->VocationItem()[i]->Get_Etude()->ChildByName<TXMLElementVokelle>(u"ProjectTitle");
        element->Set_ValueDouble(32.1 + i / 7.0);
        field->SetXMLNode(element);
        fields << field;
        elements << element;
    }
    const auto stored = [&elements] {
        QList<double> values;
        for (TXMLElementVokelle* element : elements)
            values << element->Get_ValueDouble();
        return values;
    };
    const QList<double> before = stored();
    units.RegisterUnitControls(fields, QStringLiteral("°F"), QStringLiteral("°C"), 1.8, 32);
    for (auto _ : state) {
        units.SIUnitsACTExecute();
        units.SIUnitsACTExecute();
    }
    // Bit for bit: a switch only changes what is shown.
    if (std::memcmp(before.constData(), stored().constData(), sizeof(double) * size_t(before.size())) != 0)
        state.SkipWithError("a stored value changed");
}
BENCHMARK(BM_UnitSwitchOfEveryField)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
