#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "framework/model/orv_object_list_of.h"
#include "framework/model/var_list.h"
#include "framework/template/stored_fields.h"
#include "models/modules/base/msg_validation_list.h"
#include "models/modules/refrigeration/rfg_types.h"

#include <QPoint>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class TOrvrfgObject;
class TOrvrfgObjects;
class TOrvrfgObjectsList;
class TOrvrfgMesure;
class TOrvrfgMesures;
class TOrvrfgLinkLists;
class TOrvrfgProject;
class TOrvrfgVarList;
struct TOrvrfgDrawPass;
struct TOrvrfgLinkAnchors;

// An object's own measures: they belong to the project's measure list.
using TOrvrfgMesuresView = TOrvObjectViewOf<TOrvrfgMesure, TOrvrfgMesures>;
// A link list, a secondary list: refers to objects owned by the project.
using TOrvrfgLinks = TOrvObjectViewOf<TOrvrfgObject, TOrvrfgObjects>;

// The numbered messages of one refrigeration object (none for the lists of
// the requisites and of the aid).
class TOrvrfgMsgValidationList : public TOrvPmeMsgValidationList
{
public:
    TOrvrfgMsgValidationList(TOrvPmeCustomProject* cProject, TOrvrfgObject* cOwnerObject)
        : TOrvPmeMsgValidationList(cProject), FOwnerObject(cOwnerObject)
    {
    }
    TOrvrfgObject* OwnerObject() const { return FOwnerObject; }

private:
    TOrvrfgObject* FOwnerObject = nullptr;
};

// A component of a refrigeration project: identity, names, stored
// key=value lines, checks, the link lists that make the components a graph
// and the measures it carries.
class TOrvrfgObject : public TOrvObjectOfList
{
public:
    // Objects: the typed list that owns the object (none for a free
    // object); OwnerObject: the component a measure belongs to.
    TOrvrfgObject(TOrvrfgObjects* cObjects, TOrvrfgObject* cOwnerObject);
    ~TOrvrfgObject() override;

    // --- identity and stored values
    TOrvrfgObjects* Objects() const { return FObjects; }
    TOrvrfgProject* Project() const { return FProject; }
    TOrvrfgObject* OwnerObject() const { return FOwnerObject; }
    TOrvrfgComponentType TypeOf() const;
    const QString& XmlID() const { return FXmlID; }
    // Keeps the owning list's id table current.
    void SetXmlID(const QString& Value);
    QString Name() const { return GetName(); }
    QString Desc() const { return GetDesc(); }
    int NumberOf() const { return GetNumberOf(); }
    void SetNumberOf(int Value) { FNumberOf = Value; }
    QString Manufacturier() const { return GetManufacturier(); }
    void SetManufacturier(const QString& Value) { FManufacturier = Value; }
    QString NoModele() const { return GetNoModele(); }
    void SetNoModele(const QString& Value) { FNoModele = Value; }
    double FacteurUtilisation() const { return FFacteurUtilisation; }
    void SetFacteurUtilisation(double Value) { FFacteurUtilisation = Value; }
    double Consommation() const { return GetConsommation(); }
    void SetConsommation(double Value) { FConsommation = Value; }
    bool Editing() const { return FEditing; }
    void SetEditing(bool Value) { FEditing = Value; }
    TOrvvarList& SLvar() { return FSLvar; }
    const TOrvvarList& SLvar() const { return FSLvar; }
    // The lines the stored text keeps for the object: its own lines, then
    // the lines it was read with whose keys it does not write (values of a
    // newer program, inputs of measures it does not compute yet), so that
    // saving again loses nothing.
    TStringList StoredLines() const;

    // The object's own stored values (its key=value lines).
    static const TOrvFieldTable<TOrvrfgObject>& StoredFields();
    // What the project's index section keeps of each object: identifier,
    // diagram offsets and the identifiers of its primary links.
    static const TOrvFieldTable<TOrvrfgObject>& IndexFields();

