/*
 * Holds the module projects of a document and runs their calculation. The type lists own the
 * projects, while the views of all, autonomous and other projects only point to them, so a project
 * leaves the views before its owner deletes it. LoadDocument reads the main text and then passes
 * each record to NewProject, which creates the object, enters it in the lists, gives it a
 * financial aid, fills it and computes it. Execute recomputes the enabled projects and ends with
 * ExecuteMeasures, which collects the measures again and runs the three aid calculations.
 */
#include "models/modules/base/main_project.h"

#include "framework/base/file_utils.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/model/var_list.h"
#include "framework/template/module_text.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/oth_financial_aid.h"
#include "models/modules/base/other_project.h"
#include "models/modules/base/placeholder_project.h"
#include "models/modules/base/pme_library.h"

#include <QFileInfo>

#include <array>

namespace
{

// The class of each module kind: the engineering model registered for it,
// else a stand-in that keeps its stored text.
std::unique_ptr<TOrvPmeCustomProject> CreateProjectOfType(TOrvPmeProjectType TypeOf)
{
    // An EOrvException thrown while the model is made is dealt with in
    // TOrvPmeMainProject::NewProject, which decides by the kind of creation whether to pass it on.
    if (const TOrvPmeModelClasses* classes = PmeModelClasses(TypeOf))
        return classes->NewProject();
    if (PmeIsAutonomous(TypeOf))
        return std::make_unique<TOrvPmePlaceholderProject>();
    return std::make_unique<TOrvPmeOtherProject>();
}

std::unique_ptr<TOrvPmeCustomFinancialAid> CreateAidOfType(TOrvPmeCustomProject& Project)
{
    // The choice rests on the project's type, so SetTypeOf must have run before. A registered
    // model may come without an aid of its own, and the fallback then depends on whether the type
    // is autonomous.
    const TOrvPmeModelClasses* classes = PmeModelClasses(Project.TypeOf());
    if (classes && classes->NewAid)
        return classes->NewAid(Project);
    if (PmeIsAutonomous(Project.TypeOf()))
        return std::make_unique<TOrvPmeCustomFinancialAid>(&Project);
    return std::make_unique<TOrvOthFinancialAid>(&Project);
}

// Overwrites the file with the lines only when it already exists.
void RewriteWhenPresent(const QString& FileName, const TStringList& Lines)
{
    if (QFileInfo(FileName).isFile())
        Lines.SaveToFile(FileName);
}

}  // namespace

// ---------------------------------------------------------------------------

TOrvPmeProjects::TOrvPmeProjects(TOwnership cOwnership, TOrvPmeMainProject* cMainProject,
                                 TOrvPmeProjectType cTypeOf, TOrvPmeProjectTypeList* cProjectList)
    : TOrvObjectItemsOf(cOwnership, PmeProjectTypeCaption(cTypeOf), QString(), cProjectList),
      FProjectList(cProjectList), FTypeOf(cTypeOf),
      FEEEmeasures(std::make_unique<TOrvPmeCollectedEEEmeasures>(cMainProject)), FMainProject(cMainProject)
{
}

// One valid project is enough, and an empty list is not valid. Disabled projects count here,
// unlike in TOrvPmeMainProject::GetIsValid.
bool TOrvPmeProjects::IsValid() const
{
    for (const TOrvPmeCustomProject* project : *this) {
        if (project->GetIsValid())
            return true;
    }
    return false;
}

int TOrvPmeProjects::NumberOfAutonomous() const
{
    int count = 0;
    for (const TOrvPmeCustomProject* project : *this)
        count += project->IsAutonomous() ? 1 : 0;
    return count;
}

void TOrvPmeProjects::AddMeasures()
{
    // Emptied first, so that a repeated run does not collect the same measures twice.
    FEEEmeasures->Clear();
    for (const TOrvPmeCustomProject* project : *this)
        FEEEmeasures->AddMeasures(project->EEEmeasures());
}

// The ids come in list order. NewProject passes those of the view of all projects to NewCode as
// the ones already taken.
TStringList TOrvPmeProjects::GetListIDs() const
{
    TStringList ids;
    for (const TOrvPmeCustomProject* project : *this)
        ids.Add(project->XmlID());
    return ids;
}

