#include "ui/shell/admin_import.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/core/document_dialogs.h"
#include "document/core/project_routines.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/excel_translator.h"

#include <algorithm>
#include <cmath>

namespace
{

// The workbook's day numbers that are dates the study can hold (0001-01-01
// to 9999-12-31 on the day count the documents use).
constexpr double FirstDay = -693593;
constexpr double LastDay = 2958465;

TXMLElementVokelle& Element(TXMLEtudeContainer& Study, const QString& Name)
{
    TXMLElementVokelle* element = Study.ChildByName<TXMLElementVokelle>(Name);
    if (!element)
        throw EOrvException(QStringLiteral("Élément « %1 » introuvable dans l'étude.").arg(Name));
    return *element;
}

void ShowIncomplete(const QString& Reason)
{
    ShowMessageDlg(QStringLiteral("Importation administrative incomplète !\n\n") + Reason,
                   TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// Two workbook lines joined by one blank, without the blanks an empty one
// would leave.
QString Joined(const QString& A, const QString& B)
{
    QStringList parts;
    for (const QString& part : {A.trimmed(), B.trimmed()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(u' ');
}

class TWorkbookAdminWriter
{
public:
    TWorkbookAdminWriter(TXMLEtudeContainer& Study, const QStringList& Lines) : FStudy(Study), FLines(Lines)
    {
    }

    QString Line(int Index) const
    {
        return Index >= 0 && Index < FLines.size() ? FLines.at(Index) : QString();
    }
    void Set(const QString& Name, const QString& Value) { Element(FStudy, Name).Set_Value(Value); }
    void SetLine(const QString& Name, int Index) { Set(Name, Line(Index)); }
    // The first line into First; the next two joined go into First when it
    // is blank, else into Second.
    void SetAddress(const QString& First, const QString& Second, int Index)
    {
        SetLine(First, Index);
        const QString rest = Joined(Line(Index + 1), Line(Index + 2));
        Set(Element(FStudy, First).Get_Value().trimmed().isEmpty() ? First : Second, rest);
    }
    void SetDate(const QString& Name, int Index, const QString& Message)
    {
        TXMLElementVokelle& element = Element(FStudy, Name);
        try {
            element.Set_ValueDouble(WorkbookDate(Line(Index)));
        } catch (const EConvertError& error) {
            element.Set_ValueDouble(EncodeDate(2004, 1, 1));
            ShowMessageDlg(Message + QStringLiteral("\n\n") + error.Message(), TMsgDlgType::mtError,
                           {TMsgDlgBtn::mbOK});
        }
    }
    void DottedDate(const QString& Name)
    {
        TXMLElementVokelle& element = Element(FStudy, Name);
        element.Set_Value(DateToDottedText(element.Get_ValueDouble()));
    }

private:
    TXMLEtudeContainer& FStudy;
    const QStringList& FLines;
};

}  // namespace

const QStringList& AdminStudyElementNames()
{
    static const QStringList names = {
        "ProjectTitle",
        "GenericElement1",
        "WorkStartDate",
        "ProjectRun",
        "ProjectAdress1",
        "ProjectAdress2",
        "ProjectTown",
        "ProjectPostalCode",
        "DistributionNetwork",
        "ClientOrvAccountNumber",
        "ClientOrvAccountProject",
        "ClientAccountProject",
        "ClientOrvContractNumber",
        "ClientOrvAccountProjectTarif",
        "CodeSCIAN",
        "WorkStatement",
        "ClientName",
        "ClientNumber",
        "ClientNEQNumber",
        "BldgManager",
        "ClientAdmRecipientNameGender",
        "ClientAdmRecipientName",
        "ClientAdmRecipientTtile",
        "ClientAdmRecipientEmail",
        "ClientAdmRecipientTel",
        "ClientAdmRecipientTelExt",
        "ClientTechnicalManagerNameGender",
        "ClientTechnicalManagerName",
        "ClientTechnicalManagerTitle",
        "ClientTechnicalManagerTel",
        "ClientTechnicalManagerTelExt",
        "ClientTechnicalManagerEmail",
        "ClientMailingAdressIsSite",
        "ClientMailingAdress1",
        "ClientMailingAdress2",
        "ClientMailingAdressTown",
        "ClientMailingAdressProv",
        "ClientMailingAdressPostalCode",
        "ClientTechMailingAdressIsSite",
        "ClientTechMailingAdress1",
        "ClientTechMailingAdress2",
        "ClientTechMailingAdressTown",
        "ClientTechMailingAdressProv",
        "ClientTechMailingAdressPostalCode",
        "PrescCompanyName",
        "PrescNatureActivite",
        "PrescRespGender",
        "PrescRespName",
        "PrescRespFonction",
        "PrescRespTitle",
        "PrescRespTel",
        "PrescRespTelExt",
        "PrescRespEMail",
        "PrescMailingAdress1",
        "PrescMailingAdress2",
        "PrescMailingAdressTown",
        "PrescMailingAdressProv",
        "PrescMailingAdressPostalCode",
    };
    return names;
}

void CopyStudyAdminData(TXMLEtudeContainer& Target, TXMLVocationContainer& SourceRoot)
{
    try {
        TXMLEtudeContainer* source = SourceRoot.ReferenceStudy();
        if (!source)
            throw EOrvException(QStringLiteral("Le fichier ne contient pas de données administratives."));
        for (const QString& name : AdminStudyElementNames()) {
            TXMLElementVokelle& from = Element(*source, name);
            TXMLElementVokelle& to = Element(Target, name);
            to.Set_Value(from.Get_Value());
            to.Set_ValueDouble(from.Get_ValueDouble());
            to.Set_PEBCValue(from.Get_PEBCValue());
            to.Set_PEBCValueDouble(from.Get_PEBCValueDouble());
        }
    } catch (const EOrvException& error) {
        ShowIncomplete(error.Message());
    }
}

double WorkbookDate(const QString& Text)
{
    const QString text = Text.trimmed();
    double day = 0;
    if (TryStrToFloat(text, day, gFileFormatSettings) && day == std::floor(day) && day >= FirstDay &&
        day <= LastDay)
        return day;
    TDateTime date = 0;
    if (TryStrToDate(text, date, gUserFormatSettings))
        return date;
    throw EConvertError(QStringLiteral("« %1 » n'est pas une date correcte.").arg(text));
}

QString RegroupDigits(const QString& Text, std::initializer_list<int> Positions)
{
    QString digits = Text;
    digits.remove(u' ');
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (std::find(Positions.begin(), Positions.end(), int(i)) != Positions.end())
            result += u' ';
        result += digits[i];
    }
    return result;
}

void ImportWorkbookAdminData(TXMLEtudeContainer& Target, const TOrvPmeExcelTranslator& Translator)
{
    ImportWorkbookAdminData(Target, Translator.slAdmin());
}

void ImportWorkbookAdminData(TXMLEtudeContainer& Target, const QStringList& Lines)
{
    TWorkbookAdminWriter w(Target, Lines);
    try {
        w.SetLine("ProjectTitle", 1);
        w.Set("GenericElement1", w.Line(2).toUpper());
        w.SetDate("WorkStartDate", 6, QStringLiteral("Erreur conversion de date de début des travaux !"));
        w.SetDate("ProjectRun", 7, QStringLiteral("Erreur conversion de date de mise en service !"));
        w.DottedDate("WorkStartDate");
        w.DottedDate("ProjectRun");
        w.SetAddress("ProjectAdress1", "ProjectAdress2", 14);
        w.SetLine("ProjectTown", 17);
        w.SetLine("ProjectPostalCode", 19);
        TXMLElementVokelle& network = Element(Target, "DistributionNetwork");
        network.Set_Value(QStringLiteral("VeltaPower"));
        network.Set_ValueDouble(1);
        w.Set("ClientOrvContractNumber", RegroupDigits(w.Line(4), {4}));
        w.SetLine("ClientOrvAccountProjectTarif", 8);
        w.SetLine("CodeSCIAN", 24);
        w.SetLine("ClientName", 0);
        w.Set("ClientNumber", RegroupDigits(w.Line(5), {3, 6}));
        w.SetLine("ClientNEQNumber", 3);
        // The workbook has no extension cells: the extensions stay empty
        // rather than repeating the whole number.
        w.SetLine("ClientAdmRecipientName", 32);
        w.SetLine("ClientAdmRecipientTtile", 33);
        w.SetLine("ClientAdmRecipientEmail", 35);
        w.SetLine("ClientAdmRecipientTel", 34);
        w.Set("ClientAdmRecipientTelExt", QString());
        w.SetLine("ClientTechnicalManagerName", 20);
        w.SetLine("ClientTechnicalManagerTitle", 21);
        w.SetLine("ClientTechnicalManagerTel", 22);
        w.Set("ClientTechnicalManagerTelExt", QString());
        w.SetLine("ClientTechnicalManagerEmail", 23);
        w.SetAddress("ClientMailingAdress1", "ClientMailingAdress2", 25);
        w.SetLine("ClientMailingAdressTown", 28);
        w.SetLine("ClientMailingAdressProv", 29);
        w.SetLine("ClientMailingAdressPostalCode", 31);
        w.SetLine("PrescCompanyName", 36);
        w.SetLine("PrescNatureActivite", 37);
        w.SetLine("PrescRespName", 45);
        w.SetLine("PrescRespFonction", 46);
        w.SetLine("PrescRespTel", 47);
        w.Set("PrescRespTelExt", QString());
        w.SetLine("PrescRespEMail", 48);
        w.SetAddress("PrescMailingAdress1", "PrescMailingAdress2", 38);
        w.SetLine("PrescMailingAdressTown", 41);
        w.SetLine("PrescMailingAdressProv", 42);
        w.SetLine("PrescMailingAdressPostalCode", 44);
    } catch (const EOrvException& error) {
        ShowIncomplete(error.Message());
    }
}