    // --- lists
    TOrvrfgMesuresView& Mesures() const;
    TOrvrfgLinkLists& LinkObjects() const;
    TOrvrfgLinks& SecLinkObjects() const;
    TOrvrfgMsgValidationList& ErrorsList() const { return *FErrorsList; }
    TOrvrfgMsgValidationList& EnabledList() const { return *FEnabledList; }
    TStringList& ListErrors() { return FListErrors; }
    // The xml ids of the partners in primary link lists 0 and 1, for storage.
    TStringList& LinkIDs(int Index);

    // --- state
    bool IsChecked() const { return FIsChecked; }
    void SetChecked(bool Value) { SetIsChecked(Value); }
    bool IsValid() const { return GetIsValid(); }
    bool IsEnabled() const { return GetIsEnabled(); }
    bool IsActive() const { return GetIsActive(); }
    bool IsActiveAndValid() const { return GetIsActiveAndValid(); }
    // Not active, enabled, and the main project not locked: may still be chosen.
    bool IsDisponible() const;
    bool IsConnected() const;
    int NbErrors() const { return GetNbErrors(); }
    int NbErrorsOfObject() const { return GetNbErrorsOfObject(); }
    TOrvrfgObject* ObjectAV() const;  // previous object of the typed list
    TOrvrfgObject* ObjectAP() const;  // next object of the typed list

    // --- names
    QString TagName() const { return GetTagName(); }
    QString TagSuff() const { return GetTagSuff(); }
    QString LongName() const { return GetLongName(); }
    QString InfoName() const { return GetInfoName(); }
    // The name, cut to 15 characters and "..." when longer.
    QString ShortName() const;
    QString TVname() const { return GetTVname(); }
    double Puissance() const { return GetPuissance(); }
    double HrsFonctAn() const { return GetHrsFonctAn(); }

    // --- diagram values
    double DrawXofs() const { return FDrawXofs; }
    double DrawYofs() const { return FDrawYofs; }
    // Offset Index (0 for x, 1 for y) in quarters of the grid step; a value
    // above 999 is stored as 0.
    void SetDrawOfs(int Index, double Value);
    void ResetDrawOfs();
    // Offsets 0 and the default position.
    void ClearDrawValues();
    // The lines of GetDrawInfoText beside the icon.
    void DrawInfo(const TOrvrfgDrawPass& Pass);
    QPoint DrawPos() const { return FDrawPos; }
    void SetDrawPos(QPoint Value) { FDrawPos = Value; }
    int DrawIdxImg() const { return GetDrawIdxImg(); }
    // GetDrawIdxImg as found under the project's drawing stamp.
    int DrawnIdxImg() const;
    QString DrawText() const { return GetDrawText(); }

    // --- links
    // Creates a view list of the partner type with that link kind, primary
    // flag and owner, and appends it to Lists.
    void AddLinkObject(TOrvrfgComponentType TypeOf, TOrvrfgLinkType LinkType, bool Primary,
                       TOrvrfgLinkLists& Lists, TOrvrfgObject* Owner);
    // The secondary list: partners reached through the intermediate type.
    void SetSecLinks(TOrvrfgComponentType Intermediate, TOrvrfgComponentType Secondary);
    // The link list of that partner type; none when the object has none.
    TOrvrfgLinks* LinkList(TOrvrfgComponentType TypeOf) const;
    // State true links under the rules of the link kind; false unlinks.
    void Link(TOrvrfgObject* Partner, bool State);
    void Unlink(TOrvrfgObject* Partner);
    // Every link but the measure links, unless the main project is locked.
    void UnlinkAll();
    bool CanLink(const TOrvrfgObject* Partner) const;
    TOrvrfgMesure* GetMesure(TOrvrfgTypeMesure Kind, int Index) const;
    bool HasLinkOfType(TOrvrfgComponentType TypeOf) const;
    int IndexOfLink(const TOrvrfgObject* Object) const;
    int IndexOfSecLink(const TOrvrfgObject* Object) const;
    bool HasLinkListOfType(TOrvrfgComponentType TypeOf) const;
    bool HasPrimaryLinks(int Index) const;
    TOrvrfgComponentType GetPrimaryLinkType(int Index) const;
    // Refills primary link id list Index (0 or 1) from link list Index.
    TStringList& GetLinkIDs(int Index);

