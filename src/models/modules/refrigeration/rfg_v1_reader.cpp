/*
 * Rebuilds a refrigeration project from the ini text of a 1.x project file. ReadRfgV1Text loads
 * the lines into a TPMEINIFile, settles the separators, normalises the compressor lists, then
 * fills the project in passes: drawing settings, components, links, measures. Both object passes
 * go through ReadKeys, which walks one static table pairing key names with setters and converts
 * each text by its declared kind. The separators found at the start steer every later float
 * conversion, so detection has to come first. LoadRfgProjectFromIni adds the attributions and the
 * calculation on top of that reading.
 */
#include "models/modules/refrigeration/rfg_v1_reader.h"

#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "models/modules/refrigeration/rfg_components.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <cctype>
#include <cmath>
#include <span>
#include <vector>

namespace
{

using enum TOrvrfgComponentType;

const QString SectionPrefix = QStringLiteral("RFGOBJ-");
const QString DrawSection = QStringLiteral("Projet");

// Separates sections that describe an object from the others, such as the drawing section, whose
// name lacks the prefix. The test ignores case, so "rfgobj-3" counts as well.
bool IsObjectSection(const QString& Section)
{
    return Section.startsWith(SectionPrefix, Qt::CaseInsensitive);
}

// The section's kind: 0 to 5, 6 when absent (or unreadable). Names read
// from every section are written in the ini's capitals ("TypeOF"), which it
// takes as they are instead of folding them on each look-up.
int SectionKind(const TIniFile::TSectionReader& Keys)
{
    // The fallback matches neither pass: it lies outside the component range tested in
    // ReadComponents and differs from rctMesure, so a section without the key is skipped by both.
    return Keys.ReadInteger(QStringLiteral("TYPEOF"), static_cast<int>(rctindefini));
}

// The enumerator of a stored ordinal; an ordinal the enumeration does not
// have reads as its first enumerator rather than as a value no code expects.
template <class E> E EnumAt(int Value, int Count)
{
    // Count is an exclusive upper bound: with Count 3, the ordinals 0, 1 and 2 pass while 3 and -1
    // both give 0. A count passed by a table row must follow its enumeration when that grows, or
    // the new enumerators will read as the first one.
    return static_cast<E>(Value >= 0 && Value < Count ? Value : 0);
}

// How a key's text is read.
enum class TKeyKind
{
    kInteger,
    kFloat,
    kBool,
    kText,
    kHexText,
    kCommaText,
};

// One key read: the field of the kind is the one that counts.
struct TKeyValue
{
    // These initial values are what a setter sees in the fields its row's kind does not fill, so a
    // setter must use the member that matches its TKeyKind: v.F in a kInteger row would be 0
    // whatever the text holds.
    int I = 0;
    double F = 0;
    bool B = false;
    QString S;
    TStringList C;
};

// Index: the number after the key (0 for a key without one).
using TSetter = void (*)(TOrvrfgObject& Object, int Index, const TKeyValue& Value);

// One line of the key table: which sections hold the key, how its text is converted, and the
// setter that stores the result. Set takes the base object type, so the setter does its own
// downcast and relies on Kinds to make that downcast valid.
struct TKeyRow
{
    unsigned Kinds;  // bit n: read in sections of kind n
    QStringView Key;
    TKeyKind Kind;
    TSetter Set;
    int Count = 0;                 // > 0: the key is followed by a number 0 .. Count - 1
    QStringView DefaultText = {};  // a text key's default, "%1" the number
};

constexpr unsigned Bit(TOrvrfgComponentType Kind)
{
    return 1u << static_cast<unsigned>(Kind);
}
// Measures are left out of this mask because their "Desc" is plain text read by a row of their
// own, whereas the shared "Desc" row decodes hexadecimal.
constexpr unsigned Components =
    Bit(rctProjet) | Bit(rctZone) | Bit(rctEvaporateur) | Bit(rctCompresseur) | Bit(rctCondenseur);
constexpr unsigned Objects = Components | Bit(rctMesure);
constexpr unsigned CondEvap = Bit(rctEvaporateur) | Bit(rctCondenseur);

// This cast and the ones below are unchecked. They hold because ReadKeys applies a row only when
// its mask includes the kind of the object it was given; a row whose mask is wider than the type
// its setter casts to would be undefined behaviour.
TOrvrfgProjectItem& Item(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgProjectItem&>(O);
}
TOrvrfgZone& Zone(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgZone&>(O);
}
TOrvrfgCondEvap& CondEvapOf(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgCondEvap&>(O);
}
TOrvrfgCondenseur& Condenser(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgCondenseur&>(O);
}
TOrvrfgCompresseur& Compressor(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgCompresseur&>(O);
}
TOrvrfgReferenceKomp& Reference(TOrvrfgObject& O)
{
    return Compressor(O).Reference();
}
TOrvrfgMesInputVar& Inputs(TOrvrfgObject& O)
{
    return static_cast<TOrvrfgMesure&>(O).InputVar();
}

// Every key the 1.x text keeps, by the kinds of section that hold it.
// Measures take their names from the model's catalogue, not from the text.
const std::span<const TKeyRow> KeyTable()
{
    using K = TKeyKind;
    // Row order is the order in which values are applied, since ReadKeys walks the table from top
    // to bottom. A key name may occur in several rows: "TypeOfZone" sets the zone type in a zone
    // but the cooling type in a compressor, and "NumberOf" in a measure section runs both the
    // shared row and the measure's own.
    static const TKeyRow rows[] = {
        {Components, u"Name", K::kText, [](auto& o, int, auto& v) { o.SetName(v.S); }},
        {Components, u"Desc", K::kHexText, [](auto& o, int, auto& v) { o.SetDesc(v.S); }},
        {Objects, u"NumberOf", K::kInteger, [](auto& o, int, auto& v) { o.SetNumberOf(v.I); }},
        {Objects, u"DrawXofs", K::kFloat, [](auto& o, int, auto& v) { o.SetDrawOfs(0, v.F); }},
        {Objects, u"DrawYofs", K::kFloat, [](auto& o, int, auto& v) { o.SetDrawOfs(1, v.F); }},
        {Objects, u"Links", K::kCommaText, [](auto& o, int i, auto& v) { o.LinkIDs(i) = v.C; }, 2},

        {Bit(rctProjet), u"TypeOfProj", K::kInteger,
         [](auto& o, int, auto& v) { Item(o).SetTypeOfProj(EnumAt<TOrvProjectType>(v.I, 3)); }},
        {Bit(rctProjet), u"RefrigerantInitial", K::kInteger,
         [](auto& o, int, auto& v) { Item(o).SetRefrigerant(0, EnumAt<TOrvrfgTypeRefrigerant>(v.I, 3)); }},
        {Bit(rctProjet), u"IDrefrigerantInitial", K::kInteger,
         [](auto& o, int, auto& v) {
             // Slot 0 holds the initial refrigerant and slot 1 the final one, for the type as well
             // as for the identifier.
             Item(o).SetIDrefrigerant(0, EnumAt<TOrvrfgIDrefrigerant>(v.I, RfgRefrigerantCount));
         }},
        {Bit(rctProjet), u"RefrigerantFinal", K::kInteger,
         [](auto& o, int, auto& v) { Item(o).SetRefrigerant(1, EnumAt<TOrvrfgTypeRefrigerant>(v.I, 3)); }},
        {Bit(rctProjet), u"IDrefrigerantFinal", K::kInteger,
         [](auto& o, int, auto& v) {
             Item(o).SetIDrefrigerant(1, EnumAt<TOrvrfgIDrefrigerant>(v.I, RfgRefrigerantCount));
         }},
        {Bit(rctProjet), u"RO_Info.", K::kText,
         [](auto& o, int i, auto& v) { Item(o).RequisOperation().SetPeriodName(i, v.S); }, 4, u"Période %1"},
        {Bit(rctProjet), u"RO_Heure.", K::kFloat,
         [](auto& o, int i, auto& v) { Item(o).RequisOperation().SetHrsSemPer(i, v.F); }, 4},

        {Bit(rctZone), u"TypeOfZone", K::kInteger,
         [](auto& o, int, auto& v) { Zone(o).SetTypeOfZone(EnumAt<TOrvrfgTypeZone>(v.I, 3)); }},
        {Bit(rctZone), u"IsAbattoir", K::kBool, [](auto& o, int, auto& v) { Zone(o).SetEntrepotIsAbbatoir(v.B); }},
        {Bit(rctZone), u"SuperficiePlancher", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).SetSuperficiePlancher(v.F); }},
        {Bit(rctZone), u"SuperficieMurs", K::kFloat, [](auto& o, int, auto& v) { Zone(o).SetSuperficieMurs(v.F); }},
        {Bit(rctZone), u"Temperature", K::kFloat, [](auto& o, int, auto& v) { Zone(o).SetTemperature(v.F); }},
        {Bit(rctZone), u"TauxAchalandage", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).SetTauxAchalandage(v.F); }},
        {Bit(rctZone), u"NbSemFonctProcede", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).SetNbSemFonctProcede(v.F); }},
        {Bit(rctZone), u"PO.", K::kBool, [](auto& o, int i, auto& v) { Zone(o).SetPeriodeOperation(i, v.B); },
         4},
        {Bit(rctZone), u"RO_ConductionParois", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).RequisRefrig().SetConductionParois(v.F); }},
        {Bit(rctZone), u"RO_InfiltrationPortes", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).RequisRefrig().SetInfiltrationPortes(v.F); }},
        {Bit(rctZone), u"RO_Conditionnement", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).RequisRefrig().Conditionnement = v.F; }},
        {Bit(rctZone), u"RO_ChargeInt", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).RequisRefrig().ChargeInterne = v.F; }},
        {Bit(rctZone), u"RO_FacteurSec", K::kFloat,
         [](auto& o, int, auto& v) { Zone(o).RequisRefrig().FacteurSecurite = v.F; }},

        {CondEvap, u"NbOfVentilators", K::kInteger,
         [](auto& o, int, auto& v) { CondEvapOf(o).SetNbOfVentilators(v.I); }},
        {CondEvap, u"VentilatorPower", K::kFloat,
         [](auto& o, int, auto& v) { CondEvapOf(o).SetVentilatorPower(v.F); }},
        {CondEvap, u"VentilatorEfficiency", K::kFloat,
         [](auto& o, int, auto& v) { CondEvapOf(o).SetVentilatorEfficiency(v.F); }},
        {CondEvap, u"NoModele", K::kText, [](auto& o, int, auto& v) { o.SetNoModele(v.S); }},
        {CondEvap, u"Manufacturier", K::kText, [](auto& o, int, auto& v) { o.SetManufacturier(v.S); }},
        {Bit(rctCondenseur), u"CondenserType", K::kInteger,
         [](auto& o, int, auto& v) { Condenser(o).SetCondenserType(EnumAt<TOrvCondenserType>(v.I, 4)); }},
        {Bit(rctCondenseur), u"NbOfPumps", K::kInteger, [](auto& o, int, auto& v) { Condenser(o).SetNbOfPumps(v.I); }},
        {Bit(rctCondenseur), u"Capacity", K::kFloat, [](auto& o, int, auto& v) { Condenser(o).SetCapacity(v.F); }},
        {Bit(rctCondenseur), u"PumpPower", K::kFloat, [](auto& o, int, auto& v) { Condenser(o).SetPumpPower(v.F); }},
        {Bit(rctCondenseur), u"PumpEfficiency", K::kFloat,
         [](auto& o, int, auto& v) { Condenser(o).SetPumpEfficiency(v.F); }},

        {Bit(rctCompresseur), u"CompressorType", K::kInteger,
         [](auto& o, int, auto& v) { Compressor(o).SetCompressorType(EnumAt<TOrvrfgCompressorType>(v.I, 5)); }},
        {Bit(rctCompresseur), u"TypeOfZone", K::kInteger,
         [](auto& o, int, auto& v) { Compressor(o).SetTypeRefroi(EnumAt<TOrvrfgCompressorTypeRefroi>(v.I, 5)); }},
        {Bit(rctCompresseur), u"TempSatSuccion", K::kFloat,
         [](auto& o, int, auto& v) { Compressor(o).SetTempSatSuccion(v.F); }},
        {Bit(rctCompresseur), u"TempCondensation", K::kFloat,
         [](auto& o, int, auto& v) { Compressor(o).SetTempCondensation(v.F); }},
        {Bit(rctCompresseur), u"PuissanceBHP", K::kFloat,
         [](auto& o, int, auto& v) { Compressor(o).SetPuissanceBHP(v.F); }},
        {Bit(rctCompresseur), u"Efficiency", K::kFloat,
         [](auto& o, int, auto& v) { Compressor(o).SetEfficiency(v.F); }},
        {Bit(rctCompresseur), u"CapacityTR", K::kFloat,
         [](auto& o, int, auto& v) { Compressor(o).SetCapacityTR(v.F); }},
        {Bit(rctCompresseur), u"DeltaTssT", K::kFloat, [](auto& o, int, auto& v) { Compressor(o).SetDeltaTssT(v.F); }},
        {Bit(rctCompresseur), u"AuxPower", K::kFloat, [](auto& o, int, auto& v) { Compressor(o).SetAuxPower(v.F); }},
        {Bit(rctCompresseur), u"NoModele", K::kText, [](auto& o, int, auto& v) { o.SetNoModele(v.S); }},
        {Bit(rctCompresseur), u"Manufacturier", K::kText, [](auto& o, int, auto& v) { o.SetManufacturier(v.S); }},
        {Bit(rctCompresseur), u"IsNew", K::kInteger,
         [](auto& o, int, auto& v) { Compressor(o).SetIsNew(v.I >= 0 && v.I <= 2 ? v.I : 0); }},
        {Bit(rctCompresseur), u"TypeFonct", K::kInteger,
         [](auto& o, int, auto& v) {
             Compressor(o).SetTypeFonct(EnumAt<TOrvrfgCompressorTypeFonction>(v.I, 3));
         }},
        {Bit(rctCompresseur), u"SubCooling", K::kBool, [](auto& o, int, auto& v) { Compressor(o).SetSubCooling(v.B); }},
        {Bit(rctCompresseur), u"Attrib", K::kCommaText,
         [](auto& o, int, auto& v) { Compressor(o).AttribList() = v.C; }},
        {Bit(rctCompresseur), u"Ref_CompressorType", K::kInteger,
         [](auto& o, int, auto& v) { Reference(o).SetCompressorType(EnumAt<TOrvrfgCompressorType>(v.I, 5)); }},
        {Bit(rctCompresseur), u"Ref_Desc", K::kHexText, [](auto& o, int, auto& v) { Reference(o).SetDesc(v.S); }},
        {Bit(rctCompresseur), u"Ref_PuissanceBHP", K::kFloat,
         [](auto& o, int, auto& v) { Reference(o).SetPuissanceBHP(v.F); }},
        {Bit(rctCompresseur), u"Ref_Efficiency", K::kFloat,
         [](auto& o, int, auto& v) { Reference(o).SetEfficiency(v.F); }},
        {Bit(rctCompresseur), u"Ref_CapacityTR", K::kFloat,
         [](auto& o, int, auto& v) { Reference(o).SetCapacityTR(v.F); }},
        {Bit(rctCompresseur), u"Ref_NoModele", K::kText, [](auto& o, int, auto& v) { Reference(o).SetNoModele(v.S); }},
        {Bit(rctCompresseur), u"Ref_Manufacturier", K::kText,
         [](auto& o, int, auto& v) { Reference(o).SetManufacturier(v.S); }},

        // Checked first: checking applies the kind's default inputs, which
        // the stored inputs then replace.
        {Bit(rctMesure), u"Checked", K::kBool, [](auto& o, int, auto& v) { o.SetChecked(v.B); }},
        {Bit(rctMesure), u"OnOff", K::kBool, [](auto& o, int, auto& v) { Inputs(o).OnOFF = v.B; }},
        {Bit(rctMesure), u"Desc", K::kText, [](auto& o, int, auto& v) { Inputs(o).Desc = v.S; }},
        {Bit(rctMesure), u"Puissance", K::kFloat, [](auto& o, int, auto& v) { Inputs(o).Puissance = v.F; }},
        {Bit(rctMesure), u"Energie", K::kFloat, [](auto& o, int, auto& v) { Inputs(o).Energie = v.F; }},
        {Bit(rctMesure), u"Temperature", K::kFloat, [](auto& o, int, auto& v) { Inputs(o).Temperature = v.F; }},
        {Bit(rctMesure), u"Pourcentage", K::kFloat, [](auto& o, int, auto& v) { Inputs(o).Pourcentage = v.F; }},
        {Bit(rctMesure), u"Ratio", K::kFloat, [](auto& o, int, auto& v) { Inputs(o).Ratio = v.F; }},
        {Bit(rctMesure), u"NumberOf", K::kInteger,
         [](auto& o, int, auto& v) {
             Inputs(o).NumberOf = v.I;
             // Runs for each measure that is read, even when "NumberOf" is absent, because
             // ReadKeys calls the setter in either case.
             Inputs(o).Selection = 0;
         }},
        {Bit(rctMesure), u"NbHeures", K::kInteger, [](auto& o, int, auto& v) { Inputs(o).NbHeures = v.I; }},
        {Bit(rctMesure), u"Resis.", K::kFloat, [](auto& o, int i, auto& v) { Inputs(o).SetResistance(i, v.F); },
         2},
    };
    // The span only points at the rows; their static storage is what keeps it valid after the
    // return.
    return rows;
}

