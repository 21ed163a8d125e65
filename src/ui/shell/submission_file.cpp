/*
 * Writes a submission file from the open project without leaving the submission's values in it.
 * WriteSubmissionFile first records the elements it is about to change, then lets ExportMeasures
 * refill the programme's measure list, stamps the study's values and saves a copy; its two local
 * guards undo the work when the function returns or throws. The measures come either from elements
 * of the first module record or from the main project's recalculated records, as a form code
 * decides. Each exported record also gives one line of a tab-separated listing, built from the
 * record just filled. The remaining functions derive file names from a path.
 */
#include "ui/shell/submission_file.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/core/document_dialogs.h"
#include "document/core/project_file_codec.h"
#include "document/programme/module_project_records.h"
#include "document/programme/utility_record.h"
#include "framework/base/number_format.h"
#include "models/modules/base/main_project.h"

#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <vector>

namespace
{

constexpr QChar Tab = u'\t';

// The date is a count of days with the time of day as its fraction, so trunc keeps the day:
// 45000.75 gives 45000. Without a study the result is 0, and records that have no date of their
// own then get 0 as well.
TDateTime ProjectRunOf(TXMLVocationContainer& Root)
{
    TXMLEtudeContainer* study = Root.ReferenceStudy();
    return study ? std::trunc(study->Get_ProjectRun()->ValueAsDouble(0)) : 0;
}

TXMLVeltaProject* ProgrammeRecord(TXMLVocationContainer& Root)
{
    return TXMLNode::As<TXMLVeltaProject>(Root.Get_Project()->Get_Velta());
}

// A number of an attribute text, written with a decimal point.
double AttributeNumber(const TXMLNode& Element, QStringView Name)
{
    // Read with the file's format settings rather than the user's, so a number means the same
    // whatever the user's decimal sign is. A missing or unreadable attribute counts as 0.
    return StrToFloatDef(Element.Attribute(Name), 0, gFileFormatSettings);
}

// Works in two passes over the same records: the first collects the system numbers that records
// bring themselves, the second fills one item per record and gives a free number to those without
// a usable one.
void ExportMainProjectRecords(TOrvPmeMainProject& MainProject, TXMLXelMeasures& Items, TDateTime ProjectRun,
                              QStringList& Listing)
{
    // The records are rebuilt before the collection is read, so that the export follows the
    // present state of the project.
    MainProject.ExecuteMeasures();
    TOrvPmeCollectedEEEmeasures& records = MainProject.GetEEEMeasures();
    // An empty collection only gets a message: both loops below then do nothing, and the list and
    // the listing stay without records.
    if (records.Count() == 0)
        ShowMessageDlg(QStringLiteral("Aucune EEEMeasure .... manque un execute ???"),
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    // Numbers the records give themselves are kept from the generated ones.
    QSet<int> reserved;
    // This needs a pass of its own, because a later record may own a number that an earlier one
    // would otherwise be given.
    for (int i = 0; i < records.Count(); ++i) {
        int system = 0;
        if (TryStrToInt(records.GetItem(i)->Info().System(), system) && system >= 0)
            reserved.insert(system);
    }
    int counter = 1;
    for (int i = 0; i < records.Count(); ++i) {
        TOrvPmeEEEmeasure& record = *records.GetItem(i);
        TXMLXelMeasure& item = *Items.Add();
        item.Set_ID(record.HalvekCode());
        int system = 0;
        // With systems "2", "" and "abc", the first record keeps 2, the second takes 1 and the
        // third skips the reserved 2 and takes 3. A system of 0 or below is replaced too. Records
        // that bring the same positive number both keep it.
        if (!TryStrToInt(record.Info().System(), system) || system < 1) {
            while (reserved.contains(counter))
                ++counter;
            system = counter++;
        }
        item.Set_NoSystem(system);
        item.Set_NoContrat(record.Info().EquipmentMeter());
        item.Set_DescEquipment(record.Info().Equipment());
        item.Set_NoEquipment(record.Info().EquipmentNumber());
        item.Set_HP(record.Info().EquipmentHP());
        item.Set_kWhConsumptionBefore(record.ReferenceConsumption());
        item.Set_kWhSavings(record.KwhSavings());
        item.Set_EligibleCosts(record.Costs());
        // Only the day is kept; a record whose date comes out as 0 takes the day of the project
        // run.
        const TDateTime date = std::trunc(record.Info().Date());
        item.Set_ImplementationDate(date != 0 ? date : ProjectRun);
        Listing << XelMeasureListingLine(item);
    }
}

// The study's values a submission stamps: the confirmation answers, the
// external contact, the submission date and the validated mark.
constexpr QStringView StampedStudyTags[] = {u"ConfirmationLetterRequired",
                                            u"ConfirmationLetter",
                                            u"ConfirmationLetterIsExact",
                                            u"PrescCompanyName",
                                            u"PrescNatureActivite",
                                            u"PrescRespGender",
                                            u"PrescRespName",
                                            u"PrescRespFonction",
                                            u"PrescRespTitle",
                                            u"PrescRespTel",
                                            u"PrescRespTelExt",
                                            u"PrescRespEMail",
                                            u"PrescMailingAdress1",
                                            u"PrescMailingAdress2",
                                            u"PrescMailingAdressTown",
                                            u"PrescMailingAdressProv",
                                            u"PrescMailingAdressPostalCode",
                                            u"AdmSoumissionCreationDate",
                                            u"AdmProjectPhase"};

// Elements of the open document kept as they are (or as absent) and put
// back, in the reverse order, when the guard goes.
class TStampGuard
{
public:
    // Gives the scratch document a root element, since Keep appends its copies under that root.
    TStampGuard() { FCopies.LoadFromBytes("<Kept/>"); }
    ~TStampGuard()
    {
        // The reverse order matters for nested elements: when Project and its child Velta were
        // both absent, Velta is deleted first, while its parent still exists. In the other order
        // the entry for Velta would point to a deleted parent.
        for (auto kept = FKept.rbegin(); kept != FKept.rend(); ++kept) {
            // Looked up by tag again, because an element recorded as absent had no pointer to
            // keep. If there is still none, nothing has to be undone.
            TXMLNode* element = kept->Parent->FindChildNode(kept->Tag);
            if (!element)
                continue;
            // The content goes back into the element that is there now, so the element object
            // itself is not replaced.
            if (kept->Copy)
                element->CopyContentFrom(*kept->Copy);
            else
                kept->Parent->DeleteChild(element);
        }
    }
    // A copied guard would restore the same elements a second time.
    TStampGuard(const TStampGuard&) = delete;
    TStampGuard& operator=(const TStampGuard&) = delete;

    // Parent's child Tag as it is now.
    void Keep(TXMLNode* Parent, QStringView Tag)
    {
        const TXMLNode* element = Parent->FindChildNode(Tag);
        // A null copy is what marks the child as absent, and makes the destructor delete it. The
        // copy lies in FCopies, apart from the open document, so later changes to the element
        // don't reach it.
        FKept.push_back({Parent, Tag.toString(),
                         element ? FCopies.DocumentElement()->AppendDeepCopy(*element) : nullptr});
    }
    // The same for a child that reading alone may add: kept only when absent.
    void KeepAbsent(TXMLNode* Parent, QStringView Tag)
    {
        // Nothing is recorded for a child that exists, so changes made inside it are not undone;
        // whatever is to be changed needs Keep.
        if (!Parent->FindChildNode(Tag))
            Keep(Parent, Tag);
    }

private:
    struct TKept
    {
        // Not owned: the parent must still exist when the guard goes.
        TXMLNode* Parent;
        QString Tag;
        TXMLNode* Copy;  // none: the child was absent
    };
    TXMLDocument FCopies;
    std::vector<TKept> FKept;
};

// Change handlers taken off while values are stamped, and given back: the
// open project's forms never see the stamped values.
class TMutedHandlers
{
public:
    TMutedHandlers() = default;
    ~TMutedHandlers()
    {
        for (TMuted& muted : FMuted) {
            muted.Element->SetOnChange(std::move(muted.OnChange));
            muted.Element->SetOnPEBCChange(std::move(muted.OnPEBCChange));
        }
    }
    TMutedHandlers(const TMutedHandlers&) = delete;
    TMutedHandlers& operator=(const TMutedHandlers&) = delete;

    // To be called once per element: a second call would record the empty handlers, and the
    // destructor, which goes through the list from the front, would give those back last.
    void Mute(TXMLElementVokelle* Element)
    {
        FMuted.push_back({Element, Element->GetOnChange(), Element->GetOnPEBCChange()});
        Element->SetOnChange({});
        Element->SetOnPEBCChange({});
    }

private:
    struct TMuted
    {
        TXMLElementVokelle* Element;
        TNotifyEvent OnChange;
        TNotifyEvent OnPEBCChange;
    };
    std::vector<TMuted> FMuted;
};

}  // namespace

QString XelMeasureListingHeader()
{
    // The eleven columns must stay in the order of the values in XelMeasureListingLine, as nothing
    // else ties a value to its caption.
    return QStringList{QStringLiteral("ID"),
                       QStringLiteral("Nom"),
                       QStringLiteral("NoSystem"),
                       QStringLiteral("NoContrat"),
                       QStringLiteral("DescEquipment"),
                       QStringLiteral("NoEquipment"),
                       QStringLiteral("HP"),
                       QStringLiteral("kWhConsumptionBefore"),
                       QStringLiteral("kWhSavings"),
                       QStringLiteral("EligibleCosts"),
                       QStringLiteral("ImplementationDate")}
        .join(Tab);
}

QString XelMeasureListingLine(TXMLXelMeasure& Item)
{
    // The values are read back from the item, so the line must be made after all its setters have
    // run. A cost of 1234.5 appears with two decimals, as 1234 and 50 around the user's decimal
    // sign.
    return QStringList{
        Item.Get_ID(),
        Item.Get_Nom(),
        QString::number(Item.Get_NoSystem()),
        Item.Get_NoContrat(),
        Item.Get_DescEquipment(),
        Item.Get_NoEquipment(),
        Item.Get_HP(),
        QString::number(Item.Get_kWhConsumptionBefore()),
        QString::number(Item.Get_kWhSavings()),
        FloatToStrF(Item.Get_EligibleCosts(), TFloatFormat::ffFixed, 15, 2, gUserFormatSettings),
        DateToStr(Item.Get_ImplementationDate(), gUserFormatSettings)}
        .join(Tab);
}

void ExportMeasureGroup(TXMLNode* Measures, const QString& GroupName, TXMLXelMeasures& Items,
                        TDateTime ProjectRun, int& GroupCounter, QStringList& Listing)
{
    // Null Measures, a missing group and a group not marked valid all end the same way: no item,
    // no line, and GroupCounter unchanged.
    const TXMLNode* group = Measures ? Measures->FindChildNode(GroupName) : nullptr;
    if (!group || group->Attribute(u"IsValid") != u"1")
        return;
    // The counter advances for each valid group, also when that group has its own number: systems
    // "7" and then "" give 7 and 2, not 7 and 1.
    ++GroupCounter;
    TXMLXelMeasure& item = *Items.Add();
    item.Set_ID(group->Attribute(u"HalvekCode"));
    int system = 0;
    item.Set_NoSystem(TryStrToInt(group->Attribute(u"InfoSystemName"), system) ? system : GroupCounter);
    item.Set_NoContrat(group->Attribute(u"InfoEquipmentMeter"));
    item.Set_DescEquipment(group->Attribute(u"InfoEquipmentName"));
    item.Set_NoEquipment(group->Attribute(u"InfoEquipmentNumber"));
    item.Set_HP(group->Attribute(u"InfoEquipmentHP"));
    // Rounded to the nearest integer rather than cut off; under the default rounding mode a half
    // goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The costs below keep their
    // fraction.
    item.Set_kWhConsumptionBefore(int(std::nearbyint(AttributeNumber(*group, u"ReferenceConsumption"))));
    item.Set_kWhSavings(int(std::nearbyint(AttributeNumber(*group, u"kWhSavings"))));
    item.Set_EligibleCosts(AttributeNumber(*group, u"Costs"));
    // A missing date attribute reads as 0 and so falls back to the day of the project run.
    const TDateTime date = AttributeNumber(*group, u"ImplementationDate");
    item.Set_ImplementationDate(date != 0 ? date : ProjectRun);
    Listing << XelMeasureListingLine(item);
}

QStringList ExportMeasures(TXMLVocationContainer& Root, TOrvPmeMainProject* MainProject, bool FormMode)
{
    QStringList listing{XelMeasureListingHeader()};
    TXMLVeltaProject& programme = *ProgrammeRecord(Root);
    TXMLXelMeasures& items = *programme.Get_XelMeasures();
    // Emptied before the form code is looked at: a code without a branch below, or a missing main
    // project, leaves an empty list and a listing of the header alone.
    items.Clear();
    const TDateTime projectRun = ProjectRunOf(Root);
    // Outside form mode 202 leads to the main project's records. In form mode a record without a
    // code gives 0, which exports nothing.
    const int formCode = FormMode ? programme.Get_CodeFormulaire()->ValueAsInteger(0) : 202;

    if (formCode == 201 || formCode == 203) {
        TXMLPMEProjets& records = programme.Get_PMEProjects();
        // Without a module record this is null, which ExportMeasureGroup accepts for each group.
        TXMLNode* measures = records.Count() > 0 ? records.Get_Item(0)->FindChildNode(u"Measures") : nullptr;
        const QStringList groups =
            formCode == 201 ? QStringList{QStringLiteral("MeasureVentMod"), QStringLiteral("MeasureVentNew"),
                                          QStringLiteral("MeasurePompMod"), QStringLiteral("MeasurePompNew")}
                            : QStringList{QStringLiteral("MeasureMod"), QStringLiteral("MeasureNew")};
        // Shared by all groups, so that the generated numbers run on from one group to the next.
        int counter = 0;
        for (const QString& group : groups)
            ExportMeasureGroup(measures, group, items, projectRun, counter, listing);
    } else if ((formCode == 202 || formCode == 204) && MainProject) {
        ExportMainProjectRecords(*MainProject, items, projectRun, listing);
    }
    return listing;
}

QString ProposedSubmissionName(const QString& OpenFile)
{
    if (OpenFile.isEmpty())
        return QString();
    const QFileInfo info(OpenFile);
    // For a bare file name QFileInfo answers "." as the path; it is dropped, so "House.V2.orv"
    // proposes "house.v2" and not "./house.v2". Only the last extension is cut off.
    const QString folder = info.path() == u"." && !OpenFile.startsWith(u'.') ? QString() : info.path() + u'/';
    return folder + info.completeBaseName().toLower();
}

QString MeasureListingFileName(const QString& SubmissionFile)
{
    // The submission file "/data/house.orvvpr" gives "/data/house.Mesures Halvek.txt".
    const QFileInfo info(SubmissionFile);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".Mesures Halvek.txt");
}

