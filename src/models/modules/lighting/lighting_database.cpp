#include "models/modules/lighting/lighting_database.h"

#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"

#include <pugixml.hpp>

#include <array>
#include <map>
#include <set>
#include <tuple>

namespace
{

// The text of a record's first child element of that name: its own text and
// character-data pieces joined; none when the record has no such element.
std::optional<QString> ElementText(const pugi::xml_node& Record, const char* Name)
{
    // pugixml returns an empty node when there is no such child. The two cases are kept apart here
    // because ReadNumber and the others decide for themselves what an absent element means.
    const pugi::xml_node element = Record.child(Name);
    if (!element)
        return std::nullopt;
    QByteArray text;
    // Only direct text pieces count; text inside a nested element is left out, and so are
    // comments.
    for (const pugi::xml_node& piece : element.children())
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            text.append(piece.value());
    return QString::fromUtf8(text);
}

int ReadInteger(const pugi::xml_node& Record, const char* Name)
{
    // An absent, empty or unreadable element gives -1, so the record is still loaded and a bad
    // reference shows up later as a record that does not exist.
    return StrToIntDef(ElementText(Record, Name).value_or(QString()), -1);
}

detail::TStrictInteger ReadStrictInteger(const pugi::xml_node& Record, const char* Name,
                                         const char* RecordName)
{
    // Unlike ReadInteger, a failure is not hidden behind -1, which is itself a key in use for
    // programme codes. The original text and the element and record names are kept, so that Get()
    // can tell what could not be read.
    const QString text = ElementText(Record, Name).value_or(QString());
    int value = 0;
    if (TryStrToInt(text, value))
        return {value, text, Name, RecordName};
    return {std::nullopt, text, Name, RecordName};
}

// Numbers of the database are written with "." whatever the user's settings.
double ReadNumber(const pugi::xml_node& Record, const char* Name)
{
    const std::optional<QString> text = ElementText(Record, Name);
    // Absent and unreadable numbers differ: no element or an empty one gives -1, while text such
    // as "abc" gives 0.
    if (!text || text->isEmpty())
        return -1.0;
    double value = 0;
    return TryStrToFloat(*text, value, gFileFormatSettings) ? value : 0.0;
}

bool ReadFlag(const pugi::xml_node& Record, const char* Name)
{
    // Case does not matter, but nothing else is accepted: "true" and "True" are true; "1", an
    // empty element or a missing one are false.
    return ElementText(Record, Name).value_or(QString()).toUpper() == QLatin1String("TRUE");
}

QString ReadText(const pugi::xml_node& Record, const char* Name)
{
    return ElementText(Record, Name).value_or(QString());
}

// Line and column (from 1) of a byte offset of the text.
std::pair<int, int> LineAndColumn(const QByteArray& Utf8, qsizetype Offset)
{
    // The offset is bounded to the text, so an offset past the end gives the position of the end.
    const QByteArray before = Utf8.left(qBound<qsizetype>(0, Offset, Utf8.size()));
    // With no line break before the offset, lastIndexOf gives -1 and the line starts at 0.
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return {static_cast<int>(before.count('\n')) + 1,
            static_cast<int>(QString::fromUtf8(before.mid(lineStart)).size()) + 1};
}

QString Quoted(const QString& Text)
{
    return QStringLiteral("« %1 »").arg(Text);
}

}  // namespace

// ---------------------------------------------------------------------------

