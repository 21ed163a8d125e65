#pragma once

#include "framework/model/string_list.h"

#include <QString>
#include <QStringList>

#include <vector>

// A plain ini text held in memory: "[section]" heads and "name=value" lines.
// Sections and names compare without regard to case; the first of a name
// wins. Comment lines (";"), blank lines and the order of everything are kept
// so that a file read and written back is unchanged.
class TIniFile
{
public:
    TIniFile() = default;
    explicit TIniFile(const QString& fileName);  // reads the file when it exists

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    // Text of the file: a byte-order mark names its encoding, otherwise
    // UTF-8 when valid, else Windows-1252.
    bool LoadFromFile(const QString& fileName);
    // Writes atomically (UTF-8 with BOM, CR LF); false when the file could not be written.
    bool UpdateFile() const;

    void SetText(const QString& text);
    void SetStrings(const TStringList& lines);
    QString Text() const;  // CR LF line ends

    QString ReadString(const QString& section, const QString& name, const QString& fallback) const;
    void WriteString(const QString& section, const QString& name, const QString& value);
    int ReadInteger(const QString& section, const QString& name, int fallback) const;
    void WriteInteger(const QString& section, const QString& name, int value);
    bool ReadBool(const QString& section, const QString& name, bool fallback) const;  // "0" false, other integers true
    void WriteBool(const QString& section, const QString& name, bool value);  // "1" / "0"

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& name) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString& section) const;        // the names
    TStringList ReadSectionValues(const QString& section) const;  // the name=value lines
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& name);
    void Clear();

private:
    struct Section
    {
        QString Name;
        TStringList Lines;  // as read: name=value, comments, blank lines
    };
    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);

    QString FFileName;
    QStringList FPreamble;  // lines before the first section head
    std::vector<Section> FSections;
};
