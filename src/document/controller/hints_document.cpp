/*
 * Answers lookups in an XML catalogue: hints by number, context help by project, texts and
 * embedded files by name. TXMLHintsDoc loads the document and keeps its root; its accessors hand
 * out the root's sections, or null while nothing is loaded, and the section classes do the
 * searching. Help lookups test an element's attributes through TXMLHelpFilter, and the first
 * element that passes wins, so order in the XML is priority. Parameters are filled into copies of
 * the texts, not into the loaded document.
 */
#include "document/controller/hints_document.h"

#include "document/core/xml_document_io.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/base/var_convert.h"

#include <QFile>
#include <QFileInfo>

#include <initializer_list>
#include <utility>

namespace
{

template <class E> struct TCode
{
    // A view that owns no text; the tables here point it at string literals, which last for the
    // whole run.
    QStringView Text;
    E Value;
};

// Whether the attribute holds Value: every value when it is blank, else the
// value of the code that the whole text is.
template <class E>
bool CodeHolds(const QString& Attribute, E Value, std::initializer_list<TCode<E>> Codes,
               std::initializer_list<E> WhenBlank)
{
    // Trimming serves this blank test alone. The comparison below uses the untrimmed text, so " rb
    // " is neither blank nor a code and matches nothing.
    if (Attribute.trimmed().isEmpty()) {
        // The caller decides what a blank attribute accepts: a value left out of WhenBlank, as
        // seIIE is in the by-value Matches, is refused even here.
        for (E item : WhenBlank)
            if (item == Value)
                return true;
        return false;
    }
    // The first code equal to the whole text settles the answer. The attribute is not a list:
    // "nc|eb" equals neither code and matches nothing.
    for (const TCode<E>& code : Codes)
        if (Attribute.compare(code.Text, Qt::CaseInsensitive) == 0)
            return code.Value == Value;
    return false;
}

// Reads the attribute as numbers separated by "|": "3|7" holds 3 and 7 but not 37.
bool ListHolds(const QString& Attribute, int Value)
{
    const QStringList pieces = Attribute.split(u'|', Qt::SkipEmptyParts);
    // Empty pieces were dropped by the split, so both "" and "||" arrive here with no piece and
    // put no limit on Value.
    if (pieces.isEmpty())
        return true;
    for (const QString& piece : pieces)
        if (VarToIntDef(piece, 0) == Value)
            return true;
    return false;
}

// Min is included and Max excluded, and a Max of 0 means no upper limit. With 100 and 500, 100
// passes and 500 does not, so a neighbouring range starting at 500 does not overlap. With Min 0 a
// negative Value still fails.
bool InRange(double Value, int Min, int Max)
{
    return Min <= Value && (Max == 0 || Value < Max);
}

// Each list is initialised directly from braces, so its backing array lives as long as the list
// itself. Assigning another braced list later would leave it pointing at a dead array.
const std::initializer_list<TCode<TOrvSimEngine>> ValueEngines = {
    {u"man", TOrvSimEngine::seManual},
    {u"nuv", TOrvSimEngine::seNuv},
    {u"ee4", TOrvSimEngine::seEE4},
    {u"wiz", TOrvSimEngine::seWizard},
};
// Kept apart from ValueEngines because the two Matches overloads know different codes: "iie" is
// found only through this table.
const std::initializer_list<TCode<TOrvSimEngine>> RecordEngines = {
    {u"man", TOrvSimEngine::seManual}, {u"nuv", TOrvSimEngine::seNuv}, {u"ee4", TOrvSimEngine::seEE4},
    {u"wiz", TOrvSimEngine::seWizard}, {u"iie", TOrvSimEngine::seIIE},
};

}  // namespace

