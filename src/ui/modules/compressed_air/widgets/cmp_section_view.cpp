/*
 * Builds a row of widgets for each part of a section and keeps the rows in step with it. The
 * constructor has BuildPart make the widgets and their connections once; UpdateView then copies
 * captions, values and visibility from the parts, which it finds again by name each time. User
 * input goes the other way through the section's Write calls, and FUpdating holds these back
 * during a refresh so that filled-in values are not written again. Part names must therefore be
 * unique, and the section must outlive the view.
 */
#include "ui/modules/compressed_air/widgets/cmp_section_view.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "ui/modules/compressed_air/cmp_sections.h"
#include "ui/modules/compressed_air/widgets/cmp_grid_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QLabel* SectionTitle(QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(10);
    Font.setBold(true);
    Font.setItalic(true);
    Label->setFont(Font);
    Label->setStyleSheet(QStringLiteral("QLabel { color: navy; }"));
    Label->setWordWrap(true);
    return Label;
}

// A view does not take ownership of its model, so the part's grid model must stay alive as long as
// this table shows it.
QTableView* SectionGrid(QWidget* Parent, const QString& Name, TCmpSectionGrid* Model)
{
    auto* Grid = new QTableView(Parent);
    Grid->setObjectName(Name);
    Grid->setModel(Model);
    SetUpCmpGrid(*Grid);
    return Grid;
}

}  // namespace

// The layout is made before the parts because BuildPart adds each row to it. A section without
// parts gives an empty view.
TCmpSectionView::TCmpSectionView(ICmpSection& Section, QWidget* Parent) : QWidget(Parent), FSection(Section)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    if (std::vector<TCmpPart>* Parts = FSection.Parts())
        for (const TCmpPart& Part : *Parts)
            BuildPart(Part);
    UpdateView();
}

// The pointer leads into the section's own vector and is good only until that vector changes, so
// it is looked up for each use and not stored. An unknown name gives null.
TCmpPart* TCmpSectionView::Part(const QString& Name) const
{
    if (std::vector<TCmpPart>* Parts = FSection.Parts())
        for (TCmpPart& Part : *Parts)
            if (Part.Name == Name)
                return &Part;
    return nullptr;
}