// Converts one key's text according to the row's kind and leaves the other fields of the value at
// their initial state. An absent key gives 0, false or an empty text unless the row has a
// DefaultText, and the caller cannot tell it from a key that stores that same value.
TKeyValue ReadKey(const TPMEINIFile& Ini, const TIniFile::TSectionReader& Keys, const QString& Key,
                  const TKeyRow& Row, int Index)
{
    TKeyValue value;
    switch (Row.Kind) {
    case TKeyKind::kInteger:
        value.I = Keys.ReadInteger(Key, 0);
        break;
    case TKeyKind::kFloat:
        // Goes through the ini object rather than the section reader because the conversion
        // depends on the separators detected for the whole text. A value that is present but not
        // numeric raises EConvertError, which nothing in this reader catches, so it ends the load.
        value.F = Ini.TolerantFloat(Keys.Find(Key), 0);
        break;
    case TKeyKind::kBool:
        value.B = Keys.ReadBool(Key, false);
        break;
    case TKeyKind::kText: {
        // Only a row with a default gets its number substituted: "RO_Info." at index 2 falls back
        // to "Période 2". The emptiness test avoids calling arg() on a text without a place
        // marker, for which Qt logs a warning.
        const QString fallback =
            Row.DefaultText.isEmpty() ? QString() : Row.DefaultText.toString().arg(Index);
        value.S = Keys.ReadString(Key, fallback);
        break;
    }
    case TKeyKind::kHexText:
        value.S = RfgHexToText(Keys.ReadString(Key, QString()));
        break;
    case TKeyKind::kCommaText:
        value.C.SetCommaText(Keys.ReadString(Key, QString()));
        break;
    }
    return value;
}

