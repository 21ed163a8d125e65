#pragma once

// Shared by the fuzz targets of the engine input grammars: the block index
// they build stays within the file's lines.
#include "fuzz_support.h"

#include <cstddef>

template <class TFile> class TIndexChecked : public TFile
{
public:
    using TFile::TFile;

    void CheckIndex() const
    {
        const std::size_t blocks = static_cast<std::size_t>(this->NbBlocks());
        FUZZ_PROMISE(this->BegBlk.size() == blocks && this->EndBlk.size() == blocks);
        for (std::size_t i = 0; i < blocks; ++i) {
            FUZZ_PROMISE(0 <= this->BegBlk[i] && this->BegBlk[i] <= this->EndBlk[i] &&
                         this->EndBlk[i] < this->slFile.Count());
        }
    }
};
