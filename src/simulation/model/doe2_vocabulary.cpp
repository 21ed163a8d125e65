/*
 * Finds report words in the DOE-2 name tables and fetches captions, using enum ordinals as table
 * positions, so the tables must keep the order of their enums.
 */
#include "simulation/model/doe2_vocabulary.h"

namespace
{

template <std::size_t N> int IndexOfName(const std::array<QStringView, N>& Names, QStringView Name)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The whole name must match, so padding has to be removed beforehand. A result of 0 may
        // mean the first name or no match.
        if (Names[i].compare(Name, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace

int FindFuelIndex(QStringView Name)
{
    return IndexOfName(Doe2FuelNames, Name);
}

int FindEndUseIndex(QStringView Name)
{
    return IndexOfName(Doe2EndUseNames, Name);
}

QString Doe2FuelCaption(TOrvEnergyType Fuel)
{
    return CaptionOf(Doe2FuelCaptions, static_cast<int>(Fuel));
}

QString Doe2EndUseCaption(TOrvUsageID Usage)
{
    return CaptionOf(Doe2EndUseCaptions, static_cast<int>(Usage));
}

QString Doe2EndUseShortCaption(TOrvUsageID Usage)
{
    return CaptionOf(Doe2EndUseShortCaptions, static_cast<int>(Usage));
}

QString ElectricalOrFuelCaption(TOrvElectricalOrFuel Kind)
{
    return CaptionOf(ElectricalOrFuelCaptions, static_cast<int>(Kind));
}
