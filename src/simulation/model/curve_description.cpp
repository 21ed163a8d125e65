/*
 * Reads a performance curve from the lines of a DOE-2 or EnergyPlus input, holds it in one common
 * form, writes it back as a DOE-2.2 command and computes the point coordinates for a drawing. Load
 * chooses the reader by the calculation type, and both readers start with Clear, so nothing of the
 * previous curve survives. The kFitTypes table links the words of the three syntaxes to the fit
 * types and says how many coefficients are written. FNbData decides between the two forms of a
 * curve: above 0 the data points are saved and drawn, otherwise the coefficients are saved and the
 * grid axes drawn. Execute has to run after a load or an axis change before Xg and Yg follow.
 */
#include "simulation/model/curve_description.h"

#include "framework/base/number_format.h"
#include "framework/base/plain_text.h"
#include "framework/base/text_split.h"
#include "simulation/model/global_input_files.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace
{
// The row number is the numeric value of TOrvCurveFitType, so the rows have to stay in the order
// of that enum.
struct TFitTypeRow
{
    const char* Doe22;
    const char* Doe2;
    const char* Eplus;
    // How many entries of FCoef SaveDoe22Text writes; it may not exceed MaxCoefficients (6),
    // because the writer takes that range from the array unchecked.
    int Coefficients;
};

// By TOrvCurveFitType.
constexpr std::array<TFitTypeRow, 12> kFitTypes{{
    {"x", "x", "x", 0},
    {"LINEAR", "LINEAR", "linear", 2},
    {"BI-LINEAR", "BI-LINEAR", "bilinear", 4},
    {"BI-LINEAR-T", "BI-LINEAR", "bilinear", 4},
    {"CUBIC", "CUBIC", "cubic", 4},
    {"CUBIC-T", "CUBIC", "cubic", 4},
    {"QUADRATIC", "QUADRATIC", "quadratic", 3},
    {"QUADRATIC-T", "QUADRATIC", "quadratic", 3},
    {"BI-QUADRATIC", "BI-QUADRATIC", "biquadratic", 6},
    {"BI-QUADRATIC-T", "BI-QUADRATIC", "biquadratic", 6},
    {"BI-QUADRATIC-DT&T", "BI-QUADRATIC", "biquadratic", 6},
    {"BI-QUADRATIC-RATIO&DT", "BI-QUADRATIC", "biquadratic", 6},
}};
// Upper bound for the step to the next type that "$T" causes in LoadDoe2Text: 12 rows make it 11.
constexpr int kLastFitType = static_cast<int>(kFitTypes.size()) - 1;

enum class TWordColumn
{
    wcDoe22,
    wcDoe2,
    wcEplus,
};

// The first type whose word matches, without regard to case.
TOrvCurveFitType FindFitType(QStringView Word, TWordColumn Column)
{
    // The first match wins, which matters where rows share a word: "BI-LINEAR" in the DOE-2 column
    // stands in rows 2 and 3 and gives row 2, the plain type. The variants below it are reached by
    // their own DOE-2.2 word or through "$T".
    for (size_t i = 0; i < kFitTypes.size(); ++i) {
        const TFitTypeRow& row = kFitTypes[i];
        const char* word = Column == TWordColumn::wcDoe22  ? row.Doe22
                           : Column == TWordColumn::wcDoe2 ? row.Doe2
                                                           : row.Eplus;
        if (Word.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return static_cast<TOrvCurveFitType>(i);
    }
    return TOrvCurveFitType::cftUndefined;
}

// Blanks around the number are allowed; an empty or unreadable text gives Fallback instead of an
// error, so a damaged item never stops a load.
double NumberOr(QStringView Text, double Fallback)
{
    double value = 0;
    return TryStrToFloat(detail::TrimmedBlanks(Text), value) ? value : Fallback;
}

// Into Out, keeping the room it has: a curve read after another reuses it.
void AssignText(QString& Out, QStringView Text)
{
    Out.truncate(0);
    Out.append(Text);
}

// Removes every double quote, not just an enclosing pair; SaveDoe22Text puts the enclosing pair
// back.
void AssignWithoutQuotes(QString& Out, QStringView Text)
{
    Out.truncate(0);
    for (const QChar c : Text)
        if (c != u'"')
            Out.append(c);
}

// The DOE-2.2 text, written straight into the characters of a QString
// sized ahead (appending piece by piece is the bulk of writing a curve) and
// cut to its length at the end.
class TCurveText
{
public:
    TCurveText() { FText.resize(320); }
    void Add(QStringView Text)
    {
        // The place is valid only until the next call of Room, which may move the buffer, so it is
        // filled at once.
        char16_t* at = Room(Text.size());
        std::copy_n(Text.utf16(), Text.size(), at);
    }
    void Add(char16_t Char) { *Room(1) = Char; }
    void AddLatin1(const char* Text)
    {
        // The step through unsigned char keeps codes above 127 in the range 128 to 255; a signed
        // char would be extended to a code near 0xFFFF.
        for (; *Text != 0; ++Text)
            Add(static_cast<char16_t>(static_cast<unsigned char>(*Text)));
    }
    void AddBlanks(qsizetype Count) { std::fill_n(Room(Count), Count, u' '); }
    QString Take()
    {
        // FText is longer than what was written; without the cut the unused rest would end up in
        // the result. The string is moved out and FSize is not reset, so Take is the last call on
        // an object.
        FText.truncate(FSize);
        return std::move(FText);
    }

private:
    // Room for Count more characters, at their place.
    char16_t* Room(qsizetype Count)
    {
        // Doubling keeps the number of reallocations low, and the exact size covers a single large
        // piece. With 300 characters written in 320, 30 more make 330, so the buffer grows to 640.
        if (FSize + Count > FText.size())
            FText.resize(std::max(2 * FText.size(), FSize + Count));
        // Taken after the resize, because growing can move the characters.
        char16_t* at = reinterpret_cast<char16_t*>(FText.data()) + FSize;
        FSize += Count;
        return at;
    }

    QString FText;
    qsizetype FSize = 0;
};

// Keywords of the DOE-2.2 command: padded to 13 characters, then "= ";
// an empty keyword is 13 blanks alone.
constexpr int kKeywordWidth = 13;
void AddKeyword(TCurveText& Out, QStringView Keyword)
{
    Out.Add(Keyword);
    // "TYPE" gets 9 blanks before the "= ", while "INDEPENDENT-1" fills the 13 characters by
    // itself and gets none.
    if (Keyword.size() < kKeywordWidth)
        Out.AddBlanks(kKeywordWidth - Keyword.size());
    if (!Keyword.isEmpty())
        Out.Add(QStringView(u"= "));
}

void AddGeneral(TCurveText& Out, double Value, int Precision, int Digits)
{
    TNumberText text;
    FloatToStrF(text, Value, TFloatFormat::ffGeneral, Precision, Digits, gFileFormatSettings);
    Out.Add(text.View());
}

// Separators go between values only; what closes the list or carries it on to another line is left
// to the caller.
template <class TValues> void AddValues(TCurveText& Out, const TValues& Values, int Precision, int Digits)
{
    bool first = true;
    for (double value : Values) {
        if (!first)
            Out.Add(QStringView(u", "));
        AddGeneral(Out, value, Precision, Digits);
        first = false;
    }
}

constexpr QStringView kLineBreak(u"\r\n");

// The numbers of a list such as "( 1, 2, 3 )" or "(1)(2)(3)".
std::vector<double> ListNumbers(QStringView Text)
{
    std::vector<double> values;
    qsizetype start = 0;
    // Runs one position past the end, so the end of the text closes an item too and a last number
    // without ")" is kept.
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && Text[i] != u',' && Text[i] != u'(' && Text[i] != u')')
            continue;
        const QStringView item = detail::TrimmedBlanks(Text.mid(start, i - start));
        // Empty items, as between ")" and "(", are skipped, but an unreadable one counts as 0 and
        // keeps the following numbers in their places.
        if (!item.isEmpty())
            values.push_back(NumberOr(item, 0));
        start = i + 1;
    }
    return values;
}
}  // namespace

