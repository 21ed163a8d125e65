/*
 * Copies member by member, since the copy assignment is deleted.
 */
#include "ui/controls/measure_info.h"

void TOrvMeasureInfo::Assign(const TOrvMeasureInfo& Source)
{
    FXMLFieldName = Source.FXMLFieldName;
    FBitMask = Source.FBitMask;
    FID = Source.FID;
}
