#pragma once

#include "framework/model/orv_object.h"

#include <array>

// The performance-curve names an equipment or a coil carries, one per curve
// kind. A name is stored as its base (often the equipment's curve prefix);
// read back it carries the kind's suffix, unless it is empty or names a
// curve of the engine's own library ("SDL..."), which is used as it is.
// The tag is the owner's ("BOIL1_"): the input keys are the tag followed by
// the kind's key part.
class TOrvCurveFit : public TOrvObject
{
public:
    enum TKind
    {
        ShFt,
        CapFt,
        EirFt,
        EirFplr,
        HirFplr,
        CapFtrise,
        EirFtrise,
        CoilFlow,
        CoilFt,
        CapFra,
        CapFwb,
        CapFlow,
    };
    static constexpr int Count = 12;

    explicit TOrvCurveFit(const QString& Tag);

    // Name i as the engine is to read it.
    QString GetByIndex(int Index) const;
    void SetByIndex(int Index, const QString& Name);
    // Name i as stored.
    QString BaseName(int Index) const;
    // Each kind's key, the tag followed by its key part, names its curve
    // (empty without one).
    void Execute() override;
    // One line per name given, its kind's key part as key.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    // The input key part ("SH_FT") and the name suffix ("-SH-FT") of kind i.
    static QString KeyPart(int Index);
    static QString NameSuffix(int Index);

private:
    std::array<QString, Count> Flist;
};