void TOrvPmeProjects::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("TypeOf"), PmeProjectTypeTag(FTypeOf));
    sl.addFmt(QStringLiteral("Categ"), Categ());
    sl.addFmt(QStringLiteral("IsValid "), IsValid(), false);
    sl.addFmt(QStringLiteral("NumberOfAutonomous"), NumberOfAutonomous());
    sl.addFmt(QStringLiteral("NumberOfOthers"), NumberOfOthers());
    sl.SetGoSort(false);
    // Lists the measures as the last AddMeasures left them; nothing is collected again here.
    FEEEmeasures->Vlist(sl);
    sl.DecLevel(1);
}

// ---------------------------------------------------------------------------

TOrvPmeProjectTypeList::TOrvPmeProjectTypeList() : TOrvObjectListListOf(QStringLiteral("ProjectsList")) {}

// Gives null when no list exists for the type. NewProject turns that into an exception, and
// DeleteProject then has no owner to remove the project from.
TOrvPmeTypeProjects* TOrvPmeProjectTypeList::GetProjectsOfType(TOrvPmeProjectType TypeOf) const
{
    for (TOrvPmeTypeProjects* projects : *this) {
        if (projects->TypeOf() == TypeOf)
            return projects;
    }
    return nullptr;
}

void TOrvPmeProjectTypeList::AddMeasures()
{
    for (TOrvPmeTypeProjects* projects : *this)
        projects->AddMeasures();
}

// ---------------------------------------------------------------------------

TOrvPmeMainProject::TOrvPmeMainProject()
    : TOrvCustomProject(TOrvProjectType::ptUndefined),
      FProjects(std::make_unique<TOrvPmeProjectsView>(this, TOrvPmeProjectType::pptMain, nullptr)),
      FTotFinancialAid(std::make_unique<TOrvPmeMainFinancialAid>(this)),
      FOthFinancialAid(std::make_unique<TOrvPmeOthersFinancialAid>(this)),
      FAutFinancialAid(std::make_unique<TOrvPmeAutonomousFinancialAid>(this)),
      FExcelTranslator(std::make_unique<TOrvPmeExcelTranslator>(this)),
      FAutonomousProjects(
          std::make_unique<TOrvPmeProjectsView>(this, TOrvPmeProjectType::pptAutonome, nullptr)),
      FOtherProjects(std::make_unique<TOrvPmeProjectsView>(this, TOrvPmeProjectType::pptOther, nullptr)),
      FHtmlReport(std::make_unique<TOrvPmeHtmlReport>(this))
{
    // One owning list for each kind from pptRefrigeration on. Kinds before it get no list, so
    // NewProject refuses them. The lists themselves stay until destruction, as Clear only empties
    // them.
    for (int i = static_cast<int>(TOrvPmeProjectType::pptRefrigeration); i < PmeProjectTypeCount; ++i)
        FProjectsList.Add(
            std::make_unique<TOrvPmeTypeProjects>(this, static_cast<TOrvPmeProjectType>(i), &FProjectsList));
}

TOrvPmeMainProject::~TOrvPmeMainProject()
{
    // The views refer to projects that the type lists own.
    ClearCollectedRecords();
    FProjects->Clear();
    FAutonomousProjects->Clear();
    FOtherProjects->Clear();
    // The owners go last, once the views and the collected records no longer point to any project.
    FProjectsList.Clear();
}

// Loads into the object behind PmeLibrary(), not into this one. The section texts held by the
// report follow at the next InitVar.
void TOrvPmeMainProject::InitLib(const QString& LibFileName)
{
    PmeLibrary().InitLib(LibFileName);
}

void TOrvPmeMainProject::InitLib(QIODevice& LibStream)
{
    PmeLibrary().InitLib(LibStream);
}

void TOrvPmeMainProject::InitLibFromProgramFolder(const QString& ProgramFolder,
                                                  const QString& TemplateLibText)
{
    // The search ignores case, so the file is also found as pmelib.txt on a file system that tells
    // the two apart. A file in the program folder takes precedence over the text passed in.
    const QString file = FindFileCaseInsensitive(ProgramFolder, QStringLiteral("PMELib.txt"));
    if (file.isEmpty())
        PmeLibrary().InitLibText(TemplateLibText);
    else
        PmeLibrary().InitLib(file);
}

TOrvPmeCustomProject* TOrvPmeMainProject::NewProject(TOrvPmeProjectType cTypeOf)
{
    return NewProject(cTypeOf, TStringList(), TOrvPmeConfigNewType::pcntInitial);
}

TOrvPmeCustomProject* TOrvPmeMainProject::NewProject(TOrvPmeProjectType cTypeOf,
                                                     TOrvPmeConfigNewType TypeOfConfig)
{
    return NewProject(cTypeOf, TStringList(), TypeOfConfig);
}