bool WriteSubmissionFile(TGUIRootContainer& Project, const QString& Target, TOrvPmeMainProject* MainProject,
                         bool FormMode, QStringList& Listing)
{
    TXMLVocationContainer* root = Project.XMLDoc() ? Project.XMLRoot() : nullptr;
    if (!root)
        return false;
    // The programme's values are stamped into the open document for the
    // write; the user's answers and the records come back afterwards, also
    // when the write fails.
    TStampGuard kept;
    // Each KeepAbsent must come before the Get_ call for the same child: that call may add the
    // element, which would then pass for one that was there before.
    kept.KeepAbsent(root, u"Project");
    kept.KeepAbsent(root->Get_Project(), u"Velta");
    TXMLNode* programme = root->Get_Project()->Get_Velta();
    // Copied whole, because ExportMeasures empties and refills this list.
    kept.Keep(programme, u"XelMeasures");
    kept.KeepAbsent(programme, u"CodeFormulaire");
    for (const QStringView tag : {u"TeskVersion", u"SubmittedVersion", u"CurrentVersion"})
        kept.Keep(root, tag);
    TXMLNode* reference = root->VocationItem().GetItem(0);
    if (reference)
        kept.KeepAbsent(reference, u"Etude");
    TXMLEtudeContainer* study = root->ReferenceStudy();
    // Declared after kept and so destroyed before it: the handlers go back while every muted
    // element still exists, before kept deletes those that were absent.
    TMutedHandlers muted;
    if (study) {
        // All tags are kept before ChildNode is called for any, so that an element it might add is
        // still recorded as absent.
        for (const QStringView tag : StampedStudyTags)
            kept.Keep(study, tag);
        kept.KeepAbsent(study, u"ProjectRun");
        for (const QStringView tag : StampedStudyTags)
            muted.Mute(TXMLNode::As<TXMLElementVokelle>(study->ChildNode(tag)));
    }

    Listing = ExportMeasures(*root, MainProject, FormMode);
    if (study) {
        study->Get_ConfirmationLetterRequired()->Set_Value(QString());
        study->Get_ConfirmationLetter()->Set_Value(QString());
        study->Get_ConfirmationLetterIsExact()->Set_Value(QString());
        const std::initializer_list<TXMLElementVokelle*> contact = {
            study->Get_PrescCompanyName(),       study->Get_PrescNatureActivite(),
            study->Get_PrescRespGender(),        study->Get_PrescRespName(),
            study->Get_PrescRespFonction(),      study->Get_PrescRespTitle(),
            study->Get_PrescRespTel(),           study->Get_PrescRespTelExt(),
            study->Get_PrescRespEMail(),         study->Get_PrescMailingAdress1(),
            study->Get_PrescMailingAdress2(),    study->Get_PrescMailingAdressTown(),
            study->Get_PrescMailingAdressProv(), study->Get_PrescMailingAdressPostalCode()};
        // The company name decides for the whole contact: without it the other thirteen fields are
        // emptied too, so no half-filled contact is submitted.
        if (study->Get_PrescCompanyName()->Get_Value().isEmpty())
            for (TXMLElementVokelle* element : contact)
                element->Set_Value(QString());
        study->Get_AdmSoumissionCreationDate()->Set_Value(DateToStr(Date(), gUserFormatSettings));
    }
    Project.SetVersionInXML();
    Project.SetProjectValidated();
    // Must stay last, since the copy holds what has been stamped by then. The result is computed
    // before the guards restore the document.
    return Project.SaveCopyToFile(Target, DefaultProjectFileKey());
}
