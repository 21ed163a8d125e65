/*
 * Builds HTML reports by setting named values in a template engine and expanding numbered library
 * sections, whose lines pile up in that engine's output. A cell call sets its text, span or style
 * values and then expands one section, so a value stays in force until the next call overwrites
 * it. InitVar has to load the section texts before a report is written. Clear then empties the
 * engine, addTitle and InitTable set the title and table shape, rows are opened and closed around
 * their cells, and GetLines gives the result.
 */
#include "models/modules/base/html_report.h"

#include "framework/base/number_text.h"
#include "framework/template/input_file.h"
#include "models/modules/base/pme_library.h"

namespace
{

// Numbers of the sections expanded by name in this builder. They must match the numbering in the
// library and stay below SectionCount, because Expand ignores anything else. InitVar also loads
// the numbers left out here, and DispSection can reach them.
enum TRapSection : int
{
    rapBeginTable = 0,
    rapBeginRow = 5,
    rapName = 6,
    rapValue = 7,
    rapCentred = 9,
    rapEndTable = 10,
    rapEndRow = 15,
    rapTitle = 20,
    rapSeparator = 30,
    rapEmpty = 31,
    rapSubTitle = 33,
};

QString SectionName(int no)
{
    return QStringLiteral("RAP.") + QString::number(no);
}

// Text before the first "=" or the whole text, trimmed and without the
// quotes around it.
QString Unquoted(const QString& text)
{
    QString name = text.trimmed();
    // Two characters are the least that can hold an opening and a closing quote, so a lone quote
    // stays as text.
    if (name.size() >= 2) {
        const QChar q = name.front();
        // A doubled quote inside the quotes stands for a single one: 'l''eau' becomes l'eau.
        // Quotes that differ at the two ends are kept.
        if ((q == u'"' || q == u'\'') && name.back() == q)
            name = name.mid(1, name.size() - 2).replace(QString(2, q), QString(q));
    }
    return name;
}

}  // namespace

TOrvPmeHtmlReport::TOrvPmeHtmlReport(TOrvPmeMainProject* cMainProject)
    : TOrvObject(QStringLiteral("HtmlReport"), QStringLiteral("RAP")), FMainProject(cMainProject)
{
}

// Defined here, where the engine type is complete, because the unique_ptr to the fallback engine
// needs that to delete it.
TOrvPmeHtmlReport::~TOrvPmeHtmlReport() = default;

const QString& TOrvPmeHtmlReport::HtmlSection(int no) const
{
    // Static, so that the reference returned for an out-of-range number stays valid after the
    // call.
    static const QString none;
    return no >= 0 && no < SectionCount ? FHtmlSection[no] : none;
}

// Looks the main part up at each call instead of keeping a pointer, so a library loaded later is
// used from the next call on.
TOrvCustomInputFile& TOrvPmeHtmlReport::Engine()
{
    if (TOrvCustomInputFile* part = PmeTypeInputFiles(TOrvPmeProjectType::pptMain))
        return *part;
    // Created once and then kept, so that values and lines written without a library are still
    // there at the next call.
    if (!FNoLibrary)
        FNoLibrary = std::make_unique<TOrvCustomInputFile>();
    return *FNoLibrary;
}

void TOrvPmeHtmlReport::InitVar()
{
    TOrvCustomInputFile& engine = Engine();
    // The section texts are copied, so a library loaded later changes nothing in the rows until
    // InitVar runs again.
    for (int i = 0; i < SectionCount; ++i)
        FHtmlSection[i] = engine.GetSection(SectionName(i));
    const QString css = QStringLiteral("RAP.CSS");
    // The existence test keeps the engine's missing-section text out of the style sheet.
    FStyleSheet = engine.SectionExists(css) ? engine.GetSection(css) : QString();
}

void TOrvPmeHtmlReport::Clear()
{
    // This also drops the table values set by InitValues, while FHaveUnits, FColCount and the
    // other members keep their last state. Set the table shape again before writing rows.
    Engine().clearAll();
    // The table beginning tests the title flag: no title until one is given.
    Engine().addValue(QStringLiteral("title2"), false);
}

void TOrvPmeHtmlReport::SetInt(const QString& Field, int Value)
{
    Engine().addValue(Field, Value);
}

void TOrvPmeHtmlReport::SetText(const QString& Field, const TOrvHtmlText& Value)
{
    Engine().addText(Field, Value.Html());
}

// Expansion uses the values the engine holds at this moment, so callers set them first.
void TOrvPmeHtmlReport::Expand(int no)
{
    if (no >= 0 && no < SectionCount)
        Engine().AddSectionString(FHtmlSection[no]);
}

void TOrvPmeHtmlReport::addTitle(const TOrvHtmlText& Title)
{
    SetText(QStringLiteral("TITRE2"), Title);
    // An empty title turns the flag off again, so a title given earlier does not show.
    Engine().addValue(QStringLiteral("title2"), !Title.IsEmpty());
}

