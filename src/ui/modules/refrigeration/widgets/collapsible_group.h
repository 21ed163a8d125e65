#pragma once

#include "ui/modules/refrigeration/rfg_data_module.h"

#include <QPlainTextEdit>
#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

// A group of an editor's navigation panel: a header with a caption and a
// picture that opens and closes the body. Groups sit in a scroll area; any
// number of them may be closed at once.
class TOrvCollapsibleGroup : public QWidget, public IOrvRfgGroupView
{
    Q_OBJECT
public:
    explicit TOrvCollapsibleGroup(const QString& Caption, QWidget* Parent = nullptr);

    // The body's widget (owned by the group).
    void SetBody(QWidget* Body);
    QWidget* Body() const { return FBody; }
    bool IsExpanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    QString Caption() const;
    int PictureIndex() const { return FPictureIndex; }

    void SetCaption(const QString& Caption) override;
    void SetPictureIndex(int Index) override;
    void Expand() override { SetExpanded(true); }

signals:
    void ExpandedChanged(bool Expanded);

private:
    QToolButton* FHeader = nullptr;
    QVBoxLayout* FLayout = nullptr;
    QWidget* FBody = nullptr;
    bool FExpanded = true;
    int FPictureIndex = -1;
};

// A memo of an editor's panel.
class TOrvRfgMemo : public QPlainTextEdit, public IOrvRfgMemoView
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    void SetLines(const QStringList& Lines) override { setPlainText(Lines.join(QLatin1Char('\n'))); }
    void SetReadOnly(bool Value) override { setReadOnly(Value); }
    void SetVisible(bool Value) override { setVisible(Value); }
};
