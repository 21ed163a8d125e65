#pragma once

#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/controls/item_prop.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

// A refused row key, or a configuration or values file that cannot be read
// or written.
class EValueListError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// What the user may do with the key column of the grid.
enum class TKeyOption
{
    keyEdit = 0x1,    // change keys
    keyAdd = 0x2,     // add rows
    keyDelete = 0x4,  // delete rows
    keyUnique = 0x8,  // refuse a second row of an existing key
};
Q_DECLARE_FLAGS(TKeyOptions, TKeyOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKeyOptions)

// The rows of a two-column key/value grid without any display: each row has
// a key (the description shown), a value and edit properties holding the
// variable name the row stands for. Rows are configured by name from an XML
// file, reached by variable name, and their values loaded and saved as
// name=value text. The grid widget shows one of these and forwards edits to
// it; the simulation side keeps one as a holder of named configurations.
//
// Rows are numbered from 0, the title row of a display not counted.
// Keys are found without regard to letter case (first row wins); variable
// names are matched exactly (last row wins).
class TKestoValueListEditor : public QObject
{
    Q_OBJECT

public:
    explicit TKestoValueListEditor(QObject* parent = nullptr);
    ~TKestoValueListEditor() override;

    const QString& ConfigFileName() const { return FConfigFileName; }
    void SetConfigFileName(const QString& Value) { FConfigFileName = Value; }
    TKeyOptions KeyOptions() const { return FKeyOptions; }
    void SetKeyOptions(TKeyOptions Value) { FKeyOptions = Value; }

    // Rows -----------------------------------------------------------------
    int RowCount() const { return static_cast<int>(FRows.size()); }
    const QString& Keys(int row) const;
    // Raises EValueListError for a key holding "=" or, with keyUnique, a
    // key another row already has.
    void SetKeys(int row, const QString& key);
    const QString& RowValue(int row) const;
    void SetRowValue(int row, const QString& value);
    // The value of the first row of that key; empty when none.
    QString Values(const QString& key) const;
    // Sets the value of the first row of that key, or appends a row.
    void SetValues(const QString& key, const QString& value);

    // The edit properties of a row, made on first use; read through a
    // const editor, a row without its own reads as default properties.
    TItemProp& ItemProps(int row);
    const TItemProp& ItemProps(int row) const;
    // Those of the first row of that key; nullptr when none.
    TItemProp* ItemProps(const QString& key);

    // The first row of that key; false when none.
    bool FindRow(const QString& key, int& row) const;
    // Adds a row at the end (append) or before the current row; returns
    // its number. Raises EValueListError as SetKeys does.
    int InsertRow(const QString& key, const QString& value, bool append);
    void DeleteRow(int row);
    void Clear();

    // The current row (-1 for none); the value it had when it became
    // current is kept so that RestoreCurrentRow can put it back.
    int Row() const { return FRow; }
    void SetRow(int row);
    void RestoreCurrentRow();

    // The rows as "key=value" lines, and back (a line without "=" is a key
    // with an empty value; the edit properties are dropped).
    TStringList Strings() const;
    void SetStrings(const TStringList& lines);

    // Groups changes so that the change signals come once.
    void BeginUpdate();
    void EndUpdate();

    // Configuration --------------------------------------------------------
    // Empties the rows, then adds one row per child element of every
    // "Configuration" element named sConfigName (exactly) of the XML file
    // ConfigFileName. Raises EValueListError when the file cannot be read
    // or parsed; document type declarations are never processed.
    void LoadConfig(const QString& sConfigName);

    // By variable name -----------------------------------------------------
    // The last row named KeyName; -1 for an empty name or none.
    int GetIndexOfName(const QString& KeyName) const;
    QString GetValueOfName(const QString& KeyName) const;
    void SetValueOfName(const QString& KeyName, const QString& value);
    // nullptr when no row has that name.
    TStringList* GetPickListOfName(const QString& KeyName);
    // Sets the row's value to its pick-list item indx when there is one.
    void SetIndexListOfName(const QString& KeyName, int indx);

    // Values as name=value text --------------------------------------------
    // Every line name=value sets the row of that name; other names are
    // ignored. The file and stream forms read a byte-order mark, else UTF-8
    // when valid, else Windows-1252; they raise EValueListError when the
    // text cannot be read.
    void Load(const TStringList& sl);
    void Load(const QString& sfilename);
    void Load(QIODevice& st);
    // One line per row, in row order: its variable name, "=", its value.
    TStringList Save() const;
    void Save(TStringList& slout) const;
    // Written as UTF-8 with a byte-order mark; EValueListError on failure
    // (a file is replaced atomically, so a failed save leaves it whole).
    void Save(const QString& sfilename) const;
    void Save(QIODevice& st) const;
    // Merges the saved lines into slout: a name slout holds gets the new
    // value (an empty value deletes its line); other lines are appended.
    void SaveValues(TStringList& slout) const;

    // Ties a switch row s1 ("0"/"1") to a value row s2 through the current
    // row: on s2, s1 becomes "1" when s2 differs from s3, else "0"; on s1
    // holding an integer, s2 becomes s3 for 0, else s4.
    void interlock(const QString& s1, const QString& s2, const QString& s3, const QString& s4);
    // Every row whose name begins with prefx gets the value newS.
    void clearP(const QString& prefx, const QString& newS);

signals:
    void OnStringsChanging();
    void OnStringsChange();

private:
    struct TRow
    {
        QString Key;
        QString Value;
        std::unique_ptr<TItemProp> Props;
    };
    class TUpdateScope;

    void CheckRow(int row) const;
    void CheckKey(const QString& key, int ownRow) const;
    void Changing();
    void Changed();

    QString FConfigFileName;
    TKeyOptions FKeyOptions;
    std::vector<TRow> FRows;
    int FRow = -1;
    QString FSavedRowValue;
    int FUpdateCount = 0;
};
