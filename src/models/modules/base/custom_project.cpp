/*
 * Implements what the module projects have in common: their stored text, their summary, their
 * validity and their place in the main project. On saving, GetValues rebuilds FValues from nothing
 * with the project's own fields, then the aid rule's and the measure records'; on loading,
 * SetValues fills FValues and lets the same three read it back in that order. Validity follows
 * from the number of errors, which Execute evaluates again. A project may exist without a main
 * project or an aid rule, so both are tested before use, and Html() raises when there is no main
 * project to supply the report.
 */
#include "models/modules/base/custom_project.h"

#include "framework/base/orv_exception.h"
#include "framework/base/short_codes.h"
#include "framework/model/var_list.h"
#include "framework/template/module_text.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"

// The records and warnings are made with the project, so their accessors can dereference without a
// test. The aid rule stays null until SetFinancialAid, which is why it is tested wherever it is
// used.
TOrvPmeCustomProject::TOrvPmeCustomProject()
    : FEEEmeasures(std::make_unique<TOrvPmeOwnEEEmeasures>(this)),
      FWarnings(std::make_unique<TOrvPmeMsgValidationList>(this))
{
}

TOrvPmeCustomProject::~TOrvPmeCustomProject() = default;

// The record list keeps its own pointer to the main project, so both have to change together.
void TOrvPmeCustomProject::SetMainProject(TOrvPmeMainProject* Value)
{
    FMainProject = Value;
    FEEEmeasures->SetMainProject(Value);
}

void TOrvPmeCustomProject::SetFinancialAid(std::unique_ptr<TOrvPmeCustomFinancialAid> Value)
{
    // The previous rule is destroyed here, so pointers obtained earlier from FinancialAid() must
    // not be used afterwards.
    FFinancialAid = std::move(Value);
}

QString TOrvPmeCustomProject::LongName() const
{
    return PmeLibString(16) + u' ' + CategAndName();
}

int TOrvPmeCustomProject::IndexOf() const
{
    return FMainProject ? FMainProject->Projects().IndexOf(this) : -1;
}

bool TOrvPmeCustomProject::IsCommonSection(const QString& Section)
{
    if (Section.compare(QStringLiteral("PROJ"), Qt::CaseInsensitive) == 0 ||
        Section.compare(QStringLiteral("FINAID"), Qt::CaseInsensitive) == 0)
        return true;
    // "MES" alone is refused, because an empty rest does not read as a number. "MES12" and "mes3"
    // are common sections, while "MESURES" belongs to the model.
    if (!Section.startsWith(QStringLiteral("MES"), Qt::CaseInsensitive))
        return false;
    bool number = false;
    Section.mid(3).toInt(&number);
    return number;
}

bool TOrvPmeCustomProject::MainLocked() const
{
    return FMainProject && FMainProject->Locked();
}

TOrvPmeEEEmeasure* TOrvPmeCustomProject::NewMeasure(const QString& cName, const QString& cCode,
                                                    int cKwh, int cRef)
{
    // Must call AppendRecord and not NewRecord: NewRecord comes back to NewMeasure when the list
    // has a project, and the two would call each other without end.
    return FEEEmeasures->AppendRecord(cName, cCode, cKwh, cRef);
}

TOrvPmeEEEmeasure* TOrvPmeCustomProject::NewMeasure(const QString& cName, const QString& cCode)
{
    return NewMeasure(cName, cCode, 0, 0);
}

TOrvPmeEEEmeasure* TOrvPmeCustomProject::NewMeasure()
{
    return NewMeasure(QString(), QString(), 0, 0);
}

IOrvPmeErrorTree::TNode TOrvPmeCustomProject::GetErrorsObjectsRoot(IOrvPmeErrorTree& Nodes, int mode)
{
    // NoNode tells the caller that there is nothing to label in the tree.
    if (!HaveErrors())
        return IOrvPmeErrorTree::NoNode;
    if (mode == 2)
        return Nodes.AddChild(IOrvPmeErrorTree::NoNode, PmeLibString(8), this);
    return Nodes.AddChild(Nodes.FirstNode(), LongName(), this);
}

QString TOrvPmeCustomProject::GetShortName() const
{
    return PmeLibString(16) + u' ' + Categ();
}

