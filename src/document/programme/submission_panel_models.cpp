/*
 * Fills two Qt table models from lists that belong to the document and runs the user's commands on
 * them. Bind must come first: until then the attachment table has no list and the warning table no
 * rows. The attachment table reads its list afresh at each call, while the warning table works
 * from the row pointers collected in Bind. The commands that ask for a file name treat an empty
 * one as a cancel, and turn an EOrvException into an error box and a failure result.
 */
#include "document/programme/submission_panel_models.h"

#include "document/core/document_dialogs.h"
#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"

namespace
{

void TellFailure(const EOrvException& Error)
{
    ShowMessageDlg(Error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

QString TypeText(int MessageType)
{
    switch (MessageType) {
    case 1:
        return QStringLiteral("Avertissement");
    case 2:
        return QStringLiteral("Erreur");
    // Numbers other than 1 and 2 land here, 0 and 3 included, so an unknown type still gets a
    // label.
    default:
        return QStringLiteral("Message");
    }
}

}  // namespace

void TOrvAttachmentTable::Bind(TXMLFileList* Files, bool Frozen)
{
    beginResetModel();
    FFiles = Files;
    FFrozen = Frozen;
    endResetModel();
}

int TOrvAttachmentTable::Attach(IOrvPanelFileDialogs& Dialogs)
{
    if (!CanAttach())
        return -1;
    const QString name = Dialogs.OpenFileName(QStringLiteral("Joindre un fichier"));
    if (name.isEmpty())
        return -1;
    try {
        // A full reset is used because the new file's row is not known until AttachFile returns.
        // Both the normal path and the catch must close it, or the views stay in the middle of a
        // reset.
        beginResetModel();
        TXMLFile* file = FFiles->AttachFile(name);
        endResetModel();
        return file ? FFiles->IndexOf(file) : -1;
    } catch (const EOrvException& error) {
        endResetModel();
        TellFailure(error);
        return -1;
    }
}

bool TOrvAttachmentTable::Extract(int Row, IOrvPanelFileDialogs& Dialogs)
{
    TXMLFile* file = File(Row);
    if (!file)
        return false;
    const QString target =
        Dialogs.SaveFileName(QStringLiteral("Extraire le fichier joint"), file->SafeFileName());
    if (target.isEmpty())
        return false;
    try {
        return file->SaveToFile(target);
    } catch (const EOrvException& error) {
        TellFailure(error);
        return false;
    }
}

bool TOrvAttachmentTable::Remove(int Row)
{
    if (!CanRemove(Row))
        return false;
    TXMLFile* file = File(Row);
    if (ShowMessageDlg(
            QStringLiteral("Retirer le fichier joint « %1 » du projet ?").arg(file->Get_FileName()),
            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    // Qt wants the removal announced before the list changes. The range is inclusive, so Row, Row
    // means one row: removing row 2 of 5 makes the former row 3 the new row 2.
    beginRemoveRows({}, Row, Row);
    FFiles->Delete(Row);
    endRemoveRows();
    return true;
}

int TOrvAttachmentTable::rowCount(const QModelIndex& Parent) const
{
    // A valid parent is a cell, and the cells of a table have no children, so the count must be 0.
    return Parent.isValid() || !FFiles ? 0 : FFiles->Count();
}

int TOrvAttachmentTable::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TOrvAttachmentTable::data(const QModelIndex& Index, int Role) const
{
    // An invalid index has row -1, for which File() gives none, so it is answered before the list
    // is touched.
    TXMLFile* file = File(Index.row());
    if (!file || (Role != Qt::DisplayRole && Role != Qt::EditRole))
        return {};
    switch (Index.column()) {
    case colFile:
        return file->Get_FileName();
    case colDescription:
        return file->Get_Description()->Get_Value();
    case colUserName:
        return file->Get_Username()->Get_Value();
    case colAttachedBy:
        return file->Get_Logonname();
    case colDate:
        return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), file->Get_TimeStamp());
    default:
        return {};
    }
}

QVariant TOrvAttachmentTable::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return {};
    static const char16_t* const titles[] = {u"Fichier", u"Description", u"Nom d'utilisateur", u"Joint par",
                                             u"Date"};
    return Section >= 0 && Section < ColumnCount ? QString::fromUtf16(titles[Section]) : QVariant();
}

Qt::ItemFlags TOrvAttachmentTable::flags(const QModelIndex& Index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(Index);
    if (!FFrozen && (Index.column() == colDescription || Index.column() == colUserName))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TOrvAttachmentTable::setData(const QModelIndex& Index, const QVariant& Value, int Role)
{
    TXMLFile* file = File(Index.row());
    if (!file || Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable))
        return false;
    // flags() has let through only colDescription and colUserName, so a column other than the
    // description is the user name.
    TXMLElementVokelle* element =
        Index.column() == colDescription ? file->Get_Description() : file->Get_Username();
    element->Set_Value(Value.toString());
    emit dataChanged(Index, Index);
    return true;
}

void TOrvWarningTable::Bind(std::vector<TXMLWarningList*> Lists)
{
    beginResetModel();
    FLists = std::move(Lists);
    FRows.clear();
    // A message hidden, shown or added later is seen only after the next Bind. FRows holds bare
    // pointers, so Bind must also be called again once a warning has been deleted, before rows are
    // read.
    for (TXMLWarningList* list : FLists)
        for (int i = 0; i < list->Count(); ++i)
            if (TXMLWarning* w = list->Get_Item(i); !w->Get_Hide())
                FRows.push_back(w);
    endResetModel();
}

bool TOrvWarningTable::Export(IOrvPanelFileDialogs& Dialogs)
{
    const QString target = Dialogs.SaveFileName(QStringLiteral("Exporter les messages de simulation"),
                                                QStringLiteral("Messages.txt"));
    if (target.isEmpty())
        return false;
    // A vector of pointers to non-const does not convert to one of pointers to const, so the
    // pointers are copied into a new vector.
    const std::vector<const TXMLWarningList*> lists(FLists.begin(), FLists.end());
    try {
        // Both sets go in with all their bits on, so no calculation type or building is excluded.
        ExportWarningLists(target, lists, TSimCalcTypeSet{}.set(), TSimBuildingSet{}.set(), false);
        return true;
    } catch (const EOrvException& error) {
        TellFailure(error);
        return false;
    }
}

int TOrvWarningTable::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TOrvWarningTable::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TOrvWarningTable::data(const QModelIndex& Index, int Role) const
{
    if (Role != Qt::DisplayRole || Index.row() < 0 || Index.row() >= rowCount())
        return {};
    TXMLWarning* w = FRows[static_cast<std::size_t>(Index.row())];
    switch (Index.column()) {
    case colType:
        return TypeText(w->Get_MessageType());
    case colID:
        return w->Get_ID();
    case colMessage:
        return w->Get_Message();
    case colSolution:
        return w->Get_Solution();
    default:
        return {};
    }
}

QVariant TOrvWarningTable::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole)
        return {};
    static const char16_t* const titles[] = {u"Type", u"Numéro", u"Message", u"Solution"};
    return Section >= 0 && Section < ColumnCount ? QString::fromUtf16(titles[Section]) : QVariant();
}