// Applies each table row meant for this kind to the object. Setters also run for missing keys, so
// the object's earlier values are replaced by the defaults of ReadKey rather than kept.
void ReadKeys(const TPMEINIFile& Ini, const TIniFile::TSectionReader& Keys, TOrvrfgComponentType Kind,
              TOrvrfgObject& Object)
{
    // The ini compares names in ASCII capitals and takes a name already so
    // written as it is: the table's keys (with their numbers) are put in
    // capitals once, not made and folded again on every look-up.
    static const std::vector<QStringList> keys = [] {
        // Entry r belongs to table row r, so the loop must push exactly one list per row,
        // including rows that the current section's kind will not use. The list is built once, on
        // the first call, and then serves all kinds.
        std::vector<QStringList> names;
        for (const TKeyRow& row : KeyTable()) {
            const QString name = row.Key.toString().toUpper();
            QStringList numbered;
            for (int i = 0; i < row.Count; ++i)
                numbered << name + QString::number(i);
            // A numbered key expands to one name per index: "RO_Info." with Count 4 gives
            // "RO_INFO.0" to "RO_INFO.3". A plain key gives a single name, so the loop below
            // handles both forms and passes index 0 for the plain one.
            names.push_back(row.Count > 0 ? numbered : QStringList{name});
        }
        return names;
    }();
    const unsigned bit = Bit(Kind);
    const std::span<const TKeyRow> rows = KeyTable();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TKeyRow& row = rows[r];
        if (!(row.Kinds & bit))
            continue;
        for (int i = 0; i < keys[r].size(); ++i)
            row.Set(Object, i, ReadKey(Ini, Keys, keys[r].at(i), row, i));
    }
}

