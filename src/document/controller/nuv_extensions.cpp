/*
 * Tests a file name's ending, so Extension must include its dot.
 */
#include "document/controller/nuv_extensions.h"

bool HasExtension(const QString& FileName, const QString& Extension)
{
    return FileName.endsWith(Extension, Qt::CaseInsensitive);
}
