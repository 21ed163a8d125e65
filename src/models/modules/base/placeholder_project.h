#pragma once

#include "models/modules/base/custom_project.h"

// Stands for a refrigeration, lighting or compressed-air project until its
// engineering model exists. It computes nothing and loses nothing: saving
// writes back the text it was read from, line for line in order (sections
// and keys of the model, repeated keys, lines without "=" and comments
// included), with only the values the base computes brought up to date and
// the base keys the text lacked added to their section.
class TOrvPmePlaceholderProject : public TOrvPmeCustomProject
{
public:
    TStringList GetValues() override;
    void SetValues(const TStringList& sl) override;
    // Nothing recomputes the records without the model: they stay as read.
    void ExecuteMeasures() override;

private:
    // The text as it was read; empty for a new project.
    TStringList FStoredText;
};
