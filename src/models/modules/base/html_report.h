#pragma once

#include "framework/base/html_text.h"
#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <memory>

class TOrvCustomInputFile;
class TOrvPmeMainProject;

// The table builder that every module report and the whole-application report
// write through. It holds no HTML of its own: each kind of row and cell is a
// library section "RAP.0" to "RAP.33" of the main part, expanded by that
// part's template engine after the builder has set the engine's values (cell
// text "VLR", section name "NOM", style code "NOSTY", column spans "NBCOL0"
// to "NBCOL3", table shape "NBITEMS1", "NBITEMS3", "LGTIT", "LGUNT", "LGCOL",
// "units", "title", report title "TITRE2" and "title2"). The expanded lines
// accumulate in the engine's output.
//
// Every text parameter is a TOrvHtmlText: a QString given there is escaped,
// so names and descriptions from users or files cannot inject markup.
class TOrvPmeHtmlReport : public TOrvObject
{
public:
    static constexpr int SectionCount = 34;

    explicit TOrvPmeHtmlReport(TOrvPmeMainProject* cMainProject);
    ~TOrvPmeHtmlReport() override;

    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    // The text of section "RAP." + no as loaded by InitVar.
    const QString& HtmlSection(int no) const;
    bool HaveTotal() const { return FHaveTotal; }
    bool HaveUnits() const { return FHaveUnits; }
    int ColCount() const { return FColCount; }
    bool HaveTitle() const { return FHaveTitle; }
    // The style sheet of a standalone report page: section "RAP.CSS" of the
    // main part, empty when the library has none.
    const QString& StyleSheet() const { return FStyleSheet; }

    // Loads the section texts from the main part of the module library; a
    // missing section keeps the engine's missing-section text.
    void InitVar();

    // Empties the engine: output lines, values and added sections.
    void Clear();
    void addTitle(const TOrvHtmlText& Title);
    void InitValues(int NbOfItemsCol, bool cHaveTitle, bool cHaveUnits, bool cHaveTotal, int widName,
                    int widUnit, int widValue, int NbOfColName, int nbOfColValue);
    // InitValues, then the beginning of a table.
    void InitTable(int NbOfItemsCol, bool cHaveTitle, bool cHaveUnits, bool cHaveTotal, int widName,
                   int widUnit, int widValue, int NbOfColName, int nbOfColValue);
    void EndTable();
    void BeginLine();
    void EndLine();
    // nbOfLines separator rows.
    void DispLine(int nbOfLines);
    // "NOM" := name (a blank cell text when empty), then section no expanded
    // into the output; a number outside 0..33 expands nothing.
    void DispSection(int no, const TOrvHtmlText& name);
    // A title row; its style code is "0" followed by Level + 20.
    void DispTitle(const TOrvHtmlText& name, int Level);
    void DispSubTitle(const TOrvHtmlText& name);
    void DispName(const TOrvHtmlText& Name, int nbOfCol);
    // A value cell. Align 0 left, 1 centred, 2 right; an input value and a
    // computed one have different styles. An empty value is a blank cell.
    void DispValue(const TOrvHtmlText& Value, bool InputValue = false, int nbOfcol = 1, int Align = 1);
    // The number with `digits` decimals, 15 significant digits, under the
    // user's settings.
    void DispValue(double Value, int digits, bool EmptyIfZero, bool InputValue, int nbOfcol, int Align);
    void DispValue(int Value, bool EmptyIfZero, bool InputValue, int nbOfcol, int Align);
    void DispCenterValue(const TOrvHtmlText& Value, int nbOfCol);
    // With fmtU the plain text Name=Unit is first written as "Name [Unit]".
    void DispCenterValue(const QString& Value, int nbOfCol, bool fmtU);
    void DispCenterValue(int Value, int nbOfCol);
    // One empty cell per span above 0.
    void DispEmpty(std::initializer_list<int> Spans);
    void DispEmpty(int nbOfCol);
    // "Name=Unit" as "Name [Unit]"; the name trimmed and unquoted, the unit
    // part left out when empty.
    static QString FmtNameUnit(const QString& nameU);
    void DispNameUnit(const QString& nameU, int nbOfCol);
    // With units: the name cell, one column wider when there is no unit, and
    // the unit in a centred cell; without units the name cell alone.
    void DispNameUnit(const TOrvHtmlText& name, const TOrvHtmlText& Units, int nbOfCol);
    // A row: the name, nbOfItems numbers from BeginValue, then EndValue when
    // it is not empty.
    void DispItemsLine(const QString& NameU, int nbOfItems, const TOrvHtmlText& EndValue, int BeginValue);
    void DispDualLine(const TOrvHtmlText& Name, const TOrvHtmlText& value, bool InputValue);
    // An error title: the count and library string 9, plural from 2.
    void DispErrors(int nbErr);
    void DispErrors(const TOrvHtmlText& Name);
    void DispSpace();
    // The report so far (the engine's output lines).
    const TStringList& GetLines();

    // The style code of a value cell.
    static QString ValueStyle(bool InputValue, int Align);
    // The engine the builder writes through: the main part of the module
    // library, or an empty one while no library is loaded.
    TOrvCustomInputFile& Engine();

private:
    void SetInt(const QString& Field, int Value);
    void SetText(const QString& Field, const TOrvHtmlText& Value);
    void Expand(int no);

    std::array<QString, SectionCount> FHtmlSection;
    TOrvPmeMainProject* FMainProject = nullptr;
    bool FHaveTotal = false;
    bool FHaveUnits = false;
    int FColCount = 0;
    bool FHaveTitle = false;
    QString FStyleSheet;
    std::unique_ptr<TOrvCustomInputFile> FNoLibrary;
};
