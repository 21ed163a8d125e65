#pragma once

#include "simulation/project/doe2_expand_file.h"

// An input text supplied whole, as blocks, its edited lines given back.
class TOrvDoe2SuppliedInput : public TOrvDoe2ExpandFile
{
public:
    using TOrvDoe2ExpandFile::TOrvDoe2ExpandFile;
    const TStringList& Lines() const { return slFile; }
    // Entry Index of a found list, deleted; nothing when there is none.
    void DeleteFound(const TStringList& Found, int Index)
    {
        if (Index < Found.Count())
            DeleteBlock(Found, Index);
    }
};
