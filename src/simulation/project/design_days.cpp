#include "simulation/project/design_days.h"

namespace
{

bool IsMode(int Mode)
{
    return Mode == 0 || Mode == 1;
}

}  // namespace

TOrvDesignDays::TOrvDesignDays(TOrvProject* cProject) : Fproject(cProject) {}

bool TOrvDesignDays::HaveCustomValues() const
{
    return !FCustomValues[0].IsEmpty() && !FCustomValues[1].IsEmpty();
}

void TOrvDesignDays::LoadCustomValues(int Mode, const TStringList& Lines)
{
    if (IsMode(Mode))
        FCustomValues[static_cast<std::size_t>(Mode)] = Lines;
}

const TStringList& TOrvDesignDays::GetCustomValues(int Mode) const
{
    static const TStringList none;
    return IsMode(Mode) ? FCustomValues[static_cast<std::size_t>(Mode)] : none;
}

void TOrvDesignDays::ClearCustomValues()
{
    for (TStringList& lines : FCustomValues)
        lines.Clear();
}

double TOrvDesignDays::GetValue(int Index) const
{
    return Index >= 0 && Index < ValueCount ? FValues[static_cast<std::size_t>(Index)] : 0;
}

int TOrvDesignDays::GetDay(int Mode) const
{
    return IsMode(Mode) ? FDay[static_cast<std::size_t>(Mode)] : 0;
}

int TOrvDesignDays::GetMonth(int Mode) const
{
    return IsMode(Mode) ? FMonth[static_cast<std::size_t>(Mode)] : 0;
}
