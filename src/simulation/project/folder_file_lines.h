#pragma once

#include "framework/base/string_list.h"

#include <QString>

// Reads the lines of the file Name of Folder, found whatever the letter
// case of its name; false when there is no such file or it cannot be read.
bool ReadFolderFileLines(const QString& Folder, const QString& Name, TStringList& Lines);
