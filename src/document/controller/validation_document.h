/*
 * Gives typed access to the validation file through thin getters and setters over the text of XML
 * child nodes. The way in is the document object, whose GetValidationFile returns the root; from
 * there one branch leads to the nested templates and their fields, the other to the statistics
 * lists and their entries. Values are converted at each access, except for a list's building
 * types, which are parsed once and kept. The FactoryFor overrides decide which class a child tag
 * gets, so a new typed child needs an entry there as well as a getter.
 */
#pragma once

#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The programme's validation templates and the statistics per group of
// building types. Numbers are written with "." and read with "." or ",";
// Booleans are written 1 or 0.

double ValidationNumber(const QString& Text);
QString ValidationNumberText(double Value);

// A leaf of the tree: it has no children of a special class and therefore no FactoryFor of its
// own.
class TXMLValidationField : public TXMLNode
{
public:
    QString Get_Caption() { return ChildText(u"Caption"); }
    void Set_Caption(const QString& value) { SetChildText(u"Caption", value); }
    // False when absent.
    bool Get_ReadOnly() const;
    // Writes the same child that Get_ReadOnly reads; setting false leaves an explicit value, with
    // the same answer as no child at all.
    void Set_ReadOnly(bool value) { SetChildBoolean(u"ReadOnly", value); }
};

// Declared ahead because the list type below names the class, and the class in turn returns that
// list for its nested templates.
class TXMLValidationTemplate;
using TXMLValidationTemplateList = TXMLItems<TXMLValidationTemplate, TXMLOutOfRange::None>;

class TXMLValidationTemplate : public TXMLNode
{
public:
    // Covers the nested templates and the four fields. The tags named there must match the ones
    // the getters below ask for.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    QString Get_ID() { return ChildText(u"ID"); }
    QString Get_Name() { return ChildText(u"Name"); }
    QString Get_Description() { return ChildText(u"Description"); }
    // True when absent.
    bool Get_CanBeValidated() const;
    int Get_MinClass() { return ChildInteger(u"MinClass"); }
    // The nested templates.
    TXMLValidationTemplateList Get_ValidationTemplate() { return {this, u"ValidationTemplate"}; }
    // The fields are four fixed tags, not a collection; another one needs its own getter here and
    // its tag in FactoryFor.
    TXMLValidationField* Get_Field1() { return ChildByName<TXMLValidationField>(u"Field1"); }
    TXMLValidationField* Get_Field2() { return ChildByName<TXMLValidationField>(u"Field2"); }
    TXMLValidationField* Get_Field3() { return ChildByName<TXMLValidationField>(u"Field3"); }
    TXMLValidationField* Get_Field4() { return ChildByName<TXMLValidationField>(u"Field4"); }

    void Set_ID(const QString& value) { SetChildText(u"ID", value); }
    void Set_Name(const QString& value) { SetChildText(u"Name", value); }
    void Set_Description(const QString& value) { SetChildText(u"Description", value); }
    // Needed to switch validation off: since an absent child reads as true, only a written false
    // value does it.
    void Set_CanBeValidated(bool value) { SetChildBoolean(u"CanBeValidated", value); }
    void Set_MinClass(int value) { SetChildInteger(u"MinClass", value); }
};

// Holds the outermost templates. They use the same tag and class as the nested ones, so one piece
// of code can walk both levels.
class TXMLValidationTemplateContainer : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLValidationTemplateList Get_ValidationTemplate() { return {this, u"ValidationTemplate"}; }
};

// The list of number children of TXMLStats. A name added here gets both its getter and its setter
// through the macro below.
#define TXMLSTATS_NUMBERS(X)                                                                                 \
    X(MinArea)                                                                                               \
    X(MaxArea)                                                                                               \
    X(AllElectricStat)                                                                                       \
    X(NotAllElectricStat)