TOrvCurveDescription::TOrvCurveDescription(TOrvCalculationType cTypeOfCalc) : FTypeOfCalc(cTypeOfCalc)
{
    Clear();
}

// Leaves FTypeOfCalc alone, since Load still needs it to read the next curve.
void TOrvCurveDescription::Clear()
{
    FtypeOf = TOrvCurveFitType::cftUndefined;
    Ftitle.truncate(0);
    FName.truncate(0);
    FNbData = 0;
    FModifDate = 0;
    FOutputMin = NoLimit;
    FOutputMax = NoLimit;
    FVg[0] = TGridAxis{0, 1, 0.1, 10};
    FVg[1] = TGridAxis{0, 100, 10, 10};
    FXg.assign(1, 0);
    FYg.assign(1, 0);
    FList.Clear();
    FCoef.fill(0);
    // One zero point stays in FData although FNbData is 0, so the number of points is FNbData and
    // not the size of the vector. AddDataPoints drops this placeholder before it stores its first
    // point.
    FData.assign(1, TDataPoint{0, 0, 0});
}

// True for the fit types with two independent variables.
bool TOrvCurveDescription::IsBI() const
{
    switch (FtypeOf) {
    case TOrvCurveFitType::cftBiLinear:
    case TOrvCurveFitType::cftBiLinearT:
    case TOrvCurveFitType::cftBiQuadratic:
    case TOrvCurveFitType::cftBiQuadraticT:
    case TOrvCurveFitType::cftBiQuadraticDTT:
    case TOrvCurveFitType::cftBiQuadraticRatioDT:
        return true;
    default:
        return false;
    }
}