QString SectionID(const QString& Section)
{
    // Cuts at the first dash, which is the one ending the prefix, so an ID may itself contain
    // dashes: "RFGOBJ-A-3" gives "A-3". A bare "RFGOBJ-" gives an empty ID, which ReadComponents
    // replaces.
    return Section.mid(Section.indexOf(u'-') + 1);
}

void ReadDrawSettings(const TPMEINIFile& Ini, TOrvrfgProject& Project)
{
    Project.SetDrawOrig(Ini.ReadInteger(DrawSection, QStringLiteral("X"), 0),
                        Ini.ReadInteger(DrawSection, QStringLiteral("Y"), 0));
    // A step below one pixel cannot place anything: the project keeps its own.
    const int step = Ini.ReadInteger(DrawSection, QStringLiteral("DXY"), 0);
    if (step >= 1)
        Project.SetDrawDXY(step);
    // Starts empty and replaces the project's options as a whole, so an option missing from the
    // text ends up switched off.
    TOrvrfgDrawOptions options;
    if (Ini.ReadBool(DrawSection, QStringLiteral("Opt_Names"), false))
        options.Include(TOrvrfgDrawOption::doNames);
    if (Ini.ReadBool(DrawSection, QStringLiteral("Opt_Mesure"), false))
        options.Include(TOrvrfgDrawOption::doMesu);
    Project.SetDrawOptions(options);
}

