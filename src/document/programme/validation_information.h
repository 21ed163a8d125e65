#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <QString>

// Who validated a record and when: a derogation, the utility programme's
// three validation blocks and the validation sign-offs. A date after
// 1 January 1900 (the day number 2) means validated.
class TXMLValidationInformation : public TXMLNode
{
public:
    // A class that derives from this one lists these rows first, in this
    // order, so that the inherited getters keep their slots.
#define TXMLVALIDATIONINFORMATION_CHILDREN(X)                                                                \
    X(Value, Title, TXMLElementVokelle)                                                                      \
    X(Value, Territory, TXMLElementVokelle)                                                                  \
    X(Value, Name, TXMLElementVokelle)                                                                       \
    X(Value, Date, TXMLElementVokelle)                                                                       \
    X(Value, Comment, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLValidationInformation, TXMLVALIDATIONINFORMATION_CHILDREN)

    static constexpr double NotValidatedDate = 2;

    bool IsValidated();
    // "Non vérifié", or "Vérifié par <name> (yyyy-mm-dd)".
    QString ValidationText();
    // Back to 1 January 1900; the name, title, territory and comment stay.
    void Unvalidate();
};

using IXMLValidationInformation = TXMLValidationInformation;
