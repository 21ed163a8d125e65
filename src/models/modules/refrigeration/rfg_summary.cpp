// The compressor summary that the refrigeration page shows.

#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_components.h"

TStringList TOrvrfgCompresseurs::GetListeSommaire() const
{
    TStringList choices;
    for (int i = 0; i < Count(); ++i)
        choices.Add(GetItem(i)->LongName());
    choices.Add(RfgCaptionLine(TOrvrfgComponentType::rctCompresseur, 47));
    return choices;
}