// The parameters run one after another over the same text, so a value may bring in a placeholder
// that a later one fills. On "[A]", the parameters "A=[B]" then "B=x" give "x"; in the reverse
// order they give "[B]".
void ReplaceHintParams(QString& Text, const QStringList& Params)
{
    for (const QString& parameter : Params) {
        // Only the first "=" separates, so "Url=a=b" has the name "Url" and the value "a=b".
        // Without one the name stays empty and the parameter fills "[]".
        const qsizetype separator = parameter.indexOf(u'=');
        const QString name = separator < 0 ? QString() : parameter.left(separator);
        const QString value = separator < 0 ? parameter : parameter.mid(separator + 1);
        Text.replace(u'[' + name + u']', value, Qt::CaseInsensitive);
    }
}

TXMLHint* TXMLHintList::GetID(int ID) const
{
    for (int i = 0; i < Count(); ++i) {
        TXMLHint* hint = Get_Item(i);
        if (hint->Get_ID() == ID)
            return hint;
    }
    return nullptr;
}

// 0 doubles as "not set", which InRange takes as no lower or no upper limit.
int TXMLHelpFilter::NumberAttribute(QStringView name) const
{
    return VarToIntDef(Attribute(name), 0);
}

// Since 0 already means no limit, it is expressed by leaving the attribute out; a negative value
// is therefore not kept.
void TXMLHelpFilter::SetNumberAttribute(QStringView name, int value)
{
    if (value <= 0)
        RemoveAttribute(name);
    else
        SetAttribute(name, QString::number(value));
}

void TXMLHelpFilter::SetListAttribute(QStringView name, const QString& value)
{
    if (value.isEmpty())
        RemoveAttribute(name);
    else
        SetAttribute(name, value);
}

// The tests shared by both Matches overloads; engine and measure are left to them because they
// differ there. Every test must pass: an element with only MinArea 100 and BuildingType "rb"
// accepts a reference building of 250 with savings of 0, but not one of 50, nor any proposed
// building.
bool TXMLHelpFilter::MatchesCommon(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, double Area,
                                   double Savings, int Voc) const
{
    using PKind = TOrvProjectKind;
    using BKind = TOrvBuildingKind;
    using Prog = TOrvEEProgram;
    return InRange(Area, MinArea(), MaxArea()) && InRange(Savings, MinSavings(), MaxSavings()) &&
           CodeHolds<PKind>(ProjectType(), PK,
                            {{u"nc", PKind::pkNewConstruction}, {u"eb", PKind::pkExistingBuilding}},
                            {PKind::pkNewConstruction, PKind::pkExistingBuilding}) &&
           CodeHolds<BKind>(BuildingType(), BK, {{u"rb", BKind::bkReference}, {u"pb", BKind::bkProposed}},
                            {BKind::bkReference, BKind::bkProposed}) &&
           CodeHolds<Prog>(Programs(), EEP,
                           {{u"gistol", Prog::eepGistol}, {u"pebc", Prog::eepPEBC}, {u"iie", Prog::eepIIE}},
                           {Prog::eepGistol, Prog::eepPEBC, Prog::eepIIE}) &&
           ListHolds(Vocations(), Voc);
}

bool TXMLHelpFilter::Matches(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP, TOrvSimEngine SE,
                             double Area, double Savings, int Voc) const
{
    using SE_ = TOrvSimEngine;
    return MatchesCommon(PK, BK, EEP, Area, Savings, Voc) &&
           CodeHolds<SE_>(Engines(), SE, ValueEngines,
                          {SE_::seManual, SE_::seNuv, SE_::seEE4, SE_::seWizard});
}

bool TXMLHelpFilter::Matches(const THelpFilter& Filter) const
{
    using SE_ = TOrvSimEngine;
    if (!MatchesCommon(Filter.PK, Filter.BK, Filter.EEP, Filter.Area, Filter.Savings, Filter.Voc) ||
        !CodeHolds<SE_>(Engines(), Filter.SE, RecordEngines,
                        {SE_::seManual, SE_::seNuv, SE_::seEE4, SE_::seWizard, SE_::seIIE}))
        return false;
    // A generic record passes without looking at "Measures", so an element limited to measure 12
    // is also found by a generic lookup. A measure record passes only if its MeasureID is listed
    // or the list is empty.
    return Filter.FilterType != THelpFilterType::hftMeasure || ListHolds(Measures(), Filter.MeasureID);
}