TOrvPmeCustomProject* TOrvPmeMainProject::NewProject(const TStringList& slInit)
{
    // Parsed here to learn the type, then handed on and moved into the project, so this object
    // must not be used after the last call below.
    TOrvMemIniFile text;
    text.SetStrings(slInit);
    const QString tag = text.ReadString(TagIni(), QStringLiteral("TYPE"), QString());
    TOrvPmeProjectType typeOf = TOrvPmeProjectType::pptUndefined;
    // An unknown tag and a known kind that cannot be created both end in a warning and a null
    // result instead of an exception, so LoadDocument goes on with the next record.
    if (!PmeProjectTypeFromTag(tag, typeOf) || !PmeIsCreatable(typeOf)) {
        FLoadWarnings.append(
            QStringLiteral("Projet de module de type inconnu « %1 » ignoré ; ses données sont "
                           "conservées telles quelles dans le document.")
                .arg(tag));
        return nullptr;
    }
    return NewProject(typeOf, slInit, TOrvPmeConfigNewType::pcntList, &text);
}

TOrvPmeCustomProject* TOrvPmeMainProject::NewProject(TOrvPmeProjectType cTypeOf,
                                                     const TStringList& slInit)
{
    return NewProject(cTypeOf, slInit, TOrvPmeConfigNewType::pcntList);
}

// All the NewProject and AddProject overloads end here. With pcntList the project is filled from
// slInit, with pcntInitial it gets its initial configuration, and with pcntNone it is only created
// and linked, with neither values nor results. Read may hold the already parsed form of slInit and
// is emptied by the move.
TOrvPmeCustomProject* TOrvPmeMainProject::NewProject(TOrvPmeProjectType cTypeOf, const TStringList& slInit,
                                                     TOrvPmeConfigNewType TypeOfConfig, TOrvMemIniFile* Read)
{
    // Tested before anything is created, so a refused type leaves the lists and views as they
    // were.
    TOrvPmeTypeProjects* typeList = FProjectsList.GetProjectsOfType(cTypeOf);
    if (!typeList)
        throw EOrvException(
            QStringLiteral("Aucun projet de module ne peut être du type « %1 ».").arg(PmeProjectTypeTag(cTypeOf)));
    std::unique_ptr<TOrvPmeCustomProject> created;
    try {
        created = CreateProjectOfType(cTypeOf);
    } catch (const EOrvException& error) {
        // A new project cannot be made without its model; a stored one is
        // kept as it was written, so that saving loses nothing of it.
        if (TypeOfConfig != TOrvPmeConfigNewType::pcntList)
            throw;
        FLoadWarnings.append(
            QStringLiteral("Projet de module de type « %1 » conservé tel quel sans calcul : %2")
                .arg(PmeProjectTypeTag(cTypeOf), error.Message()));
        // The placeholder still receives the requested type below, so it sits in the same type
        // list as a computed project would.
        created = std::make_unique<TOrvPmePlaceholderProject>();
    }
    // Taken before the ownership moves into typeList, because created is empty after that.
    TOrvPmeCustomProject* project = created.get();
    project->SetMainProject(this);
    project->SetTypeOf(cTypeOf);
    // The code is drawn before the project joins FProjects, so it is compared with the ids of the
    // other projects only.
    project->SetXmlID(NewCode(FProjects->GetListIDs()));
    project->SetName(PmeLibString(10) + u' ' + project->XmlID());
    // From here on typeList owns the project, and the views below hold plain pointers to it.
    typeList->Add(std::move(created));
    FProjects->Add(project);
    // An autonomous project is tied to the list of its own type, while all the others share one
    // view across their types. SetProjects tells the project which of the two is its group.
    if (project->IsAutonomous()) {
        FAutonomousProjects->Add(project);
        project->SetProjects(typeList);
    } else {
        FOtherProjects->Add(project);
        project->SetProjects(FOtherProjects.get());
    }
    // Needs the type set above, and comes before the values are read and the project is computed.
    project->SetFinancialAid(CreateAidOfType(*project));
    switch (TypeOfConfig) {
    case TOrvPmeConfigNewType::pcntList:
        // Read is given only by the overload that finds the type in the text; the other callers
        // have the lines parsed by SetValues.
        if (Read)
            project->SetValuesRead(slInit, std::move(*Read));
        else
            project->SetValues(slInit);
        break;
    case TOrvPmeConfigNewType::pcntInitial:
        project->ConfigureNew(TOrvPmeConfigNewType::pcntInitial);
        break;
    case TOrvPmeConfigNewType::pcntNone:
        break;
    }
    if (TypeOfConfig != TOrvPmeConfigNewType::pcntNone) {
        // Only a filled or configured project is computed. This method does not run
        // ExecuteMeasures itself, so the collected measures and aid totals do not yet take the new
        // project in.
        project->Initialize();
        project->Execute();
    }
    return project;
}

