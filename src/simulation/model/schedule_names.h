#pragma once

#include "framework/base/string_list.h"

#include <QString>

#include <memory>

class TKestoValueListEditor;

// "SY-" + identifier + "-" + type code; empty when either is empty.
QString MakeScheduleName(const QString& Identifier, const QString& Code);
// "SY_" + code: the key of a schedule field.
QString MakeScheduleKey(const QString& Code);
// The key of a schedule named "SY-..-<code>": "SY_" + its last two characters.
QString MakeScheduleKeyFromCode(const QString& ScheduleName);

// The key/value editor the simulation model shares: the model reads the
// pick lists of its configured rows. Made empty on first use; a test or
// the program may install another one.
TKestoValueListEditor& SharedKeyValueEditor();
void SetSharedKeyValueEditor(std::unique_ptr<TKestoValueListEditor> Editor);
// The editor when one was made or installed, else nullptr; makes nothing.
TKestoValueListEditor* ExistingSharedKeyValueEditor();

// Base + the position of the key's value of List in the pick list of that
// key in the shared editor; 0 when the key has no pick list or its value is
// not in it.
int GetVarPickIndex(const TStringList& List, const QString& Key, int Base);

// The number of a key of a model builder's list, read with "." as decimal
// point; anything unreadable or not finite reads 0.
double GetVarNumber(const TStringList& List, const QString& Key);

// A figure of the model builder's list of equipment, bounded so that sums
// over every item, and an area or a power times its factors, stay finite in
// the engine input; no equipment comes near the bound.
double EquipmentFigure(const TStringList& List, const QString& Key);