// Makes the widgets without their texts, which UpdateView fills in. Row is the whole line that is
// shown or hidden; Control is the widget holding the part's text or input, and grids leave it
// unset.
void TCmpSectionView::BuildPart(const TCmpPart& Part)
{
    TEntry Entry;
    Entry.Name = Part.Name;
    const QString Name = Part.Name;
    switch (Part.Kind) {
    case TCmpPartKind::pkTitle:
        Entry.Row = Entry.Control = SectionTitle(this);
        Entry.Row->setObjectName(Name);
        break;
    case TCmpPartKind::pkGrid:
        // Whether a grid has a band is settled here once; a caption given later to a grid built
        // without one has no place to show.
        if (Part.Caption.isEmpty()) {
            Entry.Row = Entry.Grid = SectionGrid(this, Name, Part.Grid);
        } else {
            // The band spans the grid, whose width follows its columns.
            Entry.Row = new QWidget(this);
            auto* Column = new QVBoxLayout(Entry.Row);
            Column->setContentsMargins(0, 0, 0, 0);
            Column->setSpacing(0);
            // Holds the row at its layout's size hint, so it grows and shrinks with the grid
            // instead of stretching across the view.
            Column->setSizeConstraint(QLayout::SetFixedSize);
            auto* Band = new QLabel(Entry.Row);
            Band->setObjectName(Name + QStringLiteral("Band"));
            Band->setAlignment(Qt::AlignCenter);
            Band->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
            Band->setBackgroundRole(QPalette::Button);
            Band->setAutoFillBackground(true);
            Entry.Grid = SectionGrid(Entry.Row, Name, Part.Grid);
            Column->addWidget(Band);
            Column->addWidget(Entry.Grid);
            Entry.Caption = Band;
        }
        break;
    case TCmpPartKind::pkGridPair: {
        Entry.Row = new QWidget(this);
        Entry.Row->setObjectName(Name);
        auto* Pair = new QHBoxLayout(Entry.Row);
        Pair->setContentsMargins(0, 0, 0, 0);
        // The part's own name is on the row, so the two grids take it with 1 and 2 added.
        Entry.Grid = SectionGrid(Entry.Row, Name + QStringLiteral("1"), Part.Grid);
        Entry.Grid2 = SectionGrid(Entry.Row, Name + QStringLiteral("2"), Part.Grid2);
        Pair->addWidget(Entry.Grid, 0, Qt::AlignTop);
        Pair->addWidget(Entry.Grid2, 0, Qt::AlignTop);
        Pair->addStretch();
        break;
    }
    case TCmpPartKind::pkEdit: {
        Entry.Row = new QWidget(this);
        auto* Row = new QHBoxLayout(Entry.Row);
        Row->setContentsMargins(0, 0, 0, 0);
        auto* Caption = new QLabel(Entry.Row);
        // The same least width in every row lines the edits up under each other.
        Caption->setMinimumWidth(260);
        Caption->setWordWrap(true);
        auto* Edit = new QLineEdit(Entry.Row);
        Edit->setObjectName(Name);
        Edit->setAlignment(Qt::AlignRight);
        Edit->setMaximumWidth(120);
        auto* Unit = new QLabel(Entry.Row);
        Row->addWidget(Caption);
        Row->addWidget(Edit);
        Row->addWidget(Unit);
        Row->addStretch();
        Entry.Caption = Caption;
        Entry.Control = Edit;
        Entry.Unit = Unit;
        // Fires on Enter and on leaving the edit, even when nothing was typed, so
        // ConfirmedCmpNumber decides if there is a value to write. The refresh follows in both
        // cases: after leaving the edit, text that is not a number gives way to the part's value.
        // Name is captured by copy, as Part is only a reference into the section's vector.
        connect(Edit, &QLineEdit::editingFinished, this, [this, Edit, Name] {
            double Value = 0;
            if (!FUpdating && ConfirmedCmpNumber(*Edit, Value))
                FSection.WriteEdit(Name, Value);
            UpdateView();
        });
        break;
    }
    case TCmpPartKind::pkMemo: {
        Entry.Row = new QWidget(this);
        auto* Column = new QVBoxLayout(Entry.Row);
        Column->setContentsMargins(0, 0, 0, 0);
        auto* Caption = new QLabel(Entry.Row);
        auto* Memo = new QPlainTextEdit(Entry.Row);
        Memo->setObjectName(Name);
        Memo->setFixedHeight(60);
        Column->addWidget(Caption);
        Column->addWidget(Memo);
        Entry.Caption = Caption;
        Entry.Control = Memo;
        // The text is written at every change, not on leaving the memo, and no refresh of the view
        // is asked for here.
        connect(Memo, &QPlainTextEdit::textChanged, this, [this, Memo, Name] {
            if (!FUpdating && !Memo->isReadOnly())
                FSection.WriteMemo(Name, Memo->toPlainText());
        });
        break;
    }
    case TCmpPartKind::pkChoice: {
        Entry.Row = new QWidget(this);
        auto* Row = new QHBoxLayout(Entry.Row);
        Row->setContentsMargins(0, 0, 0, 0);
        auto* Caption = new QLabel(Entry.Row);
        auto* Choice = new QComboBox(Entry.Row);
        Choice->setObjectName(Name);
        Choice->setMinimumWidth(320);
        Row->addWidget(Caption);
        Row->addWidget(Choice);
        Row->addStretch();
        Entry.Caption = Caption;
        Entry.Control = Choice;
        // Sent for a choice made by the user, not for setCurrentIndex. Index is the position in
        // the part's Items, not the tag stored with the item.
        connect(Choice, &QComboBox::activated, this, [this, Name](int Index) {
            if (!FUpdating)
                FSection.WriteChoice(Name, Index);
        });
        break;
    }
    }
    layout()->addWidget(Entry.Row);
    FEntries.push_back(Entry);
}