// Makes "Topic" children nodes of the class that Topics() hands out. Other tags must still go to
// the base.
TXMLNodeFactory TXMLHelpItem::FactoryFor(QStringView tag) const
{
    return tag == u"Topic" ? &TXMLNodeFactoryOf<TXMLHelpTopic> : TXMLNode::FactoryFor(tag);
}

// The tags must stay the same as those used by Files(), BaseURLs() and Items(), which expect these
// classes.
TXMLNodeFactory TXMLHelpContainer::FactoryFor(QStringView tag) const
{
    if (tag == u"File")
        return &TXMLNodeFactoryOf<TXMLHelpFile>;
    if (tag == u"BaseURL")
        return &TXMLNodeFactoryOf<TXMLHelpBaseURL>;
    if (tag == u"Item")
        return &TXMLNodeFactoryOf<TXMLHelpItem>;
    return TXMLNode::FactoryFor(tag);
}

namespace
{

template <class Test> TXMLHelpTopic* FirstTopic(const TXMLHelpItem* Item, Test Matches)
{
    // ItemNamed gives null for an unknown name, and both FindTopic overloads pass its result on
    // untested.
    if (!Item)
        return nullptr;
    const TXMLHelpTopicList topics = Item->Topics();
    for (int i = 0; i < topics.Count(); ++i)
        if (Matches(*topics.Get_Item(i)))
            return topics.Get_Item(i);
    return nullptr;
}

}  // namespace

// Only the first item of a name counts: when none of its topics match, FindTopic does not go on to
// a second item of that name.
TXMLHelpItem* TXMLHelpContainer::ItemNamed(const QString& Name) const
{
    const TXMLHelpItemList items = Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Get_Item(i)->Get_Name() == Name)
            return items.Get_Item(i);
    return nullptr;
}

