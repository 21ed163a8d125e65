#pragma once

#include <QWidget>

#include <vector>

class ICmpSection;
struct TCmpPart;
class QTableView;

// The parts of one measure section, one under the other: titles, grids,
// number edits, memos and the connection choice. It shows the section's
// state and passes the user's edits to it.
class TCmpSectionView : public QWidget
{
public:
    TCmpSectionView(ICmpSection& Section, QWidget* Parent = nullptr);

    // Shows the parts' state again.
    void UpdateView();
    // Fits the grids to their rows.
    void LayOutGrids();
    QWidget* PartWidget(const QString& Name) const;
    QTableView* PartGrid(const QString& Name, int Which = 0) const;

private:
    struct TEntry
    {
        QString Name;
        QWidget* Row = nullptr;
        QWidget* Control = nullptr;
        QWidget* Caption = nullptr;
        QWidget* Unit = nullptr;
        QTableView* Grid = nullptr;
        QTableView* Grid2 = nullptr;
    };

    TCmpPart* Part(const QString& Name) const;
    void BuildPart(const TCmpPart& Part);

    ICmpSection& FSection;
    std::vector<TEntry> FEntries;
    bool FUpdating = false;
};