namespace detail
{

int TStrictInteger::Get() const
{
    // The failure that ReadStrictInteger recorded is raised here, at first use, so one bad key
    // does not prevent the rest of the database from loading.
    if (!FValue)
        throw EConvertError(
            QStringLiteral("Base de données de l'éclairage, « %1 » de « %2 » : %3 n'est pas "
                           "un nombre entier valide.")
                .arg(QString::fromLatin1(FElement), QString::fromLatin1(FRecord), Quoted(FText)));
    return *FValue;
}

// Fills the records from the parsed document.
class TLightingDatabaseReader
{
public:
    // Fills each collection in document order. Nothing is looked up while reading, so a scenario
    // may name a luminaire that does not exist; CheckScenarios reports it.
    static void Read(const pugi::xml_node& Root, TXMLXelEclairageType& Database)
    {
        Database.FDocumentElementName = QString::fromUtf8(Root.name());
        ReadItems(Root, "LampTypes", "LampType", Database.FLampTypes, [&](const pugi::xml_node& n) {
            TXMLLampType r;
            r.FID = ReadInteger(n, "ID");
            r.FName = ReadText(n, "Name");
            r.FAbrev = ReadText(n, "Abrev");
            r.FName2 = ReadText(n, "Name2");
            r.FDHIfactor = ReadNumber(n, "DHIfactor");
            r.FHaveDHI = ReadFlag(n, "HaveDHI");
            r.FModel = ReadText(n, "Model");
            return r;
        });
        ReadItems(Root, "LampCategories", "LampCategory", Database.FLampCategories,
                  [&](const pugi::xml_node& n) {
                      TXMLLampCategorieType r;
                      r.FID = ReadInteger(n, "ID");
                      r.FName = ReadText(n, "Name");
                      r.FAbrev = ReadText(n, "Abrev");
                      return r;
                  });
        ReadItems(Root, "Luminaires", "Luminaire", Database.FLuminaires, [&](const pugi::xml_node& n) {
            TXMLLuminaireType r;
            // The record keeps the address of the database for its later lookups, so the database
            // must stay in place for as long as its records are used. The scenarios below depend
            // on the same rule.
            r.FRoot = &Database;
            r.FID = ReadInteger(n, "ID");
            r.FlampTypeID = ReadInteger(n, "lampTypeID");
            r.FlampCategeoryID = ReadInteger(n, "lampCategeoryID");
            r.FWattage = ReadNumber(n, "Wattage");
            r.FLumens = ReadNumber(n, "Lumens");
            r.FModel = ReadText(n, "Model");
            r.FCostLumiLO = ReadNumber(n, "CostLumiLO");
            r.FCostLumiHI = ReadNumber(n, "CostLumiHI");
            r.FCostLamp = ReadNumber(n, "CostLamp");
            r.FCostInstallLO = ReadNumber(n, "CostInstallLO");
            r.FCostInstallHI = ReadNumber(n, "CostInstallHI");
            r.FEcoFactorNC = ReadNumber(n, "EcoFactorNC");
            return r;
        });
        ReadItems(Root, "Scenarios", "Scenario", Database.FScenarios, [&](const pugi::xml_node& n) {
            TXMLScenarioType r;
            r.FRoot = &Database;
            r.FID = ReadInteger(n, "ID");
            r.FlumiBeforeID = ReadInteger(n, "lumiBeforeID");
            r.FlumiAfterID = ReadInteger(n, "lumiAfterID");
            r.FActionNo = ReadInteger(n, "ActionNo");
            r.FGoRegu = ReadFlag(n, "GoRegu");
            r.FGo1f1 = ReadFlag(n, "Go1f1");
            r.FGoRea = ReadFlag(n, "GoRea");
            r.FokIntZone = ReadFlag(n, "okIntZone");
            r.FokExtZone = ReadFlag(n, "okExtZone");
            r.FokExitSign = ReadFlag(n, "okExitSign");
            r.FokNewC = ReadFlag(n, "okNewC");
            r.FEcoFactLO = ReadNumber(n, "EcoFactLO");
            r.FECOFactorHI = ReadNumber(n, "ECOFactorHI");
            r.FEcoFactor1f1 = ReadNumber(n, "EcoFactor1f1");
            r.FFajstP = ReadNumber(n, "FajstP");
            r.FNbLaLuBefore = ReadNumber(n, "NbLaLuBefore");
            r.FNbLaLuAfter = ReadNumber(n, "NbLaLuAfter");
            r.FAjustLmLO = ReadNumber(n, "AjustLmLO");
            r.FAjustLmHI = ReadNumber(n, "AjustLmHI");
            r.FLmMin = ReadNumber(n, "LmMin");
            r.FLmMax = ReadNumber(n, "LmMax");
            r.FBonusRea = ReadNumber(n, "BonusRea");
            r.FBonus1f1 = ReadNumber(n, "Bonus1f1");
            r.FBonusHours = ReadNumber(n, "BonusHours");
            r.FRefIndex = ReadNumber(n, "RefIndex");
            r.FNoCheckLm = ReadFlag(n, "NoCheckLm");
            r.FMesAR = ReadFlag(n, "MesAR");
            r.FMesDP = ReadFlag(n, "MesDP");
            r.FMesCC = ReadFlag(n, "MesCC");
            r.FMes2N = ReadFlag(n, "Mes2N");
            r.FMesFB = ReadFlag(n, "MesFB");
            r.FMesDH = ReadFlag(n, "MesDH");
            return r;
        });
        ReadItems(Root, "OptMeasures", "OptMeasure", Database.FOptMeasures, [&](const pugi::xml_node& n) {
            TXMLOptMeasureType r;
            // The identifiers of measures and programme codes are strict: an unreadable one is
            // kept as such and reported by CheckStrictIntegers, not turned into -1.
            r.FID = ReadStrictInteger(n, "ID", "OptMeasure");
            r.FTag = ReadText(n, "Tag");
            r.FName = ReadText(n, "Name");
            r.Fabrv = ReadText(n, "abrv");
            r.FName2 = ReadText(n, "Name2");
            r.FGoNC = ReadFlag(n, "GoNC");
            r.FGoEXT = ReadFlag(n, "GoEXT");
            r.FCosts = ReadNumber(n, "Costs");
            r.FEcoF = ReadNumber(n, "EcoF");
            return r;
        });
        ReadItems(Root, "CodesHalvek", "CodeHalvek", Database.FCodesHalvek, [&](const pugi::xml_node& n) {
            TXMLCodeHalvekType r;
            r.FID = ReadStrictInteger(n, "ID", "CodeHalvek");
            r.FCode = ReadText(n, "Code");
            // Both keys are strict because -1 is a real AfterID, the one CheckSpecialCodes looks
            // for; a misread key must not pass for it.
            r.FBeforeID = ReadStrictInteger(n, "BeforeID", "CodeHalvek");
            r.FAfterID = ReadStrictInteger(n, "AfterID", "CodeHalvek");
            r.FText = ReadText(n, "Text");
            return r;
        });
    }

