/*
 * Gives typed access to the child elements of one measure. The class has no fields of its own:
 * each getter reads the node's child and each setter writes it, so the document holds the only
 * state. Texts, whole numbers and the flag go mostly through the TXMLNode helpers, while amounts
 * and the date go through the private Real and SetReal.
 */
#pragma once

#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/date_time.h"

#include <QString>

// The energy-efficiency measures of a module project kept in the document:
// the measure's programme code, its savings and costs and the system and
// equipment that it concerns.
class TXMLZqMeasure : public TXMLNode
{
public:
    // True above 0; empty reads false.
    bool Get_IsValid() { return ChildBoolean(u"IsValid"); }
    void Set_IsValid(bool value) { SetChildBoolean(u"IsValid", value); }
    QString Get_HalvekCode() { return ChildText(u"HalvekCode"); }
    void Set_HalvekCode(const QString& value) { SetChildText(u"HalvekCode", value); }
    int Get_NumberOf() { return ChildInteger(u"NumberOf"); }
    // The int widens to double without loss and is written by SetReal, though the getter reads it
    // with ChildInteger. ReferenceConsumption does the same; kWhSavings uses the integer helper
    // both ways.
    void Set_NumberOf(int value) { SetReal(u"NumberOf", value); }
    int Get_kWhSavings() { return ChildInteger(u"kWhSavings"); }
    void Set_kWhSavings(int value) { SetChildInteger(u"kWhSavings", value); }
    double Get_FinancialAid() { return Real(u"FinancialAid"); }
    void Set_FinancialAid(double value) { SetReal(u"FinancialAid", value); }
    int Get_ReferenceConsumption() { return ChildInteger(u"ReferenceConsumption"); }
    void Set_ReferenceConsumption(int value) { SetReal(u"ReferenceConsumption", value); }
    double Get_Costs() { return Real(u"Costs"); }
    void Set_Costs(double value) { SetReal(u"Costs", value); }
    QString Get_InfoSystemName() { return ChildText(u"InfoSystemName"); }
    void Set_InfoSystemName(const QString& value) { SetChildText(u"InfoSystemName", value); }
    QString Get_InfoEquipmentName() { return ChildText(u"InfoEquipmentName"); }
    void Set_InfoEquipmentName(const QString& value) { SetChildText(u"InfoEquipmentName", value); }
    QString Get_InfoEquipmentNumber() { return ChildText(u"InfoEquipmentNumber"); }
    void Set_InfoEquipmentNumber(const QString& value) { SetChildText(u"InfoEquipmentNumber", value); }
    // The equipment's HP, number and meter are handled as text, so no numeric conversion or range
    // check happens here.
    QString Get_InfoEquipmentHP() { return ChildText(u"InfoEquipmentHP"); }
    void Set_InfoEquipmentHP(const QString& value) { SetChildText(u"InfoEquipmentHP", value); }
    QString Get_InfoEquipmentMeter() { return ChildText(u"InfoEquipmentMeter"); }
    void Set_InfoEquipmentMeter(const QString& value) { SetChildText(u"InfoEquipmentMeter", value); }
    // The date travels as a plain real number, not as formatted date text, so getter and setter
    // must keep using the same pair of helpers.
    TDateTime Get_ImplementationDate() { return Real(u"ImplementationDate"); }
    void Set_ImplementationDate(TDateTime value) { SetReal(u"ImplementationDate", value); }

private:
    double Real(QStringView tag);
    // Writes through FloatToPointStr; a change to its format affects every setter above that calls
    // it, including the two that take an int.
    void SetReal(QStringView tag, double value);
};

// "Measures": its "Measure" items; an index outside the list gives none.
using TXMLZqMeasures = TXMLNodeCollection<TXMLZqMeasure, u"Measure", TXMLOutOfRange::None>;
