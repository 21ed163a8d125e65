#pragma once

#include "simulation/model/model_input_file.h"

#include <array>

// An editor of a schedule library: a library file of schedule sections
// ("SY-" + two-character identifier + "-" + type code), counted by type,
// that sections are added to, replaced in and removed from, and that
// proposes the next free identifier. Its library file is its file name.
class TOrvScheduleEdit : public TOrvInputFile
{
public:
    // Loads FileName when it names a file.
    explicit TOrvScheduleEdit(const QString& FileName = QString());

    // Loading counts the schedules again.
    void loadLib(const QString& FileName) override;
    void loadLib(const TStringList& Lines);

    // Counts, then writes the library to its file when it has one. Raises
    // EOrvException when the file cannot be written; the library stays.
    void SaveLib();

    // Appends the section (head then Lines).
    void SectionAdd(const QString& SectionName, const TStringList& Lines, bool Save);
    // Puts the head, then Lines, at LineIndex of the library.
    void InsertSection(const QString& SectionName, int LineIndex, bool Save, const TStringList& Lines);
    // Removes the section, head included; nothing when there is none.
    void SectionRemove(const QString& SectionName, bool Save);
    // The section's text replaced where it stands (at the end when it was
    // the last); nothing when there is none.
    void SectionReplace(const QString& SectionName, const TStringList& Lines, bool Save);

    // Every schedule section condensed in place (other sections are left as
    // they are), then the library saved once.
    void CompressALL();

    // An empty list for a type without schedules.
    using TOrvInputFile::GetScheduleList;
    TStringList GetScheduleList(TOrvScheduleType TypeOf) const override;
    // Loading and saving count the schedules by type; an editor that edits
    // without saving counts them again itself.
    void CountSchedules();
    int GetNbOfSchedules(TOrvScheduleType TypeOf) const;
    int TotalNbOfSchedules() const { return LibraryIndex().Count(); }
    // The first identifier in use by no section: "00" to "9Z", then "L0"
    // to "ZZ"; empty when all 900 are taken.
    QString NextTag() const;

private:
    // Position of the section in the library index; -1 when none.
    int SectionPosition(const QString& SectionName) const;

    std::array<int, ScheduleTypeCount> FNbOfSchedules{};
};
