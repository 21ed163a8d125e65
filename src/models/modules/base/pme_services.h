#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the module models use of the project document and of the application
// controller. The module layer sees only these interfaces; the document layer
// implements them, and memory_services.h has in-memory forms.

// One entry of the hints catalogue: the texts of one numbered message.
struct TOrvPmeHint
{
    int ID = 0;
    QString Title;
    QString Text;
    QString EnglishTitle;
    QString EnglishText;
    QString Solution;
};

// Every "[" + Name + "]" of a "Name=Value" parameter replaced by Value in the
// title, the text, the English title and the English text, letter case
// ignored, parameter after parameter in the order given. The solution is
// left as it is; a parameter without "=" replaces nothing.
void ApplyHintParameters(TOrvPmeHint& Hint, const QStringList& Parameters);

// The hints catalogue of the installation.
class IOrvPmeHintsCatalogue
{
public:
    virtual ~IOrvPmeHintsCatalogue() = default;
    // A copy of the entry numbered ID with the parameters applied; none when
    // no entry has that number. The catalogue itself is not changed.
    virtual std::optional<TOrvPmeHint> GetByID(int ID, const QStringList& Parameters) const = 0;
};

// A pre-validation result item of the open document.
class IOrvPmePrevalidationItem
{
public:
    virtual ~IOrvPmePrevalidationItem() = default;
    virtual void SetID(int Value) = 0;
    virtual void SetUID(const QString& Value) = 0;
    virtual void SetName(const QString& Value) = 0;
    virtual void SetDescription(const QString& Value) = 0;
    virtual void SetSolution(const QString& Value) = 0;
    virtual void SetValid(bool Value) = 0;
    virtual void SetMessageType(int Value) = 0;
};

// The pre-validation items of the open document.
class IOrvPmePrevalidationItems
{
public:
    virtual ~IOrvPmePrevalidationItems() = default;
    // The first item whose UID equals UID exactly; when there is none, a new
    // item appended with that UID.
    virtual IOrvPmePrevalidationItem& ItemByUID(const QString& UID) = 0;
};

// The document's record of one module project: its stored key=value text.
class IOrvPmeModuleRecord
{
public:
    virtual ~IOrvPmeModuleRecord() = default;
    virtual QString ProjectData() const = 0;
    virtual void SetProjectData(const QString& Value) = 0;
};

// The application controller as the module models see it.
class IOrvPmeApplicationServices
{
public:
    virtual ~IOrvPmeApplicationServices() = default;
    // The hints catalogue; none when it is not loaded.
    virtual const IOrvPmeHintsCatalogue* GetHints() const = 0;
    // The pre-validation items of the open document; none when no document is open.
    virtual IOrvPmePrevalidationItems* PrevalidationItems() = 0;
};

// The services in use; none until the controller (or a test) sets them.
IOrvPmeApplicationServices* PmeApplicationServices();
void SetPmeApplicationServices(IOrvPmeApplicationServices* Services);
