/*
 * Builds the two HTML reports as lists of lines, which the caller joins into a page.
 * SynthesisReportLines and InputReportLines follow the same path: OpenPage writes the head with
 * the style sheet and opens the body, AddAdminTables adds the study's tables, then comes the part
 * proper to the report and the closing tags. The helpers append to the list they are given and
 * keep no state, so the order of calls is the order of the page. Values of the study are escaped
 * in Text, while finished HTML handed in by the caller goes through unchanged.
 */
#include "ui/shell/reports.h"

#include "document/building/study_record.h"
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/html_text.h"
#include "framework/base/number_format.h"

namespace
{

// One CSS rule as plain character pointers, so that the table can be constexpr; AddReportStyles
// turns both parts into QString and adds the braces.
struct TReportStyle
{
    const char* Selector;
    const char* Properties;
};

// One declaration per line, in the order the reports' markup expects.
constexpr TReportStyle ReportStyles[] = {
    {"table.PME001", "padding:2px; color:#003366; font-size:8.0pt; font-weight:400; font-style:normal; "
                     "text-decoration:none; font-family:Arial; text-align:center; vertical-align:middle; "
                     "border:.5pt solid windowtext; white-space:nowrap; width:882px;"},
    {".PME001", "padding:2px; color:#003366; font-size:8.0pt; font-weight:400; font-style:normal; "
                "text-decoration:none; font-family:Arial; text-align:center; vertical-align:middle; "
                "border:.5pt solid windowtext; white-space:nowrap;"},
    {".PME002", "padding:6px; font-size:14.0pt; font-weight:700; background:#FFCC99;"},
    {".PME003", "background:#EEEEEE;"},
    {".PME006", "text-align:Left; background:#CCCCFF;"},
    {".PME007", "background:#FFFFCC;"},
    {".PME008", "background:#CCFFFF;"},
    {".PME009", "background:#CCCCFF;"},
    {".PME017", "text-align:Left; padding-right:4px; background:#FFFFCC;"},
    {".PME018", "text-align:Left; padding-right:4px; background:#CCFFFF;"},
    {".PME020", "padding:2px; font-size:10.0pt; font-weight:700; background:#C4C4C4;"},
    {".PME021", "padding:1px; text-align:Left; font-size:9.0pt; font-weight:600; background:#EEEEEE;"},
    {".PME022", "text-align:Left; background:#C4C4A0;"},
    {".PME023", "background:#DDDAAD;"},
    {".PME024", "text-align:Left; background:#A0F8D0;"},
    {".PME025", "text-align:Left; background:#CEE1E4;"},
    {".PME026", "height:25px; font-weight:bold;"},
    {".PME027", "text-align:Right; padding-right:6px; background:#FFFFCC;"},
    {".PME028", "text-align:Right; padding-right:6px; background:#CCFFFF;"},
    {".PME031", "padding:1px; text-align:Left; font-size:9.0pt; font-weight:600; background:#EEEEEE;"},
    {".PME032", "text-align:Left; font-size:9.0pt; font-weight:600; background:#ECC6DC;"},
};

// A document value as report text: escaped, its line breaks kept.
QString Html(const QString& Plain)
{
    // Escaping comes first: a "<br>" typed by the user is already plain text when the replacement
    // runs, so only the breaks made from line ends get the closed form "<br />".
    return HtmlEscaped(Plain).replace(QStringLiteral("<br>"), QStringLiteral("<br />"));
}

// A missing element gives an empty text, so a row can be written without testing its element
// first.
QString Text(TXMLElementVokelle* Element)
{
    return Element ? Html(Element->ValueAsString(QString())) : QString();
}

// The user's short date; a date never set prints nothing.
QString Date(TXMLElementVokelle* Element)
{
    // Zero serves both as the default for an element without a date and as the mark of "no date";
    // day 0 itself can therefore not be printed.
    const double day = Element ? Element->ValueAsDate(0) : 0;
    return day == 0 ? QString() : DateToStr(day, gUserFormatSettings);
}

// Trimming drops the separating space when one side is empty: "Laval" with no postal code gives
// "Laval", and two empty parts give an empty text rather than a lone space.
QString Joined(TXMLElementVokelle* First, TXMLElementVokelle* Second)
{
    return (Text(First) + u' ' + Text(Second)).trimmed();
}

// Label and Value go into the cell as markup. A caller must pass values already escaped by Text,
// Date, Address or Person; escaping here would show the "<br />" of an address as text.
void Row(QStringList& Lines, const QString& Label, const QString& Value)
{
    Lines << QStringLiteral("<tr>") << QStringLiteral("  <td class=\"PME006\" colspan=\"1\">") + Label +
                                           QStringLiteral("</td>")
          << QStringLiteral("  <td class=\"PME017\" colspan=\"1\">") + Value + QStringLiteral("</td>")
          << QStringLiteral("</tr>");
}

// Opens a table of two columns, 220 + 660 = 880 wide, matching the two cells of Row and the
// colspan of 2 in the headings. First only changes the space before the closing bracket of the
// tag. The caller must write the "</table>" itself.
void OpenTable(QStringList& Lines, bool First)
{
    Lines << (First ? QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"PME001\" >")
                    : QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"PME001\">"))
          << QStringLiteral("<col width=\"220\" />") << QStringLiteral("<col width=\"660\" />");
}