int TOrvCurveDescription::CoefficientCount(TOrvCurveFitType Type)
{
    return kFitTypes.at(static_cast<size_t>(Type)).Coefficients;
}

QString TOrvCurveDescription::Doe22Word(TOrvCurveFitType Type)
{
    return QLatin1String(kFitTypes.at(static_cast<size_t>(Type)).Doe22);
}

void TOrvCurveDescription::Load(const TStringList& Lines)
{
    switch (FTypeOfCalc) {
    case TOrvCalculationType::ctDOE2:
    case TOrvCalculationType::ctDOE22:
        LoadDoe2Text(Lines);
        break;
    case TOrvCalculationType::ctEPlus:
        LoadEplusText(Lines);
        break;
    case TOrvCalculationType::ctUndefined:
        break;
    }
}

void TOrvCurveDescription::Load(const QString& cName)
{
    const QString section = TOrvInputFile::SectionPrefix(FTypeOfCalc) + cName;
    const TOrvInputFile& file = EngineInputFile();
    // Without the section no reader runs, so the curve keeps its former content instead of being
    // cleared.
    if (file.SectionExists(section))
        Load(file.GetStrings(section));
}

// Count is the caller's running position in FCoef, so a list spread over several lines fills on.
// "(1, 2, 3, 4," stores four values and leaves Count at 4; "5, 6)" then fills the places 4 and 5.
void TOrvCurveDescription::AddCoefficients(QStringView Text, int& Count)
{
    QStringView list = detail::TrimmedBlanks(Text);
    if (list.startsWith(u'('))
        list = list.mid(1);
    // A comma left at the end would yield an empty last item, which would be stored as 0 and take
    // the place of the next line's first coefficient.
    if (list.endsWith(u')') || list.endsWith(u','))
        list.chop(1);
    for (const QStringView item : list.tokenize(u',')) {
        // Coefficients beyond the sixth are ignored.
        if (Count >= MaxCoefficients)
            return;
        FCoef.at(static_cast<size_t>(Count++)) = NumberOr(item, 0);
    }
}

void TOrvCurveDescription::AddDataPoints(QStringView Text)
{
    // "( (x, y, z), (x, y, z) )": each ")" ends a point. A keyword without
    // a list holds none.
    QStringView list = detail::TrimmedBlanks(Text);
    if (list.isEmpty())
        return;
    // Takes off the list's own ")" or the comma that ends a line within the list. "( (1, 2, 3),
    // (4, 5, 6) )" then splits into "( (1, 2, 3", ", (4, 5, 6" and a blank piece, which gives two
    // points.
    list.chop(1);
    for (QStringView piece : list.tokenize(u')')) {
        piece = detail::TrimmedBlanks(piece);
        // Removes the comma after the previous point and the opening parentheses, with the blanks
        // between them, until the first number leads the piece.
        while (piece.startsWith(u',') || piece.startsWith(u'('))
            piece = detail::TrimmedBlanks(piece.mid(1));
        if (piece.isEmpty())
            continue;
        // A point with fewer than three numbers keeps 0 in the rest; a fourth number is ignored.
        TDataPoint point{0, 0, 0};
        size_t column = 0;
        for (const QStringView item : piece.tokenize(u',')) {
            if (column == point.size())
                break;
            point[column++] = NumberOr(item, 0);
        }
        if (FNbData == 0)
            FData.clear();
        FData.push_back(point);
        FNbData = static_cast<int>(FData.size());
    }
}

