#pragma once

#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/localization/static_declaration.h"
#include "models/modules/base/pme_services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;

// The hints catalogue: numbered messages with their texts and solutions in
// French and English, the context help, help documents and steps, named
// texts and embedded files.

// Every "[" + name + "]" of each "name=value" parameter, letter case
// ignored, replaced by its value, parameter after parameter; a parameter
// without "=" has an empty name and is whole its value.
void ReplaceHintParams(QString& Text, const QStringList& Params);

#define TXMLHINT_CHILDREN(X)                                                                                 \
    X(Integer, ID, void)                                                                                     \
    X(Text, Title, void)                                                                                     \
    X(Text, Text, void)                                                                                      \
    X(Integer, Status, void)                                                                                 \
    X(Text, Solution, void)                                                                                  \
    X(Text, EnglishTitle, void)                                                                              \
    X(Text, EnglishText, void)                                                                               \
    X(Text, EnglishSolution, void)

class TXMLHint : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLHint, TXMLHINT_CHILDREN)
};

class TXMLHintList : public TXMLNodeCollection<TXMLHint, u"Hint", TXMLOutOfRange::None>
{
public:
    // The first hint numbered ID, in document order; none when there is none.
    TXMLHint* GetID(int ID) const;
};

enum class THelpFilterType
{
    hftGeneric,
    hftMeasure,
};

// The project that context help is looked up for.
struct THelpFilter
{
    TOrvProjectKind PK = TOrvProjectKind::pkNewConstruction;
    TOrvBuildingKind BK = TOrvBuildingKind::bkReference;
    TOrvEEProgram EEP = TOrvEEProgram::eepGistol;
    TOrvSimEngine SE = TOrvSimEngine::seManual;
    double Area = 0;
    double Savings = 0;
    int Voc = 0;
    THelpFilterType FilterType = THelpFilterType::hftGeneric;
    int MeasureID = 0;
};

// An element shown only to some projects, as its optional attributes say.
// An attribute empty once trimmed means every value; a code compares with
// the whole attribute text, letter case ignored, and a text that is no
// code matches nothing.
class TXMLHelpFilter : public TXMLNode
{
public:
    QString ProjectType() const { return Attribute(u"ProjectType"); }
    QString BuildingType() const { return Attribute(u"BuildingType"); }
    QString Programs() const { return Attribute(u"Programs"); }
    QString Engines() const { return Attribute(u"Engines"); }
    int MinArea() const { return NumberAttribute(u"MinArea"); }
    int MaxArea() const { return NumberAttribute(u"MaxArea"); }
    int MinSavings() const { return NumberAttribute(u"MinSavings"); }
    int MaxSavings() const { return NumberAttribute(u"MaxSavings"); }
    QString Vocations() const { return Attribute(u"Vocations"); }
    QString Measures() const { return Attribute(u"Measures"); }

    void SetProjectType(const QString& v) { SetAttribute(u"ProjectType", v); }
    void SetBuildingType(const QString& v) { SetAttribute(u"BuildingType", v); }
    void SetPrograms(const QString& v) { SetAttribute(u"Programs", v); }
    void SetEngines(const QString& v) { SetAttribute(u"Engines", v); }
    // 0 or less removes the attribute.
    void SetMinArea(int v) { SetNumberAttribute(u"MinArea", v); }
    void SetMaxArea(int v) { SetNumberAttribute(u"MaxArea", v); }
    void SetMinSavings(int v) { SetNumberAttribute(u"MinSavings", v); }
    void SetMaxSavings(int v) { SetNumberAttribute(u"MaxSavings", v); }
    // An empty text removes the attribute.
    void SetVocations(const QString& v) { SetListAttribute(u"Vocations", v); }
    void SetMeasures(const QString& v) { SetListAttribute(u"Measures", v); }

    // With values, an empty "Engines" accepts every engine but seIIE and the
    // code "iie" is unknown; with a filter record it accepts all five and
    // knows "iie". Only a record of type hftMeasure tests "Measures".
    bool Matches(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, TOrvSimEngine SE, double Area,
                 double Savings, int Voc) const;
    bool Matches(const THelpFilter& Filter) const;

private:
    int NumberAttribute(QStringView name) const;
    void SetNumberAttribute(QStringView name, int value);
    void SetListAttribute(QStringView name, const QString& value);
    bool MatchesCommon(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, double Area,
                       double Savings, int Voc) const;
};

#define TXMLHELPNAMED_CHILDREN(X) X(Text, Name, void)
class TXMLHelpFile : public TXMLHelpFilter
{
    ORV_XML_CHILDREN(TXMLHelpFile, TXMLHELPNAMED_CHILDREN)
};
class TXMLHelpBaseURL : public TXMLHelpFilter
{
    ORV_XML_CHILDREN(TXMLHelpBaseURL, TXMLHELPNAMED_CHILDREN)
};