// Only the class goes through arg; Cell is a complete td element added as a line of its own, so a
// percent sign in it is left alone.
void Heading(QStringList& Lines, const QString& RowClass, const QString& Cell)
{
    Lines << QStringLiteral("<tr class=\"%1\">").arg(RowClass) << Cell << QStringLiteral("</tr>");
}

// Empty parts keep their breaks, so an address takes three lines whatever is filled in: two street
// lines, then town and postal code together.
QString Address(TXMLElementVokelle* Line1, TXMLElementVokelle* Line2, TXMLElementVokelle* Town,
                TXMLElementVokelle* PostalCode)
{
    return Text(Line1) + QStringLiteral("<br />") + Text(Line2) + QStringLiteral("<br />") + Joined(Town, PostalCode);
}

// The elements of one contact, filled by position in AddAdminTables. All fields have the same
// type, so the compiler cannot notice two that are swapped: a change of order here must be made in
// each initializer too.
struct TPerson
{
    TXMLElementVokelle* Name;
    TXMLElementVokelle* Title;
    TXMLElementVokelle* Tel;
    TXMLElementVokelle* TelExt;
    TXMLElementVokelle* Email;
    TXMLElementVokelle* Address1;
    TXMLElementVokelle* Address2;
    TXMLElementVokelle* Town;
    TXMLElementVokelle* PostalCode;
};

// Name, title, telephone with extension and e-mail each take a line, then a double break leaves a
// blank line before the address. As in Address, an empty part still leaves its line.
QString Person(const TPerson& P)
{
    return Text(P.Name) + QStringLiteral("<br />") + Text(P.Title) + QStringLiteral("<br />") +
           Joined(P.Tel, P.TelExt) + QStringLiteral("<br />") + Text(P.Email) + QStringLiteral("<br /><br />") +
           Address(P.Address1, P.Address2, P.Town, P.PostalCode);
}

// The utility's own networks carry its tariffs and contracts.
bool IsUtilityNetwork(int Network)
{
    // For example 1, 17 and 22 qualify, while 2, 16 and 23 do not; both ends of the range are
    // included.
    return Network == 1 || (Network >= 17 && Network <= 22);
}

// Leaves the body open: the report functions add their content and then write "</body>" and
// "</html>". Title is inserted as markup, so the callers escape the project title with Text first.
void OpenPage(QStringList& Lines, const QString& Title)
{
    Lines << QStringLiteral("<html>") << QStringLiteral("<head>")
          << QStringLiteral("<title>%1</title>").arg(Title);
    AddReportStyles(Lines);
    Lines << QStringLiteral("</head>") << QStringLiteral("<body>");
}

}  // namespace

// Writes the rules in table order. The rules with a single class selector weigh the same in CSS,
// so for an element matching several of them the later one wins; moving an entry can change the
// look of a report.
void AddReportStyles(QStringList& Lines)
{
    // The rules stand inside an HTML comment within the style element, which is why the viewer
    // extracts them with ReportStyleSheet before using them.
    Lines << QStringLiteral("<style id=\"PME_RAP_styles\">") << QStringLiteral("<!--");
    for (const TReportStyle& style : ReportStyles)
        Lines << QString::fromUtf8(style.Selector) + QStringLiteral(" {") + QString::fromUtf8(style.Properties) +
                     QStringLiteral("}");
    Lines << QStringLiteral("-->") << QStringLiteral("</style>");
}