// Creates one object per component section, in the order of the text, and fills it at once. Links
// are only stored as IDs here, since a section may name a component that comes later.
void ReadComponents(const TPMEINIFile& Ini, const QStringList& Sections, TOrvrfgProject& Project)
{
    for (const QString& section : Sections) {
        const TIniFile::TSectionReader keys = Ini.SectionReader(section);
        const int kind = SectionKind(keys);
        // Tested on the plain integer before the cast, because ReadKeys later shifts a bit by this
        // value and a negative or large ordinal would make that shift undefined. Measure sections
        // fall outside the range and wait for ReadMeasures.
        if (kind < 0 || kind > static_cast<int>(rctCondenseur))
            continue;
        const auto type = static_cast<TOrvrfgComponentType>(kind);
        TOrvrfgObjects* list = Project.Components().GetListByType(type);
        if (!list)
            continue;
        QString id = SectionID(section);
        // A section without an ID still yields a component: the project supplies a code for the
        // list it goes into.
        if (id.isEmpty())
            id = Project.NewCode(*list);
        TOrvrfgObject* object = list->AddObject(id);
        if (object)
            ReadKeys(Ini, keys, type, *object);
    }
}

// Fills measures that the owning components already offer; it creates none itself. It must run
// after ReadComponents, because owners are looked up by ID in the project.
void ReadMeasures(const TPMEINIFile& Ini, const QStringList& Sections, TOrvrfgProject& Project,
                  TRfgV1ReadNotes& Notes)
{
    for (const QString& section : Sections) {
        const TIniFile::TSectionReader keys = Ini.SectionReader(section);
        if (SectionKind(keys) != static_cast<int>(rctMesure))
            continue;
        TOrvrfgObject* owner =
            Project.Components().FindObjectFromID(keys.ReadString(QStringLiteral("OWNEROBJECT"), QString()));
        const int kind = keys.ReadInteger(QStringLiteral("TYPEOFMES"), 0);
        // Drops the section without a note when it has no usable owner or kind. Kind 0 is rejected
        // along with the out-of-range ones, so a section lacking TYPEOFMES, which reads as 0, is
        // dropped too. A measure cannot own another measure.
        if (!owner || owner->TypeOf() == rctMesure || kind <= 0 || kind >= RfgMeasureKindCount)
            continue;
        const auto typeOfMes = static_cast<TOrvrfgTypeMesure>(kind);
        TOrvrfgMesure* measure =
            owner->GetMesure(typeOfMes, keys.ReadInteger(QStringLiteral("INDEXPOFMES"), 0));
        // Index 0 serves as the probe for whether the component offers this kind at all. If index
        // 3 is missing but index 0 exists, the kind is still offered and the section is skipped
        // silently further down; if index 0 is missing as well, the user gets a note.
        if (!measure && !owner->GetMesure(typeOfMes, 0)) {
            // The current rules no longer offer this measure on this
            // component: the user is told rather than losing it unseen.
            const QString line =
                RfgMeasureRow(typeOfMes).Name.toString() + QStringLiteral(" (") + owner->Name() + u')';
            // Several stored indexes of the same kind on one component produce the same line,
            // which is listed once.
            if (!Notes.MissingMeasures.contains(line))
                Notes.MissingMeasures << line;
            continue;
        }
        if (!measure)
            continue;
        ReadKeys(Ini, keys, rctMesure, *measure);
    }
}

}  // namespace