void TOrvCurveDescription::SetDataColumn(QStringView Keyword, QStringView Text)
{
    // "INDEPENDENT-1" is column 0, "INDEPENDENT-2" column 1, and a keyword with neither digit is
    // the dependent column 2.
    const size_t column = Keyword.contains(u'1') ? 0 : Keyword.contains(u'2') ? 1 : 2;
    const std::vector<double> values = ListNumbers(Text);
    // The first column sets the number of points, even downwards; the other two can only raise it.
    // With 3 values in column 0 and 4 in column 2 there are 4 points, the last with 0 in column 0.
    if (column == 0 || static_cast<int>(values.size()) > FNbData) {
        FNbData = static_cast<int>(values.size());
        // An empty list still leaves one zero point, as Clear does, while FNbData is 0.
        FData.resize(std::max<size_t>(values.size(), 1), TDataPoint{0, 0, 0});
    }
    for (size_t i = 0; i < values.size(); ++i)
        FData[i][column] = values[i];
}

void TOrvCurveDescription::LoadDoe2Text(const TStringList& Lines)
{
    Clear();
    // Every calculation type other than DOE-2 reads with the DOE-2.2 words, which tell the
    // variants apart.
    const TWordColumn words =
        FTypeOfCalc == TOrvCalculationType::ctDOE2 ? TWordColumn::wcDoe2 : TWordColumn::wcDoe22;
    // Lengths first: most lines meet several keywords before their own.
    const auto is = [](QStringView keyword, QLatin1StringView word) {
        return keyword.size() == word.size() && keyword.compare(word, Qt::CaseInsensitive) == 0;
    };
    int coefficients = 0;
    bool inCoefficients = false;
    bool inData = false;
    for (const QString& raw : Lines.Lines()) {
        const QStringView view = detail::TrimmedBlanks(raw);
        if (view.isEmpty())
            continue;
        // Keyword and value are views into this string, so it has to live until the end of the
        // pass. It shares the text of raw when there was nothing to trim.
        const QString line = view.size() == raw.size() ? raw : view.toString();
        // Added before the line is interpreted, so List also holds the "$" lines and the closing
        // "..".
        FList.Add(line);
        if (line.startsWith(u'$')) {
            // With several "$" lines the last one gives the title.
            AssignText(Ftitle, detail::TrimmedBlanks(view.mid(1)));
            continue;
        }
        QStringView keyword;
        QStringView value;
        SplitAtDelimiter(QStringView(line), keyword, value, true, true, u'=');
        // Ends the curve; lines after it are neither read nor added to List.
        if (keyword == u"..")
            break;
        // A line without "=" continues the list that the line before opened.
        if ((inCoefficients || inData) && !line.contains(u'=')) {
            if (inCoefficients)
                AddCoefficients(line, coefficients);
            else
                AddDataPoints(line);
            continue;
        }
        // A line with "=" closes whichever list was open.
        inCoefficients = false;
        inData = false;
        if (value == QLatin1String("CURVE-FIT")) {
            AssignWithoutQuotes(FName, keyword);
        } else if (is(keyword, QLatin1StringView("TYPE"))) {
            // In DOE-2, "CUBIC $T" finds row 4 for "CUBIC" and becomes row 5, CUBIC-T. A word that
            // is not found stays undefined.
            const qsizetype dollarT = value.indexOf(QLatin1String("$T"));
            const bool next = dollarT >= 0;
            const QStringView word = next ? detail::TrimmedBlanks(value.left(dollarT)) : value;
            int type = static_cast<int>(FindFitType(word, words));
            // "$T" turns a type found into the next one.
            if (next && type != 0)
                type = std::min(type + 1, kLastFitType);
            FtypeOf = static_cast<TOrvCurveFitType>(type);
        } else if (is(keyword, QLatin1StringView("OUTPUT-MIN"))) {
            // The limit applies as soon as the keyword is present: an unreadable minimum becomes 0
            // and an unreadable maximum 1, not NoLimit.
            FOutputMin = NumberOr(value, 0);
        } else if (is(keyword, QLatin1StringView("OUTPUT-MAX"))) {
            FOutputMax = NumberOr(value, 1);
        } else if (keyword.startsWith(QLatin1String("COEF"), Qt::CaseInsensitive)) {
            AddCoefficients(value, coefficients);
            // Without a closing ")" the following lines without "=" are read as more coefficients.
            inCoefficients = !value.endsWith(u')');
        } else if (is(keyword, QLatin1StringView("DATA"))) {
            AddDataPoints(value);
            // Left open in any case: every point ends with ")" itself, so the last character does
            // not tell whether the list is finished.
            inData = true;
        } else if (keyword.size() >= 9 &&
                   (keyword.contains(QLatin1String("DEPENDANT"), Qt::CaseInsensitive) ||
                    keyword.contains(QLatin1String("DEPENDENT"), Qt::CaseInsensitive))) {
            // "INDEPENDENT" contains "DEPENDENT", so this branch takes all three columns and
            // SetDataColumn tells them apart.
            SetDataColumn(keyword, value);
        }
    }
}

