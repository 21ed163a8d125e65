// The whole generator over a large library of every tag form, compared with
// the digest of the text it produced when this test was written: any change
// in a single byte of the output shows here. The library is made by a fixed
// pseudo-random recipe, so the same library is built on every machine.
#include "framework/template/input_file.h"
#include "framework/template/tag_handler.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// These counts are part of the recipe: changing one of them changes the library, and with it the
// sizes and digests expected at the end.
constexpr int kSections = 300;
constexpr int kValues = 120;
constexpr int kLeaves = 30;

// A small linear congruential generator: the same numbers everywhere.
class TRecipe
{
public:
    // Returns a number from 0 to bound - 1, so bound must be above zero. The shift keeps the high
    // 31 bits, because the low bits of such a generator repeat in short cycles, and what is left
    // fits an int.
    int Next(int bound)
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((FState >> 33) % static_cast<quint64>(bound));
    }

private:
    // Every TRecipe starts from this seed, so MakeLibrary, SetValues and RunReduced each draw the
    // same sequence from its beginning, without disturbing one another.
    quint64 FState = 20261217;
};

QString Spaces(TRecipe& r)
{
    static const char* const kinds[] = {"", " ", "  ", "\t", " \t "};
    return QString::fromLatin1(kinds[r.Next(5)]);
}

QString ValueName(TRecipe& r)
{
    // The bound goes four past the last value that SetValues writes: a draw of 0 to 119 names a
    // value, while 120 to 123 name one that is not set, so tags on missing values are covered too.
    const int v = r.Next(kValues + 4);
    const QString name = QStringLiteral("Val%1").arg(v);
    // SetValues writes its names as Val5, while tags also ask for VAL5 and val5, which brings
    // lookups in another case into the digest.
    switch (r.Next(3)) {
    case 0:
        return name.toUpper();
    case 1:
        return name.toLower();
    default:
        return name;
    }
}

