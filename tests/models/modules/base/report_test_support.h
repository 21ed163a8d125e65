#pragma once

#include "framework/base/format_settings.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"

#include <QString>

#include <gtest/gtest.h>

// The report library: strings "T0" to "T43" (9 "erreur", 29 "erreurs"),
// lighting string n "Ln", the aid figures of the module test library, and
// report sections whose cells show their spans and style codes:
//   0  <table data-n1="NBITEMS1" data-n3="NBITEMS3"> after the report title, once
//   6  <td class="n" colspan="NBCOL0">NOM</td>
//   7  <td class="sNOSTY" colspan="NBCOL1">VLR</td>
//   9  <td class="c" colspan="NBCOL2">VLR</td>
//   20 <tr><td class="sNOSTY" colspan="NBITEMS3">NOM</td></tr>
//   30 <td class="sep"></td>     31 <td class="e" colspan="NBCOL3">VLR</td>
//   33 <tr><td class="sub">NOM</td></tr>
//   5, 15, 10: <tr>, </tr>, </table>
class TReportLibraryTest : public testing::Test
{
protected:
    TReportLibraryTest()
    {
        PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/report_library.txt"));
        Html.InitVar();
        Html.Clear();
    }
    ~TReportLibraryTest() override { PmeLibrary().Clear(); }

    QString Report() { return Html.GetLines().Lines().join(u'\n'); }

    TUserFormatSettingsScope FrenchNumbers{FrenchUserFormatSettings()};
    TOrvPmeMainProject Main;
    TOrvPmeHtmlReport& Html = Main.HtmlReport();
};