// The comment after "!" tells what a line holds, and the text before it is the value. A line
// without a comment can only name the curve's type.
void TOrvCurveDescription::LoadEplusText(const TStringList& Lines)
{
    Clear();
    int coefficients = 0;
    for (const QString& raw : Lines.Lines()) {
        const QString line = detail::TrimBlanks(raw);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'!')) {
            Ftitle = detail::TrimBlanks(QStringView(line).mid(1));
            continue;
        }
        const qsizetype bang = line.indexOf(u'!');
        QString valuePart = bang < 0 ? line : line.left(bang);
        // The field separators become blanks and are then trimmed away, so "0.5," reads as 0.5.
        valuePart.replace(u',', u' ').replace(u';', u' ');
        valuePart = detail::TrimBlanks(valuePart);
        // Field comments are written "!- Name" in the engine's own files:
        // the dash belongs to the comment mark.
        QStringView after = bang < 0 ? QStringView() : QStringView(line).mid(bang + 1);
        if (after.startsWith(u'-'))
            after = after.mid(1);
        const QString comment = detail::TrimBlanks(after);
        const double x = NumberOr(valuePart, 0);
        if (comment.isEmpty()) {
            const qsizetype colon = valuePart.indexOf(u':');
            if (colon >= 0) {
                // From "Curve:Biquadratic," the part after the colon gives "biquadratic", which is
                // row 8 of the table.
                const QString word = detail::TrimBlanks(QStringView(valuePart).mid(colon + 1, 20)).toLower();
                FtypeOf = FindFitType(word, TWordColumn::wcEplus);
            }
            continue;
        }
        if (comment.startsWith(QLatin1String("Name"))) {
            FName = valuePart;
        } else if (comment.startsWith(QLatin1String("Coef"))) {
            // Coefficients are placed in the order of their lines; a number within the comment is
            // not looked at.
            if (coefficients < MaxCoefficients)
                FCoef.at(static_cast<size_t>(coefficients++)) = x;
        } else if (comment.startsWith(QLatin1String("Mini")) || comment.startsWith(QLatin1String("Maxi"))) {
            // "Minimum Value of x" sets Min of the x axis. Step and NbPoints stay as Clear left
            // them until Execute fits them to the new range.
            TGridAxis& axis = Grid(comment.contains(QLatin1String("of x")) ? TAxis::axX : TAxis::axY);
            (comment.startsWith(QLatin1String("Mini")) ? axis.Min : axis.Max) = x;
        }
    }
}

QString TOrvCurveDescription::Save(TOrvCalculationType cTypeOfCalc) const
{
    return cTypeOfCalc == TOrvCalculationType::ctDOE22 ? SaveDoe22Text() : QString();
}

