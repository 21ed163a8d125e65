#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/template/mem_ini_file.h"
#include "models/modules/base/eee_measures.h"
#include "models/modules/base/error_tree.h"
#include "models/modules/base/financial_aid.h"
#include "models/modules/base/msg_validation_list.h"
#include "models/modules/base/pme_project_type.h"

#include <QString>

#include <memory>
#include <optional>

template <class Owner> class TOrvFieldTable;
class TOrvvarList;
class TOrvPmeMainProject;
class TOrvPmeProjects;
class TOrvPmeHtmlReport;

// The base of every module project: its identity, its financial-aid rule,
// its programme measure records, its warnings and errors, and the key=value
// text the document stores for it. Only the main project's factory makes
// module projects.
class TOrvPmeCustomProject : public TOrvObjectOfList
{
public:
    TOrvPmeCustomProject();
    ~TOrvPmeCustomProject() override;

    // The list in which the project is counted: its type's list for an
    // autonomous project, the main project's other projects otherwise.
    TOrvPmeProjects* Projects() const { return FProjects; }
    void SetProjects(TOrvPmeProjects* Value) { FProjects = Value; }
    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    void SetMainProject(TOrvPmeMainProject* Value);
    const QString& XmlID() const { return FXmlID; }
    void SetXmlID(const QString& Value) { FXmlID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) { FDescription = Value; }
    TOrvPmeProjectType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvPmeProjectType Value) { FTypeOf = Value; }
    QString VersionNumber() const { return GetVersionNumber(); }
    void SetVersionNumber(const QString& Value) { FVersionNumber = Value; }
    bool IsValidated() const { return FIsValidated; }
    void SetIsValidated(bool Value) { FIsValidated = Value; }

    TOrvPmeCustomFinancialAid* FinancialAid() const { return FFinancialAid.get(); }
    void SetFinancialAid(std::unique_ptr<TOrvPmeCustomFinancialAid> Value);
    TOrvPmeOwnEEEmeasures& EEEmeasures() { return *FEEEmeasures; }
    const TOrvPmeOwnEEEmeasures& EEEmeasures() const { return *FEEEmeasures; }
    TOrvMemIniFile& Values() { return FValues; }
    TOrvPmeMsgValidationList& Warnings() { return *FWarnings; }
    TStringList& ListErrors() { return FListErrors; }
    const TStringList& ListErrors() const { return FListErrors; }

    QString GetTag() const override { return PmeProjectTypeTag(FTypeOf); }
    QString Categ() const { return PmeProjectTypeCaption(FTypeOf); }
    QString CategAndName() const { return Categ() + QStringLiteral(": ") + FName; }
    QString ShortName() const { return GetShortName(); }
    QString LongName() const;
    TOrvPmeProjectType TypeOfList() const { return PmeTypeOfList(FTypeOf); }
    bool IsAutonomous() const { return PmeIsAutonomous(FTypeOf); }
    // Position in the main project's list of all projects; -1 without one.
    int IndexOf() const;
    int NbErrors() const { return GetNbErrors(); }
    bool HaveErrors() const { return NbErrors() > 0; }
    bool IsValid() const { return GetIsValid(); }
    // The main project's report builder; raises EOrvException for a project
    // outside a main project.
    TOrvPmeHtmlReport& Html() const;
    // Whether the project belongs to the edition built for another utility;
    // the whole-application report then shows savings instead of support.
    // Only refrigeration projects can (their IsKR).
    virtual bool IsOtherUtility() const { return false; }

    // Appends a record to EEEmeasures: number 1 and these values.
    TOrvPmeEEEmeasure* NewMeasure(const QString& cName, const QString& cCode, int cKwh, int cRef);
    TOrvPmeEEEmeasure* NewMeasure(const QString& cName, const QString& cCode);
    TOrvPmeEEEmeasure* NewMeasure();

    // The project's error node: none without error; with mode 2 a new
    // top-level node, otherwise a child of the tree's first node.
    IOrvPmeErrorTree::TNode GetErrorsObjectsRoot(IOrvPmeErrorTree& Nodes, int mode);

    // Virtual operations, in their order.
    virtual QString GetShortName() const;
    virtual QString GetVersionNumber() const { return FVersionNumber; }
    // Eight lines keyed by library strings (name, description, category,
    // validity, enabled records, support, savings, reference consumption).
    virtual std::unique_ptr<TOrvvarList> GetSummary();
    virtual bool GetIsValid() const { return !HaveErrors(); }
    virtual int GetNbErrors() const { return FListErrors.Count(); }
    virtual void InitVar();
    virtual void Initialize() { InitVar(); }
    virtual void LoadVar() {}
    virtual void SaveVar() {}
    virtual void ExecuteMeasures();
    virtual void ExecuteErrors() { FListErrors.Clear(); }
    virtual void AddWarnings() { FWarnings->Clear(); }
    virtual void ConfigureNew(TOrvPmeConfigNewType) {}
    // Writes the project's figures into Values and returns its lines, the
    // text the document stores for the project.
    virtual TStringList GetValues();
    // Reads the project's figures back from such a text.
    virtual void SetValues(const TStringList& sl);
    // The same, for a caller that has already read sl into Read: the text
    // is not read a second time.
    void SetValuesRead(const TStringList& sl, TOrvMemIniFile&& Read);
    // The keys of the project's own fields in the section "PROJ".
    static const TOrvFieldTable<TOrvPmeCustomProject>& StoredFields();
    // Adds the project's error node and returns its number of errors.
    virtual int GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode);
    // The lines of the project's HTML report. The base clears the builder,
    // titles it with ShortName and returns no line; each model writes its
    // tables after that and returns the builder's lines.
    virtual TStringList GetHtmlReport();
    QString GetHtmlReportString();

    // Nothing while the main project is locked; otherwise no longer
    // validated, validity evaluated and the aid's results reset.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    // A section that this base writes and reads ("PROJ", "FINAID", "MES" + n);
    // the others belong to the model.
    static bool IsCommonSection(const QString& Section);

protected:
    // The section of the main text every module text starts with.
    static QString TagIni() { return QStringLiteral("PROJ"); }
    bool MainLocked() const;

private:
    TOrvPmeProjects* FProjects = nullptr;
    QString FXmlID;
    QString FName;
    TOrvPmeProjectType FTypeOf = TOrvPmeProjectType::pptUndefined;
    std::unique_ptr<TOrvPmeCustomFinancialAid> FFinancialAid;
    std::unique_ptr<TOrvPmeOwnEEEmeasures> FEEEmeasures;
    TOrvMemIniFile FValues;
    std::optional<TOrvMemIniFile> FValuesRead;  // handed over by SetValuesRead
    std::unique_ptr<TOrvPmeMsgValidationList> FWarnings;
    TOrvPmeMainProject* FMainProject = nullptr;
    TStringList FListErrors;
    QString FVersionNumber = QStringLiteral("0");
    QString FDescription;
    bool FIsValidated = false;
};
