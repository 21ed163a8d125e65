#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class TOrvPmeExcelTranslator;
class TXMLEtudeContainer;
class TXMLVocationContainer;

// The 58 administrative elements of a study that a document import copies,
// in the order they are copied.
const QStringList& AdminStudyElementNames();

// Copies the four values of each administrative element of the source
// document's reference study into Target. A failure midway shows
// "Importation administrative incomplète !" with its reason; the elements
// copied before it keep their new values.
void CopyStudyAdminData(TXMLEtudeContainer& Target, TXMLVocationContainer& SourceRoot);

// Writes the administrative values of the workbook the translator read into
// Target. An unreadable date becomes 2004-01-01 with a message and the
// import goes on; a failure midway is reported as by CopyStudyAdminData.
void ImportWorkbookAdminData(TXMLEtudeContainer& Target, const TOrvPmeExcelTranslator& Translator);
// The same from the 49 administrative lines themselves.
void ImportWorkbookAdminData(TXMLEtudeContainer& Target, const QStringList& Lines);

// The day of a workbook date cell: a day number as the workbook stores it,
// or a date typed as text in the user's settings. Raises EConvertError.
double WorkbookDate(const QString& Text);
// Every blank dropped, then one blank before each of the given positions
// (from 0) that characters follow: "1 2 3 4 5 6 7 8 9" with {4} gives
// "1234 56789".
QString RegroupDigits(const QString& Text, std::initializer_list<int> Positions);
