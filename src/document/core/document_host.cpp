/*
 * Keeps the one installed document host, not owned, and gives the interface's queries neutral
 * defaults. A host or a fake overrides just what it can answer; the rest report null, empty,
 * unknown or false, and AddUpdateErrorFlag does nothing.
 */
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

TOrvFlavour HostFlavour()
{
    return gHost ? gHost->Flavour() : TOrvFlavour::flUnknown;
}

TOrvItemList* IOrvDocumentHost::GetListByName(const QString&) const
{
    return nullptr;
}

QString IOrvDocumentHost::TemplateVersion() const
{
    return {};
}

TXMLNode* IOrvDocumentHost::TemplateRoot() const
{
    return nullptr;
}

TXMLNode* IOrvDocumentHost::OpenProjectRoot() const
{
    return nullptr;
}

TOrvFlavour IOrvDocumentHost::Flavour() const
{
    return TOrvFlavour::flUnknown;
}

bool IOrvDocumentHost::SilentMode() const
{
    return false;
}

void IOrvDocumentHost::AddUpdateErrorFlag() {}