    // Strict integers that do not read, one text per value.
    static void CheckStrictIntegers(const TXMLXelEclairageType& Database, QStringList& Errors)
    {
        // Get() is called just for its exception, so that the report carries the same message a
        // user of the value would get.
        const auto check = [&](const TStrictInteger& value, const QString& item) {
            if (!value.IsReadable()) {
                try {
                    value.Get();
                } catch (const EConvertError& error) {
                    Errors.append(QStringLiteral("%1 : %2").arg(item, error.Message()));
                }
            }
        };
        // Items are named by their position, counted from 1, since the identifier may be the very
        // value that does not read.
        int index = 0;
        for (const TXMLOptMeasureType& measure : Database.Get_OptMeasures())
            check(measure.FID, QStringLiteral("Mesure d'optimisation n° %1").arg(++index));
        index = 0;
        for (const TXMLCodeHalvekType& code : Database.Get_CodesHalvek()) {
            const QString item =
                QStringLiteral("Code de programme n° %1 (%2)").arg(++index).arg(Quoted(code.FCode));
            // The three values are checked one by one, so a single code can add up to three
            // messages.
            check(code.FID, item);
            check(code.FBeforeID, item);
            check(code.FAfterID, item);
        }
    }

    // Lets HasCode test the keys before it compares them. The ID of the code plays no part in a
    // match and is not tested.
    static bool KeysReadable(const TXMLCodeHalvekType& Code)
    {
        return Code.FBeforeID.IsReadable() && Code.FAfterID.IsReadable();
    }

private:
    template <class TCollection, class TMake>
    static void ReadItems(const pugi::xml_node& Root, const char* CollectionName, const char* ItemName,
                          TCollection& Collection, TMake Make)
    {
        // If the collection element is absent, pugixml gives an empty node without children, and
        // the collection stays empty. If it occurs twice, only the first is read.
        const pugi::xml_node collection = Root.child(CollectionName);
        for (const pugi::xml_node& item : collection.children(ItemName))
            Collection.FItems.push_back(Make(item));
    }
};

}  // namespace detail

