/*
 * Shows a schedule library by type and sends the user's edits to the library editor. Choosing a
 * type fills the list, and choosing a row loads its text and enables the commands that need a
 * schedule. Adding, replacing and removing each change the library first and then call Refresh,
 * which rebuilds the type box, the list and the status line from it. Saving only reports its
 * outcome in the status line.
 */
#include "ui/controls/widgets/schedule_library_editor.h"

#include "framework/base/orv_exception.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_names.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
QPushButton* Button(const QString& Caption, const QString& Name, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(Name);
    return button;
}

TStringList TextLines(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    return lines;
}
}  // namespace

TScheduleLibraryEditor::TScheduleLibraryEditor(TOrvScheduleEdit& Editor, QWidget* Parent)
    : QWidget(Parent), FEditor(Editor), FTypes(new QComboBox(this)), FSchedules(new QListWidget(this)),
      FText(new QPlainTextEdit(this)), FAdd(Button(QStringLiteral("Ajouter"), QStringLiteral("btAdd"), this)),
      FReplace(Button(QStringLiteral("Remplacer"), QStringLiteral("btReplace"), this)),
      FRemove(Button(QStringLiteral("Supprimer"), QStringLiteral("btRemove"), this)),
      FSave(Button(QStringLiteral("Enregistrer"), QStringLiteral("btSave"), this)), FStatus(new QLabel(this))
{
    FTypes->setObjectName(QStringLiteral("cbTypes"));
    FSchedules->setObjectName(QStringLiteral("lbSchedules"));
    FText->setObjectName(QStringLiteral("edText"));
    FStatus->setObjectName(QStringLiteral("lbStatus"));
    FText->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Type d'horaire"), this));
    left->addWidget(FTypes);
    left->addWidget(FSchedules, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {FAdd, FReplace, FRemove, FSave})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(FText, 1);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(FStatus);

    // The signals are connected before the first Refresh, which relies on the list's row signal to
    // show a schedule's text but silences the type box while filling it.
    connect(FTypes, &QComboBox::currentIndexChanged, this, [this](int Type) { ShowType(Type); });
    connect(FSchedules, &QListWidget::currentRowChanged, this, [this] { ShowSchedule(); });
    connect(FAdd, &QPushButton::clicked, this, [this] { AddSchedule(); });
    connect(FReplace, &QPushButton::clicked, this, [this] { ReplaceSchedule(); });
    connect(FRemove, &QPushButton::clicked, this, [this] { RemoveSchedule(); });
    connect(FSave, &QPushButton::clicked, this, [this] { SaveLibrary(); });
    Refresh(QString());
}

// A call with another type only moves the combo box, whose signal calls this again with the index
// now equal, and that second call fills the list. The box's signals must therefore not be blocked
// when Type differs from its index.
void TScheduleLibraryEditor::ShowType(int Type)
{
    if (FTypes->currentIndex() != Type) {
        FTypes->setCurrentIndex(Type);  // shows the type through its signal
        return;
    }
    FSchedules->clear();
    const TStringList list = FEditor.GetScheduleList(static_cast<TOrvScheduleType>(Type));
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = new QListWidgetItem(list.Names(i) + QStringLiteral(" \u2014 ") +
                                         list.ValueFromIndex(i).trimmed());
        // The bare identifier is kept beside the shown text, so that lookups need not cut it out
        // of the "identifier — title" caption.
        item->setData(Qt::UserRole, list.Names(i));
        FSchedules->addItem(item);
    }
    FSchedules->setCurrentRow(FSchedules->count() > 0 ? 0 : -1);
    // An empty list leaves the row at -1 and sends no signal, so this call clears the text and
    // disables the buttons. With a filled list it merely reads the text again.
    ShowSchedule();
}