void TCmpSectionView::UpdateView()
{
    FUpdating = true;
    for (TEntry& Entry : FEntries) {
        // A part that is gone from the section leaves its row as it last was.
        const TCmpPart* State = Part(Entry.Name);
        if (!State)
            continue;
        Entry.Row->setVisible(State->Visible);
        if (auto* Caption = qobject_cast<QLabel*>(Entry.Caption))
            Caption->setText(State->Caption);
        if (auto* Unit = qobject_cast<QLabel*>(Entry.Unit))
            Unit->setText(State->Unit);
        switch (State->Kind) {
        case TCmpPartKind::pkTitle:
            static_cast<QLabel*>(Entry.Control)->setText(State->Caption);
            break;
        case TCmpPartKind::pkEdit: {
            auto* Edit = static_cast<QLineEdit*>(Entry.Control);
            Edit->setEnabled(State->Enabled);
            Edit->setStyleSheet(State->CalcLook ? QStringLiteral("QLineEdit { background: #CCFFFF; }")
                                                : QString());
            // Text the user is still typing is kept; a refresh caused by something else would
            // otherwise overwrite it halfway.
            if (!(Edit->hasFocus() && Edit->isModified())) {
                const QSignalBlocker Blocker(Edit);
                Edit->setText(FloatToStr(State->Value, gUserFormatSettings));
                Edit->setModified(false);
            }
            break;
        }
        case TCmpPartKind::pkMemo: {
            auto* Memo = static_cast<QPlainTextEdit*>(Entry.Control);
            // Setting the text moves the cursor to the start and clears the undo history, so it is
            // done only when the text really differs.
            if (Memo->toPlainText() != State->Text) {
                const QSignalBlocker Blocker(Memo);
                Memo->setPlainText(State->Text);
            }
            break;
        }
        case TCmpPartKind::pkChoice: {
            auto* Choice = static_cast<QComboBox*>(Entry.Control);
            const QSignalBlocker Blocker(Choice);
            // The list is rebuilt only when a count, caption or tag differs: three equal captions
            // with one changed tag still count as a change. The counts are compared first, which
            // keeps the index into Items in range.
            bool Same = Choice->count() == int(State->Items.size());
            for (int i = 0; Same && i < Choice->count(); ++i)
                Same = Choice->itemText(i) == State->Items[size_t(i)].first &&
                       Choice->itemData(i).toInt() == State->Items[size_t(i)].second;
            if (!Same) {
                Choice->clear();
                for (const auto& [Caption, Tag] : State->Items)
                    Choice->addItem(Caption, Tag);
            }
            // Comes after the filling, because adding to an empty box selects its first item.
            Choice->setCurrentIndex(State->Selected);
            break;
        }
        // Grids show their models directly and need only the sizing done by LayOutGrids.
        case TCmpPartKind::pkGrid:
        case TCmpPartKind::pkGridPair:
            break;
        }
    }
    LayOutGrids();
    FUpdating = false;
}

void TCmpSectionView::LayOutGrids()
{
    for (TEntry& Entry : FEntries) {
        const TCmpPart* State = Part(Entry.Name);
        for (QTableView* Grid : {Entry.Grid, Entry.Grid2}) {
            // Grids of hidden parts are left unmeasured; the UpdateView that shows them sizes
            // them.
            if (!Grid || !State || !State->Visible)
                continue;
            SizeCmpGridToContent(*Grid);
            // The least height applies to the second grid of a pair, after it has been fitted:
            // with a minimum of 120, a content of 80 becomes 120 and one of 150 stays.
            if (Grid == Entry.Grid2 && Grid->height() < State->MinHeight)
                Grid->setFixedHeight(State->MinHeight);
            Grid->viewport()->update();
        }
    }
}

// Gives the input widget or title label, or the whole row for grids, which have no Control. An
// unknown name gives null.
QWidget* TCmpSectionView::PartWidget(const QString& Name) const
{
    for (const TEntry& Entry : FEntries)
        if (Entry.Name == Name)
            return Entry.Control ? Entry.Control : Entry.Row;
    return nullptr;
}

// Which is 0 for the first grid, and any other value means the second. The result is null if the
// part has no such grid.
QTableView* TCmpSectionView::PartGrid(const QString& Name, int Which) const
{
    for (const TEntry& Entry : FEntries)
        if (Entry.Name == Name)
            return Which == 0 ? Entry.Grid : Entry.Grid2;
    return nullptr;
}
