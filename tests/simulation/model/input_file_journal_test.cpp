/*
 * Attaches a journal to an input file and checks which entries it records, and in what order. The
 * journal becomes the file's observer on construction and lets go on destruction, so the inner
 * block bounds the recording and the file outlives it.
 */
#include "simulation/model/input_file_journal.h"

#include "simulation/model/model_input_file.h"

#include <gtest/gtest.h>

namespace
{

TEST(InputFileJournal, RecordsWhatIsWrittenInOrderWhileAttached)
{
    TOrvInputFile file;
    TStringList library;
    library.SetText(QStringLiteral("[==SPACE==]\n\"<#NAME>\" = SPACE\n[==SY-01-OC==]\n$ Office\n"));
    file.loadLib(library);
    EXPECT_EQ(file.Observer(), nullptr);
    {
        TOrvInputFileJournal journal(file);
        file.addValue(QStringLiteral("AREA"), 12.5);
        // A value without a name leaves no entry.
        file.addText(QString(), QStringLiteral("ignored"));
        file.addText(QStringLiteral("NAME"), QStringLiteral("S1"));
        file.AddSchedule(QStringLiteral("SY_OC"), QStringLiteral("SY-01-OC"), true);
        file.AddCurve(QStringLiteral("CRV"), QStringLiteral("C1"));
        file.AddSection(QStringLiteral("SPACE"), false);
        // The schedule was only noted by AddSchedule; its section is written here, which is why
        // "section SY-01-OC" comes last.
        file.addList();
        EXPECT_EQ(journal.Entries(), QStringList({"value AREA=12.5", "value NAME=S1", "value SY_OC=SY-01-OC",
                                                  "schedule SY-01-OC", "value CRV=C1", "curve C1",
                                                  "section SPACE", "section SY-01-OC"}));
    }
    EXPECT_EQ(file.Observer(), nullptr);
    file.addText(QStringLiteral("NAME"), QStringLiteral("S2"));  // nobody listens any more
}

}  // namespace
