#pragma once

#include "framework/base/short_codes.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_custom_project.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "framework/template/mem_ini_file.h"
#include "models/modules/base/aggregate_financial_aid.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/error_tree.h"
#include "models/modules/base/excel_translator.h"
#include "models/modules/base/html_report.h"
#include "models/modules/base/pme_project_type.h"
#include "models/modules/base/pme_services.h"

#include <QString>

#include <memory>
#include <span>

template <class Owner> class TOrvFieldTable;
class TOrvPmeProjectTypeList;

// What the main project's lists of module projects share: the owning list of
// one type (TOrvPmeTypeProjects) and the views of all, autonomous and other
// projects (TOrvPmeProjectsView), which only refer to them.
class TOrvPmeProjects : public TOrvObjectItemsOf<TOrvPmeCustomProject>
{
public:
    TOrvPmeProjectTypeList* ProjectList() const { return FProjectList; }
    TOrvPmeProjectType TypeOf() const { return FTypeOf; }
    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    QString Categ() const { return PmeProjectTypeCaption(FTypeOf); }
    // The records collected from the list's projects.
    TOrvPmeCollectedEEEmeasures& EEEmeasures() { return *FEEEmeasures; }

    bool GetEnabled() const override { return Count() > 0; }
    bool IsValid() const;  // at least one of its projects is valid
    int NumberOfAutonomous() const;
    int NumberOfOthers() const { return Count() - NumberOfAutonomous(); }
    // Collects again the enabled records of the projects, in order.
    void AddMeasures();
    TStringList GetListIDs() const;
    void Vlist(TOrvvarList& sl) override;

protected:
    // cProjectList: the owner of a type list, none for a view.
    TOrvPmeProjects(TOwnership cOwnership, TOrvPmeMainProject* cMainProject, TOrvPmeProjectType cTypeOf,
                    TOrvPmeProjectTypeList* cProjectList);

private:
    TOrvPmeProjectTypeList* FProjectList = nullptr;
    TOrvPmeProjectType FTypeOf;
    std::unique_ptr<TOrvPmeCollectedEEEmeasures> FEEEmeasures;
    TOrvPmeMainProject* FMainProject = nullptr;
};

// The projects of one type, which it owns.
using TOrvPmeTypeProjects = TOrvObjectListOf<TOrvPmeCustomProject, TOrvPmeProjects>;
// Projects owned by the type lists.
using TOrvPmeProjectsView = TOrvObjectViewOf<TOrvPmeCustomProject, TOrvPmeProjects>;

// The owning project lists, one per creatable type.
class TOrvPmeProjectTypeList : public TOrvObjectListListOf<TOrvPmeTypeProjects>
{
public:
    TOrvPmeProjectTypeList();

    // The first list of that type; none when absent.
    TOrvPmeTypeProjects* GetProjectsOfType(TOrvPmeProjectType TypeOf) const;
    void AddMeasures();
};

// The root of the module models: the module projects, the project factory,
// the totals of the financial support and the main key=value text.
class TOrvPmeMainProject : public TOrvCustomProject
{
public:
    TOrvPmeMainProject();
    ~TOrvPmeMainProject() override;

    TOrvPmeProjectTypeList& ProjectsList() { return FProjectsList; }
    TOrvPmeProjects& Projects() { return *FProjects; }
    const TOrvPmeProjects& Projects() const { return *FProjects; }
    TOrvPmeProjects& AutonomousProjects() { return *FAutonomousProjects; }
    TOrvPmeProjects& OtherProjects() { return *FOtherProjects; }
    TOrvPmeMainFinancialAid& TotFinancialAid() { return *FTotFinancialAid; }
    TOrvPmeOthersFinancialAid& OthFinancialAid() { return *FOthFinancialAid; }
    TOrvPmeAutonomousFinancialAid& AutFinancialAid() { return *FAutFinancialAid; }
    TOrvMemIniFile& Values() { return FValues; }
    // The workbook import; its administrative values go with the main text.
    TOrvPmeExcelTranslator& ExcelTranslator() { return *FExcelTranslator; }
    TOrvPmeProjectType TypeOfPme() const { return TOrvPmeProjectType::pptMain; }
    QString TagIni() const { return QStringLiteral("PROJ"); }

    bool UnitesSI() const { return FUnitesSI; }
    void SetUnitesSI(bool Value) { FUnitesSI = Value; }
    // While locked, the aid rules return their stored figures and the
    // projects do not recalculate.
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    bool AnalysisMode() const { return FAnalysisMode; }
    void SetAnalysisMode(bool Value) { FAnalysisMode = Value; }
    int NumberOfProjects() const { return FNumberOfProjects; }
    // The report builder that the main project and every module project write through.
    TOrvPmeHtmlReport& HtmlReport() { return *FHtmlReport; }

