#pragma once

#include "document/programme/attachments.h"
#include "document/programme/warnings.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// Asks the user for a file: the Qt file dialogs on screen, a script in
// tests. An empty answer means the user cancelled.
class IOrvPanelFileDialogs
{
public:
    virtual ~IOrvPanelFileDialogs() = default;
    virtual QString OpenFileName(const QString& Caption) = 0;
    virtual QString SaveFileName(const QString& Caption, const QString& Proposed) = 0;
};

// The attachments of the document as the submission tab lists them: file,
// description, user name, attached by and date; the description and the
// user name are edited in place. A frozen submission file only lets files
// out. Failures are told to the user in French and change nothing.
class TOrvAttachmentTable : public QAbstractTableModel
{
public:
    enum Column
    {
        colFile,
        colDescription,
        colUserName,
        colAttachedBy,
        colDate,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // None: an empty table.
    void Bind(TXMLFileList* Files, bool Frozen);
    bool Frozen() const { return FFrozen; }
    bool CanAttach() const { return FFiles && !FFrozen; }
    bool CanRemove(int Row) const { return CanAttach() && IsRow(Row); }
    bool CanExtract(int Row) const { return IsRow(Row); }

    // Attaches the file the user chooses; its row, -1 when nothing changed.
    int Attach(IOrvPanelFileDialogs& Dialogs);
    // Writes the row's file where the user chooses, proposed under its bare
    // stored name.
    bool Extract(int Row, IOrvPanelFileDialogs& Dialogs);
    // Removes the row's attachment once the user answers Yes.
    bool Remove(int Row);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;

private:
    bool IsRow(int Row) const { return FFiles && Row >= 0 && Row < FFiles->Count(); }
    TXMLFile* File(int Row) const { return IsRow(Row) ? FFiles->Get_Item(Row) : nullptr; }

    TXMLFileList* FFiles = nullptr;
    bool FFrozen = false;
};

// The visible simulation messages of both buildings: type, number, message
// and solution. Hidden ones are never listed.
class TOrvWarningTable : public QAbstractTableModel
{
public:
    enum Column
    {
        colType,
        colID,
        colMessage,
        colSolution,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The warnings of the building descriptions given (none for none).
    void Bind(std::vector<TXMLWarningList*> Lists);
    bool HasWarnings() const { return !FRows.empty(); }
    // Writes the listed warnings to the file the user chooses.
    bool Export(IOrvPanelFileDialogs& Dialogs);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    std::vector<TXMLWarningList*> FLists;
    std::vector<TXMLWarning*> FRows;
};