    // Mutual link of A and B with the secondary links it implies.
    static int LinkTo(TOrvrfgObject* A, TOrvrfgObject* B);
    static void CrossLink(const std::vector<TOrvrfgObject*>& X, const std::vector<TOrvrfgObject*>& Y);
    // Drops A's secondary partners reached through B alone.
    static void UnlinkSecondary(TOrvrfgObject* A, TOrvrfgObject* B);

    // --- TOrvObjectOfList
    QString GetTag() const override { return RfgTag(TypeOf()); }
    int GetRefNo() const override;
    void Execute() override {}
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    // --- virtual operations, in their order
    // Where the icon stands: origin, default position, margin and offsets.
    virtual QPoint GetDrawPos() const;
    virtual int GetDrawIdxImg() const;
    virtual QString GetDrawText() const { return GetName(); }
    virtual bool GetIsValid() const;
    virtual QString GetTagName() const { return RfgCaption(TypeOf()); }
    virtual QString GetTagSuff() const;
    virtual int GetNumberOf() const { return FNumberOf; }
    virtual int GetNbErrorsOfObject() const { return FErrorsList->Count(); }
    virtual int GetNbErrors() const;
    virtual QString GetTVname() const { return GetName(); }
    virtual QString GetDesc() const { return FDesc; }
    virtual QString GetName() const { return FName; }
    virtual double GetPuissance() const { return 0; }
    virtual double GetHrsFonctAn() const { return 0; }
    virtual double GetConsommation() const;
    virtual bool GetIsActive() const { return FIsChecked; }
    virtual bool GetIsEnabled() const { return FEnabledList->Count() == 0; }
    virtual bool GetIsActiveAndValid() const { return GetIsActive() && GetIsValid(); }
    virtual QString GetManufacturier() const { return FManufacturier; }
    virtual QString GetNoModele() const { return FNoModele; }
    virtual QString GetLongName() const { return GetTagSuff() + QStringLiteral(" : ") + GetName(); }
    virtual QString GetInfoName() const { return GetName(); }
    virtual QString GetLinkCaption(int Index) const;
    virtual const TStringList& GetDrawInfoText(int Period);
    virtual QString GetLinkText(const TOrvrfgObject* Partner, int Period) const;
    virtual void SetName(const QString& Value) { FName = Value; }
    virtual void SetDesc(const QString& Value) { FDesc = Value; }
    virtual void SetIsChecked(bool Value) { FIsChecked = Value; }
    virtual void InitVar();
    // The default position: one row per component type, two grid steps apart.
    virtual void ResetDrawPos();
    virtual void DrawName(const TOrvrfgDrawPass& Pass);
    virtual void InitLinks();
    virtual void AddWarnings() {}
    virtual void CreateMesures();
    virtual void RemoveMesures();
    virtual void DrawImage(const TOrvrfgDrawPass& Pass);
    virtual void ErrList(TOrvrfgVarList& List);
    virtual void ExecuteErrors();
    virtual void LoadVar();
    virtual void SaveVar();
    virtual void Assign(const TOrvrfgObject& Source);
    virtual TOrvrfgObject* LinkDisponible();
    // One line per object of the project's list of the link list's partner
    // type, with its state in States.
    virtual TStringList GetListeLinks(int Index, aTOrvrfgLinkState& States) const;
    virtual bool GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                        QString& Message) const;