// Unlike NewProject with the same argument, this gives a bare project that the caller has to fill
// and compute.
TOrvPmeCustomProject* TOrvPmeMainProject::AddProject(TOrvPmeProjectType cTypeOf)
{
    return NewProject(cTypeOf, TStringList(), TOrvPmeConfigNewType::pcntNone);
}

TOrvPmeCustomProject* TOrvPmeMainProject::AddProject(const TStringList& slInit)
{
    return GuardOutsideData(QStringLiteral("Le chargement d'un projet de module"),
                            [&] { return NewProject(slInit); });
}

// Removes every reference held here before the owner destroys the project, so the caller's pointer
// is dangling afterwards. Null is ignored. No recomputation is started, so the totals need a later
// Execute.
void TOrvPmeMainProject::DeleteProject(TOrvPmeCustomProject* cProject)
{
    if (!cProject)
        return;
    FExcelTranslator->ForgetProject(cProject);
    for (TOrvPmeProjectsView* view : {FAutonomousProjects.get(), FOtherProjects.get(), FProjects.get()}) {
        // The project is in FProjects and in just one of the other two views, so a missing index
        // is normal here.
        const int index = view->IndexOf(cProject);
        if (index >= 0)
            view->Delete(index);
    }
    // Collected records may be the project's own.
    ClearCollectedRecords();
    // The type has to be read while the project still exists; the Delete below ends its life.
    if (TOrvPmeTypeProjects* typeList = FProjectsList.GetProjectsOfType(cProject->TypeOf())) {
        const int index = typeList->IndexOf(cProject);
        if (index >= 0)
            typeList->Delete(index);
    }
}

// Empties what the views and type lists have collected and leaves the projects' own measures
// alone. It has to run before projects are destroyed, and ExecuteMeasures fills the lists again.
void TOrvPmeMainProject::ClearCollectedRecords()
{
    FProjects->EEEmeasures().Clear();
    FAutonomousProjects->EEEmeasures().Clear();
    FOtherProjects->EEEmeasures().Clear();
    for (TOrvPmeTypeProjects* projects : FProjectsList)
        projects->EEEmeasures().Clear();
}

// Removes all projects but leaves the unit, lock and analysis settings as they are; LoadDocument
// replaces those from the main text.
void TOrvPmeMainProject::Clear()
{
    FProjects->Clear();
    FAutonomousProjects->Clear();
    FOtherProjects->Clear();
    ClearCollectedRecords();
    // The owning lists come after the views and collected records, so nothing points to a
    // destroyed project in between.
    for (TOrvPmeTypeProjects* projects : FProjectsList)
        projects->Clear();
    FExcelTranslator->Clear();
    FNumberOfProjects = 0;
    // Run on the empty lists, so that the aid calculations no longer rest on the removed projects.
    Execute();
}

void TOrvPmeMainProject::LoadDocument(const QString& MainText,
                                      std::span<IOrvPmeModuleRecord* const> Records)
{
    GuardOutsideData(QStringLiteral("Le chargement des projets de modules du document"), [&] {
        Clear();
        // Emptied after Clear and before the first record, so the warnings left at the end belong
        // to this load alone.
        FLoadWarnings.clear();
        TStringList main;
        main.SetText(MainText);
        // The main text comes first, so the lock, unit and analysis settings are in place when the
        // projects are created and computed.
        SetValues(main);
        for (IOrvPmeModuleRecord* record : Records) {
            TStringList text;
            text.SetText(record->ProjectData());
            AddProject(text);
        }
    });
}

// The one table serves both GetValues and SetValues, so a field added here is saved and loaded
// under the same key. VERSION has a getter but no setter: it is written from the running program.
// NBPRJ is written from the live count and read into FNumberOfProjects, which can therefore differ
// from the number of projects loaded.
const TOrvFieldTable<TOrvPmeMainProject>& TOrvPmeMainProject::StoredFields()
{
    using T = TOrvPmeMainProject;
    // Built once for all instances, which works because it refers to members and not to the values
    // of one object.
    static const auto table =
        TOrvFieldTable<T>()
            .Plain("VERSION", Via([](const T&) { return GetExeFileVersion(); }, nullptr))
            .Bool("UNSI", &T::FUnitesSI)
            .Bool("LOCK", &T::FLocked)
            .Bool("ANAL", &T::FAnalysisMode)
            // The count the text was written with; the projects come with their own texts.
            .Integer("NBPRJ",
                     Via([](const T& main) { return main.Projects().Count(); }, &T::FNumberOfProjects));
    return table;
}