std::unique_ptr<TOrvvarList> TOrvPmeCustomProject::GetSummary()
{
    auto summary = std::make_unique<TOrvvarList>();
    int enabledRecords = 0;
    for (int i = 0; i < FEEEmeasures->Count(); ++i)
        enabledRecords += FEEEmeasures->GetItem(i)->Enabled() ? 1 : 0;
    summary->addFmt(PmeLibString(0), FName);
    summary->addFmt(PmeLibString(37), FDescription);
    summary->addFmt(PmeLibString(1), Categ());
    summary->addFmt(PmeLibString(2), GetIsValid(), QString(), QString());
    summary->addFmt(PmeLibString(3), enabledRecords);
    // Without a rule the summary ends here, with five lines instead of eight.
    if (FFinancialAid) {
        summary->addFmt(PmeLibString(5), FFinancialAid->Dollars(), {.Decimals = 0}, QStringLiteral(" $"));
        summary->addFmt(PmeLibString(4), static_cast<double>(FFinancialAid->GetTotalKwhSavings()), 0,
                        15, QStringLiteral(" kWh"));
        summary->addFmt(PmeLibString(7), static_cast<double>(FFinancialAid->GetReferenceConsumption()),
                        0, 15, QStringLiteral(" kWh"));
    }
    return summary;
}

void TOrvPmeCustomProject::InitVar()
{
    if (FFinancialAid)
        FFinancialAid->InitVar();
}

void TOrvPmeCustomProject::ExecuteMeasures()
{
    // Emptied first, so that a model which appends its records after this call does not list them
    // twice on a second run. The rate is set on the list because the records read it from there to
    // compute their own aid.
    FEEEmeasures->Clear();
    FEEEmeasures->SetAidPerKwh(FFinancialAid ? FFinancialAid->AidperKwh() : 0.0);
}

const TOrvFieldTable<TOrvPmeCustomProject>& TOrvPmeCustomProject::StoredFields()
{
    using T = TOrvPmeCustomProject;
    // Built once and used by both GetValues and SetValues, so a key is spelled in one place. TYPE
    // has no setter, so it is written but not read back into the project. VERNO is written through
    // the virtual getter, which a model may override, and read into the field.
    static const auto table =
        TOrvFieldTable<T>()
            .Plain("TYPE", Via(&T::GetTag, nullptr))
            .Plain("VERNO", Via(&T::GetVersionNumber, &T::FVersionNumber), QStringLiteral("0"))
            .Text("NAME", &T::FName)
            .Text("DESC", &T::FDescription)
            .Plain("ID", &T::FXmlID);
    return table;
}

TStringList TOrvPmeCustomProject::GetValues()
{
    // Cleared first, or sections of records removed since the last save would stay in the text.
    // SaveVar comes before the fields are written so that a model can bring them up to date.
    FValues.Clear();
    SaveVar();
    StoredFields().Write(*this, FValues, TagIni());
    if (FFinancialAid)
        FFinancialAid->GetValues();
    FEEEmeasures->WriteValues(FValues, TagIni());
    return detail::ModuleTextLines(FValues);
}

void TOrvPmeCustomProject::SetValuesRead(const TStringList& sl, TOrvMemIniFile&& Read)
{
    // Passes the parsed text through a member because SetValues is virtual and takes the lines
    // alone. The reset afterwards covers an override that does not reach the base: a leftover
    // would otherwise replace the lines given to the next SetValues.
    FValuesRead = std::move(Read);
    SetValues(sl);
    FValuesRead.reset();
}

