#pragma once

#include "framework/localization/res_string.h"

#include <QStringView>

#include <span>

class TVeltaLocalizer;

// One row of the general caption table: the caption's name and its record.
struct TCaptionTableRow
{
    QStringView Name;
    const TResStringRec* Rec;
};

// One record per caption, named as the caption (STRErreur, zSTRMoisJan...):
// code refers to a caption by its record.
#include "framework/localization/caption_records.h"

// The rows in registration order.
std::span<const TCaptionTableRow> CaptionTable();

// Registers every row with the localizer, in order.
void RegisterCaptionTable(TVeltaLocalizer& localizer);