void TPMEINIFile::AutoDetectFormat()
{
    // Cleared so that a second call detects afresh: the loops below stop as soon as a separator is
    // set and would otherwise keep the earlier result.
    FSepDec = QChar();
    FSepMil = QChar();
    FListSep = QChar();
    const QStringList sections = ReadSections();
    static const QString numberKeys[] = {QStringLiteral("DrawXofs"), QStringLiteral("DrawYofs"),
                                         QStringLiteral("VentilatorEfficiency"),
                                         QStringLiteral("PuissanceBHP")};
    for (const QString& section : sections) {
        // The values of a section are gathered first so that "." is looked for in all four before
        // "," is tried in any. A section holding "1,5" and "2.5" therefore settles on ".", and
        // later sections are not consulted.
        QStringList values;
        for (const QString& key : numberKeys)
            values << ReadString(section, key, QString());
        for (QChar separator : {QChar(u'.'), QChar(u',')}) {
            for (const QString& value : values) {
                if (value.contains(separator)) {
                    FSepDec = separator;
                    break;
                }
            }
            if (!FSepDec.isNull())
                break;
        }
        if (!FSepDec.isNull())
            break;
    }
    for (const QString& section : sections) {
        // ";" is tested before "," because a list separated by ";" may contain decimal commas:
        // "A=1,5;B=2" must give ";", not ",".
        const QString attrib = ReadString(section, QStringLiteral("Attrib"), QString());
        if (attrib.contains(u';'))
            FListSep = u';';
        else if (attrib.contains(u','))
            FListSep = u',';
        if (!FListSep.isNull())
            break;
    }
    if (FSepDec.isNull())
        FSepDec = u'.';
    // The thousands separator is not searched for in the text; it is derived as the opposite of
    // the decimal one, so the two cannot be equal.
    if (FSepMil.isNull())
        FSepMil = FSepDec == u',' ? u'.' : u',';
    if (FListSep.isNull())
        FListSep = u',';
}