void TOrvPmeHtmlReport::InitValues(int NbOfItemsCol, bool cHaveTitle, bool cHaveUnits, bool cHaveTotal,
                                   int widName, int widUnit, int widValue, int NbOfColName, int nbOfColValue)
{
    FHaveUnits = cHaveUnits;
    FHaveTotal = cHaveTotal;
    FHaveTitle = cHaveTitle;
    FColCount = NbOfItemsCol;
    // NBITEMS1 counts the value columns with the total, NBITEMS3 the whole row. With 4 items, a
    // title, units and a total they are 5 and 7.
    SetInt(QStringLiteral("NBITEMS1"), FColCount + (FHaveTotal ? 1 : 0));
    SetInt(QStringLiteral("NBITEMS3"),
           (FHaveTitle ? 1 : 0) + (FHaveUnits ? 1 : 0) + NbOfItemsCol + (FHaveTotal ? 1 : 0));
    SetInt(QStringLiteral("NBCOL0"), NbOfColName);
    SetInt(QStringLiteral("NBCOL1"), nbOfColValue);
    // Centred and empty cells start with a span of one. DispCenterValue and DispEmpty overwrite
    // these with their own spans.
    SetInt(QStringLiteral("NBCOL2"), 1);
    SetInt(QStringLiteral("NBCOL3"), 1);
    SetInt(QStringLiteral("LGTIT"), widName);
    SetInt(QStringLiteral("LGUNT"), widUnit);
    SetInt(QStringLiteral("LGCOL"), widValue);
    Engine().addValue(QStringLiteral("units"), FHaveUnits);
    Engine().addValue(QStringLiteral("title"), FHaveTitle);
}

void TOrvPmeHtmlReport::InitTable(int NbOfItemsCol, bool cHaveTitle, bool cHaveUnits, bool cHaveTotal,
                                  int widName, int widUnit, int widValue, int NbOfColName, int nbOfColValue)
{
    InitValues(NbOfItemsCol, cHaveTitle, cHaveUnits, cHaveTotal, widName, widUnit, widValue, NbOfColName,
               nbOfColValue);
    Expand(rapBeginTable);
}

void TOrvPmeHtmlReport::EndTable()
{
    Expand(rapEndTable);
}

void TOrvPmeHtmlReport::BeginLine()
{
    Expand(rapBeginRow);
}

void TOrvPmeHtmlReport::EndLine()
{
    Expand(rapEndRow);
}

void TOrvPmeHtmlReport::DispLine(int nbOfLines)
{
    for (int i = 0; i < nbOfLines; ++i) {
        BeginLine();
        Expand(rapSeparator);
        EndLine();
    }
}

void TOrvPmeHtmlReport::DispSection(int no, const TOrvHtmlText& name)
{
    SetText(QStringLiteral("NOM"), name.IsEmpty() ? TOrvHtmlText::Space() : name);
    Expand(no);
}

void TOrvPmeHtmlReport::DispTitle(const TOrvHtmlText& name, int Level)
{
    // Level 1 gives the code "021". Value cells use the same field, so each of the two sets it
    // again before expanding.
    SetText(QStringLiteral("NOSTY"), TOrvHtmlText::Markup(u'0' + QString::number(Level + 20)));
    DispSection(rapTitle, name);
}

void TOrvPmeHtmlReport::DispSubTitle(const TOrvHtmlText& name)
{
    DispSection(rapSubTitle, name);
}

void TOrvPmeHtmlReport::DispName(const TOrvHtmlText& Name, int nbOfCol)
{
    SetInt(QStringLiteral("NBCOL0"), nbOfCol);
    DispSection(rapName, Name);
}

QString TOrvPmeHtmlReport::ValueStyle(bool InputValue, int Align)
{
    // Input values start from 7 and computed ones from 8; left alignment adds 10 and right 20. A
    // centred code has one digit and gets a second zero to stay three characters long: centred
    // input is "007", left input "017", right computed "028".
    const int code = (InputValue ? 7 : 8) + (Align == 0 ? 10 : 0) + (Align == 2 ? 20 : 0);
    return QStringLiteral("0") + (Align == 1 ? QStringLiteral("0") : QString()) + QString::number(code);
}

void TOrvPmeHtmlReport::DispValue(const TOrvHtmlText& Value, bool InputValue, int nbOfcol, int Align)
{
    SetText(QStringLiteral("VLR"), Value.IsEmpty() ? TOrvHtmlText::Space() : Value);
    SetInt(QStringLiteral("NBCOL1"), nbOfcol);
    SetText(QStringLiteral("NOSTY"), TOrvHtmlText::Markup(ValueStyle(InputValue, Align)));
    Expand(rapValue);
}

void TOrvPmeHtmlReport::DispValue(double Value, int digits, bool EmptyIfZero, bool InputValue, int nbOfcol,
                                  int Align)
{
    DispValue(FormatNum({.Decimals = digits}, EmptyIfZero, Value), InputValue, nbOfcol, Align);
}

