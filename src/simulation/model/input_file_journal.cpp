/*
 * Turns each notification from the observed input file into one prefixed line, appended in call
 * order, so the entries keep the sequence of the writing.
 */
#include "simulation/model/input_file_journal.h"

TOrvInputFileJournal::TOrvInputFileJournal(TOrvCustomInputFile& File) : FFile(File)
{
    FFile.SetObserver(this);
}

TOrvInputFileJournal::~TOrvInputFileJournal()
{
    // Another observer may have replaced this one; clearing without the test would detach it.
    if (FFile.Observer() == this)
        FFile.SetObserver(nullptr);
}

void TOrvInputFileJournal::ValueWritten(const QString& Field, const QString& Value)
{
    FEntries << QStringLiteral("value ") + Field + u'=' + Value;
}

void TOrvInputFileJournal::SectionAdded(const QString& SectionName)
{
    FEntries << QStringLiteral("section ") + SectionName;
}

void TOrvInputFileJournal::ScheduleNoted(const QString& Name)
{
    FEntries << QStringLiteral("schedule ") + Name;
}

void TOrvInputFileJournal::CurveNoted(const QString& Name)
{
    FEntries << QStringLiteral("curve ") + Name;
}
