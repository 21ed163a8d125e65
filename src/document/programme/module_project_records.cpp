/*
 * Turns the stored child texts of module-project records and measure-export lines into typed
 * values and back. Reading is strict for the project kind, where unreadable text raises, and
 * lenient for costs and dates, where it gives 0. Some setters write two texts that must stay in
 * step.
 */
#include "document/programme/module_project_records.h"

#include "document/core/measure_codes.h"
#include "document/core/project_routines.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/base/var_convert.h"

#include <cmath>

TOrvZqProjectTypes::TType TXMLZqProject::Get_TypeOf()
{
    const QString text = ChildText(u"TypeOf");
    int number = 0;
    if (!TryStrToInt(text, number))
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière valide").arg(text));
    return TOrvZqProjectTypes::TypeFromXML(number);
}

void TXMLZqProject::Set_TypeOf(TOrvZqProjectTypes::TType value)
{
    SetChildInteger(u"TypeOf", TOrvZqProjectTypes::TypeToXML(value));
}

QString TXMLZqProject::ProjectData() const
{
    const TXMLNode* data = FindChildNode(u"ProjectData");
    return data ? data->Text() : QString();
}

void TXMLZqProject::SetProjectData(const QString& Value)
{
    // The round trip through the list evens out line breaks: "a=1" LF "b=2" is stored with CR LF
    // after both lines.
    TStringList lines;
    lines.SetText(Value);
    Get_ProjectData()->SetText(lines.Text());
}

void TXMLXelMeasure::Set_ID(const QString& value)
{
    SetChildText(u"ID", value);
    Set_Nom(GetMeasureCodeLabel(value));
}

double TXMLXelMeasure::Get_EligibleCosts()
{
    return VarToFloatDef(ChildText(u"EligibleCosts"), 0);
}

void TXMLXelMeasure::Set_EligibleCosts(double value)
{
    SetChildText(u"EligibleCosts", FloatToPointStr(value));
}

TDateTime TXMLXelMeasure::Get_ImplementationDate()
{
    const TXMLNode* number = ChildNode(u"ImplementationDate")->FindChildNode(u"ValueDouble");
    return number ? VarToFloatDef(number->Text(), 0) : 0;
}

void TXMLXelMeasure::Set_ImplementationDate(TDateTime value)
{
    TXMLNode* date = ChildNode(u"ImplementationDate");
    date->SetChildText(u"Value", DateToDottedText(value));
    // Only this number is read back, so both texts must come from the same value. The time of day
    // is dropped: 45000.75 is stored as 45000.
    date->SetChildText(u"ValueDouble", FloatToPointStr(std::trunc(value)));
}
