#pragma once

#include "ui/modules/compressed_air/cmp_calc_core.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// What a row of a section grid stands for.
enum class TCmpRowKind
{
    rkData,
    rkGroup,
    rkGroupFooter,
    rkFooter
};

enum class TCmpCellEditor
{
    ceNone,
    ceNumber,
    ceText,
    ceList
};

// One cell as a section grid shows it.
struct TCmpCell
{
    QString Text;
    QVariant Edit;
    TCmpCellEditor Editor = TCmpCellEditor::ceNone;
    bool Focusable = true;
    // A look of the data module; empty: the content colour when editable.
    QString Look;
    QStringList Choices;
};

struct TCmpGridRow
{
    TCmpRowKind Kind = TCmpRowKind::rkData;
    // The model item of a data row (may lie beyond the list's end).
    int Item = -1;
    int Group = 0;
};

// A grid of a measure section: its rows are laid out again at each display
// (a list longer than the grid's rows adds rows), its cells read and
// written through the section. An accepted edit redisplays the section.
class TCmpSectionGrid : public TCmpGridModel
{
public:
    static constexpr int RowKindRole = Qt::UserRole + 4;
    static constexpr int ChoicesRole = Qt::UserRole + 5;

    using TRowsBuilder = std::function<std::vector<TCmpGridRow>()>;
    using TCellReader = std::function<TCmpCell(const TCmpGridRow& Row, int Column)>;
    // The value is a number for a number cell, a text otherwise.
    using TCellWriter = std::function<void(const TCmpGridRow& Row, int Column, const QVariant& Value)>;

    TCmpSectionGrid(CompAirCalcCore& Core, QStringList Headers, TRowsBuilder Rows, TCellReader Reader,
                    TCellWriter Writer);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // Numbers take a number or a text in the user's settings (empty reads 0);
    // anything else is refused.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;

    QStringList& Headers() { return FHeaders; }
    const TCmpGridRow& Row(int r) const { return FRows.at(size_t(r)); }
    TCmpCell Cell(int r, int Column) const { return FReader(Row(r), Column); }
    // Lays the rows out again and reads every cell.
    void Reload();

private:
    CompAirCalcCore& FCore;
    QStringList FHeaders;
    TRowsBuilder FRowsBuilder;
    TCellReader FReader;
    TCellWriter FWriter;
    std::vector<TCmpGridRow> FRows;
};

enum class TCmpPartKind
{
    pkTitle,
    pkGrid,
    pkGridPair,
    pkEdit,
    pkMemo,
    pkChoice
};

// One part of a section, in layout order, as the form shows it.
struct TCmpPart
{
    QString Name;
    TCmpPartKind Kind = TCmpPartKind::pkTitle;
    bool Visible = true;
    // The title's text, the caption of an edit, memo or choice, or the band
    // over a grid (none when empty).
    QString Caption;
    QString Unit;
    double Value = 0;
    int Decimals = 0;
    bool Enabled = true;
    // Shows a computed value (the data module's computed-value look).
    bool CalcLook = false;
    QString Text;
    TCmpSectionGrid* Grid = nullptr;
    TCmpSectionGrid* Grid2 = nullptr;
    int MinHeight = 0;
    // Choice items: caption and tag.
    std::vector<std::pair<QString, int>> Items;
    int Selected = -1;

    std::function<double(double)> WriteNumber;
    std::function<void(const QString&)> WriteText;
    std::function<void(int)> WriteTag;
};

// The common frame of the six sections: their parts, control table and
// writes; each section fills its parts from the model.
class TCmpSection : public ICmpSection
{
public:
    TCmpSection(CompAirCalcCore& Core, TSectionMesure Section);

    void Load(bool Full) override;
    TCmpControlTable& Controls() override { return FControls; }
    std::vector<TCmpPart>* Parts() override { return &FParts; }
    void FillConnections() override;
    double WriteEdit(const QString& Name, double Value) override;
    void WriteMemo(const QString& Name, const QString& Text) override;
    void WriteChoice(const QString& Name, int Index) override;

    TCmpPart* Part(const QString& Name);
    TCmpSectionGrid* Grid(const QString& Name) const;

protected:
    TOrvcmpCustomMeasure* Measure() const;
    // Visibility, entered values when Full, computed values.
    virtual void Fill(bool Full) = 0;
    TCmpPart& AddPart(TCmpPart Part);
    TCmpSectionGrid* AddGrid(const QString& Name, QStringList Headers, TCmpSectionGrid::TRowsBuilder Rows,
                             TCmpSectionGrid::TCellReader Reader, TCmpSectionGrid::TCellWriter Writer);
    void Redisplay();

    CompAirCalcCore& FCore;
    TSectionMesure FSection;
    std::vector<TCmpPart> FParts;
    TCmpControlTable FControls;
    std::vector<std::pair<QString, std::unique_ptr<TCmpSectionGrid>>> FGrids;
};

// The six sections of the form.
std::unique_ptr<ICmpSection> MakeCmpSection(CompAirCalcCore& Core, TSectionMesure Section);