QString TOrvCurveDescription::SaveDoe22Text() const
{
    TCurveText out;
    if (!Ftitle.isEmpty()) {
        out.Add(QStringView(u"$ "));
        out.Add(Ftitle);
        out.Add(kLineBreak);
    }
    out.Add(u'"');
    out.Add(FName);
    out.Add(QStringView(u"\" = CURVE-FIT"));
    out.Add(kLineBreak);
    AddKeyword(out, QStringView(u"TYPE"));
    out.AddLatin1(kFitTypes.at(static_cast<size_t>(FtypeOf)).Doe22);
    out.Add(kLineBreak);
    AddKeyword(out, QStringView(u"INPUT-TYPE"));
    out.Add(HaveData() ? QStringView(u"DATA") : QStringView(u"COEFFICIENTS"));
    out.Add(kLineBreak);
    // Testing for equality is exact here: NoLimit is a whole number that a double holds without
    // rounding, and Clear assigns that same constant.
    if (FOutputMin != NoLimit) {
        AddKeyword(out, QStringView(u"OUTPUT-MIN"));
        AddGeneral(out, FOutputMin, 10, 4);
        out.Add(kLineBreak);
    }
    if (FOutputMax != NoLimit) {
        AddKeyword(out, QStringView(u"OUTPUT-MAX"));
        AddGeneral(out, FOutputMax, 10, 4);
        out.Add(kLineBreak);
    }
    if (HaveData()) {
        // In the order of TDataPoint. The points are written by column, so (1, 2, 3) and (4, 5, 6)
        // become "( 1, 4 )", "( 2, 5 )" and "( 3, 6 )", the form SetDataColumn reads back.
        const char16_t* keywords[] = {u"INDEPENDENT-1", u"INDEPENDENT-2", u"DEPENDENT"};
        for (size_t column = 0; column < 3; ++column) {
            AddKeyword(out, QStringView(keywords[column]));
            out.Add(QStringView(u"( "));
            for (int i = 0; i < FNbData; ++i) {
                if (i > 0)
                    out.Add(QStringView(u", "));
                AddGeneral(out, FData[static_cast<size_t>(i)][column], 15, 4);
            }
            out.Add(QStringView(u" )"));
            out.Add(kLineBreak);
        }
    } else {
        // Depends on the fit type, not on how many coefficients were read; those not given are
        // written as the 0 that Clear set.
        const int n = CoefficientCount(FtypeOf);
        const auto first = FCoef.begin();
        AddKeyword(out, QStringView(u"COEFFICIENTS"));
        out.Add(QStringView(u"( "));
        AddValues(out, std::span<const double>(first, first + std::min(4, n)), 15, 8);
        // Six coefficients are split into four and two. The first line then ends with a comma and
        // the second has no "=", which is how LoadDoe2Text recognises a continued list.
        out.Add(n > 4 ? QStringView(u",") : QStringView(u" )"));
        out.Add(kLineBreak);
        if (n > 4) {
            AddKeyword(out, QStringView());
            out.Add(QStringView(u"  "));
            AddValues(out, std::span<const double>(first + 4, first + n), 15, 8);
            out.Add(QStringView(u" )"));
            out.Add(kLineBreak);
        }
    }
    // No line break follows the end mark.
    out.Add(QStringView(u".."));
    return out.Take();
}

void TOrvCurveDescription::SetNbPoints(TAxis Axis, int Value)
{
    TGridAxis& axis = Grid(Axis);
    // For an axis from 0 to 1, a Value of 5 gives a step of 0.2; a Value of 1 is raised to 2 and
    // gives 0.5.
    axis.NbPoints = std::max(2, Value);
    axis.Step = (axis.Max - axis.Min) / axis.NbPoints;
}

void TOrvCurveDescription::Execute()
{
    // With data points the coordinates are theirs, in stored order, and the axes in FVg stay
    // unchanged.
    if (HaveData()) {
        FXg.clear();
        FYg.clear();
        for (int i = 0; i < FNbData; ++i) {
            FXg.push_back(FData[static_cast<size_t>(i)][0]);
            FYg.push_back(FData[static_cast<size_t>(i)][1]);
        }
        return;
    }
    const auto build = [](TGridAxis& axis, std::vector<double>& coordinates) {
        const double span = std::fabs(axis.Max - axis.Min);
        // Two points remain for an axis without extent or with a step of 0, which also keeps the
        // division below from having a zero divisor.
        int n = 2;
        if (span != 0 && axis.Step != 0) {
            const double wanted = std::ceil(span / axis.Step);
            // Compared while still a double, because a tiny step can give a quotient too large to
            // convert to int.
            if (wanted >= MaxGridPoints)
                n = MaxGridPoints;
            else if (wanted > 2)  // also false for a step read as not a number
                n = static_cast<int>(wanted);
        }
        axis.NbPoints = n;
        // The step is fitted to the rounded count: a span of 1 with a step of 0.3 gives 4 points,
        // a step of 0.25 and the coordinates 0, 0.25, 0.5 and 0.75. The last point lies one step
        // before the end of the span.
        axis.Step = span / n;
        coordinates.clear();
        for (int i = 0; i < n; ++i)
            coordinates.push_back(axis.Min + i * axis.Step);
    };
    build(FVg[0], FXg);
    build(FVg[1], FYg);
}
