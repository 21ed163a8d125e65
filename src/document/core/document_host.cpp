#include "document/core/document_host.h"

namespace
{

IOrvDocumentHost* gHost = nullptr;

}  // namespace

IOrvDocumentHost* OrvDocumentHost()
{
    return gHost;
}

void SetOrvDocumentHost(IOrvDocumentHost* host)
{
    gHost = host;
}