protected:
    // The main project is locked (a submitted application).
    bool MainLocked() const;
    // The consumption set on the object (0 when none was).
    double StoredConsommation() const { return FConsommation; }
    // The project's use factor of the type ("FU" of its library values, %).
    static double LibUseFactor(TOrvrfgComponentType TypeOf);
    // Adds message no with its parameters to the error list.
    void AddError(int no, const QStringList& Parameters = {}) const;
    // The lines GetDrawInfoText returns (the base clears them).
    TStringList& DrawInfoLines() { return FDrawInfoText; }

    QString FDesc;
    QString FName;
    int FNumberOf = 1;
    bool FIsChecked = true;

private:
    void LinkSecondaries(TOrvrfgObject* B);

    QString FXmlID;
    TOrvrfgObjects* FObjects = nullptr;
    std::unique_ptr<TOrvrfgLinkLists> FLinkObjects;
    std::unique_ptr<TOrvrfgLinks> FSecLinkObjects;
    TOrvrfgObject* FOwnerObject = nullptr;
    std::unique_ptr<TOrvrfgMsgValidationList> FErrorsList;
    std::unique_ptr<TOrvrfgMsgValidationList> FEnabledList;
    bool FEditing = false;
    TOrvrfgProject* FProject = nullptr;
    double FFacteurUtilisation = 0;
    TOrvvarList FSLvar;
    TStringList FLoadedLines;
    double FConsommation = 0;
    QString FManufacturier;
    QString FNoModele;
    std::array<TStringList, 2> FLinkIDs;
    std::unique_ptr<TOrvrfgMesuresView> FMesures;
    double FDrawXofs = 0;
    double FDrawYofs = 0;
    QPoint FDrawPos;
    mutable int FDrawnIdxImg = 0;
    mutable quint64 FDrawnStamp = 0;
    TStringList FDrawInfoText;
    TStringList FListErrors;
};

// A list of refrigeration objects of one component type. It exists in two
// forms: the project's typed lists own their objects
// (TOrvObjectListOf<TOrvrfgObject, TOrvrfgObjects>); link lists, secondary
// lists and the objects' own measure lists only refer to objects owned
// elsewhere (TOrvrfgLinks and the measure views).
class TOrvrfgObjects : public TOrvObjectItemsOf<TOrvrfgObject>
{
public:
    TOrvrfgObjectsList* Components() const { return FComponents; }
    TOrvrfgProject* GetProject() const;
    TOrvrfgComponentType TypeOf() const { return FTypeOf; }
    TOrvrfgComponentType TypeOf2() const { return FTypeOf2; }
    void SetTypeOf(TOrvrfgComponentType Value) { FTypeOf = Value; }
    void SetTypeOf2(TOrvrfgComponentType Value) { FTypeOf2 = Value; }
    TOrvrfgLinkType TypeOfLink() const { return FTypeOfLink; }
    void SetTypeOfLink(TOrvrfgLinkType Value) { FTypeOfLink = Value; }
    bool IsPrimaryLink() const { return FIsPrimaryLink; }
    void SetIsPrimaryLink(bool Value) { FIsPrimaryLink = Value; }
    // The object that owns this link list; none for the project's lists.
    TOrvrfgObject* Obj() const { return FObj; }
    void SetObj(TOrvrfgObject* Value) { FObj = Value; }
    int DrawOrder() const { return FDrawOrder; }
    void SetDrawOrder(int Value) { FDrawOrder = Value; }
    int DrawListNo() const { return FDrawListNo; }
    void SetDrawListNo(int Value) { FDrawListNo = Value; }
    int FmtListe() const { return FFmtListe; }
    void SetFmtListe(int Value) { FFmtListe = Value; }

    TOrvrfgObject* First() const { return Count() > 0 ? GetItem(0) : nullptr; }
    bool Contains(const TOrvrfgObject* Object) const;

