#pragma once

#include "framework/template/input_file.h"

// The input-file generator of the simulation model: the template engine
// over a library, into which the model objects write their values and
// sections.
class TOrvInputFile : public TOrvCustomInputFile
{
public:
    using TOrvCustomInputFile::TOrvCustomInputFile;
};
