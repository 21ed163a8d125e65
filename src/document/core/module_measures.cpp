/*
 * Converts a measure's real-number children to and from text, reading with a default of 0.
 */
#include "document/core/module_measures.h"

#include "framework/base/var_convert.h"

double TXMLZqMeasure::Real(QStringView tag)
{
    return VarToFloatDef(ChildText(tag), 0);
}

void TXMLZqMeasure::SetReal(QStringView tag, double value)
{
    SetChildText(tag, FloatToPointStr(value));
}
