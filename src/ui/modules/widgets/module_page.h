#pragma once

#include "document/core/control_parameters.h"
#include "document/programme/module_project_records.h"
#include "framework/base/zq_common_types.h"

#include <QIcon>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

class QWidget;
class TOrvPmeCustomProject;

class IZqProject;
// Called by a page after each recalculation and each change the user makes;
// the main window passes the events on to the controller.
using TOrvZqDataChangeEvent = std::function<void(IZqProject* Sender, TOrvApplicationEvents Events)>;

// What the main window knows of a module page. Operations that read the
// module project do nothing (and answer false or empty) before a project is
// bound; CommitToXML also needs a record.
class IZqProject
{
public:
    virtual ~IZqProject() = default;

    virtual bool GetAnalysisMode() const = 0;
    virtual void SetAnalysisMode(bool Value) = 0;
    virtual QUuid GetGUID() const = 0;
    virtual TOrvLockTypes::TTypes GetLockTypes() const = 0;
    // While not empty, the commands that change the module project's
    // structure are blocked.
    virtual void SetLockTypes(TOrvLockTypes::TTypes Value) = 0;
    virtual bool GetIsValid() const = 0;
    virtual QIcon GetModuleIcon() const = 0;
    // A null icon when the page has none.
    virtual QIcon GetProjectIcon() const = 0;
    virtual QString GetShortDescription() const = 0;
    virtual TOrvUnitsDisplayModes::TMode GetUnitMode() const = 0;
    virtual void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) = 0;
    // The record given to SetXMLRoot (not owned); none before.
    virtual IXMLZqProject* GetXMLRoot() const = 0;
    virtual void SetXMLRoot(IXMLZqProject* Value) = 0;
    virtual TOrvZqDataChangeEvent GetOnDataChange() const = 0;
    virtual void SetOnDataChange(TOrvZqDataChangeEvent Value) = 0;
    // The module project's key=value text into the record's ProjectData.
    virtual bool CommitToXML() = 0;
    // Docked into Dock (filling it) when given, else shown as a window,
    // modally when ShowModal (the answer is then the modal result).
    virtual int Display(QWidget* Dock, bool ShowModal) = 0;
    virtual QString PrintToHTML() = 0;
    virtual void TerminateDisplay() = 0;
    virtual QString GetDescription() const = 0;
};

// A page bound to a module project of the calculation model.
class ITypeProjet : public IZqProject
{
public:
    virtual void CreateGUID() = 0;
    // Forgets the module project (and any subscription); always true. The
    // page itself is freed by its owner, not here.
    virtual bool Fermer() = 0;
    virtual TOrvPmeCustomProject* GetPMEProjet() const = 0;
    virtual void SetPMEProjet(TOrvPmeCustomProject* Value) = 0;
    virtual void SetDescription(const QString& Value) = 0;
};

// Makes the page of one module kind; Parent is the page's widget parent
// (none for a page made for an import).
using TOrvModulePageMaker = std::function<std::unique_ptr<IZqProject>(QWidget* Parent)>;

// The module kinds with a page: compressed air, lighting, refrigeration.
bool IsModulePageFormCode(int FormCode);
// Installs the maker of a kind's page (an empty maker removes it); false,
// and nothing installed, for a code that has no page.
bool RegisterModulePageMaker(int FormCode, TOrvModulePageMaker Maker);
TOrvModulePageMaker ModulePageMaker(int FormCode);

// Installs a maker for the scope, then puts back the one before.
class TOrvModulePageMakerScope
{
public:
    TOrvModulePageMakerScope(int FormCode, TOrvModulePageMaker Maker);
    ~TOrvModulePageMakerScope();
    TOrvModulePageMakerScope(const TOrvModulePageMakerScope&) = delete;
    TOrvModulePageMakerScope& operator=(const TOrvModulePageMakerScope&) = delete;

private:
    int FFormCode;
    TOrvModulePageMaker FPrevious;
};

// What the main window gives a new page, in the order it gives it.
struct TOrvModulePageBinding
{
    TOrvZqDataChangeEvent OnDataChange;
    // A validated submission file: the page gets the full lock set.
    bool Validated = false;
    // The module project built from the first module record; none leaves
    // the page unbound.
    TOrvPmeCustomProject* Project = nullptr;
    IXMLZqProject* Record = nullptr;
    QWidget* Dock = nullptr;
};

// Puts a page's widget into its dock site, filling it, and shows it.
void DockModulePage(QWidget& Page, QWidget& Dock);

// Data-change handler, lock set, module project, record, then the display
// in the dock (a page without ITypeProjet is docked and shown here).
void BindModulePage(IZqProject& Page, const TOrvModulePageBinding& Binding);

// The one owner of a module page: a new page replaces the old one, which is
// closed and then freed, exactly once. A slot must die before the widget it
// gave as parent (a member of that widget does).
class TOrvModulePageSlot
{
public:
    TOrvModulePageSlot() = default;
    ~TOrvModulePageSlot();
    TOrvModulePageSlot(const TOrvModulePageSlot&) = delete;
    TOrvModulePageSlot& operator=(const TOrvModulePageSlot&) = delete;

    // Releases the current page, then makes the page of FormCode; none (and
    // an empty slot) for a kind without a page or without a maker.
    IZqProject* Create(int FormCode, QWidget* Parent);
    // Fermer when the page answers to ITypeProjet, then frees it; nothing
    // without a page.
    void Release();
    IZqProject* Page() const { return FPage.get(); }
    // The page's binding interface; none when it has none.
    ITypeProjet* TypePage() const { return dynamic_cast<ITypeProjet*>(FPage.get()); }

private:
    std::unique_ptr<IZqProject> FPage;
};