// Makes a getter and setter pair for one number child. For MinArea it defines Get_MinArea and
// Set_MinArea on the child u"MinArea", so the tag in the file is exactly the macro's argument.
// Text that is no number reads as 0.
#define ORV_VALIDATION_NUMBER_(Tag)                                                                          \
    double Get_##Tag()                                                                                       \
    {                                                                                                        \
        return ValidationNumber(ChildText(u"" #Tag));                                                        \
    }                                                                                                        \
    void Set_##Tag(double value)                                                                             \
    {                                                                                                        \
        SetChildText(u"" #Tag, ValidationNumberText(value));                                                 \
    }

// One statistics entry; its accessors all come from the name list above.
class TXMLStats : public TXMLNode
{
public:
    TXMLSTATS_NUMBERS(ORV_VALIDATION_NUMBER_)
};

// A collection of Stats entries that also carries values for the whole list. Its AllElectricStat
// and NotAllElectricStat are children of the list node itself, apart from those of the same name
// in the entries.
class TXMLStatsList : public TXMLNodeCollection<TXMLStats, u"Stats", TXMLOutOfRange::None>
{
public:
    ORV_VALIDATION_NUMBER_(AllElectricStat)
    ORV_VALIDATION_NUMBER_(NotAllElectricStat)
    QString Get_Vocations() { return ChildText(u"Vocations"); }
    // Also discards the parsed types, so changes to the list must go through this setter.
    void Set_Vocations(const QString& value);
    ORV_VALIDATION_NUMBER_(TopMargin)
    ORV_VALIDATION_NUMBER_(BottomMargin)

    // Whether VocationID is one of the list's building types. The types are
    // read once; a piece that is no integer raises EConvertError.
    bool HasVocation(int VocationID) const;
    // The reference points into the kept list and is valid only until Set_Vocations is called.
    const std::vector<int>& VocationList() const;

private:
    // Without a value the text has not been parsed yet, which differs from a parsed list with no
    // types. It is mutable because the const lookups fill it.
    mutable std::optional<std::vector<int>> FVocationList;
};

// The groups are not checked for overlap: a building type named in two lists gets the one that
// comes first.
class TXMLStatsPerVoc : public TXMLNodeCollection<TXMLStatsList, u"StatsList", TXMLOutOfRange::None>
{
public:
    // The first list, in document order, that holds VocationID; none when
    // there is none.
    TXMLStatsList* FindByVocation(int VocationID) const;
};

class TXMLStatsContainer : public TXMLNode
{
public:
    // Gives the StatsPerVoc child its class; that node's own entries are typed by the collection
    // it derives from.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLStatsPerVoc* Get_StatsPerVoc() { return ChildByName<TXMLStatsPerVoc>(u"StatsPerVoc"); }
};

// The class of the file's "Root" element, with one child for the templates and one for the
// statistics.
class TXMLValidationFile : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLValidationTemplateContainer* Get_ValidationTemplateContainer()
    {
        return ChildByName<TXMLValidationTemplateContainer>(u"ValidationTemplateContainer");
    }
    TXMLStatsContainer* Get_StatsContainer() { return ChildByName<TXMLStatsContainer>(u"StatsContainer"); }
};

// The validation-templates file, plain or enciphered.
class TXMLValidationDocument
{
public:
    // Starts with an empty document, so Document() has an object to return before anything is
    // loaded.
    TXMLValidationDocument();
    ~TXMLValidationDocument();

    // The node belongs to the current document; fetch it again after LoadFromFile, which replaces
    // that document.
    TXMLValidationFile* GetValidationFile();
    // Empty names raise; the file is read plain or deciphered with the
    // edition's key; on failure the previous content stays.
    void LoadFromFile(const QString& AFileName);
    // Writes plain XML, even when the content was loaded from an enciphered file; call Export with
    // true to encipher.
    void SaveToFile(const QString& AFileName) { Export(AFileName, false); }
    // Enciphered in the running client's cipher with the edition's key, or
    // plain XML.
    void Export(const QString& AFileName, bool Encrypt);

    // The reference holds until the next LoadFromFile, which puts another document in its place.
    TXMLDocument& Document() { return *FDocument; }

private:
    std::unique_ptr<TXMLDocument> FDocument;
};
using IXMLValidationDocument = TXMLValidationDocument;

// Creates a document and loads it in one step. The caller owns the result; an empty name or a
// failed load raises.
std::unique_ptr<TXMLValidationDocument> LoadValidationDocument(const QString& FileName);