    bool IDExists(const QString& id) const { return GetObject(id) != nullptr; }
    // Whether a non-empty xml id begins Code or is begun by it, letter case
    // aside: such a code could make an attribution line readable as either
    // object's.
    bool IDClashes(const QString& Code) const;
    // Position of the object whose xml id is id (letter case counts), -1 when none.
    int FindByID(const QString& id) const;
    // The first object whose xml id is id, from a table kept beside the list.
    TOrvrfgObject* GetObject(const QString& id) const;
    TStringList GetListIDs() const;
    QString GetIDs() const;  // the ids joined with ","
    TStringList GetInfoNames() const;
    void InitVar();
    void InitLinks();
    void ResetDrawOfs();

    // --- diagram
    // Width of the image list that draws the list's objects, 32 without one.
    int GetImageWidth() const;
    int GetDrawMargin() const { return 32 - GetImageWidth(); }
    void ResetDrawPos();
    // Links, names, information texts and icons of the active objects.
    void Draw(const TOrvrfgDrawPass& Pass);
    // The links of the objects' link list Index.
    void DrawLinkType(int Index, const TOrvrfgDrawPass& Pass);
    // The secondary links of the objects (a zone's compressors...), once.
    void DrawSecLinks(const TOrvrfgDrawPass& Pass);
    // Lines from A to the partners of Links, found by id in the project's
    // list of type PartnerType; Dashed links carry no text.
    static void DrawLinks(const TOrvrfgObject& A, const TOrvrfgObjects& Links,
                          TOrvrfgComponentType PartnerType, bool Dashed, int Offset,
                          const TOrvrfgDrawPass& Pass);
    static TOrvrfgLinkAnchors GetLinkAnchors(const TOrvrfgObject& A, const TOrvrfgObject& B, int Offset,
                                             int Gap);

    int NbErrors() const;
    bool IsValid() const { return GetIsValid(); }
    QString TagName() const { return GetTagName(); }
    QString TagNameSingle() const { return RfgCaption(FTypeOf); }
    double Puissance() const { return GetPuissance(); }
    double Consommation() const { return GetConsommation(); }

    QString GetTag() const override { return RfgTag(FTypeOf); }
    int GetNbActives() const override;
    bool GetEnabled() const override;
    // Every object, active or not.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;

    // The list's error node with the nodes of its objects that have errors.
    virtual void ErrList(TOrvrfgVarList& List);
    virtual void LoadVar();
    virtual void SaveVar();
    // Every object evaluated; true when all are valid.
    virtual bool GetIsValid() const;
    virtual QString GetTagName() const { return RfgPluralCaption(FTypeOf); }
    virtual double GetConsommation() const;
    virtual double GetPuissance() const;
    // Creates an object of the list's class with that xml id; none for a
    // list that does not create (views, measures).
    virtual TOrvrfgObject* AddObject(const QString& id);
    // Takes the object's measures and links away, then frees it; false when
    // it is not in the list.
    virtual bool RemoveObject(TOrvrfgObject* Object);

protected:
    TOrvrfgObjects(TOwnership cOwnership, TOrvrfgObjectsList* cComponents, TOrvrfgComponentType cTypeOf);

private:
    TOrvrfgObjectsList* FComponents = nullptr;
    TOrvrfgComponentType FTypeOf;
    TOrvrfgLinkType FTypeOfLink = TOrvrfgLinkType::rltIndefini;
    TOrvrfgComponentType FTypeOf2;
    friend class TOrvrfgObject;
    // An object of the list changed its id from Old.
    void IdChanged(TOrvrfgObject& Object, const QString& Old);
    // The id table, brought up to date: appended items are added to it; a
    // removal, or a rename seen by no owner, rebuilds it.
    const QHash<QString, TOrvrfgObject*>& IdTable() const;

