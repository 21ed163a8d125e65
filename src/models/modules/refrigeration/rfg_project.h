#pragma once

#include "framework/template/stored_fields.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_painter.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TOrvrfgVarList;
class TOrvrfgFinancialAid;

// The measure summary as a tree: a root, the three type groups, the kinds
// and the components that carry them.
class TOrvrfgSummaryTree
{
public:
    using TNode = int;
    static constexpr TNode NoNode = -1;
    struct TItem
    {
        TNode Parent = NoNode;
        QString Text;
        int Data = 0;
        TOrvrfgObject* Object = nullptr;
    };

    void Clear() { FItems.clear(); }
    TNode AddChild(TNode Parent, const QString& Text, int Data = 0, TOrvrfgObject* Object = nullptr);
    std::vector<TNode> Children(TNode Parent) const;
    TItem& Item(TNode Node) { return FItems.at(static_cast<std::size_t>(Node)); }
    const TItem& Item(TNode Node) const { return FItems.at(static_cast<std::size_t>(Node)); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TItem> FItems;
};

// The refrigeration module project: one industrial refrigeration system as
// a graph of components (project item, zones, evaporators, compressors,
// condensers) with the measures attached to them.
class TOrvrfgProject : public TOrvPmeCustomProject
{
public:
    TOrvrfgProject();
    ~TOrvrfgProject() override;

    TOrvrfgObjectsList& Components() { return *FComponents; }
    const TOrvrfgObjectsList& Components() const { return *FComponents; }
    TOrvrfgProjectItems& ProjectItems() const { return *FProjectItems; }
    TOrvrfgZones& Zones() const { return *FZones; }
    TOrvrfgEvaporateurs& Evaporateurs() const { return *FEvaporateurs; }
    TOrvrfgCompresseurs& Compresseurs() const { return *FCompresseurs; }
    TOrvrfgCondenseurs& Condenseurs() const { return *FCondenseurs; }
    TOrvrfgOwnMesures& Mesures() const { return *FMesures; }
    // The first project item; none when there is none.
    TOrvrfgProjectItem* Info() const;
    // The project's aid rule as the refrigeration rule.
    TOrvrfgFinancialAid* AppFin() const;
    bool HaveObjects() const { return FComponents->NbItems() > 0; }
    bool UnitesSI() const;
    bool IsNewInstallation() const;

    // The project follows the programme rules of version 3 (true at
    // creation). Which measures a component carries depends on it: setting
    // it adds the measures the rule now offers to every component and
    // removes those it no longer offers, so it may be set at any time. It is
    // not stored: a project read back is made as a new one of the form is,
    // before its text is read, so it offers the same measures.
    bool IsV3() const { return FIsV3; }
    void SetIsV3(bool Value);
    bool IsKR() const { return FIsKR; }
    void SetIsKR(bool Value) { FIsKR = Value; }

    int DrawDXY() const { return FDrawDXY; }
    void SetDrawDXY(int Value) { FDrawDXY = Value; }
    QPoint DrawOrig() const { return FDrawOrig; }
    void SetDrawOrig(int X, int Y) { FDrawOrig = QPoint(X, Y); }
    TOrvrfgDrawOptions DrawOptions() const { return FDrawOptions; }
    void SetDrawOptions(TOrvrfgDrawOptions Value) { FDrawOptions = Value; }
    int DrawNoPeriod() const { return FDrawNoPeriod; }
    void SetDrawNoPeriod(int Value) { FDrawNoPeriod = Value; }
    // Origin (0, 0), step 32, names only, no period, every offset 0.
    void ResetDrawValues();
    // Where Draw paints, and the icons of the components (0) and of the
    // measures (1); none of them is owned.
    IOrvrfgPainter* DrawCanvas() const { return FDrawCanvas; }
    void SetDrawCanvas(IOrvrfgPainter* Value) { FDrawCanvas = Value; }
    // Index other than 0 or 1: refused (ENoCaseForValue).
    IOrvrfgImageList* GetDrawImgList(int Index) const;
    void SetDrawImgList(int Index, IOrvrfgImageList* Value);
    // Paints the whole diagram; nothing without a canvas or component icons.
    void Draw();
    // The icons show each object's validity as found after the last change:
    // a drawing that follows none (a paint, a pan, a move) validates nothing
    // again. Execute and the diagram's changes call this.
    void InvalidateDrawing() { ++FDrawStamp; }
    quint64 DrawStamp() const { return FDrawStamp; }
    // Pixel height of the diagram texts at the current step (1 to 1000).
    int DrawFontHeight() const;