    // Loads the module library of the layer (PmeLibrary()).
    void InitLib(const QString& LibFileName);
    void InitLib(QIODevice& LibStream);
    // "PMELib.txt" of the program folder (letter case ignored) when it is
    // there, else the library text kept in the template document.
    void InitLibFromProgramFolder(const QString& ProgramFolder, const QString& TemplateLibText);

    // Factory: all return the new project.
    TOrvPmeCustomProject* NewProject(TOrvPmeProjectType cTypeOf);
    TOrvPmeCustomProject* NewProject(TOrvPmeProjectType cTypeOf, TOrvPmeConfigNewType TypeOfConfig);
    // The type named by "TYPE" of the text; none, with a warning in
    // LoadWarnings, when that is not the tag of a module kind.
    TOrvPmeCustomProject* NewProject(const TStringList& slInit);
    TOrvPmeCustomProject* NewProject(TOrvPmeProjectType cTypeOf, const TStringList& slInit);
    // Read: slInit already read into an ini by the caller, taken by the
    // project instead of reading the text again.
    TOrvPmeCustomProject* NewProject(TOrvPmeProjectType cTypeOf, const TStringList& slInit,
                                     TOrvPmeConfigNewType TypeOfConfig, TOrvMemIniFile* Read = nullptr);
    TOrvPmeCustomProject* AddProject(TOrvPmeProjectType cTypeOf);
    TOrvPmeCustomProject* AddProject(const TStringList& slInit);
    void DeleteProject(TOrvPmeCustomProject* cProject);
    void Clear();
    // Clear, the stored main text, then one project per module record; a
    // record whose text names no module kind is skipped with a warning and
    // left as it is.
    void LoadDocument(const QString& MainText, std::span<IOrvPmeModuleRecord* const> Records);
    // Why stored module texts were not loaded.
    const QStringList& LoadWarnings() const { return FLoadWarnings; }
    void AddLoadWarning(const QString& Warning) { FLoadWarnings.append(Warning); }

    TOrvPmeCollectedEEEmeasures& GetEEEMeasures() { return FProjects->EEEmeasures(); }
    // Writes the main figures and the three aggregate rules into Values and
    // returns its lines: the main text of the document.
    TStringList GetValues();
    // Reads the main figures and the rules back from the main text.
    void SetValues(const TStringList& sl);
    static const TOrvFieldTable<TOrvPmeMainProject>& StoredFields();
    int GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode);
    // Deletes the node when nbErr < 1, else appends the count to its caption.
    static void SetNodeNbErrors(IOrvPmeErrorTree& Nodes, IOrvPmeErrorTree::TNode Node, int nbErr);
    int GetNbErrors() const;
    // "{==MAIN==}", an empty line and the main text, then "{==PROJi==}" and
    // the text of each project.
    std::unique_ptr<TOrvvarList> GetPinFileValues();
    void ExecuteMeasures();
    // The report of the whole application: the autonomous projects with
    // their measures and support, the other projects by type, the totals.
    TStringList GetHtmlReport();
    QString GetHtmlReportString();

    // A new project identifier, unique in `Ids`.
    QString NewCode(const TStringList& Ids) const;
    QString NewCode(const std::function<bool(const QString&)>& Taken) const;
    // Where identifiers take their time and random characters from.
    void SetUniqueCodeSources(const TUniqueCodeSources& Sources) { FCodeSources = Sources; }

    QString GetTag() const override { return PmeProjectTypeTag(TypeOfPme()); }
    // At least one enabled project is valid.
    bool GetIsValid() const override;
    void InitVar() override;
    void LoadVar() override {}
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomProject::Vlist;

private:
    void ClearCollectedRecords();

    TOrvPmeProjectTypeList FProjectsList;
    bool FUnitesSI = false;
    std::unique_ptr<TOrvPmeProjectsView> FProjects;
    std::unique_ptr<TOrvPmeMainFinancialAid> FTotFinancialAid;
    std::unique_ptr<TOrvPmeOthersFinancialAid> FOthFinancialAid;
    std::unique_ptr<TOrvPmeAutonomousFinancialAid> FAutFinancialAid;
    std::unique_ptr<TOrvPmeExcelTranslator> FExcelTranslator;
    bool FLocked = false;
    TOrvMemIniFile FValues;
    std::unique_ptr<TOrvPmeProjectsView> FAutonomousProjects;
    std::unique_ptr<TOrvPmeProjectsView> FOtherProjects;
    int FNumberOfProjects = 0;
    bool FAnalysisMode = false;
    QStringList FLoadWarnings;
    TUniqueCodeSources FCodeSources = SystemUniqueCodeSources();
    std::unique_ptr<TOrvPmeHtmlReport> FHtmlReport;
};