// ---------------------------------------------------------------------------

template <class TItem> const TItem* TXMLLightingCollection<TItem>::Get_Item(int Index) const
{
    // Valid indexes run from 0 to Count() - 1, so an empty collection throws for every index.
    if (Index < 0 || Index >= Count())
        throw EOrvException(QStringLiteral("Indice de liste hors limites (%1)").arg(Index));
    // The pointer leads into the collection's own storage; the caller does not own it.
    return &FItems[static_cast<std::size_t>(Index)];
}

// Get_Item is defined in this source file, so it must be instantiated here for the other files
// that call it. A new kind of item needs its own line.
template class TXMLLightingCollection<TXMLLampType>;
template class TXMLLightingCollection<TXMLLampCategorieType>;
template class TXMLLightingCollection<TXMLLuminaireType>;
template class TXMLLightingCollection<TXMLScenarioType>;
template class TXMLLightingCollection<TXMLOptMeasureType>;
template class TXMLLightingCollection<TXMLCodeHalvekType>;

namespace
{

// The first item in document order whose identifier is ID.
template <class TCollection> auto FirstWithID(const TCollection& Collection, int ID)
{
    // A linear search. If an identifier occurs twice, the later record is never returned.
    for (const auto& item : Collection)
        if (item.Get_ID() == ID)
            return &item;
    // The cast gives both return statements the same pointer type, which the deduced return type
    // requires; a bare nullptr would not compile.
    return static_cast<decltype(&*Collection.begin())>(nullptr);
}

}  // namespace

// Null when no lamp type has this identifier, as for the other lookups by ID.
const TXMLLampType* TXMLLampTypesType::Get_LampTypeByID(int ID) const
{
    return FirstWithID(*this, ID);
}

const TXMLLampCategorieType* TXMLLampCategoriesType::Get_LampCategorieByID(int ID) const
{
    return FirstWithID(*this, ID);
}

const TXMLLuminaireType* TXMLLuminairesType::Get_LuminaireByID(int ID) const
{
    return FirstWithID(*this, ID);
}

const TXMLScenarioType* TXMLScenariosType::Get_ScenarioByID(int ID) const
{
    return FirstWithID(*this, ID);
}

const TXMLOptMeasureType* TXMLOptMeasuresType::Get_OptMeasureByTag(const QString& Tag) const
{
    // The tag must match exactly, case included; the first match in document order is returned.
    for (const TXMLOptMeasureType& measure : *this)
        if (measure.Get_Tag() == Tag)
            return &measure;
    return nullptr;
}

const TXMLCodeHalvekType* TXMLCodesHalvekType::Get_CodeByID(int BeforeID, int AfterID) const
{
    // The pair has a direction: the code for replacing type 2 by type 5 does not answer for 5 by
    // 2.
    for (const TXMLCodeHalvekType& code : *this)
        if (code.Get_BeforeID() == BeforeID && code.Get_AfterID() == AfterID)
            return &code;
    return nullptr;
}

const TXMLLampType* TXMLLuminaireType::Get_LampType() const
{
    // Searched again at each call and not stored in the luminaire. The result is null for an
    // unknown type, so callers have to test it; CheckLuminaires reports such luminaires.
    return FRoot->Get_LampTypes().Get_LampTypeByID(FlampTypeID);
}