TXMLHelpTopic* TXMLHelpContainer::FindTopic(const QString& Name, TOrvProjectKind PK, TOrvBuildingKind BK,
                                            TOrvEEProgram EEP, TOrvSimEngine SE, double Area, double Savings,
                                            int Voc) const
{
    return FirstTopic(ItemNamed(Name),
                      [&](const TXMLHelpTopic& t) { return t.Matches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

TXMLHelpTopic* TXMLHelpContainer::FindTopic(const QString& Name, const THelpFilter& Filter) const
{
    return FirstTopic(ItemNamed(Name), [&](const TXMLHelpTopic& t) { return t.Matches(Filter); });
}

namespace
{

// Shared by the file and base URL lookups. An empty result can mean either that nothing matched or
// that the matching element has an empty name.
template <class List, class Test> QString FirstName(const List& Items, Test Matches)
{
    for (int i = 0; i < Items.Count(); ++i)
        if (Matches(*Items.Get_Item(i)))
            return Items.Get_Item(i)->Get_Name();
    return {};
}

}  // namespace

QString TXMLHelpContainer::FindFileName(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP,
                                        TOrvSimEngine SE, double Area, double Savings, int Voc) const
{
    return FirstName(Files(),
                     [&](const TXMLHelpFilter& f) { return f.Matches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

QString TXMLHelpContainer::FindFileName(const THelpFilter& Filter) const
{
    return FirstName(Files(), [&](const TXMLHelpFilter& f) { return f.Matches(Filter); });
}

// An element with few limits matches most projects, so a specific BaseURL has to stand before a
// general one in the XML to be chosen.
QString TXMLHelpContainer::FindBaseURL(TOrvProjectKind PK, TOrvBuildingKind BK, TOrvEEProgram EEP,
                                       TOrvSimEngine SE, double Area, double Savings, int Voc) const
{
    return FirstName(BaseURLs(),
                     [&](const TXMLHelpFilter& f) { return f.Matches(PK, BK, EEP, SE, Area, Savings, Voc); });
}

QString TXMLHelpContainer::FindBaseURL(const THelpFilter& Filter) const
{
    return FirstName(BaseURLs(), [&](const TXMLHelpFilter& f) { return f.Matches(Filter); });
}

namespace
{

// The first item whose "Name" equals Name without regard to case.
template <class List> auto FirstNamed(const List& Items, const QString& Name) -> decltype(Items.Get_Item(0))
{
    for (int i = 0; i < Items.Count(); ++i)
        if (Items.Get_Item(i)->Get_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return Items.Get_Item(i);
    return nullptr;
}

}  // namespace

TXMLRessourceString* TXMLRessourceStringContainer::FindByName(const QString& Name) const
{
    return FirstNamed(*this, Name);
}

QString TXMLRessourceStringContainer::GetString(const QString& Name, const QStringList& Params) const
{
    TXMLRessourceString* item = FindByName(Name);
    if (!item)
        return {};
    // The parameters are filled into this local string, so the next call starts again from the
    // unfilled text.
    QString text = item->Get_ResString();
    ReplaceHintParams(text, Params);
    return text;
}

TXMLRessourceFile* TXMLRessourceFileContainer::FindByName(const QString& Name) const
{
    return FirstNamed(*this, Name);
}

bool TXMLRessourceFileContainer::AddFromStream(QIODevice* Stream, const QString& Name)
{
    // The name test ignores letter case, so an existing "Logo" also keeps "logo" from being added;
    // nothing is replaced.
    if (!Stream || FindByName(Name))
        return false;
    TXMLRessourceFile* item = Add();
    item->Set_Name(Name);
    // Reads from the stream's current position to its end. Base64 is plain ASCII, so Latin-1 loses
    // nothing; 300 bytes become 400 characters. An empty stream still adds an item.
    item->Set_File(QString::fromLatin1(Stream->readAll().toBase64()));
    return true;
}

bool TXMLRessourceFileContainer::AddFromFile(const QString& Name, const QString& FileName)
{
    QFile file(FileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    return AddFromStream(&file, Name);
}

bool TXMLRessourceFileContainer::ExtractToStream(QIODevice* Stream, const QString& Name) const
{
    TXMLRessourceFile* item = FindByName(Name);
    if (!Stream || !item)
        return false;
    // Line ends of either kind are no Base64 characters and are skipped.
    Stream->write(QByteArray::fromBase64(item->Get_File().toLatin1()));
    return true;
}

// The file is opened and emptied before the item is looked up, so an unknown name returns false
// and leaves an empty file behind.
bool TXMLRessourceFileContainer::SaveToFile(const QString& Name, const QString& FileName) const
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return ExtractToStream(&file, Name);
}

// Only settles the name; nothing is read until SetActive(true) or Reload. The default name is
// joined without a separator, so ProgramFolder() has to end in one.
TXMLHintsDoc::TXMLHintsDoc(const QString& XMLRessourceFile)
    : m_sXMLRessourceFile(XMLRessourceFile.isEmpty() ? ProgramFolder() + QStringLiteral("Hints.xml")
                                                     : XMLRessourceFile)
{
}

TXMLHintsDoc::~TXMLHintsDoc() = default;

// Passing false does nothing, and passing true again does not read the file a second time; Reload
// does that.
void TXMLHintsDoc::SetActive(bool value)
{
    if (value && !FDocument)
        On_AfterOpen();
}

void TXMLHintsDoc::On_AfterOpen()
{
    // Loaded into a local first: if this raises, the present document and FHints stay as they
    // were.
    std::unique_ptr<TXMLDocument> document = LoadXMLDocumentFromFile(m_sXMLRessourceFile);
    FHints = document->DocumentElementAs<TXMLPatch>(u"Root");
    // The old document is set aside, not destroyed, so pointers that callers still hold into it
    // remain valid. Each reload therefore adds one more document held in memory.
    if (FDocument)
        FOldDocuments.push_back(std::move(FDocument));
    FDocument = std::move(document);
}

void TXMLHintsDoc::Reload()
{
    On_AfterOpen();
}

// Changes only the name: a document already loaded stays in use until Reload. With "Hints.xml" as
// the file name, the folder "data" gives that name inside "data".
void TXMLHintsDoc::ChangePath(const QString& sPath)
{
    m_sXMLRessourceFile = IncludeTrailingPathDelimiter(sPath) + QFileInfo(m_sXMLRessourceFile).fileName();
}

bool TXMLHintsDoc::GetByID(int ID, TXMLHintCopy& Hint, const QStringList& Params) const
{
    TXMLHintList* hints = HintList();
    TXMLHint* found = hints ? hints->GetID(ID) : nullptr;
    if (!found)
        return false;
    // Built in a local and handed over at the end, so Hint is not touched before the copy is
    // complete.
    TXMLHintCopy copy;
    copy.Document = std::make_unique<TXMLDocument>();
    TXMLNode* holder = copy.Document->DocumentElementAs<TXMLHintList>(u"Hints");
    copy.Hint = TXMLNode::As<TXMLHint>(holder->AppendDeepCopy(*found));
    // Walks pairs of getter and setter, one for each text to fill. The two solution texts are not
    // among them and keep their placeholders.
    for (auto [get, set] : {std::pair{&TXMLHint::Get_Title, &TXMLHint::Set_Title},
                            std::pair{&TXMLHint::Get_Text, &TXMLHint::Set_Text},
                            std::pair{&TXMLHint::Get_EnglishTitle, &TXMLHint::Set_EnglishTitle},
                            std::pair{&TXMLHint::Get_EnglishText, &TXMLHint::Set_EnglishText}}) {
        QString text = (copy.Hint->*get)();
        ReplaceHintParams(text, Params);
        (copy.Hint->*set)(text);
    }
    // Moving hands over the document without moving its nodes, so copy.Hint stays valid. Any
    // document Hint held before is destroyed, along with the nodes in it.
    Hint = std::move(copy);
    return true;
}

// Returns the text as stored, with no parameters filled in. Empty means an unknown number, no
// solution text or a catalogue not loaded.
QString TXMLHintsDoc::GetSolutionByID(int ID) const
{
    TXMLHintList* hints = HintList();
    TXMLHint* found = hints ? hints->GetID(ID) : nullptr;
    return found ? found->Get_Solution() : QString();
}

std::optional<TOrvPmeHint> TXMLHintsDoc::GetByID(int ID, const QStringList& Parameters) const
{
    TXMLHintCopy copy;
    if (!GetByID(ID, copy, Parameters))
        return std::nullopt;
    // The values are taken out of the temporary copy, whose document is destroyed on return.
    // Status and EnglishSolution are not carried over.
    TOrvPmeHint hint;
    hint.ID = copy.Hint->Get_ID();
    hint.Title = copy.Hint->Get_Title();
    hint.Text = copy.Hint->Get_Text();
    hint.EnglishTitle = copy.Hint->Get_EnglishTitle();
    hint.EnglishText = copy.Hint->Get_EnglishText();
    hint.Solution = copy.Hint->Get_Solution();
    return hint;
}

// Null before the first load, so callers must test the result, as the lookups above do. The same
// holds for the accessors below.
TXMLHintList* TXMLHintsDoc::HintList() const
{
    return FHints ? FHints->Get_Hints() : nullptr;
}

TXMLHelpContainer* TXMLHintsDoc::Help() const
{
    return FHints ? FHints->Get_Help() : nullptr;
}

TXMLHelpDocuments* TXMLHintsDoc::Documents() const
{
    return FHints ? FHints->Get_Documents() : nullptr;
}

TXMLHelpSteps* TXMLHintsDoc::Steps() const
{
    return FHints ? FHints->Get_Steps() : nullptr;
}

TXMLRessourceStringContainer* TXMLHintsDoc::RessourceStrings() const
{
    return FHints ? FHints->Get_RessourceStrings() : nullptr;
}

// The section belongs to the document loaded at the time of the call; after Reload, ask again to
// see the new content.
TXMLRessourceFileContainer* TXMLHintsDoc::RessourceFiles() const
{
    return FHints ? FHints->Get_RessourceFiles() : nullptr;
}