TStringList TOrvPmeMainProject::GetValues()
{
    // Starts from an empty store, so keys from a text read earlier do not reach the new one.
    FValues.Clear();
    StoredFields().Write(*this, FValues, TagIni());
    FOthFinancialAid->GetValues();
    FAutFinancialAid->GetValues();
    FTotFinancialAid->GetValues();
    // FValues becomes lines only after the three aids have run. The translator's lines are added
    // behind them and never enter FValues.
    TStringList lines = detail::ModuleTextLines(FValues);
    lines.AddStrings(FExcelTranslator->GetValues());
    return lines;
}

void TOrvPmeMainProject::SetValues(const TStringList& sl)
{
    FValues.SetStrings(sl);
    StoredFields().Read(*this, FValues, TagIni());
    FOthFinancialAid->SetValues();
    FAutFinancialAid->SetValues();
    FTotFinancialAid->SetValues();
    // The translator gets the raw lines and not FValues, in keeping with GetValues, which adds its
    // lines separately.
    FExcelTranslator->SetValues(sl);
}

int TOrvPmeMainProject::GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode)
{
    // Added before the projects so that it stands ahead of their nodes. Its caption gets the count
    // at the end, when the total is known, and the node goes away again if there are no errors.
    const IOrvPmeErrorTree::TNode top = Nodes.AddChild(IOrvPmeErrorTree::NoNode, PmeLibString(8), nullptr);
    int total = 0;
    for (int i = 0; i < FProjects->Count(); ++i)
        total += FProjects->GetItem(i)->GetErrorsObjects(Nodes, mode);
    SetNodeNbErrors(Nodes, top, total);
    return total;
}

// Adds the error count to the node's caption, or deletes the node when there is nothing to count,
// after which the caller must not use it. The count is appended to the present caption, so a
// second call on the same node would add a second one.
void TOrvPmeMainProject::SetNodeNbErrors(IOrvPmeErrorTree& Nodes, IOrvPmeErrorTree::TNode Node,
                                         int nbErr)
{
    if (nbErr < 1) {
        Nodes.DeleteNode(Node);
        return;
    }
    Nodes.SetCaption(Node, Nodes.Caption(Node) + QStringLiteral("  ( %1 ").arg(nbErr) + PmeLibString(9)
                               + (nbErr >= 2 ? QStringLiteral("s") : QString()) + QStringLiteral(" )"));
}

// Counts the errors of disabled projects too.
int TOrvPmeMainProject::GetNbErrors() const
{
    int total = 0;
    for (int i = 0; i < FProjects->Count(); ++i)
        total += FProjects->GetItem(i)->GetNbErrors();
    return total;
}

// Gives the main text under its tag and then each project under TagIni() and its position in
// FProjects, starting at 0. The position is no lasting identifier, since it shifts when an earlier
// project is deleted. Calling GetValues also rewrites FValues.
std::unique_ptr<TOrvvarList> TOrvPmeMainProject::GetPinFileValues()
{
    auto pin = std::make_unique<TOrvvarList>();
    pin->AddSectionTitle1(GetTag());
    pin->Add(QString());
    pin->AddStrings(GetValues());
    for (int i = 0; i < FProjects->Count(); ++i) {
        pin->AddSectionTitle1(TagIni() + QString::number(i));
        pin->AddStrings(FProjects->GetItem(i)->GetValues());
    }
    return pin;
}

void TOrvPmeMainProject::ExecuteMeasures()
{
    // With FLocked set the aid results are not reset, though the three calculations below still
    // run.
    if (!FLocked) {
        FOthFinancialAid->ResetResults();
        FAutFinancialAid->ResetResults();
        FTotFinancialAid->ResetResults();
    }
    ClearCollectedRecords();
    // The type lists and the views each collect from the projects themselves, and all of them are
    // filled before the first aid runs.
    FProjectsList.AddMeasures();
    FProjects->AddMeasures();
    FAutonomousProjects->AddMeasures();
    FOtherProjects->AddMeasures();
    FAutFinancialAid->Execute();
    FOthFinancialAid->Execute();
    FTotFinancialAid->Execute();
}

