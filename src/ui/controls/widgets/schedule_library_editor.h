#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TOrvScheduleEdit;

// Edits a schedule library: the schedules of one type with their titles,
// the text of the one chosen, and commands to add it as a new schedule,
// replace it, remove it and save the library. The library editor decides
// everything; this shows it and forwards the commands.
class TScheduleLibraryEditor : public QWidget
{
public:
    // Editor is not owned and must outlive the widget.
    explicit TScheduleLibraryEditor(TOrvScheduleEdit& Editor, QWidget* Parent = nullptr);

    // Shows the schedules of the type of that position (TOrvScheduleType
    // order) and chooses the first one.
    void ShowType(int Type);
    // The identifier of the chosen schedule; empty when none.
    QString CurrentIdentifier() const;

    // The commands, on the chosen type and schedule and the text shown.
    void AddSchedule();
    void ReplaceSchedule();
    void RemoveSchedule();
    void SaveLibrary();

private:
    QString CurrentSectionName() const;
    void ShowSchedule();
    void Refresh(const QString& Identifier);
    void Report(const QString& Text);

    TOrvScheduleEdit& FEditor;
    QComboBox* FTypes;
    QListWidget* FSchedules;
    QPlainTextEdit* FText;
    QPushButton* FAdd;
    QPushButton* FReplace;
    QPushButton* FRemove;
    QPushButton* FSave;
    QLabel* FStatus;
};