// One piece of a library line. Sections load only leaves, which load
// nothing, so that no section includes itself.
QString Fragment(TRecipe& r, int section, bool leaf)
{
    // These four draws are made for each fragment, even when the choice uses none of them. Moving,
    // adding or dropping one shifts the numbers that follow, and so the rest of the library.
    const QString v = ValueName(r);
    const QString w = ValueName(r);
    const int later = r.Next(kLeaves);
    const int choice = r.Next(34);
    // 14, 15 and 31 are the choices that load a leaf. Inside a leaf they become a TEST tag
    // instead, or LEAF3 could load LEAF3 without end.
    if (leaf && (choice == 14 || choice == 15 || choice == 31))
        return QStringLiteral("<#TEST %1 leaf>").arg(v);
    switch (choice) {
    case 0:
        return QStringLiteral("Zone-%1 = ").arg(r.Next(100));
    case 1:
        return QStringLiteral("a < b");
    case 2:
        return QStringLiteral("x <\t y");
    case 3:
        return QStringLiteral("<#%1>").arg(v);
    case 4:
        // Both arguments go in at one pass and %1 stands three times: a single blank with Val5
        // gives "< # Val5 >".
        return QStringLiteral("<%1#%1%2%1>").arg(Spaces(r), v);
    case 5:
        return QStringLiteral("<#MIN %1 %2.5>").arg(v).arg(r.Next(10));
    case 6:
        return QStringLiteral("<#max %1 %2 %3>").arg(v).arg(r.Next(50)).arg(r.Next(4));
    case 7:
        return QStringLiteral("<#CV %1 %2 %3>").arg(r.Next(30)).arg(v).arg(r.Next(5));
    case 8:
        return QStringLiteral("<#TEST %1 \"on %2\" 'off'>").arg(v, w);
    case 9:
        return QStringLiteral("<#TSTV %1 x %2>").arg(v, w);
    case 10:
        return QStringLiteral("<#TST2V FLAG %1 %2>").arg(v, w);
    case 11:
        return QStringLiteral("<#LK %1 %2>").arg(r.Next(12)).arg(v);
    case 12:
        return QStringLiteral("<#GET SUB%1>").arg(r.Next(40));
    case 13:
        // SetValues gives PICK the text SUB3, so the section is named through a value here and not
        // directly.
        return QStringLiteral("<#GET #PICK>");
    case 14:
        return QStringLiteral("<#LOAD LEAF%1>").arg(later);
    case 15:
        return QStringLiteral("<#TLOAD FLAG LEAF%1 LEAF%2>").arg(later).arg(r.Next(kLeaves));
    case 16:
        return QStringLiteral("<#TGET %1 SUB%2 SUB%3>").arg(v).arg(r.Next(40)).arg(r.Next(40));
    case 17:
        return QStringLiteral("<#SET X%1 set %2 words>").arg(r.Next(20)).arg(section);
    case 18:
        return QStringLiteral("<#SETV x%1 %2>").arg(r.Next(20)).arg(v);
    case 19:
        // X0 to X19 get nothing from SetValues, only from SET and SETV tags, so what this prints
        // depends on the order in which the sections are expanded.
        return QStringLiteral("[<#X%1>]").arg(r.Next(20));
    case 20:
        return QStringLiteral("<#IF %1=0.25 THEN \"eq <#%2>\">").arg(v, w);
    case 21:
        // Two arguments fill only the two lowest markers, so the %10 at the end stays as text:
        // Val5 gives Val5%%GT%%10. A third argument would replace it.
        return QStringLiteral("<#IFNOT ( FLAG=1 OR %1%%GT%%10 ) AND NOT %2=none THEN 'x' \"y\">").arg(v, w);
    case 22:
        return QStringLiteral("<#IFF %1%%LE%%3 THEN \"<#TEST FLAG 'a b' c>\">").arg(v);
    case 23:
        return QStringLiteral("<#IF NOPE%1=1 THEN never>").arg(r.Next(3));
    case 24:
        return QStringLiteral("<#IF ) THEN broken>");
    case 25:
        return QStringLiteral("<#TEST FLAG a+b %41%%%%>");
    case 26:
        // SetValues gives IDX the text 7 and also sets values named N7 and 7, the names that come
        // out when {IDX} is replaced by its value.
        return QStringLiteral("<#N{IDX}> <#N {IDX}> <#{IDX}>");
    case 27:
        return QStringLiteral("<#FOO bar> <#1abc> <#> <#_u9 q>");
    case 28:
        return QStringLiteral("<#TEST %1 \"a>b\" 'c>d'>").arg(v);
    case 29:
        return QStringLiteral("<#SET Été %1> <#TEST été oui non> <#ÉTÉ>").arg(r.Next(2));
    case 30:
        return QStringLiteral("<#Débit> <#Ώρα>");
    case 31:
        // MakeLibrary writes a PLEAF head only for leaf numbers that divide by 5, so PLEAF5 exists
        // and PLEAF6 does not: this form asks for both found and missing sections.
        return QStringLiteral("<#LOAD0 %1LEAF%2>").arg(r.Next(2) ? QStringLiteral("P") : QString()).arg(later);
    case 32:
        return QStringLiteral("<#GET A B> <#GET>");
    default:
        return QStringLiteral("<#TEST %1 yes>").arg(v);
    }
}

// Lines that the fragments cannot make: blank lines, tags spread over lines,
// bodies of several lines and a tag left open at the end of a section.
QStringList SpecialLines(TRecipe& r, int section)
{
    switch (r.Next(12)) {
    case 0:
        return {QString()};
    case 1:
        return {QStringLiteral("   ")};
    case 2:
        return {QStringLiteral("before <#TEST %1").arg(ValueName(r)), QStringLiteral("  first second> after")};
    case 3:
        return {QStringLiteral("<#IF FLAG=0 THEN \"line one"), QStringLiteral("<#TEST FLAG 'p q' r> line two\">")};
    case 4:
        return {QStringLiteral("<#SET X%1 7>").arg(r.Next(20))};
    case 5:
        return {QStringLiteral("ends with <"), QStringLiteral("   next line")};
    case 6:
        return {QStringLiteral("<#IF FLAG=0 THEN \"<#TEST FLAG"), QStringLiteral("a"), QStringLiteral("b>\">")};
    case 7:
        return {QStringLiteral("value ; <#%1> // comment").arg(ValueName(r))};
    case 8:
        return {QString(), QString(), QStringLiteral("after two empty")};
    case 9:
        return {QStringLiteral("<#SET X%1>").arg(r.Next(20))};
    case 10:
        return {QStringLiteral("\t")};
    default:
        // The number counts on through the leaves, so they get open tags as well: LEAF1 is section
        // 301, which is 7 times 43.
        return {section % 7 == 0 ? QStringLiteral("left open <#TEST FLAG a") : QStringLiteral("plain")};
    }
}