// Only the ids in the given list count as taken, so the caller decides within which set the code
// is unique.
QString TOrvPmeMainProject::NewCode(const TStringList& Ids) const
{
    return NewUniqueCode(&Ids, FCodeSources);
}

QString TOrvPmeMainProject::NewCode(const std::function<bool(const QString&)>& Taken) const
{
    return NewUniqueCode(Taken, FCodeSources);
}

// Needs one project that is both enabled and valid; without any project the result is false.
bool TOrvPmeMainProject::GetIsValid() const
{
    for (int i = 0; i < FProjects->Count(); ++i) {
        const TOrvPmeCustomProject* project = FProjects->GetItem(i);
        if (project->Enabled() && project->GetIsValid())
            return true;
    }
    return false;
}

void TOrvPmeMainProject::InitVar()
{
    // Section texts are read again at each Execute, so a library loaded in the meantime takes
    // effect here.
    FHtmlReport->InitVar();
    // Runs even when FLocked is set, unlike the other two aids.
    FTotFinancialAid->InitVar();
    // Lists of several projects compute with the library's rates; a list of
    // one takes that project's rates in ExecuteMeasures.
    if (!FLocked) {
        FAutFinancialAid->InitVar();
        FOthFinancialAid->InitVar();
    }
}

void TOrvPmeMainProject::Execute()
{
    // Comes first, so the aids and the report are set up from the current library before any
    // project computes.
    InitVar();
    for (int i = 0; i < FProjects->Count(); ++i) {
        TOrvPmeCustomProject* project = FProjects->GetItem(i);
        // A disabled project is not recomputed here and keeps the results it had.
        if (project->Enabled())
            project->Execute();
    }
    ExecuteMeasures();
    // Beside the program, or where the program writes when that folder is read-only.
    const QString folder = WritableFolderOr(PathEXE(), QStandardPaths::AppDataLocation);
    // The listing is written only over an existing file, so placing a debug.txt in the folder
    // turns it on. Testing here as well avoids building the listing when nobody asked for it.
    if (QFileInfo(folder + QStringLiteral("debug.txt")).isFile()) {
        TOrvvarList listing;
        Vlist(listing);
        RewriteWhenPresent(folder + QStringLiteral("debug.txt"), listing);
    }
    // The list returned is a temporary that lives until the call ends, so it can be passed by
    // reference.
    if (QFileInfo(folder + QStringLiteral("debug.pin")).isFile())
        RewriteWhenPresent(folder + QStringLiteral("debug.pin"), *GetPinFileValues());
}

void TOrvPmeMainProject::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("MainProject"));
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("TypeOfPme"), PmeProjectTypeCaption(TypeOfPme()));
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("TagIni"), TagIni());
    sl.addFmt(QStringLiteral("UnitesSI"), FUnitesSI, false);
    sl.addFmt(QStringLiteral("Locked"), FLocked, false);
    sl.addFmt(QStringLiteral("OtherProjects.Count"), FOtherProjects->Count());
    sl.addFmt(QStringLiteral("AutonomousProjects.Count"), FAutonomousProjects->Count());
    sl.addFmt(QStringLiteral("Projects.Count"), FProjects->Count());
    // This is the count read from the stored text, listed beside the live Projects.Count so that a
    // difference between the two shows.
    sl.addFmt(QStringLiteral("NumberOfProjects"), FNumberOfProjects);
    sl.addFmt(QStringLiteral("AnalysisMode"), FAnalysisMode, false);
    sl.addFmt(QStringLiteral("NbErrors"), GetNbErrors());
    sl.SetGoSort(false);
    // Each aid is followed by a step back of one level, so that the next one starts at the same
    // depth.
    for (TOrvPmeCustomFinancialAid* aid : std::initializer_list<TOrvPmeCustomFinancialAid*>{
             FTotFinancialAid.get(), FAutFinancialAid.get(), FOthFinancialAid.get()}) {
        aid->Vlist(sl);
        sl.DecLevel(1);
    }
    FExcelTranslator->Vlist(sl);
    sl.DecLevel(1);
    // Of FProjects only the collected measures are listed, while the type lists and the other two
    // views are written through their own Vlist.
    FProjects->EEEmeasures().Vlist(sl);
    FProjectsList.Vlist(sl);
    FAutonomousProjects->Vlist(sl);
    FOtherProjects->Vlist(sl);
}
