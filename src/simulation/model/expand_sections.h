#pragma once

#include <QString>

class TOrvCustomExpandFile;

// An engine expand file as the model writes into it: template values, and
// library sections appended with those values expanded. The engine input
// files implement it.
class IOrvExpandSections
{
public:
    virtual ~IOrvExpandSections() = default;
    virtual TOrvCustomExpandFile& ExpandFile() = 0;
    // An empty line and the library section, tags expanded, appended to the
    // file; without its blank lines when Trimm. False without the section.
    virtual bool AddStringsPP(const QString& SectionName, bool Trimm) = 0;
};
