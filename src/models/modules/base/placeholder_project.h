#pragma once

#include "models/modules/base/custom_project.h"

// Stands for a refrigeration, lighting or compressed-air project until its
// engineering model exists: it computes nothing, and it keeps the sections
// of its stored text that the base does not read, so that saving the
// document again loses none of the model's data.
class TOrvPmePlaceholderProject : public TOrvPmeCustomProject
{
public:
    TStringList GetValues() override;
    void SetValues(const TStringList& sl) override;

private:
    // The model's own sections as they were read: head, lines, head, lines...
    TStringList FModelSections;
};