void TOrvPmeCustomProject::SetValues(const TStringList& sl)
{
    // When a parsed text was handed over, sl is not looked at. The reset is needed because moving
    // out of an optional leaves it holding a value.
    if (FValuesRead) {
        FValues = std::move(*FValuesRead);
        FValuesRead.reset();
    } else {
        FValues.SetStrings(sl);
    }
    StoredFields().Read(*this, FValues, TagIni());
    // The identifier is settled before the name, since the default name contains it: an identifier
    // of 7 gives "Projet no 7". The codes already in the project's list are passed along so that
    // the new one can differ from them.
    if (FXmlID.isEmpty()) {
        const TStringList ids = FProjects ? FProjects->GetListIDs() : TStringList();
        FXmlID = FMainProject ? FMainProject->NewCode(ids) : NewUniqueCode(&ids);
    }
    if (FName.isEmpty())
        FName = QStringLiteral("Projet no ") + FXmlID;
    if (FFinancialAid)
        FFinancialAid->SetValues();
    // Read last, when FName is known to be filled, as the warnings cite it. Without a main project
    // there is nowhere to put the warnings and they are dropped, but the records are read all the
    // same.
    for (const QString& warning : FEEEmeasures->ReadValues(FValues, TagIni())) {
        if (FMainProject)
            FMainProject->AddLoadWarning(QStringLiteral("Projet « %1 » : %2").arg(FName, warning));
    }
}

// The count is returned even when no node was made, so a caller can add up the errors of several
// projects without looking at the tree.
int TOrvPmeCustomProject::GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode)
{
    const IOrvPmeErrorTree::TNode node = GetErrorsObjectsRoot(Nodes, mode);
    if (node != IOrvPmeErrorTree::NoNode)
        TOrvPmeMainProject::SetNodeNbErrors(Nodes, node, NbErrors());
    return NbErrors();
}

TOrvPmeHtmlReport& TOrvPmeCustomProject::Html() const
{
    if (!FMainProject)
        throw EOrvException(
            QStringLiteral("Le projet « %1 » n'appartient à aucun projet principal.").arg(FName));
    return FMainProject->HtmlReport();
}

TStringList TOrvPmeCustomProject::GetHtmlReport()
{
    TOrvPmeHtmlReport& html = Html();
    // Sections as the library holds them now, which may have been reloaded.
    html.InitVar();
    // The builder belongs to the main project and is shared, so the lines of the report made
    // before must go before the title is added.
    html.Clear();
    html.addTitle(ShortName());
    return TStringList();
}

QString TOrvPmeCustomProject::GetHtmlReportString()
{
    return GetHtmlReport().Text();
}

void TOrvPmeCustomProject::Execute()
{
    // A locked main project keeps its results, so neither the validation mark nor the aid may be
    // reset.
    if (MainLocked())
        return;
    FIsValidated = false;
    // A model may gather its checks while it answers.
    static_cast<void>(GetIsValid());
    if (FFinancialAid)
        FFinancialAid->ResetResults();
}

void TOrvPmeCustomProject::Vlist(TOrvvarList& sl)
{
    // A project that is not valid is marked with "x " in front of its title.
    sl.AddNodeAndTitle((GetIsValid() ? QString() : QStringLiteral("x ")) + CategAndName());
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("XmlID"), FXmlID);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Description"), FDescription);
    sl.addFmt(QStringLiteral("Categ"), Categ());
    sl.addFmt(QStringLiteral("CategAndName"), CategAndName());
    sl.addFmt(QStringLiteral("TypeOf"), PmeProjectTypeCaption(FTypeOf));
    sl.addFmt(QStringLiteral("TypeOfList"), PmeProjectTypeCaption(TypeOfList()));
    sl.addFmt(QStringLiteral("IndexOf"), IndexOf());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("IsValidated"), FIsValidated, false);
    sl.addFmt(QStringLiteral("Summary"), GetSummary()->CommaText());
    sl.addFmt(QStringLiteral("IsAutonomous"), IsAutonomous(), false);
    sl.addFmt(QStringLiteral("LongName"), LongName());
    sl.addFmt(QStringLiteral("ShortName"), ShortName());
    sl.addFmt(QStringLiteral("VersionNumber"), GetVersionNumber());
    sl.addFmt(QStringLiteral("HaveErrors"), HaveErrors(), false);
    sl.SetGoSort(false);
    sl.addFmt(QStringLiteral("NbErrors"), NbErrors());
    for (int i = 0; i < FListErrors.Count(); ++i)
        sl.addFmt(QStringLiteral("ListErrors[%1]").arg(i), FListErrors[i]);
    if (FFinancialAid) {
        FFinancialAid->Vlist(sl);
        // Steps back out of the rule's node, so that the records are listed beside it and not
        // beneath it.
        sl.DecLevel(1);
    }
    FEEEmeasures->Vlist(sl);
}
