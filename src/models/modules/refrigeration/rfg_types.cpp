/*
 * Turns enum values of the refrigeration model into tags, captions, articles and names, and
 * refrigerant names and group numbers back into enum values. The caption functions work out a
 * position from the ordinal and the current language, then read the text through one
 * bounds-checked helper. Reverse lookups do not throw: unknown input gives the undefined value.
 */
#include "models/modules/refrigeration/rfg_types.h"

#include "framework/base/orv_exception.h"

namespace
{

template <std::size_t N> QString Checked(const std::array<QStringView, N>& Table, int Index)
{
    // Tested while Index is still signed, before the cast to size_t would turn a negative value
    // into a huge one.
    if (Index < 0 || Index >= static_cast<int>(N))
        throw ENoCaseForValue(Index, QStringLiteral("Orv.EE.Zq.Rfg.Types"));
    // The tables hold literals, which live as long as the program: their
    // texts are shared, not copied on every call.
    const QStringView text = Table[static_cast<std::size_t>(Index)];
    return QString::fromRawData(text.data(), text.size());
}

int Language()
{
    return static_cast<int>(gCaptionLanguage);
}

int Ordinal(TOrvrfgComponentType TypeOf)
{
    return static_cast<int>(TypeOf);
}

}  // namespace

QString RfgTag(TOrvrfgComponentType TypeOf)
{
    return Checked(RfgComponentTags, Ordinal(TypeOf));
}

QString RfgCaption(TOrvrfgComponentType TypeOf)
{
    // The compressor has ordinal 3, so language 0 reads index 6, "Compresseur", and language 1
    // reads index 7, "Compressor".
    return Checked(RfgComponentCaptions, Ordinal(TypeOf) * 2 + Language());
}

QString RfgPluralCaption(TOrvrfgComponentType TypeOf)
{
    return Checked(RfgComponentPluralCaptions, Ordinal(TypeOf) * 2 + Language());
}

QString RfgArticle(TOrvrfgComponentType TypeOf, int Article)
{
    // Needs its own test: an article of 3 would mostly still fall inside the table and silently
    // return a text of the next language or type.
    if (Article < 0 || Article > 2)
        throw ENoCaseForValue(Article, QStringLiteral("RfgArticle"));
    // For the evaporator (2) in language 0, article 1 gives (2 * 2 + 0) * 3 + 1 = 13, "l'".
    return Checked(RfgComponentArticles, (Ordinal(TypeOf) * 2 + Language()) * 3 + Article);
}

QString RfgNumberWord()
{
    return Checked(RfgNumberSign, Language());
}

QString RfgMesuresListCaption(TOrvrfgMesuresListType TypeOf)
{
    return Checked(RfgMesuresListCaptions, static_cast<int>(TypeOf) * 2 + Language());
}

QString RfgRefrigerantName(TOrvrfgIDrefrigerant Id)
{
    return Checked(RfgRefrigerantNames, static_cast<int>(Id));
}

TOrvrfgIDrefrigerant RfgRefrigerantFromName(const QString& Name)
{
    for (int i = 0; i < RfgRefrigerantCount; ++i)
        if (RfgRefrigerantNames[static_cast<std::size_t>(i)].compare(Name, Qt::CaseInsensitive) == 0)
            return static_cast<TOrvrfgIDrefrigerant>(i);
    return TOrvrfgIDrefrigerant::rrIndefini;
}

bool RfgIsAmmoniaRefrigerant(TOrvrfgIDrefrigerant Id)
{
    return Id == TOrvrfgIDrefrigerant::rr717;
}

bool RfgIsHfcRefrigerant(TOrvrfgIDrefrigerant Id)
{
    using enum TOrvrfgIDrefrigerant;
    return Id == rr134A || Id == rr404A || Id == rr407C || Id == rr410A || Id == rr507;
}

TOrvrfgMesuresListType MesuresTypeToListType(int Group)
{
    switch (Group) {
    case 0:
        return TOrvrfgMesuresListType::rmltFichTech;
    case 1:
        return TOrvrfgMesuresListType::rmltEfficace;
    case 2:
        return TOrvrfgMesuresListType::rmltReference;
    default:
        return TOrvrfgMesuresListType::rmltIndefini;
    }
}
