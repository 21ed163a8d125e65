#pragma once

#include "document/core/module_measures.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/date_time.h"
#include "framework/base/zq_common_types.h"
#include "models/modules/base/pme_services.h"

#include <QString>

// The stored record of one module project of the programme for industrial
// customers: its kind, names, the module's own key=value text and the
// measures that its module tree rebuilds.
class TXMLZqProject : public TXMLNode, public IOrvPmeModuleRecord
{
public:
#define TXMLZQPROJECT_CHILDREN(X)                                                                            \
    X(Element, ProjectData, TXMLNode)                                                                        \
    X(List, Measures, TXMLZqMeasures)                                                                        \
    X(Text, ShortName, void)                                                                                 \
    X(Text, Description, void)
    ORV_XML_CHILDREN(TXMLZqProject, TXMLZQPROJECT_CHILDREN)

    // The stored file number as a kind. An empty or non-numeric text raises
    // EConvertError, a number of no kind ENoCaseForValue.
    TOrvZqProjectTypes::TType Get_TypeOf();
    void Set_TypeOf(TOrvZqProjectTypes::TType value);

    // The module's key=value text. Written with the string list's line
    // breaks (CR LF after each line); a loaded document gives LF.
    QString ProjectData() const override;
    void SetProjectData(const QString& Value) override;
};

// The module-project records: the repeated "PMEProject" children of the
// utility programme record, without a wrapper element.
class TXMLPMEProjets
{
public:
    explicit TXMLPMEProjets(TXMLNode* Velta) : FItems(Velta, u"PMEProject") {}

    int Count() const { return FItems.Count(); }
    // Raises the list-index error outside the list.
    TXMLZqProject* Get_Item(int Index) const { return FItems.Get_Item(Index); }
    TXMLZqProject* operator[](int Index) const { return Get_Item(Index); }
    TXMLZqProject* Add() { return FItems.Add(); }
    TXMLZqProject* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(TXMLZqProject* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }

private:
    TXMLItems<TXMLZqProject> FItems;
};

// One line of the programme's measure export.
class TXMLXelMeasure : public TXMLNode
{
public:
#define TXMLXELMEASURE_CHILDREN(X)                                                                           \
    X(Text, Nom, void)                                                                                       \
    X(Integer, NoSystem, void)                                                                               \
    X(Text, NoContrat, void)                                                                                 \
    X(Text, DescEquipment, void)                                                                             \
    X(Text, NoEquipment, void)                                                                               \
    X(Text, HP, void)                                                                                        \
    X(Integer, kWhConsumptionBefore, void)                                                                   \
    X(Integer, kWhSavings, void)
    ORV_XML_CHILDREN(TXMLXelMeasure, TXMLXELMEASURE_CHILDREN)

    QString Get_ID()
    {
        return ChildText(u"ID");
    }
    // Writes the code, then the code's name from the measure-code table
    // (empty for a code the table does not hold).
    void Set_ID(const QString& value);
    double Get_EligibleCosts();
    void Set_EligibleCosts(double value);
    // The whole day number of ImplementationDate's "ValueDouble"; 0 when
    // empty. Its "Value" text is not read.
    TDateTime Get_ImplementationDate();
    // "yyyy.mm.dd" into "Value" and the whole day number into "ValueDouble";
    // the element is no value element.
    void Set_ImplementationDate(TDateTime value);
};

// "XelMeasures": an index outside the list gives no item.
using TXMLXelMeasures = TXMLNodeCollection<TXMLXelMeasure, u"XelMeasure", TXMLOutOfRange::None>;

using IXMLZqProject = TXMLZqProject;
using IXMLPMEProjets = TXMLPMEProjets;
using IXMLXelMeasure = TXMLXelMeasure;
using IXMLXelMeasures = TXMLXelMeasures;
