/*
 * Collects the messages raised for a project as pairs of text and number, in the order they were
 * added. AddError looks the number up through the application services, stores the title and, for
 * a pre-validation warning, also fills in an item of the services' list. The services, the
 * catalogue, the hint and the item list may each be absent; the text entry is added in all these
 * cases.
 */
#include "models/modules/base/msg_validation_list.h"

#include "models/modules/base/pme_services.h"

namespace
{

QString WithoutTrailingLineBreaks(QString text)
{
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The value of the first "ObjectID=" parameter, empty when there is none.
QString ObjectIdOf(const QStringList& values)
{
    const QStringView name = TOrvPmeMsgParams::ObjectID;
    for (const QString& value : values) {
        // The name carries its "=", so "objectid=7" matches and gives "7", while "ObjectIDs=7"
        // does not match.
        if (QStringView(value).left(name.size()).compare(name, Qt::CaseInsensitive) == 0)
            return value.mid(name.size());
    }
    return QString();
}

}  // namespace

TOrvPmeMsgValidationList::TOrvPmeMsgValidationList(TOrvPmeCustomProject* cProject)
    : FProject(cProject)
{
}

const QString& TOrvPmeMsgValidationList::Strings(int Index) const
{
    return FEntries.at(static_cast<std::size_t>(Index)).Text;
}

int TOrvPmeMsgValidationList::Numbers(int Index) const
{
    return FEntries.at(static_cast<std::size_t>(Index)).Number;
}

int TOrvPmeMsgValidationList::Add(const QString& Text, int Number)
{
    FEntries.push_back(TEntry{Text, Number});
    return Count() - 1;
}

QStringList TOrvPmeMsgValidationList::Texts() const
{
    QStringList texts;
    for (const TEntry& entry : FEntries)
        texts.append(entry.Text);
    return texts;
}

void TOrvPmeMsgValidationList::AddError(int no, const QStringList& values)
{
    IOrvPmeApplicationServices* services = PmeApplicationServices();
    const IOrvPmeHintsCatalogue* hints = services ? services->GetHints() : nullptr;
    const std::optional<TOrvPmeHint> hint = hints ? hints->GetByID(no, values) : std::nullopt;
    if (!hint) {
        Add(QStringLiteral("Message d'erreur #%1 non trouvé !").arg(no), no);
        return;
    }
    Add(WithoutTrailingLineBreaks(hint->Title), no);
    if (!IsPreValidWarning(no))
        return;
    // The services cannot be null here, since a hint can only have come through them.
    IOrvPmePrevalidationItems* items = services->PrevalidationItems();
    if (!items)
        return;
    // Message 1203 on object 7 gets the key "7_1203", so raising it again asks for the same key;
    // without an ObjectID the key is "_1203".
    const QString key = ObjectIdOf(values) + u'_' + QString::number(no);
    IOrvPmePrevalidationItem& item = items->ItemByUID(key);
    item.SetID(no);
    item.SetUID(key);
    item.SetName(hint->Title);
    item.SetDescription(hint->Text);
    item.SetSolution(hint->Solution);
    item.SetValid(false);
    item.SetMessageType(2);
}

bool TOrvPmeMsgValidationList::IsPreValidWarning(int no)
{
    // For 1203, 1203 / 100 is 12 and 12 % 10 is 2, so it is a warning; 2103 gives 21, then 1, and
    // is not.
    return (no / 100) % 10 == 2;
}
