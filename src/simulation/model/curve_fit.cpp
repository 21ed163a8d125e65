/*
 * Turns stored curve names into the names the engine reads and enters them in the model input
 * file. Execute passes through all kinds, joining the tag and key part into a key and taking the
 * name from GetByIndex, so an empty name is passed on too.
 */
#include "simulation/model/curve_fit.h"

#include "simulation/model/global_input_files.h"

namespace
{

struct TKindRow
{
    QStringView KeyPart;
    QStringView Suffix;
};

// Indexed by TKind: the rows have to follow that enum's order.
constexpr std::array<TKindRow, TOrvCurveFit::Count> kKinds{{
    {u"SH_FT", u"-SH-FT"},
    {u"CAP_FT", u"-CAP-FT"},
    {u"EIR_FT", u"-EIR-FT"},
    {u"EIR_FPLR", u"-EIR-FPLR"},
    {u"HIR_FPLR", u"-HIR-FPLR"},
    {u"CAP_FTRISE", u"-CAP-FTRISE"},
    {u"EIR_FTRISE", u"-EIR-FTRISE"},
    {u"COIL_FLOW", u"-COIL-FLOW"},
    {u"COIL_FT", u"-COIL-FT"},
    {u"CAP_FRA", u"-CAP-FRA"},
    {u"CAP_FWB", u"-CAP-FWB"},
    {u"CAP_FLOW", u"-CAP-FLOW"},
}};

// Curves of the engine's own library keep their names.
constexpr QStringView kLibraryCurvePrefix = u"SDL";

}  // namespace

TOrvCurveFit::TOrvCurveFit(const QString& Tag)
{
    SetTag(Tag);
}

QString TOrvCurveFit::GetByIndex(int Index) const
{
    // Base "BOIL1" at index 3 gives "BOIL1-EIR-FPLR". An index outside the table throws.
    const QString& name = Flist.at(static_cast<size_t>(Index));
    if (name.isEmpty() || name.startsWith(kLibraryCurvePrefix))
        return name;
    return name + NameSuffix(Index);
}

void TOrvCurveFit::SetByIndex(int Index, const QString& Name)
{
    Flist.at(static_cast<size_t>(Index)) = Name;
}

QString TOrvCurveFit::BaseName(int Index) const
{
    return Flist.at(static_cast<size_t>(Index));
}

QString TOrvCurveFit::KeyPart(int Index)
{
    return kKinds.at(static_cast<size_t>(Index)).KeyPart.toString();
}

QString TOrvCurveFit::NameSuffix(int Index)
{
    return kKinds.at(static_cast<size_t>(Index)).Suffix.toString();
}

void TOrvCurveFit::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    for (int i = 0; i < Count; ++i)
        input.AddCurve(Tag() + KeyPart(i), GetByIndex(i));
}