void TOrvPmeHtmlReport::DispValue(int Value, bool EmptyIfZero, bool InputValue, int nbOfcol, int Align)
{
    // A hidden zero is passed on as empty text, which becomes a blank cell, so the row keeps its
    // number of columns.
    DispValue(Value == 0 && EmptyIfZero ? QString() : QString::number(Value), InputValue, nbOfcol, Align);
}

void TOrvPmeHtmlReport::DispCenterValue(const TOrvHtmlText& Value, int nbOfCol)
{
    SetText(QStringLiteral("VLR"), Value.IsEmpty() ? TOrvHtmlText::Space() : Value);
    SetInt(QStringLiteral("NBCOL2"), nbOfCol);
    Expand(rapCentred);
}

void TOrvPmeHtmlReport::DispCenterValue(const QString& Value, int nbOfCol, bool fmtU)
{
    DispCenterValue(TOrvHtmlText(fmtU ? FmtNameUnit(Value) : Value), nbOfCol);
}

void TOrvPmeHtmlReport::DispCenterValue(int Value, int nbOfCol)
{
    DispCenterValue(TOrvHtmlText(QString::number(Value)), nbOfCol);
}

void TOrvPmeHtmlReport::DispEmpty(std::initializer_list<int> Spans)
{
    for (const int span : Spans) {
        // A span of zero or less means there is nothing to fill, so callers can pass computed
        // spans without testing them.
        if (span <= 0)
            continue;
        SetText(QStringLiteral("VLR"), TOrvHtmlText::Space());
        SetInt(QStringLiteral("NBCOL3"), span);
        Expand(rapEmpty);
    }
}

void TOrvPmeHtmlReport::DispEmpty(int nbOfCol)
{
    // The braces select the list overload; without them the method would call itself forever.
    DispEmpty({nbOfCol});
}

QString TOrvPmeHtmlReport::FmtNameUnit(const QString& nameU)
{
    // Only the first "=" separates, and later ones stay in the unit. 'Puissance'=kW gives
    // Puissance [kW].
    const qsizetype eq = nameU.indexOf(u'=');
    const QString name = Unquoted(eq < 0 ? nameU : nameU.left(eq));
    const QString unit = eq < 0 ? QString() : nameU.mid(eq + 1).trimmed();
    return unit.isEmpty() ? name : name + QStringLiteral(" [") + unit + u']';
}

void TOrvPmeHtmlReport::DispNameUnit(const QString& nameU, int nbOfCol)
{
    // Splits the text as FmtNameUnit does but keeps the two halves apart, since the unit may get a
    // cell of its own.
    const qsizetype eq = nameU.indexOf(u'=');
    const QString name = Unquoted(eq < 0 ? nameU : nameU.left(eq));
    const QString unit = eq < 0 ? QString() : nameU.mid(eq + 1).trimmed();
    DispNameUnit(TOrvHtmlText(name), TOrvHtmlText(unit), nbOfCol);
}

void TOrvPmeHtmlReport::DispNameUnit(const TOrvHtmlText& name, const TOrvHtmlText& Units, int nbOfCol)
{
    if (!FHaveUnits) {
        DispName(name, nbOfCol);
        return;
    }
    // The name takes over the column of a missing unit, so the row is nbOfCol + 1 columns wide in
    // both cases.
    DispName(name, nbOfCol + (Units.IsEmpty() ? 1 : 0));
    if (!Units.IsEmpty())
        DispCenterValue(Units, 1);
}

void TOrvPmeHtmlReport::DispItemsLine(const QString& NameU, int nbOfItems, const TOrvHtmlText& EndValue,
                                      int BeginValue)
{
    BeginLine();
    DispNameUnit(NameU, 1);
    // Three items from a BeginValue of 2 give the cells 2, 3 and 4.
    for (int i = 0; i < nbOfItems; ++i)
        DispCenterValue(BeginValue + i, 1);
    if (!EndValue.IsEmpty())
        DispCenterValue(EndValue, 1);
    EndLine();
}

void TOrvPmeHtmlReport::DispDualLine(const TOrvHtmlText& Name, const TOrvHtmlText& value, bool InputValue)
{
    BeginLine();
    DispName(Name, 1);
    DispValue(value, InputValue, 1, 1);
    EndLine();
}

void TOrvPmeHtmlReport::DispErrors(int nbErr)
{
    DispErrors(QString::number(nbErr) + u' ' + PmeLibString(9) +
               (nbErr >= 2 ? QStringLiteral("s") : QString()));
}

void TOrvPmeHtmlReport::DispErrors(const TOrvHtmlText& Name)
{
    // Level 12 gives the style code "032".
    DispTitle(Name, 12);
}

void TOrvPmeHtmlReport::DispSpace()
{
    // Goes straight into the output without a section, so it works even when no library is loaded.
    Engine().ListInput.Add(QStringLiteral("&nbsp;"));
}

// The reference points into the engine, so copy the lines if they must outlive the next Clear or a
// change of library.
const TStringList& TOrvPmeHtmlReport::GetLines()
{
    return Engine().ListInput;
}
