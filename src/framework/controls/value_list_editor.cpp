/*
 * Keeps the rows in a vector and brackets changes to keys, values and row count with Changing and
 * Changed. FUpdateCount silences that pair inside a group, so a bulk operation announces itself
 * once. Variable names live in the edit properties, so LoadConfig or SetName has to come before
 * Load, which skips names that no row carries. FRow and FSavedRowValue follow the current row as
 * rows are inserted and deleted around it.
 */
#include "framework/controls/value_list_editor.h"

#include "framework/base/number_format.h"
#include "framework/base/text_codec.h"
#include "framework/controls/value_list_config.h"

#include <QHash>
#include <QIODevice>

#include <algorithm>
#include <utility>

// Ends the update group on every way out, exceptions included. Without it, a key refused halfway
// through a bulk change would leave FUpdateCount raised and the change signals silent from then
// on.
class TKestoValueListEditor::TUpdateScope
{
public:
    explicit TUpdateScope(TKestoValueListEditor& editor) : FEditor(editor) { FEditor.BeginUpdate(); }
    ~TUpdateScope() { FEditor.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TKestoValueListEditor& FEditor;
};

TKestoValueListEditor::TKestoValueListEditor(QObject* parent) : QObject(parent) {}

TKestoValueListEditor::~TKestoValueListEditor() = default;

void TKestoValueListEditor::CheckRow(int row) const
{
    if (row < 0 || row >= RowCount())
        throw EValueListError(QStringLiteral("Index de ligne hors limites (%1).").arg(row));
}

// ownRow is the row being renamed, or -1 for a new one, which no found row can equal. So with
// keyUnique, row 0 may go from "Debit" to "debit" although the search finds it. "=" is refused
// because Strings and SetStrings use it to separate key from value.
void TKestoValueListEditor::CheckKey(const QString& key, int ownRow) const
{
    if (key.contains(u'='))
        throw EValueListError(QStringLiteral("Key may not contain equals sign (\"=\")"));
    int found = -1;
    if (FKeyOptions.testFlag(TKeyOption::keyUnique) && FindRow(key, found) && found != ownRow)
        throw EValueListError(QStringLiteral("A key with the name of \"%1\" already exists").arg(key));
}

void TKestoValueListEditor::Changing()
{
    if (FUpdateCount == 0)
        emit OnStringsChanging();
}

void TKestoValueListEditor::Changed()
{
    if (FUpdateCount == 0)
        emit OnStringsChange();
}

void TKestoValueListEditor::BeginUpdate()
{
    if (FUpdateCount++ == 0)
        emit OnStringsChanging();
}

void TKestoValueListEditor::EndUpdate()
{
    // Only the outermost call signals, and a call without a matching BeginUpdate does nothing, so
    // the count cannot go below zero.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        emit OnStringsChange();
}

const QString& TKestoValueListEditor::Keys(int row) const
{
    CheckRow(row);
    return FRows[static_cast<size_t>(row)].Key;
}

void TKestoValueListEditor::SetKeys(int row, const QString& key)
{
    CheckRow(row);
    // Both checks come before Changing, so a refused key alters nothing and sends no signal.
    CheckKey(key, row);
    Changing();
    FRows[static_cast<size_t>(row)].Key = key;
    Changed();
}

const QString& TKestoValueListEditor::RowValue(int row) const
{
    CheckRow(row);
    return FRows[static_cast<size_t>(row)].Value;
}

void TKestoValueListEditor::SetRowValue(int row, const QString& value)
{
    CheckRow(row);
    Changing();
    FRows[static_cast<size_t>(row)].Value = value;
    Changed();
}

QString TKestoValueListEditor::Values(const QString& key) const
{
    int row = -1;
    return FindRow(key, row) ? RowValue(row) : QString();
}

void TKestoValueListEditor::SetValues(const QString& key, const QString& value)
{
    int row = -1;
    if (FindRow(key, row))
        SetRowValue(row, value);
    else
        InsertRow(key, value, true);
}

// Each TItemProp is a separate heap object, so a reference to it survives the vector growing or
// shifting, until its row is deleted or the rows are cleared.
TItemProp& TKestoValueListEditor::ItemProps(int row)
{
    CheckRow(row);
    auto& props = FRows[static_cast<size_t>(row)].Props;
    if (!props)
        props = std::make_unique<TItemProp>();
    return *props;
}

const TItemProp& TKestoValueListEditor::ItemProps(int row) const
{
    // One default object is shared by all rows without properties, so reading through a const
    // editor allocates nothing.
    static const TItemProp defaults;
    CheckRow(row);
    const auto& props = FRows[static_cast<size_t>(row)].Props;
    return props ? *props : defaults;
}

TItemProp* TKestoValueListEditor::ItemProps(const QString& key)
{
    int row = -1;
    return FindRow(key, row) ? &ItemProps(row) : nullptr;
}

bool TKestoValueListEditor::FindRow(const QString& key, int& row) const
{
    for (int i = 0; i < RowCount(); ++i) {
        if (QString::compare(FRows[static_cast<size_t>(i)].Key, key, Qt::CaseInsensitive) == 0) {
            row = i;
            return true;
        }
    }
    row = -1;
    return false;
}

int TKestoValueListEditor::InsertRow(const QString& key, const QString& value, bool append)
{
    CheckKey(key, -1);
    // With current row 2 and append false, the new row takes number 2 and FRow moves to 3, so the
    // same row stays current and its saved value still fits. An appended row lands beyond FRow and
    // shifts nothing.
    const int at = append || FRow < 0 ? RowCount() : FRow;
    Changing();
    FRows.insert(FRows.begin() + at, TRow{key, value, nullptr});
    if (FRow >= at)
        ++FRow;
    Changed();
    return at;
}

void TKestoValueListEditor::DeleteRow(int row)
{
    CheckRow(row);
    Changing();
    FRows.erase(FRows.begin() + row);
    // With row 3 current, deleting row 1 makes it row 2 and keeps its saved value. Deleting the
    // only row while it is current passes min(0, -1) = -1 to SetRow, which means no current row.
    if (FRow > row)
        --FRow;
    else if (FRow == row)
        // The row taking its place must not be restored to the deleted row's value.
        SetRow(std::min(row, RowCount() - 1));
    Changed();
}

void TKestoValueListEditor::Clear()
{
    Changing();
    FRows.clear();
    // Reset before Changed, so that a handler of the signal does not find a current row that is
    // gone.
    FRow = -1;
    Changed();
}

void TKestoValueListEditor::SetRow(int row)
{
    // A number out of range selects no row instead of raising an error.
    FRow = row >= 0 && row < RowCount() ? row : -1;
    FSavedRowValue = FRow >= 0 ? RowValue(FRow) : QString();
}

void TKestoValueListEditor::RestoreCurrentRow()
{
    // Comparing first avoids change signals when there is nothing to put back.
    if (FRow >= 0 && RowValue(FRow) != FSavedRowValue)
        SetRowValue(FRow, FSavedRowValue);
}

TStringList TKestoValueListEditor::Strings() const
{
    TStringList lines;
    for (const TRow& row : FRows)
        lines.Add(row.Key + u'=' + row.Value);
    return lines;
}

void TKestoValueListEditor::SetStrings(const TStringList& lines)
{
    TUpdateScope update(*this);
    Clear();
    for (const QString& line : lines.Lines()) {
        // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            InsertRow(line, QString(), true);
        else
            InsertRow(line.left(equals), line.mid(equals + 1), true);
    }
}

void TKestoValueListEditor::LoadConfig(const QString& sConfigName)
{
    TUpdateScope update(*this);
    // The rows go before the file is read, so a failed read leaves the editor empty.
    Clear();
    const auto rows = detail::ReadValueListConfig(FConfigFileName, sConfigName);
    for (const detail::TValueListConfigRow& config : rows) {
        // Properties go to the row just added, so that two rows with the
        // same description keep their own.
        TItemProp& props = ItemProps(InsertRow(config.Desc, QString(), true));
        props.SetName(config.Name);
        if (config.EditMask)
            props.SetEditMask(*config.EditMask);
        if (config.ReadOnly)
            props.SetReadOnly(*config.ReadOnly);
        if (config.PickList)
            props.PickList().AddStrings(*config.PickList);
    }
    if (RowCount() > 0)
        SetRow(0);
}

int TKestoValueListEditor::GetIndexOfName(const QString& KeyName) const
{
    if (KeyName.isEmpty())
        return -1;
    // Searching from the end makes the last row of a name win, as the hash in Load does.
    for (int row = RowCount() - 1; row >= 0; --row) {
        if (ItemProps(row).Name() == KeyName)
            return row;
    }
    return -1;
}

QString TKestoValueListEditor::GetValueOfName(const QString& KeyName) const
{
    const int row = GetIndexOfName(KeyName);
    return row >= 0 ? RowValue(row) : QString();
}

void TKestoValueListEditor::SetValueOfName(const QString& KeyName, const QString& value)
{
    const int row = GetIndexOfName(KeyName);
    if (row >= 0)
        SetRowValue(row, value);
}

TStringList* TKestoValueListEditor::GetPickListOfName(const QString& KeyName)
{
    const int row = GetIndexOfName(KeyName);
    return row >= 0 ? &ItemProps(row).PickList() : nullptr;
}

void TKestoValueListEditor::SetIndexListOfName(const QString& KeyName, int indx)
{
    const TStringList* pickList = GetPickListOfName(KeyName);
    if (pickList && indx >= 0 && indx < pickList->Count())
        SetValueOfName(KeyName, pickList->Strings(indx));
}

void TKestoValueListEditor::Load(const TStringList& sl)
{
    TUpdateScope update(*this);
    // The rows by name, once: a long text over many rows costs their sum.
    QHash<QString, int> rows;
    for (int row = 0; row < RowCount(); ++row) {
        if (!ItemProps(row).Name().isEmpty())
            rows.insert(ItemProps(row).Name(), row);  // the last row of a name wins
    }
    // Setting values neither adds nor removes rows, so the row numbers in the hash stay right
    // throughout. Rows without a name are not in it and keep their values.
    for (int i = 0; i < sl.Count(); ++i) {
        const int row = rows.value(sl.Names(i), -1);
        if (row >= 0)
            SetRowValue(row, sl.ValueFromIndex(i));
    }
}

void TKestoValueListEditor::Load(const QString& sfilename)
{
    TStringList lines;
    // The whole text is read before any row is touched, so a failed read leaves the values as they
    // were.
    if (!lines.LoadFromFile(sfilename, TTextEncoding::teUtf8WhenValid))
        throw EValueListError(QStringLiteral("Impossible de lire le fichier « %1 ».").arg(sfilename));
    Load(lines);
}

void TKestoValueListEditor::Load(QIODevice& st)
{
    // Tested beforehand because readAll returns empty bytes both for an error and for a stream
    // without data.
    if (!st.isReadable())
        throw EValueListError(QStringLiteral("Impossible de lire les valeurs : le flux n'est pas lisible."));
    TStringList lines;
    lines.SetText(DecodeText(st.readAll(), TTextEncoding::teUtf8WhenValid));
    Load(lines);
}

TStringList TKestoValueListEditor::Save() const
{
    TStringList lines;
    // A row without a name still gets a line, "=value", so line numbers match row numbers.
    for (int row = 0; row < RowCount(); ++row)
        lines.Add(ItemProps(row).Name() + u'=' + RowValue(row));
    return lines;
}

void TKestoValueListEditor::Save(TStringList& slout) const
{
    slout = Save();
}

void TKestoValueListEditor::Save(const QString& sfilename) const
{
    if (!Save().SaveToFile(sfilename))
        throw EValueListError(QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(sfilename));
}

void TKestoValueListEditor::Save(QIODevice& st) const
{
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + Save().Text().toUtf8();
    // A write cut short counts as a failure too, not only the -1 of an error.
    if (st.write(bytes) != bytes.size())
        throw EValueListError(QStringLiteral("Impossible d'écrire les valeurs dans le flux."));
}

void TKestoValueListEditor::SaveValues(TStringList& slout) const
{
    const TStringList saved = Save();
    for (int i = 0; i < saved.Count(); ++i) {
        // The position is looked up afresh for each name, because an empty value may have deleted
        // a line and shifted those after it.
        const int at = slout.IndexOfName(saved.Names(i));
        if (at >= 0)
            slout.SetValueFromIndex(at, saved.ValueFromIndex(i));
        else
            slout.Add(saved[i]);
    }
}

// Does nothing unless the current row is s1 or s2; s2 is tested first. The current name is
// compared without regard to case, but the other row is then set through SetValueOfName, which
// needs its exact spelling.
void TKestoValueListEditor::interlock(const QString& s1, const QString& s2, const QString& s3,
                                      const QString& s4)
{
    if (FRow < 0)
        return;
    // The const view reads the name without creating properties for a row that has none.
    const QString current = std::as_const(*this).ItemProps(FRow).Name();
    const QString value = RowValue(FRow);
    if (QString::compare(current, s2, Qt::CaseInsensitive) == 0) {
        SetValueOfName(s1, value != s3 ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (QString::compare(current, s1, Qt::CaseInsensitive) == 0) {
        int flag = 0;
        // With s3 "0" and s4 "100", a switch value of "0" sets s2 to "0" and "2" sets it to "100";
        // text that is no integer leaves s2 alone.
        if (TryStrToInt(value, flag))
            SetValueOfName(s2, flag == 0 ? s3 : s4);
    }
}

void TKestoValueListEditor::clearP(const QString& prefx, const QString& newS)
{
    // The group makes the whole sweep signal once, even when no name matches. The prefix is
    // matched with regard to case.
    TUpdateScope update(*this);
    for (int row = 0; row < RowCount(); ++row) {
        if (std::as_const(*this).ItemProps(row).Name().startsWith(prefx))
            SetRowValue(row, newS);
    }
}