TStringList MakeLibrary()
{
    TRecipe r;
    TStringList lines;
    lines.Add(QStringLiteral("text before any head <#FLAG>"));
    for (int s = 0; s < kSections + kLeaves; ++s) {
        const bool leaf = s >= kSections;
        // Main sections have blanks inside their heads and leaves have none. RunGenerator asks for
        // S5 without blanks, so both spellings must name a section.
        lines.Add(leaf ? QStringLiteral("[==LEAF%1==]").arg(s - kSections) : QStringLiteral("[== S%1 ==]").arg(s));
        const int count = r.Next(12);
        for (int l = 0; l < count; ++l) {
            if (r.Next(4) == 0) {
                lines.AddStrings(SpecialLines(r, s));
                continue;
            }
            QString line = Spaces(r);
            const int pieces = 1 + r.Next(4);
            for (int p = 0; p < pieces; ++p)
                line += Fragment(r, s, leaf) + Spaces(r);
            lines.Add(line);
        }
        // This second head ends the section begun above. For s = 5 the drawn lines belong to S5
        // and only the key line below falls under PS5, which is what the run with prefix P finds
        // when it asks for S5.
        if (s % 5 == 0)
            lines.Add(leaf ? QStringLiteral("[==PLEAF%1==]").arg(s - kSections) : QStringLiteral("[==PS%1==]").arg(s));
        lines.Add(QStringLiteral("   key-%1 ; <#VAL%2>").arg(s).arg(s % kValues));
    }
    for (int i = 0; i < 40; ++i) {
        lines.Add(QStringLiteral("[==SUB%1==]").arg(i));
        // Seven SHARED sections serve forty SUB sections, so several reach the same one: SUB0,
        // SUB7 and SUB14 all get SHARED0. That exercises sections which are asked for again after
        // they were added.
        lines.Add(QStringLiteral("SUB-%1 = <#GET SHARED%2> ; <#CV 0 Val%1 2>").arg(i).arg(i % 7));
        if (i % 3 == 0)
            lines.Add(QString());
    }
    for (int i = 0; i < 7; ++i) {
        lines.Add(QStringLiteral("[==SHARED%1==]").arg(i));
        lines.Add(QStringLiteral("SHARED-%1 = <#TEST FLAG 'yes' \"no\">").arg(i));
    }
    return lines;
}

void SetValues(TOrvCustomInputFile& file)
{
    TRecipe r;
    file.addValue(QStringLiteral("FLAG"), 0);
    file.addText(QStringLiteral("IDX"), QStringLiteral("7"));
    file.addText(QStringLiteral("N7"), QStringLiteral("seven"));
    file.addText(QStringLiteral("7"), QStringLiteral("bare seven"));
    file.addText(QStringLiteral("PICK"), QStringLiteral("SUB3"));
    file.addText(QStringLiteral("ébit"), QStringLiteral("accent"));
    for (int v = 0; v < kValues; ++v) {
        const QString name = QStringLiteral("Val%1").arg(v);
        // One draw per value picks its kind, so numbers with and without fixed decimals, the word
        // tested by the IFNOT fragment and texts with outer blanks are mixed over the names.
        switch (r.Next(6)) {
        case 0:
            file.addValue(name, v * 0.25, 2);
            break;
        case 1:
            file.addValue(name, v % 3);
            break;
        case 2:
            // The minus applies to the int before the division, so Val0 becomes plain zero and not
            // a negative zero.
            file.addValue(name, -v / 7.0);
            break;
        case 3:
            file.addText(name, QStringLiteral("none"));
            break;
        case 4:
            file.addValue(name, QStringLiteral("Obj"));
            break;
        default:
            file.addText(name, QStringLiteral(" text %1 ").arg(v));
            break;
        }
    }
}