// Relies on FListSep, so AutoDetectFormat must have run. It changes the ini held in memory, which
// lets the "Attrib" row read every list as ordinary comma text whatever separator it was written
// with.
void TPMEINIFile::Repair()
{
    const QChar listSep = FListSep == u';' ? u';' : u',';
    for (const QString& section : ReadSections()) {
        if (!IsObjectSection(section) ||
            SectionKind(SectionReader(section)) != static_cast<int>(rctCompresseur))
            continue;
        const QString attrib = ReadString(section, QStringLiteral("Attrib"), QString());
        if (attrib.isEmpty())
            continue;
        TStringList fragments;
        fragments.SetDelimitedText(attrib, listSep, u'"', true);
        QStringList items;
        for (const QString& fragment : fragments.Lines()) {
            // With "," as separator, "A=1,5,B=2" splits into "A=1", "5" and "B=2"; the "5" has no
            // "=" and goes back to its predecessor, giving "A=1,5". A first fragment without "="
            // has nothing to join and becomes an item of its own.
            if (!fragment.contains(u'=') && !items.isEmpty())
                items.last() += u',' + fragment;
            else
                items << fragment;
        }
        TStringList repaired;
        for (const QString& item : items) {
            const qsizetype equal = item.indexOf(u'=');
            // Only the first item can lack "=", since later fragments without one were joined to
            // their predecessor above. It is kept as a bare name.
            if (equal < 0) {
                repaired.Add(item.trimmed());
                continue;
            }
            QString value = item.mid(equal + 1).trimmed();
            // Must come after the joining step: the rebuilt "1,5" becomes "1.5" here, leaving no
            // comma in the value that could split it again when the list is next read.
            value.replace(u',', u'.');
            repaired.Add(item.left(equal).trimmed() + u'=' + value);
        }
        WriteString(section, QStringLiteral("Attrib"), repaired.CommaText());
    }
}

