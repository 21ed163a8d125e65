/*
 * Checks the general caption table once it is registered in a localizer: one entry per row, in
 * table order, with the same text answered in French and English. The last test uses a caption
 * directly as a date-time format.
 */
#include "framework/localization/caption_table.h"

#include "framework/base/date_time.h"
#include "framework/base/string_list.h"
#include "framework/localization/velta_localizer.h"

#include <gtest/gtest.h>

#include <QSet>

namespace
{

// At file scope because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList gDiagnostics;

void CollectDiagnostics(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gDiagnostics << message;
}

}  // namespace

TEST(CaptionTable, RegistersEveryCaptionOnceInItsOrder)
{
    gDiagnostics.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectDiagnostics);
    TVeltaLocalizer loc;
    RegisterCaptionTable(loc);
    // Restored before the first expectation, so a failing ASSERT that leaves the test cannot leave
    // the collector installed.
    qInstallMessageHandler(previous);

    // The localizer reports a repeated name through the message handler, so an empty list means
    // that the names are all different.
    EXPECT_TRUE(gDiagnostics.isEmpty()) << gDiagnostics.join(u'\n').toStdString();
    const auto table = CaptionTable();
    ASSERT_EQ(loc.Count(), static_cast<int>(table.size()));
    EXPECT_EQ(table.front().Name, u"STRBeta");
    EXPECT_EQ(table[1].Name, u"STRMsgConf_ReinitialiserValeurDefaut");
    EXPECT_EQ(table.back().Name, u"zStrUnit_Dollards");

    QSet<const TResStringRec*> records;
    for (const TCaptionTableRow& row : table)
    {
        records.insert(row.Rec);
        EXPECT_FALSE(row.Rec->Text.isEmpty()) << row.Name.toString().toStdString();
        EXPECT_EQ(loc.GetRessString(*row.Rec, TKestoLangue::klFR), loc.GetRessString(*row.Rec, TKestoLangue::klEN))
            << row.Name.toString().toStdString();
    }
    // Distinct names could still share a record; as many addresses as rows shows that none do.
    EXPECT_EQ(records.size(), static_cast<qsizetype>(table.size()));

    TStringList lines;
    loc.SaveToStringList(lines);
    EXPECT_EQ(lines[1], "STRMsgConf_ReinitialiserValeurDefaut=Réinitialiser à la valeur par défaut ?");
}

TEST(CaptionTable, TellingRows)
{
    TVeltaLocalizer loc;
    RegisterCaptionTable(loc);
    // Includes near twins that are easily swapped: the short name of June is "juin", that of July
    // "jui".
    const std::pair<const TResStringRec*, const char*> rows[] = {
        {&STRMsgConf_ReinitialiserValeurDefaut, "Réinitialiser à la valeur par défaut ?"},
        {&STRBeta, "bêta 2"},
        {&STROuvrir, "Ouvrir..."},
        {&String18, "N.D."},
        {&zSTRFmtDuStrAuStr, "du %s au %s"},
        {&zSTRDayDim, "dimanche"},
        {&zSTRPointCardinalSudOuest, "Sud-Ouest"},
        {&zSTRUnitsFormat, "[%s]"},
        {&zStrUnit_Dollards, "$"},
        {&zSTRMoisJuiShort, "juin"},
        {&zSTRMoisJulShort, "jui"},
        {&STRAideSur, "Aide sur : %s    ==> %s"},
    };
    for (const auto& [rec, text] : rows)
    {
        EXPECT_EQ(loc.GetRessString(*rec, TKestoLangue::klFR), text);
        EXPECT_EQ(loc.GetRessString(*rec, TKestoLangue::klEN), text);
    }
}

TEST(CaptionTable, ElapsedTimeCaptionIsADateTimeFormat)
{
    // The caption text is itself the format: 0 h 3 min 7 s 45 ms comes out as 3, 7 and 45 without
    // leading zeros, the words around them being literal text.
    const TDateTime elapsed = EncodeTime(0, 3, 7, 45);
    EXPECT_EQ(FormatDateTime(STRTempsDeSimulation.Text.toString(), elapsed),
              "Temps de simulation: 3 minutes, 7 secondes et 45 millisecondes");
}
