/*
 * Edits a schedule library held as lines of text, where each section is a head line followed by
 * its own lines. Sections are found through the library index, so each edit changes the lines,
 * rebuilds the index and then saves if asked. Replacing is a removal followed by an insertion at
 * the same line, and condensing the whole library runs each schedule through a TOrvscheduleList
 * and replaces its section. The counts by type are refreshed on loading and saving, not by an edit
 * alone.
 */
#include "simulation/model/schedule_edit.h"

#include "framework/base/orv_exception.h"
#include "framework/base/short_codes.h"
#include "simulation/model/schedule_list.h"
#include "simulation/model/schedule_names.h"

#include <QSet>

#include <algorithm>

namespace
{
QString Head(const QString& SectionName)
{
    return QStringLiteral("[==") + SectionName + QStringLiteral("==]");
}

// Identifiers "00" to "9Z" are the first 360 base-36 codes; those from
// "A0" to "KZ" are never proposed, so the next ones start at "L0".
constexpr int kCandidateCount = 900;
constexpr int kDecimalLedCount = 360;
// The codes A0 to KZ are 11 letters times 36. Candidate 360 thus becomes 756, which is L0, and the
// last one, 899, becomes 1295, which is ZZ.
constexpr int kSkippedCodes = 396;
}  // namespace

TOrvScheduleEdit::TOrvScheduleEdit(const QString& FileName)
{
    SetFileName(FileName);
    if (!FileName.isEmpty())
        loadLib(FileName);
}

void TOrvScheduleEdit::loadLib(const QString& FileName)
{
    SetFileName(FileName);
    TOrvInputFile::loadLib(FileName);
    CountSchedules();
}

void TOrvScheduleEdit::loadLib(const TStringList& Lines)
{
    TOrvInputFile::loadLib(Lines);
    CountSchedules();
}

void TOrvScheduleEdit::SaveLib()
{
    // Counting comes before the early return, so an editor without a file still gets fresh counts
    // from a save.
    CountSchedules();
    if (FileName().isEmpty())
        return;
    if (!Library().SaveToFile(FileName()))
        throw EOrvException(QStringLiteral("Impossible d'écraser le fichier %1").arg(FileName()));
}

void TOrvScheduleEdit::SectionAdd(const QString& SectionName, const TStringList& Lines, bool Save)
{
    TStringList& library = EditableLibrary();
    library.Add(Head(SectionName));
    library.AddStrings(Lines);
    // The index holds line numbers, which the edit has made stale; the next search by name needs
    // it rebuilt.
    InitIndexLib();
    if (Save)
        SaveLib();
}

void TOrvScheduleEdit::InsertSection(const QString& SectionName, int LineIndex, bool Save,
                                     const TStringList& Lines)
{
    TStringList& library = EditableLibrary();
    // A line index past the end appends and a negative one inserts at the top.
    const int at = std::clamp(LineIndex, 0, library.Count());
    library.Insert(at, Head(SectionName));
    for (int i = 0; i < Lines.Count(); ++i)
        library.Insert(at + 1 + i, Lines[i]);
    InitIndexLib();
    if (Save)
        SaveLib();
}

void TOrvScheduleEdit::SectionRemove(const QString& SectionName, bool Save)
{
    const int position = SectionPosition(SectionName);
    if (position < 0)
        return;
    const TLibrarySectionIndex& index = LibraryIndex();
    TStringList& library = EditableLibrary();
    const int begin = index.HeadLine(position);
    // A section runs up to the next head, or to the end of the library for the last one.
    const int end = position + 1 < index.Count() ? index.HeadLine(position + 1) : library.Count();
    for (int i = end - 1; i >= begin; --i)
        library.Delete(i);
    InitIndexLib();
    if (Save)
        SaveLib();
}

void TOrvScheduleEdit::SectionReplace(const QString& SectionName, const TStringList& Lines, bool Save)
{
    const int position = SectionPosition(SectionName);
    if (position < 0)
        return;
    // The head line is noted before the removal, after which the section can no longer be looked
    // up.
    const int at = LibraryIndex().HeadLine(position);
    SectionRemove(SectionName, false);
    // After the removal this line holds the next section's head, so inserting there keeps the
    // order. Only the second step saves, so the file is never written without the section.
    if (at < Library().Count())
        InsertSection(SectionName, at, Save, Lines);
    else
        SectionAdd(SectionName, Lines, Save);
}

void TOrvScheduleEdit::CompressALL()
{
    TOrvscheduleList schedule;
    for (int i = 0; i < LibraryIndex().Count(); ++i) {
        // The name is copied because SectionReplace rebuilds the index. The loop position stays
        // good, since the section goes back to its old place.
        const QString name = LibraryIndex().Name(i);
        const QString code = name.right(2);
        // A section of another kind would be lost in the schedule's form.
        if (!name.startsWith(QStringLiteral("SY-")) ||
            name != MakeScheduleName(name.mid(3, name.size() - 6), code) ||
            ScheduleTypeCode(ScheduleTypeOfCode(code)) != code)
            continue;
        // Each schedule keeps its own period ends only.
        schedule.Clear();
        schedule.LoadExpand(name, GetStrings(name).Text());
        schedule.Condense();
        SectionReplace(name, schedule.stFinal(), false);
    }
    SaveLib();
}

TStringList TOrvScheduleEdit::GetScheduleList(TOrvScheduleType TypeOf) const
{
    if (GetNbOfSchedules(TypeOf) <= 0)
        return TStringList();
    return TOrvInputFile::GetScheduleList(TypeOf);
}

int TOrvScheduleEdit::GetNbOfSchedules(TOrvScheduleType TypeOf) const
{
    return FNbOfSchedules.at(static_cast<size_t>(TypeOf));
}

QString TOrvScheduleEdit::NextTag() const
{
    QSet<QString> used;
    const TLibrarySectionIndex& index = LibraryIndex();
    // Identifiers are gathered from sections of every type, so one used by a single type is not
    // proposed for another.
    for (int i = 0; i < index.Count(); ++i)
        used.insert(index.Name(i).mid(3, 2));
    for (int i = 0; i < kCandidateCount; ++i) {
        const QString candidate = IntToBase36Code(i < kDecimalLedCount ? i : i + kSkippedCodes, 2, true);
        if (!used.contains(candidate))
            return candidate;
    }
    return QString();
}

void TOrvScheduleEdit::CountSchedules()
{
    FNbOfSchedules.fill(0);
    const TLibrarySectionIndex& index = LibraryIndex();
    for (int i = 0; i < index.Count(); ++i) {
        const QString code = index.Name(i).right(2);
        for (int t = 0; t < ScheduleTypeCount; ++t) {
            if (code == ScheduleTypeCode(static_cast<TOrvScheduleType>(t))) {
                ++FNbOfSchedules.at(static_cast<size_t>(t));
                break;
            }
        }
    }
}

int TOrvScheduleEdit::SectionPosition(const QString& SectionName) const
{
    const TLibrarySectionIndex& index = LibraryIndex();
    for (int i = 0; i < index.Count(); ++i) {
        // Case is ignored, and the first match wins when a name occurs twice.
        if (index.Name(i).compare(SectionName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
