/*
 * Looks up the file's real name first; an empty folder or unmatched name returns false with Lines
 * untouched.
 */
#include "simulation/project/folder_file_lines.h"

#include "framework/base/kesto_file_utils.h"

bool ReadFolderFileLines(const QString& Folder, const QString& Name, TStringList& Lines)
{
    const QString file = Folder.isEmpty() ? QString() : FindFileCaseInsensitive(Folder, Name);
    return !file.isEmpty() && Lines.LoadFromFile(file);
}