// Builds a fresh file for each call, since expansion itself changes the values and the list of
// added sections. Those lists join the returned text, so a change in them alters the digest even
// if the expanded text stays the same.
QString RunGenerator(QChar delimiter, const QString& prefix)
{
    TOrvCustomInputFile file;
    file.loadLib(MakeLibrary());
    file.InitAll(QStringLiteral("out.inp"), prefix, delimiter, true);
    SetValues(file);
    QString out;
    // The step goes 1, 2, 1, 2, so the loop visits 0, 1, 3, 4, 6, 7 and leaves out numbers with
    // remainder 2. Those are never asked for directly.
    for (int s = 0; s < kSections; s += 1 + s % 3)
        out += file.AddSection(QStringLiteral("S%1").arg(s), s % 4 == 0);
    out += file.AddSectionString(QStringLiteral("free <#VAL1>\r\n\r\n\r\n<#GET SUB39>\r\n  \r\n  end"));
    out += file.GetSectionPP(QStringLiteral("S12"));
    out += file.AddSection(QStringLiteral("NOSUCH"), false);
    out += u'|' + file.ListInput.Text();
    out += u'|' + file.ListVal.Text();
    out += u'|' + file.SectionsAdded().Text();
    // Align works in place, so it gets a copy. Without a delimiter it changes nothing, and this
    // part then repeats ListInput.
    TStringList aligned = file.ListInput;
    file.Align(aligned);
    out += u'|' + aligned.Text();
    return out;
}

// Documents with values and no library, their parameters losing quotes.
QString RunReduced()
{
    TTagValueList values;
    TRecipe r;
    // Only even numbers get a value here, so about half of the value tags meet a missing name.
    for (int v = 0; v < kValues; v += 2)
        values.Add(QStringLiteral("VAL%1=%2").arg(v).arg(r.Next(3)));
    values.Add(QStringLiteral("FLAG=0"));
    TTagHandler handler(values);
    const TStringList library = MakeLibrary();
    QString out;
    // Lines are expanded one at a time, heads included, so a tag that SpecialLines spreads over
    // lines reaches Expand in pieces.
    for (int i = 0; i < library.Count(); ++i)
        out += handler.Expand(library[i]) + u'\n';
    return out;
}

std::string Digest(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST(ExpansionOutput, LargeGeneratedLibraryGivesTheKnownText)
{
    const QString plain = RunGenerator(QChar(), QString());
    const QString delimited = RunGenerator(u';', QString());
    const QString prefixed = RunGenerator(QChar(), QStringLiteral("P"));
    const QString reduced = RunReduced();
    // To see what changed, write the texts out before and after and compare.
    const QString dump = qEnvironmentVariable("ORV_DUMP_EXPANSION");
    // The dump comes before the checks, so it is written even when they fail. With the variable
    // unset or empty nothing is written.
    if (!dump.isEmpty()) {
        QFile file(dump);
        if (file.open(QIODevice::WriteOnly))
            file.write((plain + delimited + prefixed + reduced).toUtf8());
    }
    // The size tells a change of length from a change of content, which the digest cannot. It
    // counts UTF-16 units, while the digest is taken over UTF-8 bytes. EXPECT lets the other runs
    // report as well.
    EXPECT_EQ(plain.size(), 159953);
    EXPECT_EQ(Digest(plain), "2d722421b9f16dfdaa6d01f3a3d7f55fc3d4d1864e2af833972fae83c693a315");
    EXPECT_EQ(delimited.size(), 164657);
    EXPECT_EQ(Digest(delimited), "8dd3bd3bd5364f4df43a5bf6a4c775b9980a724e5af1c748f480ecfd463f2e48");
    EXPECT_EQ(prefixed.size(), 18050);
    EXPECT_EQ(Digest(prefixed), "f6a01c109fd81e3090ffee3da237a8a8464484f13ec670c3ced3e68b6c9069f0");
    EXPECT_EQ(reduced.size(), 66331);
    EXPECT_EQ(Digest(reduced), "e7c7da808859ed00790360f9a8e2a154e3d8b0d673728516fbca730bef6b1977");
}
}  // namespace