const TXMLLampCategorieType* TXMLLuminaireType::Get_LampCategorie() const
{
    return FRoot->Get_LampCategories().Get_LampCategorieByID(FlampCategeoryID);
}

const TXMLLuminaireType* TXMLScenarioType::Get_LumiBefore() const
{
    // Null when the existing luminaire is unknown; CheckScenarios tests this before it compares
    // lamp types.
    return FRoot->Get_Luminaires().Get_LuminaireByID(FlumiBeforeID);
}

const TXMLLuminaireType* TXMLScenarioType::Get_LumiAfter() const
{
    return FRoot->Get_Luminaires().Get_LuminaireByID(FlumiAfterID);
}

// ---------------------------------------------------------------------------

IXMLXelEclairageType OpenLightingDatabase(const QString& Text)
{
    // The UTF-8 bytes are kept in a variable because the error offset counts bytes of this buffer,
    // and LineAndColumn needs the same bytes to find the position.
    const QByteArray utf8 = Text.toUtf8();
    pugi::xml_document document;
    // The default options never process a document type declaration.
    const pugi::xml_parse_result parsed = document.load_buffer(
        utf8.constData(), static_cast<std::size_t>(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    // The result converts to false on any parse error. Only the form of the XML is judged here; a
    // wrong root element name is left to CheckLightingDatabase.
    if (!parsed) {
        const auto [line, column] = LineAndColumn(utf8, parsed.offset);
        throw ELightingDatabaseError(
            QStringLiteral("La base de données de l'éclairage n'est pas un document XML valide : %1 "
                           "(ligne %2, colonne %3).")
                .arg(QString::fromUtf8(parsed.description()))
                .arg(line)
                .arg(column));
    }
    // The database is created in its final place before it is filled, because the records take its
    // address while they are read. Their texts are copies, so the parsed document can go when the
    // function ends.
    auto database = std::make_shared<TXMLXelEclairageType>();
    detail::TLightingDatabaseReader::Read(document.document_element(), *database);
    return database;
}

// ---------------------------------------------------------------------------

namespace
{

// The order matters as well as the content: CheckMeasures requires these tags in the first six
// places.
const std::array<const char*, 6> kMeasureTags{"AR", "DP", "CC", "2N", "FB", "DH"};
// Each is a BeforeID that must have a code whose AfterID is -1.
const std::array<int, 6> kSpecialCodes{-1, 100, 101, 102, 103, 105};

// The first and last valid actions. Action 2 has no name here but is accepted by the range test in
// CheckScenarios.
enum TActionNo
{
    kRegulation = 1,
    kRearrangement = 3,
};

QString LuminaireItem(const TXMLLuminaireType& Luminaire)
{
    return QStringLiteral("Luminaire %1").arg(Luminaire.Get_ID());
}

QString ScenarioItem(const TXMLScenarioType& Scenario)
{
    return QStringLiteral("Scénario %1").arg(Scenario.Get_ID());
}

void CheckMeasures(const TXMLOptMeasuresType& Measures, QStringList& Errors)
{
    bool allThere = true;
    for (const char* tag : kMeasureTags) {
        if (!Measures.Get_OptMeasureByTag(QString::fromLatin1(tag))) {
            allThere = false;
            Errors.append(QStringLiteral("La mesure d'optimisation %1 est absente.")
                              .arg(Quoted(QString::fromLatin1(tag))));
        }
    }
    // The order is judged only when all six tags are present, since one missing measure would
    // shift the others and add a second, misleading message.
    if (!allThere)
        return;
    QStringList order;
    bool inOrder = Measures.Count() >= static_cast<int>(kMeasureTags.size());
    for (int i = 0; i < Measures.Count(); ++i) {
        order.append(Measures.Get_Item(i)->Get_Tag());
        // Only the first six places are compared. Further measures may follow; they appear in the
        // listed order but do not make it wrong.
        if (i < static_cast<int>(kMeasureTags.size()) &&
            order.last() != QString::fromLatin1(kMeasureTags[static_cast<std::size_t>(i)]))
            inOrder = false;
    }
    if (!inOrder)
        Errors.append(
            QStringLiteral("Les mesures d'optimisation doivent venir dans l'ordre AR, DP, CC, 2N, FB, DH "
                           "; elles viennent dans l'ordre %1.")
                .arg(order.join(QStringLiteral(", "))));
}

void CheckLampTypes(const TXMLLampTypesType& LampTypes, QStringList& Errors)
{
    // The factor is -1 when the element is absent and 0 when it does not read, so one test for a
    // positive number catches both. Types without the flag may have any factor.
    for (const TXMLLampType& lampType : LampTypes)
        if (lampType.Get_HaveDHI() && !(lampType.Get_DHIfactor() > 0))
            Errors.append(
                QStringLiteral("Type de lampe %1 : « HaveDHI » est vrai, mais « DHIfactor » n'est pas "
                               "un nombre positif.")
                    .arg(lampType.Get_ID()));
}

void CheckLuminaires(const TXMLLuminairesType& Luminaires, QStringList& Errors)
{
    for (const TXMLLuminaireType& luminaire : Luminaires) {
        // Type and category are tested separately, so a luminaire with both unknown gets two
        // messages.
        if (!luminaire.Get_LampType())
            Errors.append(QStringLiteral("%1 : le type de lampe %2 n'existe pas.")
                              .arg(LuminaireItem(luminaire))
                              .arg(luminaire.Get_lampTypeID()));
        if (!luminaire.Get_LampCategorie())
            Errors.append(QStringLiteral("%1 : la catégorie de lampe %2 n'existe pas.")
                              .arg(LuminaireItem(luminaire))
                              .arg(luminaire.Get_lampCategeoryID()));
    }
}

// Whether the codes hold (BeforeID, AfterID); a code whose keys do not read is
// not a match (it is reported on its own).
bool HasCode(const TXMLCodesHalvekType& Codes, int BeforeID, int AfterID)
{
    // The test for readable keys must stay first: && stops there, so the values of a code with an
    // unreadable key are not asked for.
    for (const TXMLCodeHalvekType& code : Codes)
        if (detail::TLightingDatabaseReader::KeysReadable(code) && code.Get_BeforeID() == BeforeID &&
            code.Get_AfterID() == AfterID)
            return true;
    return false;
}

void CheckScenarios(const TXMLXelEclairageType& Database, QStringList& Errors)
{
    using TCombination = std::tuple<int, int, int, int, int>;
    // Maps a combination to the identifier of the first scenario that has it, for the message
    // about duplicates.
    std::map<TCombination, int> firstOfCombination;
    // Pairs of lamp types already reported as lacking a code, so that each pair gives one message
    // however many scenarios use it.
    std::set<std::pair<int, int>> replacementsReported;
    for (const TXMLScenarioType& scenario : Database.Get_Scenarios()) {
        const TXMLLuminaireType* before = scenario.Get_LumiBefore();
        const TXMLLuminaireType* after = scenario.Get_LumiAfter();
        if (!before)
            Errors.append(QStringLiteral("%1 : le luminaire existant %2 n'existe pas.")
                              .arg(ScenarioItem(scenario))
                              .arg(scenario.Get_lumiBeforeID()));
        if (!after)
            Errors.append(QStringLiteral("%1 : le luminaire de remplacement %2 n'existe pas.")
                              .arg(ScenarioItem(scenario))
                              .arg(scenario.Get_lumiAfterID()));
        const int action = scenario.Get_ActionNo();
        // Because the two constants are the ends of the range, 0, 4 and the -1 of a missing
        // element are all reported. The scenario still goes through the checks below.
        if (action < kRegulation || action > kRearrangement)
            Errors.append(QStringLiteral("%1 : l'intervention « ActionNo » %2 n'est pas 1, 2 ou 3.")
                              .arg(ScenarioItem(scenario))
                              .arg(action));
        // The comparisons below read fields of both luminaires, so a scenario with an unknown one
        // stops here, after its own messages.
        if (!before || !after)
            continue;
        // Built from lamp types and categories, not from luminaire identifiers: two scenarios with
        // different luminaires are duplicates if types, categories and action agree.
        const TCombination combination{before->Get_lampTypeID(), before->Get_lampCategeoryID(), action,
                                       after->Get_lampTypeID(), after->Get_lampCategeoryID()};
        const auto first = firstOfCombination.find(combination);
        // The first scenario stays in the map, so if scenarios 3, 7 and 9 share a combination,
        // both 7 and 9 are reported against 3.
        if (first != firstOfCombination.end())
            Errors.append(
                QStringLiteral("%1 : même luminaire existant, même intervention et même luminaire de "
                               "remplacement (types et catégories) que le scénario %2.")
                    .arg(ScenarioItem(scenario))
                    .arg(first->second));
        else
            firstOfCombination.emplace(combination, scenario.Get_ID());
        // Interior and exterior zones that are not new construction report a
        // replacement under the code of its two lamp types (an unknown lamp
        // type is reported with its luminaire).
        if (action != kRegulation && (scenario.Get_okIntZone() || scenario.Get_okExtZone()) &&
            before->Get_LampType() && after->Get_LampType()) {
            // Only the lamp types form the key; the categories, which count for duplicates, play
            // no part in the programme code.
            const std::pair<int, int> keys{before->Get_lampTypeID(), after->Get_lampTypeID()};
            if (!HasCode(Database.Get_CodesHalvek(), keys.first, keys.second) &&
                !replacementsReported.contains(keys)) {
                // Recorded with the first scenario concerned. If scenarios 4 and 8 both replace
                // type 2 by type 5 and no code exists, only scenario 4 is named.
                replacementsReported.insert(keys);
                Errors.append(
                    QStringLiteral("%1 : aucun code de programme pour le remplacement du type de lampe "
                                   "%2 par le type %3.")
                        .arg(ScenarioItem(scenario))
                        .arg(keys.first)
                        .arg(keys.second));
            }
        }
    }
}

void CheckSpecialCodes(const TXMLCodesHalvekType& Codes, QStringList& Errors)
{
    // A code with the right BeforeID but another AfterID does not satisfy the check, and neither
    // does one whose keys do not read.
    for (int beforeID : kSpecialCodes)
        if (!HasCode(Codes, beforeID, -1))
            Errors.append(
                QStringLiteral("Le code de programme de « BeforeID » %1 et « AfterID » -1 est absent.")
                    .arg(beforeID));
}

}  // namespace

// Runs all checks whatever the earlier ones found, and returns the messages in that order; an
// empty list means that none of them found a problem.
QStringList CheckLightingDatabase(const TXMLXelEclairageType& Database)
{
    QStringList errors;
    // The comparison is exact, case included. A different root name does not stop the other
    // checks.
    if (Database.DocumentElementName() != QLatin1String("Xel-Eclairage"))
        errors.append(QStringLiteral("L'élément racine est %1 au lieu de « Xel-Eclairage ».")
                          .arg(Quoted(Database.DocumentElementName())));
    CheckMeasures(Database.Get_OptMeasures(), errors);
    CheckLampTypes(Database.Get_LampTypes(), errors);
    CheckLuminaires(Database.Get_Luminaires(), errors);
    CheckScenarios(Database, errors);
    // Unreadable integers get their own messages here. A code with an unreadable key can also lead
    // to a message about a missing code, because HasCode does not count it as a match.
    detail::TLightingDatabaseReader::CheckStrictIntegers(Database, errors);
    CheckSpecialCodes(Database.Get_CodesHalvek(), errors);
    return errors;
}