// Takes the text by value because it edits its copy down to the form gFileFormatSettings can
// parse. The comma rules apply only when no "." is present; a text containing both marks keeps its
// commas at this stage.
double TPMEINIFile::TextToFloat(QString Text) const
{
    if (Text.contains(u',') && !Text.contains(u'.')) {
        const qsizetype comma = Text.lastIndexOf(u',');
        // With "." as the text's decimal separator, "1,234" has three characters after the comma
        // and reads as 1234, while "1,25" has two and reads as 1.25. With "," as the decimal
        // separator, "1,234" reads as 1.234. Counting from the last comma lets "1,234,567" lose
        // both of its commas.
        if (FSepDec != u',' && Text.size() - comma - 1 == 3)
            Text.remove(u',');
        else
            Text.replace(u',', u'.');
    }
    Text.remove(u' ');
    // The no-break space is a usual thousands separator in French number formatting and is a
    // different character from the plain blank removed just before.
    Text.remove(QChar(0x00A0));
    double value = 0;
    // The finiteness test is separate because a parser may accept texts for infinity or NaN, and
    // such a value would spread through the calculations that follow.
    if (!TryStrToFloat(Text, value, gFileFormatSettings) || !std::isfinite(value))
        throw EConvertError(QStringLiteral("« %1 » n'est pas une valeur numérique correcte.").arg(Text));
    return value;
}

double TPMEINIFile::ReadFloat(const QString& Section, const QString& Name, double Default) const
{
    return TolerantFloat(FindValue(Section, Name), Default);
}

double TPMEINIFile::TolerantFloat(const std::optional<QString>& Text, double Default) const
{
    if (Text)
        return TextToFloat(*Text);
    // Most keys are absent and their default is zero, which its text would
    // read back as.
    if (Default == 0 && !std::signbit(Default))
        return 0;
    // Other defaults take the same text round trip as a stored value, so a default and its written
    // form give the same number. Negative zero comes here too, because the shortcut above would
    // lose its sign.
    return TextToFloat(FloatToStr(Default, gFileFormatSettings));
}

// Measures the leading run of hexadecimal digits, then decodes its whole pairs: "4142G5" has four
// valid digits and gives "AB", and "414" gives "A" because the unpaired last digit is dropped.
QString RfgHexToText(const QString& Hex)
{
    qsizetype valid = 0;
    // The range check comes before isxdigit because that function is defined only for unsigned
    // char values and EOF; a character above 127 could reach it as a negative number.
    while (valid < Hex.size() && Hex[valid].unicode() < 128 && std::isxdigit(Hex[valid].toLatin1()))
        ++valid;
    // The cut is made beforehand because QByteArray::fromHex skips invalid characters instead of
    // stopping, which would pair digits from either side of the bad one.
    return FromWindows1252(QByteArray::fromHex(Hex.left(valid - valid % 2).toLatin1()));
}

TRfgV1ReadNotes ReadRfgV1Text(TOrvrfgProject& Project, const TStringList& Lines)
{
    TRfgV1ReadNotes notes;
    // Clearing comes before any parsing and nothing here rolls back, so when a number raises
    // EConvertError the project is left with whatever had been read up to that point.
    Project.Clear(false);
    TPMEINIFile ini;
    ini.SetStrings(Lines);
    // Detection precedes Repair, which splits on the list separator found here, and also the
    // passes below, whose floats depend on the decimal separator.
    ini.AutoDetectFormat();
    ini.Repair();

    ReadDrawSettings(ini, Project);
    QStringList sections = ini.ReadSections();
    sections.removeIf([](const QString& section) { return !IsObjectSection(section); });
    ReadComponents(ini, sections, Project);
    // Placed after the component pass so that all components exist, whatever the order in which
    // the text lists components and the IDs that refer to them.
    Project.InitLinks();
    ReadMeasures(ini, sections, Project, notes);
    return notes;
}

TRfgV1ReadNotes LoadRfgProjectFromIni(TOrvrfgProject& Project, const TStringList& Lines)
{
    const TRfgV1ReadNotes notes = ReadRfgV1Text(Project, Lines);

    // The attribution lists are only stored during reading; they are carried out here, once
    // components, links and measures are all in place, and before the calculation that follows.
    for (int i = 0; i < Project.Compresseurs().Count(); ++i)
        Project.Compresseurs().Compresseur(i)->ExecuteAttrib();
    Project.Initialize();
    Project.Execute();
    return notes;
}