// Appends three tables for any study, project, accounts and client, and a fourth for the external
// resource person when its company is named. The text after the last "</table>" is left to the
// caller, and both reports add their own break there.
void AddAdminTables(QStringList& Lines, TXMLEtudeContainer& S)
{
    OpenTable(Lines, true);
    Heading(Lines, QStringLiteral("PME020"),
            QStringLiteral("  <td colspan=\"2\" class=\"style1\">Données administratives</td>"));
    Heading(Lines, QStringLiteral("PME021"), QStringLiteral("  <td colspan=\"2\">Projet</td>"));
    Row(Lines, QStringLiteral("Titre du projet / nom de l'usine"), Text(S.Get_ProjectTitle()));
    Row(Lines, QStringLiteral("Numéro de dossier Zq"), Text(S.Get_GenericElement1()));
    Row(Lines, QStringLiteral("Adresse des travaux"),
        Address(S.Get_ProjectAdress1(), S.Get_ProjectAdress2(), S.Get_ProjectTown(), S.Get_ProjectPostalCode()));
    Row(Lines, QStringLiteral("Activité industrielle (code SCIAN)"), Text(S.Get_CodeSCIAN()));
    Row(Lines, QStringLiteral("Date de début des travaux"), Date(S.Get_WorkStartDate()));
    Row(Lines, QStringLiteral("Date de mise en service"), Date(S.Get_ProjectRun()));
    Row(Lines, QStringLiteral("Sommaire des travaux"), Text(S.Get_WorkStatement()));
    Lines << QStringLiteral("</table>") << QStringLiteral("<br />");

    OpenTable(Lines, false);
    Heading(Lines, QStringLiteral("PME022"),
            QStringLiteral("  <td colspan=\"2\">Comptes VeltaPower, réseau de distribution</td>"));
    Row(Lines, QStringLiteral("Réseau de distribution"), Text(S.Get_DistributionNetwork()));
    // The choice is made on the identifier of the network, not on its displayed text, so rewording
    // the list of networks does not alter the rows.
    if (IsUtilityNetwork(S.Get_DistributionNetwork()->ValueAsId())) {
        TXMLElementVokelle* tariff = S.Get_ClientOrvAccountProjectTarif();
        TXMLElementVokelle* account = S.Get_ClientOrvAccountProject();
        Row(Lines, QStringLiteral("Tarif"), Text(tariff));
        Row(Lines, QStringLiteral("Numéro de compte"), Text(account));
        // Tariff 4 never has a contract row. Tariff 3 has one only when the account starts with
        // "299": account "29912" keeps the row, "30012" loses it. Any other tariff keeps it
        // whatever the account. The test reads the raw value, not the escaped text shown in the
        // row above.
        const int tariffId = tariff->ValueAsId();
        const bool noContract =
            tariffId == 4 || (tariffId == 3 && !account->ValueAsString(QString()).startsWith(QStringLiteral("299")));
        if (!noContract)
            Row(Lines, QStringLiteral("Numéro de contrat"), Text(S.Get_ClientOrvContractNumber()));
    } else {
        // Other networks keep their account number in a separate element and have neither a tariff
        // nor a contract row.
        Row(Lines, QStringLiteral("Numéro de compte"), Text(S.Get_ClientAccountProject()));
    }
    Lines << QStringLiteral("</table>") << QStringLiteral("<br />");

    OpenTable(Lines, false);
    Heading(Lines, QStringLiteral("PME021"), QStringLiteral("  <td colspan=\"2\">Client</td>"));
    Row(Lines, QStringLiteral("Client (nom de l'entreprise)"), Text(S.Get_ClientName()));
    Row(Lines, QStringLiteral("Gestionnaire"), Text(S.Get_BldgManager()));
    Row(Lines, QStringLiteral("Numéro d'entreprise du Québec"), Text(S.Get_ClientNEQNumber()));
    Row(Lines, QStringLiteral("Numéro de client VeltaPower"), Text(S.Get_ClientNumber()));
    // The braces fill TPerson in field order: name, title, telephone, extension, e-mail, two
    // address lines, town, postal code.
    Row(Lines, QStringLiteral("Responsable administratif"),
        Person({S.Get_ClientAdmRecipientName(), S.Get_ClientAdmRecipientTtile(), S.Get_ClientAdmRecipientTel(),
                S.Get_ClientAdmRecipientTelExt(), S.Get_ClientAdmRecipientEmail(), S.Get_ClientMailingAdress1(),
                S.Get_ClientMailingAdress2(), S.Get_ClientMailingAdressTown(), S.Get_ClientMailingAdressPostalCode()}));
    Row(Lines, QStringLiteral("Responsable technique"),
        Person({S.Get_ClientTechnicalManagerName(), S.Get_ClientTechnicalManagerTitle(),
                S.Get_ClientTechnicalManagerTel(), S.Get_ClientTechnicalManagerTelExt(),
                S.Get_ClientTechnicalManagerEmail(), S.Get_ClientTechMailingAdress1(), S.Get_ClientTechMailingAdress2(),
                S.Get_ClientTechMailingAdressTown(), S.Get_ClientTechMailingAdressPostalCode()}));
    Lines << QStringLiteral("</table>");

    // The company name alone decides. Without it the other fields of the external contact are not
    // printed, even when they are filled in. The break is written after this test so that the
    // client table does not end with a stray one.
    if (S.Get_PrescCompanyName()->ValueAsString(QString()).isEmpty())
        return;
    Lines << QStringLiteral("<br />");
    OpenTable(Lines, false);
    Heading(Lines, QStringLiteral("PME021"),
            QStringLiteral("  <td colspan=\"2\" class=\"style1\">Personne-ressource externe</td>"));
    Row(Lines, QStringLiteral("Nom de la firme"), Text(S.Get_PrescCompanyName()));
    Row(Lines, QStringLiteral("Nature des activités"), Text(S.Get_PrescNatureActivite()));
    Row(Lines, QStringLiteral("Responsable technique"),
        Person({S.Get_PrescRespName(), S.Get_PrescRespTitle(), S.Get_PrescRespTel(), S.Get_PrescRespTelExt(),
                S.Get_PrescRespEMail(), S.Get_PrescMailingAdress1(), S.Get_PrescMailingAdress2(),
                S.Get_PrescMailingAdressTown(), S.Get_PrescMailingAdressPostalCode()}));
    Lines << QStringLiteral("</table>");
}