    TOrvrfgObject* FObj = nullptr;
    mutable QHash<QString, TOrvrfgObject*> FIdTable;
    // The table's non-empty ids case-folded, with how many objects bear each,
    // and how many bear one of each length (the beginnings of a code that
    // can be an id are those of these lengths).
    mutable std::map<QString, int, std::less<>> FFoldedIds;  // found by views of a code's beginnings
    mutable std::map<qsizetype, int> FFoldedIdLengths;
    // Counts a non-empty id in (Delta 1) or out (-1) of the folded ids.
    void CountFoldedId(const QString& Id, int Delta) const;
    mutable int FIdTableCount = -1;  // items covered, -1 when none is
    mutable quint64 FIdTableRemovals = 0;
    mutable quint64 FIdTableRenames = 0;
    mutable bool FIdTableDuplicates = false;
    mutable bool FIdTableForeign = false;  // holds objects another list owns
    int FDrawOrder = -1;
    bool FIsPrimaryLink = false;
    int FDrawListNo = 0;
    int FFmtListe = 0;
};

// An article joined to a word: French articles end with a blank or an
// apostrophe, the English ones need a blank.
QString RfgWithArticle(const QString& Article, const QString& Word);

// Appends the object to a link list once; takes it out again.
void RfgAddLink(TOrvrfgLinks& List, TOrvrfgObject* Object);
void RfgRemoveLink(TOrvrfgObjects& List, const TOrvrfgObject* Object);

// A typed list of the project: owns its objects and creates them as TObject.
template <class TObject> class TOrvrfgObjectsOf : public TOrvObjectListOf<TOrvrfgObject, TOrvrfgObjects>
{
public:
    TOrvrfgObjectsOf(TOrvrfgObjectsList* cComponents, TOrvrfgComponentType cTypeOf)
        : TOrvObjectListOf(cComponents, cTypeOf)
    {
    }
    TOrvrfgObject* AddObject(const QString& id) override
    {
        auto object = std::make_unique<TObject>(this);
        object->SetXmlID(id);
        return GetItem(Add(std::move(object)));
    }
};

// The six typed lists of a project, in their fixed order.
class TOrvrfgObjectsList : public TOrvObjectListListOf<TOrvrfgObjects>
{
public:
    explicit TOrvrfgObjectsList(TOrvrfgProject* cProject);

    TOrvrfgProject* Project() const { return FProject; }
    QString TagName() const { return QStringLiteral("Refrigeration"); }

    // The first list of that component type; none when absent.
    TOrvrfgObjects* GetListByType(TOrvrfgComponentType TypeOf) const;
    bool RemoveObject(TOrvrfgObject* Object);
    bool RemoveObject(const QString& XmlID);
    // First match over the lists in order; none when no object has that id.
    TOrvrfgObject* FindObjectFromID(const QString& id) const;
    void InitLinks();
    void InitVar();
    void Clear();  // empties every list
    // The active component under the point, none when there is none (or no
    // component image list); a measure only while measures are shown.
    TOrvrfgObject* FindObjectFromMouse(QPoint Point) const;
    TOrvrfgObject* FindObjectFromMouse(int X, int Y) const { return FindObjectFromMouse(QPoint(X, Y)); }
    // Every object's offsets to 0.
    void ResetDrawValues();
    void ResetDrawPos();
    void Draw(const TOrvrfgDrawPass& Pass);
    void ErrList(TOrvrfgVarList& List);
    int NbErrors() const;
    // Active objects of every list but the project items.
    int NbItems() const;

    void Execute() override;
    int GetNbActives() const override;
    void Vlist(TOrvvarList& sl) override;
    void LoadVar();
    void SaveVar();
    bool GetIsValid() const;

private:
    TOrvrfgProject* FProject = nullptr;
};

// The link lists of one object, one per partner type.
class TOrvrfgLinkLists : public TOrvObjectListListOf<TOrvrfgLinks>
{
public:
    explicit TOrvrfgLinkLists(TOrvrfgObject* cObj) : TOrvObjectListListOf(QStringLiteral("Links")), FObj(cObj)
    {
    }
    TOrvrfgObject* Obj() const { return FObj; }
    // The first list of that partner type; none when absent.
    TOrvrfgLinks* GetListByType(TOrvrfgComponentType TypeOf) const;

private:
    TOrvrfgObject* FObj = nullptr;
};
