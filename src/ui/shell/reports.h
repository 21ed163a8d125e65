#pragma once

#include <QString>
#include <QStringList>

class TXMLEtudeContainer;

// The two HTML reports of the open application: "Rapport-synthèse" and
// "Rapport de saisie". Both open with a title, the report style sheet and
// the administrative tables of the study; every value of the document is
// written as text (escaped), never as markup.

// The style sheet element "PME_RAP_styles", one declaration per line.
void AddReportStyles(QStringList& Lines);
// Project, accounts, client and, when its company is named, the external
// resource person.
void AddAdminTables(QStringList& Lines, TXMLEtudeContainer& Study);

// The module kinds whose main project writes its own report; the others get
// the one-row support summary.
bool HasMainProjectReport(int FormCode);

// The synthesis report: the heading, the administrative tables, then the
// main project's report (already HTML) or the support summary.
QStringList SynthesisReportLines(TXMLEtudeContainer& Study, int FormCode, const QString& MainProjectReport,
                                 double FinancialSupport);
// The input report: the administrative tables, then the module page's own HTML.
QStringList InputReportLines(TXMLEtudeContainer& Study, const QString& PageHtml);
