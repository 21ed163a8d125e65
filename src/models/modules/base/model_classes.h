#pragma once

#include "models/modules/base/pme_project_type.h"

#include <functional>
#include <memory>

class TOrvPmeCustomProject;
class TOrvPmeCustomFinancialAid;
class TOrvPmeExcelTranslator;

// The classes of a module kind whose engineering model lives above the
// module base: the main project's factory makes its projects and aid rules
// through them. A kind without registered classes is made as a placeholder
// project that keeps its stored text.
struct TOrvPmeModelClasses
{
    std::function<std::unique_ptr<TOrvPmeCustomProject>()> NewProject;
    std::function<std::unique_ptr<TOrvPmeCustomFinancialAid>(TOrvPmeCustomProject&)> NewAid;
    // Fills a new project of the kind from the workbook the translator has open.
    std::function<void(TOrvPmeExcelTranslator&, TOrvPmeCustomProject&)> ImportWorkbook;
};

// The classes registered for a kind; none when there are none.
const TOrvPmeModelClasses* PmeModelClasses(TOrvPmeProjectType TypeOf);
// Registers (or, with empty classes, removes) the classes of a kind.
void SetPmeModelClasses(TOrvPmeProjectType TypeOf, TOrvPmeModelClasses Classes);

// Registers a kind's classes for its lifetime and puts back what was there.
class TOrvPmeModelClassesScope
{
public:
    TOrvPmeModelClassesScope(TOrvPmeProjectType TypeOf, TOrvPmeModelClasses Classes);
    ~TOrvPmeModelClassesScope();
    TOrvPmeModelClassesScope(const TOrvPmeModelClassesScope&) = delete;
    TOrvPmeModelClassesScope& operator=(const TOrvPmeModelClassesScope&) = delete;

private:
    TOrvPmeProjectType FTypeOf;
    TOrvPmeModelClasses FPrevious;
};