    // A new identifier unique in List, neither beginning one of its ids nor
    // begun by one (as far as drawing again can avoid it).
    QString NewCode(const TOrvrfgObjects& List) const;
    // Adds an object of that type, named after its caption and number.
    TOrvrfgObject* NewObject(TOrvrfgComponentType TypeOf);
    // Empties every list; with cDraw also resets the diagram values.
    void Clear(bool cDraw);
    void InitLinks();

    // Motor efficiency (fraction) of an entered efficiency E (%) and a
    // motor power P (hp): E / 100 when E is given outside the version-3
    // rules, otherwise the efficiency polynomial of P cut after its first
    // decimal percent.
    double GetPolyValue(double Efficiency, double Power) const;
    // Display name of a refrigerant ("Non défini", "Autre", "R-22"...).
    static QString GetIDrefrigerant(TOrvrfgIDrefrigerant Id);
    void ErrList(TOrvrfgVarList& List);
    void SommaireMesures(TOrvrfgSummaryTree& Tree);
    // Takes a measure out of every computation list (the compressors' and
    // the project item's) before it is freed.
    void ForgetMesure(const TOrvrfgMesure* Measure);
    // The project's measure records: one per programme code among the
    // active and valid measures.
    void AddEEEmeasures();

    void Vlist(TOrvvarList& sl) override;
    using TOrvPmeCustomProject::Vlist;
    void Execute() override;
    QString GetShortName() const override { return Categ(); }
    QString GetVersionNumber() const override;
    std::unique_ptr<TOrvvarList> GetSummary() override;
    bool GetIsValid() const override;
    int GetNbErrors() const override { return FComponents->NbErrors(); }
    void InitVar() override;
    void Initialize() override;
    void LoadVar() override { FComponents->LoadVar(); }
    void SaveVar() override { FComponents->SaveVar(); }
    void ExecuteMeasures() override;
    void ExecuteErrors() override;
    void AddWarnings() override;
    void ConfigureNew(TOrvPmeConfigNewType TypeOfConfig) override;
    // Writes the project into its key=value text and returns it.
    TStringList GetValues() override;
    // Rebuilds the project from its key=value text.
    void SetValues(const TStringList& sl) override;
    int GetErrorsObjects(IOrvPmeErrorTree& Nodes, int mode) override;
    // Appends the coded text report of the active components to sl.
    void GetReport(TOrvrfgVarList& sl);
    // The base title, then one table per active component.
    TStringList GetHtmlReport() override;
    bool IsOtherUtility() const override { return IsKR(); }

    // The diagram section of the stored text (and the edition flag kept there).
    static const TOrvFieldTable<TOrvrfgProject>& DiagramFields();

private:
    // Step 3 of Execute: the project item's reference.
    void ExecuteReferenceStep();
    void WriteObjects();
    // The count of a key of the index section, at most the text's number of
    // sections (with a load warning when the text claims more).
    int StoredCount(const QString& Key);
    void ReadObjects();
    void ReadMeasures();
    void KeepForeignValues();
    void RestoreForeignValues();

    std::unique_ptr<TOrvrfgObjectsList> FComponents;
    TOrvrfgProjectItems* FProjectItems = nullptr;
    TOrvrfgZones* FZones = nullptr;
    TOrvrfgEvaporateurs* FEvaporateurs = nullptr;
    TOrvrfgCompresseurs* FCompresseurs = nullptr;
    TOrvrfgCondenseurs* FCondenseurs = nullptr;
    TOrvrfgOwnMesures* FMesures = nullptr;
    QPoint FDrawOrig;
    int FDrawDXY = 32;
    TOrvrfgDrawOptions FDrawOptions{TOrvrfgDrawOption::doNames};
    int FDrawNoPeriod = -1;
    IOrvrfgPainter* FDrawCanvas = nullptr;
    // Starts above the stamp of an object never drawn.
    quint64 FDrawStamp = 1;
    std::array<IOrvrfgImageList*, 2> FDrawImgList{};
    bool FIsV3 = true;
    bool FIsKR = false;
    mutable bool FIsValid = false;
    // Keys of the stored text that the model does not write itself
    // (section, key, value), given back on the next save.
    std::vector<std::array<QString, 3>> FForeignValues;
};

// The classes the main project's factory makes for refrigeration projects.
TOrvPmeModelClasses RfgModelClasses();
// Registers them with the factory (at start-up).
void RegisterRfgModel();
// Takes them back, with the library's refrigeration reader (at the end of the run).
void UnregisterRfgModel();
