#include "ui/modules/widgets/module_page.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <map>

namespace
{

std::map<int, TOrvModulePageMaker>& Makers()
{
    static std::map<int, TOrvModulePageMaker> makers;
    return makers;
}

}  // namespace

bool IsModulePageFormCode(int FormCode)
{
    return FormCode == 202 || FormCode == 204 || FormCode == 205;
}

bool RegisterModulePageMaker(int FormCode, TOrvModulePageMaker Maker)
{
    if (!IsModulePageFormCode(FormCode))
        return false;
    if (Maker)
        Makers()[FormCode] = std::move(Maker);
    else
        Makers().erase(FormCode);
    return true;
}

TOrvModulePageMaker ModulePageMaker(int FormCode)
{
    const auto found = Makers().find(FormCode);
    return found == Makers().end() ? TOrvModulePageMaker() : found->second;
}

TOrvModulePageMakerScope::TOrvModulePageMakerScope(int FormCode, TOrvModulePageMaker Maker)
    : FFormCode(FormCode), FPrevious(ModulePageMaker(FormCode))
{
    RegisterModulePageMaker(FormCode, std::move(Maker));
}

TOrvModulePageMakerScope::~TOrvModulePageMakerScope()
{
    RegisterModulePageMaker(FFormCode, std::move(FPrevious));
}

void BindModulePage(IZqProject& Page, const TOrvModulePageBinding& Binding)
{
    Page.SetOnDataChange(Binding.OnDataChange);
    Page.SetLockTypes(Binding.Validated ? TOrvLockTypes::TTypes::All() : TOrvLockTypes::TTypes());
    auto* typed = dynamic_cast<ITypeProjet*>(&Page);
    if (typed && Binding.Project)
        typed->SetPMEProjet(Binding.Project);
    Page.SetXMLRoot(Binding.Record);
    if (typed) {
        typed->Display(Binding.Dock, false);
    } else if (auto* widget = dynamic_cast<QWidget*>(&Page); widget && Binding.Dock) {
        DockModulePage(*widget, *Binding.Dock);
    }
}

void DockModulePage(QWidget& Page, QWidget& Dock)
{
    Page.setParent(&Dock);
    if (!Dock.layout())
        new QVBoxLayout(&Dock);
    Dock.layout()->addWidget(&Page);
    Page.show();
}

TOrvModulePageSlot::~TOrvModulePageSlot()
{
    Release();
}

IZqProject* TOrvModulePageSlot::Create(int FormCode, QWidget* Parent)
{
    Release();
    if (!IsModulePageFormCode(FormCode))
        return nullptr;
    const TOrvModulePageMaker maker = ModulePageMaker(FormCode);
    if (maker)
        FPage = maker(Parent);
    return FPage.get();
}

void TOrvModulePageSlot::Release()
{
    // Taken out first: a page that calls back into the slot while closing
    // finds it empty.
    std::unique_ptr<IZqProject> page = std::move(FPage);
    if (!page)
        return;
    if (auto* typed = dynamic_cast<ITypeProjet*>(page.get()))
        typed->Fermer();
}
