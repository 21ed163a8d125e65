/*
 * Gives "Derogation" children their own class; other tags go to the base section's factory.
 */
#include "document/programme/project_record.h"

TXMLNodeFactory TXMLProject::FactoryFor(QStringView tag) const
{
    if (tag == u"Derogation")
        return &TXMLNodeFactoryOf<TXMLDerogation>;
    return IXMLProject::FactoryFor(tag);
}