#define TXMLHELPTOPIC_CHILDREN(X)                                                                            \
    X(Integer, HelpID, void)                                                                                 \
    X(Text, LocalURL, void)                                                                                  \
    X(Text, ExternalURL, void)

class TXMLHelpTopic : public TXMLHelpFilter
{
    ORV_XML_CHILDREN(TXMLHelpTopic, TXMLHELPTOPIC_CHILDREN)
};
using IXMLHelpTopic = TXMLHelpTopic;

#define TXMLHELPCAPTIONED_CHILDREN(X)                                                                        \
    X(Text, Name, void)                                                                                      \
    X(Text, Caption, void)
class TXMLHelpDocument : public TXMLHelpFilter
{
    ORV_XML_CHILDREN(TXMLHelpDocument, TXMLHELPCAPTIONED_CHILDREN)
};
class TXMLHelpStep : public TXMLHelpFilter
{
    ORV_XML_CHILDREN(TXMLHelpStep, TXMLHELPCAPTIONED_CHILDREN)
};

using TXMLHelpTopicList = TXMLItems<TXMLHelpTopic, TXMLOutOfRange::None>;
using TXMLHelpFileList = TXMLItems<TXMLHelpFile, TXMLOutOfRange::None>;
using TXMLHelpBaseURLList = TXMLItems<TXMLHelpBaseURL, TXMLOutOfRange::None>;

// The items of a list that match the values, in document order.
template <class T, class List>
int FilterHelpItems(const List& Items, std::vector<T*>& Result, TOrvProjectKind PK, TOrvBuildingKind BK,
                    TOrvEEProgram EEP, TOrvSimEngine SE, double Area, double Savings, int Voc)
{
    Result.clear();
    for (int i = 0; i < Items.Count(); ++i) {
        T* item = Items.Get_Item(i);
        if (item->Matches(PK, BK, EEP, SE, Area, Savings, Voc))
            Result.push_back(item);
    }
    return static_cast<int>(Result.size());
}

class TXMLHelpItem : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLHelpItem, TXMLHELPNAMED_CHILDREN)
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLHelpTopicList Topics() const { return TXMLHelpTopicList(const_cast<TXMLHelpItem*>(this), u"Topic"); }
    int Filter(std::vector<TXMLHelpTopic*>& Result, TOrvProjectKind PK, TOrvBuildingKind BK,
               TOrvEEProgram EEP, TOrvSimEngine SE, double Area, double Savings, int Voc) const
    {
        return FilterHelpItems(Topics(), Result, PK, BK, EEP, SE, Area, Savings, Voc);
    }
};
using TXMLHelpItemList = TXMLItems<TXMLHelpItem, TXMLOutOfRange::None>;

class TXMLHelpContainer : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLHelpFileList Files() const { return {const_cast<TXMLHelpContainer*>(this), u"File"}; }
    TXMLHelpBaseURLList BaseURLs() const { return {const_cast<TXMLHelpContainer*>(this), u"BaseURL"}; }
    TXMLHelpItemList Items() const { return {const_cast<TXMLHelpContainer*>(this), u"Item"}; }

    // The first matching topic of the first item named Name (compared with
    // letter case); none when there is none.
    TXMLHelpTopic* FindTopic(const QString& Name, TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP,
                             TOrvSimEngine SE, double Area, double Savings, int Voc) const;
    TXMLHelpTopic* FindTopic(const QString& Name, const THelpFilter& Filter) const;
    // The "Name" of the first matching element; empty when none.
    QString FindFileName(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, TOrvSimEngine SE,
                         double Area, double Savings, int Voc) const;
    QString FindFileName(const THelpFilter& Filter) const;
    QString FindBaseURL(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, TOrvSimEngine SE,
                        double Area, double Savings, int Voc) const;
    QString FindBaseURL(const THelpFilter& Filter) const;

private:
    TXMLHelpItem* ItemNamed(const QString& Name) const;
};

class TXMLHelpDocuments : public TXMLNodeCollection<TXMLHelpDocument, u"Document", TXMLOutOfRange::None>
{
public:
    int Filter(std::vector<TXMLHelpDocument*>& Result, TOrvProjectKind PK, TOrvBuildingKind BK,
               TOrvEEProgram EEP, TOrvSimEngine SE, double Area, double Savings, int Voc) const
    {
        return FilterHelpItems(*this, Result, PK, BK, EEP, SE, Area, Savings, Voc);
    }
};

