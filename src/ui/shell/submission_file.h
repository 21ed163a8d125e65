#pragma once

#include "document/programme/module_project_records.h"
#include "framework/base/date_time.h"

#include <QString>
#include <QStringList>

class TGUIRootContainer;
class TOrvPmeMainProject;
class TXMLNode;
class TXMLVocationContainer;

// The tab-separated listing of the measure records: its header line, and one
// line per record (costs with two decimals and short dates, both in the
// user's format).
QString XelMeasureListingHeader();
QString XelMeasureListingLine(TXMLXelMeasure& Item);

// One measure record from the element GroupName of a module record's
// measures, when that element says "IsValid" = 1; GroupCounter numbers the
// records whose system is no number. The record's line goes into Listing.
void ExportMeasureGroup(TXMLNode* Measures, const QString& GroupName, TXMLXelMeasures& Items,
                        TDateTime ProjectRun, int& GroupCounter, QStringList& Listing);

// Empties the programme record's measure list of Root and fills it again,
// by the form code in form mode (whatever the code outside it), from the
// main project's rebuilt measure records or from the first module record's
// measures. Returns the listing, header first.
QStringList ExportMeasures(TXMLVocationContainer& Root, TOrvPmeMainProject* MainProject, bool FormMode);

// The name the submission dialog proposes for the open file: its whole path
// without extension, the file name in lower case (folders keep their case on
// this system); empty for a project never saved.
QString ProposedSubmissionName(const QString& OpenFile);
// The listing written beside a submission file.
QString MeasureListingFileName(const QString& SubmissionFile);

// Writes the submission file Target from the open project: the measure
// records, the confirmation answers and an unused external contact emptied,
// today's date, the validated mark, enciphered with the edition's key. The
// values are stamped into the open document for the write and put back
// after it, written or not, without a change handler running: the document
// is left as it was. Listing receives the measure listing. False, after
// telling the user, when the file could not be written.
bool WriteSubmissionFile(TGUIRootContainer& Project, const QString& Target, TOrvPmeMainProject* MainProject,
                         bool FormMode, QStringList& Listing);