// SynthesisReportLines relies on this to choose its last part, so a module kind added here must
// also supply its own report text; 203, for instance, is not in the set.
bool HasMainProjectReport(int FormCode)
{
    return FormCode == 202 || FormCode == 204 || FormCode == 205;
}

// Only one of the last two arguments is used: MainProjectReport for the kinds accepted by
// HasMainProjectReport, FinancialSupport for the others.
QStringList SynthesisReportLines(TXMLEtudeContainer& Study, int FormCode, const QString& MainProjectReport,
                                 double FinancialSupport)
{
    QStringList lines;
    OpenPage(lines, QStringLiteral("Rapport-synthèse : ") + Text(Study.Get_ProjectTitle()));
    lines << QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"PME001\" >")
          << QStringLiteral("<tr class=\"PME020\">") << QStringLiteral("  <td>Rapport-synthèse</td>")
          << QStringLiteral("</tr>") << QStringLiteral("</table>") << QStringLiteral("<br/>");
    AddAdminTables(lines, Study);
    lines << QStringLiteral("<br/>");
    if (HasMainProjectReport(FormCode)) {
        // Added unescaped as a single list entry, so it must already be well-formed HTML that fits
        // inside the body.
        lines << MainProjectReport;
    } else {
        // The arg call belongs to the amount's cell only, since a member call binds tighter than
        // the stream operator. The format gives two decimals and grouped thousands with the user's
        // separators: 1234.5 has the digits 1 234 50, and 0 still prints its two decimals.
        lines << QStringLiteral("<table border=1 cellpadding=0 cellspacing=0 "
                                "style='border-collapse:collapse;table-layout:fixed'>")
              << QStringLiteral(" <col class=PME001 width=128 span=2 >") << QStringLiteral("<tr>")
              << QStringLiteral("  <td class=PME020 colspan=2 >Sommaire de la demande d'appui</td>")
              << QStringLiteral("</tr>") << QStringLiteral(" <tr>")
              << QStringLiteral("  <td class=PME009 colspan=1 >Appui Financier</td>")
              << QStringLiteral("  <td class=PME008 colspan=1 >%1</td>")
                     .arg(FormatFloat(QStringLiteral("#,##0.00"), FinancialSupport, gUserFormatSettings))
              << QStringLiteral(" </tr>") << QStringLiteral("</table>");
    }
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

// PageHtml is placed as it is between the administrative tables and the end of the body. It should
// therefore be a fragment, without html or body tags of its own.
QStringList InputReportLines(TXMLEtudeContainer& Study, const QString& PageHtml)
{
    QStringList lines;
    OpenPage(lines, QStringLiteral("Rapport de saisie : ") + Text(Study.Get_ProjectTitle()));
    AddAdminTables(lines, Study);
    lines << QStringLiteral("<br/>") << PageHtml << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}