QString TScheduleLibraryEditor::CurrentIdentifier() const
{
    const QListWidgetItem* item = FSchedules->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString TScheduleLibraryEditor::CurrentSectionName() const
{
    return MakeScheduleName(CurrentIdentifier(),
                            ScheduleTypeCode(static_cast<TOrvScheduleType>(FTypes->currentIndex())));
}

void TScheduleLibraryEditor::ShowSchedule()
{
    // An empty name means that no schedule is chosen. ReplaceSchedule and RemoveSchedule count on
    // a chosen one, and disabling their buttons keeps to that; adding and saving need none.
    const QString name = CurrentSectionName();
    FText->setPlainText(name.isEmpty() ? QString() : FEditor.GetStrings(name).Lines().join(u'\n'));
    FReplace->setEnabled(!name.isEmpty());
    FRemove->setEnabled(!name.isEmpty());
}

void TScheduleLibraryEditor::AddSchedule()
{
    // An empty tag means no identifier is left, so nothing is changed. Otherwise the text on show
    // becomes a new schedule of the current type, even if it was loaded from another one, which
    // stays as it was.
    const QString identifier = FEditor.NextTag();
    if (identifier.isEmpty()) {
        Report(QStringLiteral("Tous les identifiants d'horaire sont utilisés."));
        return;
    }
    const QString code = ScheduleTypeCode(static_cast<TOrvScheduleType>(FTypes->currentIndex()));
    FEditor.SectionAdd(MakeScheduleName(identifier, code), TextLines(FText->toPlainText()), false);
    Refresh(identifier);
}

void TScheduleLibraryEditor::ReplaceSchedule()
{
    // Taken before Refresh clears the list, so that the same schedule can be found and chosen
    // again afterwards.
    const QString identifier = CurrentIdentifier();
    FEditor.SectionReplace(CurrentSectionName(), TextLines(FText->toPlainText()), false);
    Refresh(identifier);
}

void TScheduleLibraryEditor::RemoveSchedule()
{
    FEditor.SectionRemove(CurrentSectionName(), false);
    // With no identifier to look for, the first remaining schedule of the type stays chosen.
    Refresh(QString());
}

void TScheduleLibraryEditor::SaveLibrary()
{
    // A failed save shows its message in the status line and leaves the list and the text as they
    // are; exceptions of other types pass through to the caller.
    try {
        FEditor.SaveLib();
        Report(QStringLiteral("Bibliothèque enregistrée : %1 horaires.").arg(FEditor.TotalNbOfSchedules()));
    } catch (const EOrvException& error) {
        Report(error.Message());
    }
}

// The library counts its schedules when it is loaded or saved; an edit
// counts them again here, writes the type list again and chooses the
// schedule of that identifier when it is listed.
void TScheduleLibraryEditor::Refresh(const QString& Identifier)
{
    // The counts must be renewed before the type captions and the status line below read them.
    FEditor.CountSchedules();
    // The box is still empty on the first call and its index is -1, which becomes type 0.
    const int type = std::max(0, FTypes->currentIndex());
    // Rebuilding the box moves its index: with type 2 chosen it goes to -1 on clear, 0 on the
    // first item and 2 at the end. Unblocked, each move would fill the list again, at times from a
    // half-built box.
    const QSignalBlocker blocker(FTypes);
    FTypes->clear();
    for (int t = 0; t < ScheduleTypeCount; ++t) {
        const auto scheduleType = static_cast<TOrvScheduleType>(t);
        FTypes->addItem(QStringLiteral("%1 (%2)")
                            .arg(ScheduleTypeCode(scheduleType))
                            .arg(FEditor.GetNbOfSchedules(scheduleType)));
    }
    FTypes->setCurrentIndex(type);
    // Called by hand because the signal is blocked. The index must already equal type here, or
    // ShowType would only move the box and return without filling the list.
    ShowType(type);
    // ShowType has chosen the first row, which stays when no identifier matches. The list's
    // signals are not blocked, so moving to the match also loads its text.
    for (int row = 0; row < FSchedules->count(); ++row) {
        if (FSchedules->item(row)->data(Qt::UserRole).toString() == Identifier)
            FSchedules->setCurrentRow(row);
    }
    FStatus->setText(QStringLiteral("%1 horaires dans la bibliothèque ; prochain identifiant libre : %2")
                         .arg(FEditor.TotalNbOfSchedules())
                         .arg(FEditor.NextTag()));
}

void TScheduleLibraryEditor::Report(const QString& Text)
{
    FStatus->setText(Text);
}
