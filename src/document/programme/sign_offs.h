#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_node_collection.h"
#include "document/programme/stamp_source.h"
#include "document/programme/validation_information.h"

#include <QString>

// The "FileID" texts of a sign-off: the identifiers of the attachments that
// support it. Nothing checks that an attachment still has one.
class TXMLFileIDList : public TXMLItems<TXMLNode>
{
public:
    using TXMLItems::TXMLItems;

    QString Get_Item(int index) const { return TXMLItems::Get_Item(index)->Text(); }
    TXMLNode* Add(const QString& ID);
    TXMLNode* Insert(int index, const QString& ID);
};

// One review of the application: who and when, on what basis, four free
// fields with their captions and read-only flags, and its attachments.
class TXMLValidation : public TXMLValidationInformation
{
public:
#define TXMLVALIDATION_CHILDREN(X)                                                                           \
    TXMLVALIDATIONINFORMATION_CHILDREN(X)                                                                    \
    X(Text, ID, void)                                                                                        \
    X(Value, LogonName, TXMLElementVokelle)                                                                  \
    X(Value, TimeStamp, TXMLElementVokelle)                                                                  \
    X(Value, ValidatedByStudy, TXMLElementVokelle)                                                           \
    X(Value, ValidatedByPlan, TXMLElementVokelle)                                                            \
    X(Value, ValidatedByPartner, TXMLElementVokelle)                                                         \
    X(Value, Field1Value, TXMLElementVokelle)                                                                \
    X(Value, Field2Value, TXMLElementVokelle)                                                                \
    X(Value, Field3Value, TXMLElementVokelle)                                                                \
    X(Value, Field4Value, TXMLElementVokelle)                                                                \
    X(Value, Field1Caption, TXMLElementVokelle)                                                              \
    X(Value, Field2Caption, TXMLElementVokelle)                                                              \
    X(Value, Field3Caption, TXMLElementVokelle)                                                              \
    X(Value, Field4Caption, TXMLElementVokelle)                                                              \
    X(Value, Field1ReadOnly, TXMLElementVokelle)                                                             \
    X(Value, Field2ReadOnly, TXMLElementVokelle)                                                             \
    X(Value, Field3ReadOnly, TXMLElementVokelle)                                                             \
    X(Value, Field4ReadOnly, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLValidation, TXMLVALIDATION_CHILDREN)

    TXMLFileIDList* Get_FileList()
    {
        return &FFileList;
    }

private:
    TXMLFileIDList FFileList{this, u"FileID"};
};

// "ValidationList": the sign-offs, in order.
class TXMLValidationList : public TXMLNodeCollection<TXMLValidation, u"Validation", TXMLOutOfRange::None>
{
public:
    // None for an empty text; else the sign-off of exactly that identifier
    // (case counts), made by AddValidation when there is none.
    TXMLValidation* ValidationByID(const QString& ID);
    // A new sign-off, not validated, stamped with the time and the user.
    TXMLValidation* AddValidation();

    void SetStampSource(TOrvStampSource Source) { FStamp = std::move(Source); }

private:
    TOrvStampSource FStamp = TOrvStampSource::System();
};

// The root's "Validations".
class TXMLValidationContainer : public IXMLValidationContainer
{
public:
#define TXMLVALIDATIONCONTAINER_CHILDREN(X) X(List, ValidationList, TXMLValidationList)
    ORV_XML_CHILDREN(TXMLValidationContainer, TXMLVALIDATIONCONTAINER_CHILDREN)
};
