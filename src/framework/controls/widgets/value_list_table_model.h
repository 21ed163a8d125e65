#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

class TKestoValueListEditor;

// Shows the rows of a key/value editor as two columns (key, value) and
// writes edits back into it. Read-only rows refuse value edits; keys are
// editable only with the keyEdit option, and a refused key leaves the row
// as it was and is reported through KeyRefused.
class TValueListTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Called after a value edit was written: row, key, value.
    using TValidateEvent = std::function<void(int row, const QString& key, const QString& value)>;

    TValueListTableModel(TKestoValueListEditor& editor, QObject* parent = nullptr);

    void SetTitleCaptions(const QStringList& captions);
    const QStringList& TitleCaptions() const { return FTitleCaptions; }
    void SetOnValidate(TValidateEvent onValidate) { FOnValidate = std::move(onValidate); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void KeyRefused(const QString& message);

private:
    TKestoValueListEditor& FEditor;
    QStringList FTitleCaptions{QStringLiteral("Key"), QStringLiteral("Value")};
    TValidateEvent FOnValidate;
    bool FWriting = false;
};
