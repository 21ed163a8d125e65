#pragma once

#include "framework/template/input_file.h"

#include <QStringList>

// Records, in order, what a generator writes while it is attached: one
// entry per value ("value FIELD=VALUE"), section added ("section NAME"),
// schedule noted ("schedule NAME") and curve noted ("curve NAME"), for
// comparing a model's writing with a golden text.
class TOrvInputFileJournal : public IOrvInputFileObserver
{
public:
    // Attaches to File, which must outlive the journal; detaches when freed.
    explicit TOrvInputFileJournal(TOrvCustomInputFile& File);
    ~TOrvInputFileJournal() override;
    TOrvInputFileJournal(const TOrvInputFileJournal&) = delete;
    TOrvInputFileJournal& operator=(const TOrvInputFileJournal&) = delete;

    const QStringList& Entries() const { return FEntries; }

    void ValueWritten(const QString& Field, const QString& Value) override;
    void SectionAdded(const QString& SectionName) override;
    void ScheduleNoted(const QString& Name) override;
    void CurveNoted(const QString& Name) override;

private:
    TOrvCustomInputFile& FFile;
    QStringList FEntries;
};
