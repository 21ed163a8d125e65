/*
 * Hands each caption table row to the localizer as a name string and its record.
 */
#include "framework/localization/caption_table.h"

#include "framework/localization/velta_localizer.h"

void RegisterCaptionTable(TVeltaLocalizer& localizer)
{
    for (const TCaptionTableRow& row : CaptionTable())
        localizer.AddRessString(row.Name.toString(), *row.Rec);
}
