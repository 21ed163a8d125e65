#pragma once

#include "framework/base/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A plain ini text held in memory: "[section]" heads and "name=value" lines.
// Sections and names compare without regard to case; the first section of a
// name and the first line of a name in it win. Names and values are read
// without the blanks around them. Comment lines (";"), blank lines, lines
// before the first head and the order of everything are kept so that a file
// read and written back is unchanged. Sections and keys are found through
// hashes of their folded names, so reading or writing every key of a text
// takes time in proportion to its size.
class TIniFile
{
public:
    TIniFile() = default;
    explicit TIniFile(const QString& fileName);  // reads the file when it exists
    virtual ~TIniFile() = default;
    TIniFile(const TIniFile&) = default;
    TIniFile& operator=(const TIniFile&) = default;
    TIniFile(TIniFile&&) = default;
    TIniFile& operator=(TIniFile&&) = default;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    // Replaces the text by that of the file, which becomes FileName: a
    // byte-order mark names its encoding, otherwise UTF-8 when valid, else
    // Windows-1252. False, nothing changed, when the file cannot be read.
    bool LoadFromFile(const QString& fileName);
    // Writes FileName atomically (UTF-8 with BOM, CR LF); false when the file
    // could not be written, the previous file then left whole.
    bool UpdateFile() const;

    void SetText(const QString& text);
    void SetStrings(const TStringList& lines);
    QString Text() const;  // CR LF line ends

    QString ReadString(const QString& section, const QString& name, const QString& fallback) const;
    // Line breaks in the section, name or value are written as the two
    // characters "\" and "n": a raw one would end the line and let the rest
    // be read as other keys or sections. Section and key names lose the
    // blanks around them, as reading drops them.
    void WriteString(const QString& section, const QString& name, const QString& value);
    // Decimal, "$" or "0x" hexadecimal; fallback when absent or unreadable.
    int ReadInteger(const QString& section, const QString& name, int fallback) const;
    void WriteInteger(const QString& section, const QString& name, int value);
    bool ReadBool(const QString& section, const QString& name,
                  bool fallback) const;  // "0" false, other integers true
    void WriteBool(const QString& section, const QString& name, bool value);  // "1" / "0"

    // Whether the section holds at least one key; a section with only its
    // head, comments or blank lines does not exist.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& name) const;
    QStringList ReadSections() const;                             // each name once, first spelling
    QStringList ReadSection(const QString& section) const;        // the names, each once
    TStringList ReadSectionValues(const QString& section) const;  // "name=value", first of each name
    void EraseSection(const QString& section);                    // every section of that name
    void DeleteKey(const QString& section, const QString& name);  // every line of that name
    void Clear();

private:
    struct Section;

public:
    // One section found once, for a reader of many of its keys: each answer
    // is the one the file's readers of the same name give, without finding
    // the section again. It reads the file as it stands and is valid until
    // the file is changed or freed; a reader of an absent section finds
    // nothing.
    class TSectionReader
    {
    public:
        // Value of the first line named `name` in the section, none when absent.
        std::optional<QString> Find(const QString& name) const;
        QString ReadString(const QString& name, const QString& fallback) const;
        int ReadInteger(const QString& name, int fallback) const;
        bool ReadBool(const QString& name, bool fallback) const;

    private:
        friend class TIniFile;
        explicit TSectionReader(const Section* section) : FSection(section) {}
        const Section* FSection;
    };
    TSectionReader SectionReader(const QString& section) const;

    // A found value read as ReadInteger and ReadBool read it.
    static int IntegerFrom(const std::optional<QString>& text, int fallback);
    static bool BoolFrom(const std::optional<QString>& text, bool fallback);

protected:
    // Value of the first line named `name` in the section, none when absent.
    std::optional<QString> FindValue(const QString& section, const QString& name) const;

private:
    struct Section
    {
        QString Name;
        QString Head;       // the head line as read
        QStringList Lines;  // as read: name=value, comments, blank lines
        // The first line of each key, by folded name.
        QHash<QString, qsizetype> Keys;

        void IndexKeys();
        // The index of the first line named `name` (as the text holds it),
        // -1 when none.
        qsizetype LineOf(const QString& name) const;
    };
    const Section* FindSection(const QString& name) const;
    Section* FindSection(const QString& name);
    void AppendSection(Section section);
    void IndexSections();

    QString FFileName;
    QStringList FPreamble;  // lines before the first section head
    std::vector<Section> FSections;
    QHash<QString, int> FSectionIndex;  // the first section of each folded name
};
