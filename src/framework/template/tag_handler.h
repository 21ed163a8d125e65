#pragma once

#include "framework/template/tag_conditions.h"
#include "framework/template/tag_scanner.h"
#include "framework/template/tag_value_list.h"

#include <QString>
#include <QStringList>

#include <span>

// The fourteen commands of the tag language, in their table order.
enum class TTagCommand
{
    tcNone = -1,
    tcLOAD,
    tcGET,
    tcCV,
    tcTEST,
    tcTLOAD,
    tcTGET,
    tcSETV,
    tcSET,
    tcLOAD0,
    tcTSTV,
    tcLK,
    tcMIN,
    tcMAX,
    tcTST2V,
};

// The command of a tag name (trimmed, ASCII letters upper-cased); tcNone
// when it is none.
TTagCommand TagCommandOf(QStringView name);

// What the full tag language needs of the object that owns an expansion
// besides its values: its library sections, its add-once operation and its
// output.
class ITagLibraryOwner
{
public:
    virtual ~ITagLibraryOwner() = default;
    // The text of a library section, not yet expanded; withPrefix puts the
    // owner's section prefix before the name. A missing section gives the
    // owner's visible missing-section text.
    virtual QString TagSectionText(const QString& name, bool withPrefix) = 0;
    // Adds a section (the owner puts its prefix before the name) to the
    // output unless it is already there.
    virtual void TagAddSectionOnce(const QString& name) = 0;
    // Appends one line to the output at once.
    virtual void TagAddOutputLine(const QString& line) = 0;
};

// An expansion stopped before its end: sections that include each other
// without end, or an expansion past its budget.
class ETemplateExpansionError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// How much one expansion (one text or section given to the handler, with
// everything it loads) may do. Sections that load each other over and over
// (each loading the next one twice) stay far below the depth limit while
// their work doubles at every level: without a budget they would run for
// ever or fill the memory. The defaults stand well above any real engine
// input.
struct TExpansionBudget
{
    // Characters scanned plus characters of values put into the output:
    // what the expansion reads and writes (128 M characters: 256 MB).
    qint64 MaxCharacters = 128LL * 1024 * 1024;
    // Tags answered.
    qint64 MaxSteps = 20'000'000;
};

// Expands template texts: scans them (TTagScanner) and answers each tag.
//
// With a library owner it runs the full language: value lookup with "{}"
// indirection, the fourteen commands, conditions with the six operators,
// and the lines that report a condition term whose value is missing.
// Without an owner it runs the reduced language of documents that have
// values but no library: only CV, TEST, TSTV, TST2V, LK, MIN and MAX work;
// TLOAD and TGET check their parameters as TEST does and reply empty;
// LOAD, LOAD0, GET, SET and SETV stay unresolved; condition terms are
// name=value equalities only, and a missing name ends the condition with an
// empty reply and no line.
//
// A tag that cannot be resolved is replied as its name and " ??? ***", so
// that it stays visible in the generated text.
class TTagHandler : private ITagScanSink
{
public:
    explicit TTagHandler(TTagValueList& values, ITagLibraryOwner* owner = nullptr);

    // Whether a parameter that begins with a double quote loses its quotes
    // (the default), or keeps them for texts that write names quoted.
    void SetStripParamQuotes(bool value) { FStripParamQuotes = value; }

    // The text with every tag replaced by its reply. Raises ETagDecodeError
    // on a bad "%" escape and ETemplateExpansionError when sections include
    // each other without end or the expansion passes its budget.
    QString Expand(const QString& text);
    // The same, appended to out.
    void ExpandInto(TTagText& out, QStringView text);
    // Expands the text made of these lines joined by CR LF. Each stretch of
    // lines that expands on its own becomes one item of `pieces`, so the
    // text is `pieces` joined by CR LF; a line without a tag is passed on
    // as it stands, without a copy.
    void ExpandLines(std::span<const QString* const> lines, QStringList& pieces);

    // The reply to one tag.
    QString DoTag(const QString& tagString, const QStringList& tagParams);

    // The value of a value name, after replacing its first "{inner}" by the
    // value of inner (one level, only when inner is a value name).
    bool LookupValue(const QString& name, QString& value) const;

    static constexpr int MaxExpansionDepth = 100;

    const TExpansionBudget& Budget() const { return FBudget; }
    void SetBudget(const TExpansionBudget& value) { FBudget = value; }
    // The section whose expansion starts next, named by the error of an
    // expansion past its budget.
    void SetSectionName(const QString& value) { FNextSection = value; }
    // How many expansions are running (0 between two).
    int Depth() const { return FDepth; }

private:
    using TParams = std::span<const QStringView>;

    void OnTag(TTagText& out, QStringView name, TParams params) override;
    // The stored value, valid until the values change; nullptr when none.
    const QString* FindValue(QStringView name) const;
    void Condition(TTagText& out, QStringView tagString, TTagConditionWord word, TParams params);
    std::optional<bool> ConditionTerm(QStringView tagString, QStringView term);
    void RunCommand(TTagText& out, TTagCommand command, QStringView tagString, TParams p);
    void ExpandSection(TTagText& out, QStringView name, bool withPrefix);
    // Starts the count of an outermost expansion.
    void StartBudget();
    // Counts work against the budget; raises ETemplateExpansionError past it.
    void Spend(qint64 characters, qint64 steps);
    // A value put into the output, counted.
    void Reply(TTagText& out, const QString& value);

    TTagValueList& FValues;
    ITagLibraryOwner* FOwner;
    int FDepth = 0;
    bool FStripParamQuotes = true;
    TExpansionBudget FBudget;
    qint64 FCharacters = 0;
    qint64 FSteps = 0;
    QString FNextSection;
    QString FSection;       // the outermost section of the running expansion
    QString FInnerSection;  // the section loaded last, when none was named
};