class TXMLHelpSteps : public TXMLNodeCollection<TXMLHelpStep, u"Step", TXMLOutOfRange::None>
{
public:
    int Filter(std::vector<TXMLHelpStep*>& Result, TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP,
               TOrvSimEngine SE, double Area, double Savings, int Voc) const
    {
        return FilterHelpItems(*this, Result, PK, BK, EEP, SE, Area, Savings, Voc);
    }
};

#define TXMLRESSOURCESTRING_CHILDREN(X)                                                                      \
    X(Text, Name, void)                                                                                      \
    X(Text, ResString, void)
class TXMLRessourceString : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLRessourceString, TXMLRESSOURCESTRING_CHILDREN)
};

class TXMLRessourceStringContainer
    : public TXMLNodeCollection<TXMLRessourceString, u"RessourceString", TXMLOutOfRange::None>
{
public:
    // Names compare without regard to case.
    TXMLRessourceString* FindByName(const QString& Name) const;
    // Its text with the parameters filled in as a hint's; empty when none.
    QString GetString(const QString& Name, const QStringList& Params) const;
};

#define TXMLRESSOURCEFILE_CHILDREN(X)                                                                        \
    X(Text, Name, void)                                                                                      \
    X(Text, File, void)
class TXMLRessourceFile : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLRessourceFile, TXMLRESSOURCEFILE_CHILDREN)
};

class TXMLRessourceFileContainer
    : public TXMLNodeCollection<TXMLRessourceFile, u"RessourceFile", TXMLOutOfRange::None>
{
public:
    TXMLRessourceFile* FindByName(const QString& Name) const;
    // False when an item of that name exists or there is no stream.
    bool AddFromStream(QIODevice* Stream, const QString& Name);
    bool AddFromFile(const QString& Name, const QString& FileName);
    // The item's bytes (Base64, line ends of any kind) written to the stream;
    // false when there is no such item or no stream.
    bool ExtractToStream(QIODevice* Stream, const QString& Name) const;
    // Creates or empties the file, then extracts the item into it.
    bool SaveToFile(const QString& Name, const QString& FileName) const;
};

#define TXMLPATCH_CHILDREN(X)                                                                                \
    X(Element, Hints, TXMLHintList)                                                                          \
    X(Element, Help, TXMLHelpContainer)                                                                      \
    X(Element, Documents, TXMLHelpDocuments)                                                                 \
    X(Element, Steps, TXMLHelpSteps)                                                                         \
    X(Element, RessourceStrings, TXMLRessourceStringContainer)                                               \
    X(Element, RessourceFiles, TXMLRessourceFileContainer)

class TXMLPatch : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLPatch, TXMLPATCH_CHILDREN)
};

// A hint copied out of the catalogue, with its own small document.
struct TXMLHintCopy
{
    std::unique_ptr<TXMLDocument> Document;
    TXMLHint* Hint = nullptr;
};

// The catalogue file, read when it is first made active (plain or
// enciphered with the edition's key).
class TXMLHintsDoc : public IOrvPmeHintsCatalogue
{
public:
    // Empty: "Hints.xml" of the program folder.
    explicit TXMLHintsDoc(const QString& XMLRessourceFile = {});
    ~TXMLHintsDoc() override;

    const QString& FileName() const { return m_sXMLRessourceFile; }
    int Language() const { return FLanguage; }
    void SetLanguage(int value) { FLanguage = value; }

    bool Active() const { return FDocument != nullptr; }
    // Reads the file the first time; raises when it cannot be read.
    void SetActive(bool value);
    // Reads the file again; elements obtained before belong to the old
    // document, which is kept until the catalogue goes.
    void Reload();
    // Keeps the file's name in the folder sPath.
    void ChangePath(const QString& sPath);

    // A copy of the first hint numbered ID with "Title", "Text",
    // "EnglishTitle" and "EnglishText" filled in; false, Hint untouched,
    // when there is none. The catalogue itself never changes.
    bool GetByID(int ID, TXMLHintCopy& Hint, const QStringList& Params) const;
    QString GetSolutionByID(int ID) const;
    std::optional<TOrvPmeHint> GetByID(int ID, const QStringList& Parameters) const override;

    TXMLPatch* Root() const { return FHints; }
    TXMLHintList* HintList() const;
    TXMLHelpContainer* Help() const;
    TXMLHelpDocuments* Documents() const;
    TXMLHelpSteps* Steps() const;
    TXMLRessourceStringContainer* RessourceStrings() const;
    TXMLRessourceFileContainer* RessourceFiles() const;

private:
    void On_AfterOpen();

    QString m_sXMLRessourceFile;
    int FLanguage = 1;
    std::unique_ptr<TXMLDocument> FDocument;
    std::vector<std::unique_ptr<TXMLDocument>> FOldDocuments;
    TXMLPatch* FHints = nullptr;
};
using IXMLHintsDoc = TXMLHintsDoc;
