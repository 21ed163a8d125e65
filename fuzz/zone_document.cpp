// Project documents with zones as an open checks them: parsed, refused when
// a building holds more zones, systems or display cases than the program
// lets a user add, bound to the document classes and checked whole on the
// installation's lists, in each flavour of the program; then saved, read
// again and checked again.
#include "fuzz_controller.h"

#include "document/core/document_host.h"
#include "document/zones/zone_document_limits.h"

namespace
{

// The controller's lists under the flavour of the run.
class TFlavouredHost : public IOrvDocumentHost
{
public:
    TFlavouredHost(TOrvNuvApplication& Lists, TOrvFlavour Flavour) : FLists(Lists), FFlavour(Flavour) {}
    TOrvItemList* GetListByName(const QString& Name) const override { return FLists.GetListByName(Name); }
    TXMLNode* TemplateRoot() const override { return FLists.TemplateRoot(); }
    QString TemplateVersion() const override { return FLists.TemplateVersion(); }
    TOrvFlavour Flavour() const override { return FFlavour; }

private:
    TOrvNuvApplication& FLists;
    TOrvFlavour FFlavour;
};

void CheckDocument(const QByteArray& Bytes)
{
    TXMLDocument document;
    document.LoadFromBytes(Bytes);
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    if (!root)
        return;
    CheckOpenedZoneCounts(*root);
    root->CheckValues();
    const QByteArray saved = document.SaveToBytes();
    TXMLDocument reopened;
    reopened.LoadFromBytes(saved);
    auto* again = reopened.DocumentElementAs<TXMLVocationContainer>(u"Root");
    FUZZ_PROMISE(again != nullptr);
    again->CheckValues();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOrvNuvApplication& app = fuzz::Controller();
    const QByteArray bytes = fuzz::Bytes(data, size);
    IOrvDocumentHost* installed = OrvDocumentHost();
    for (TOrvFlavour flavour : {TOrvFlavour::flNuv, TOrvFlavour::flTarvik}) {
        TFlavouredHost host(app, flavour);
        SetOrvDocumentHost(&host);
        fuzz::Refusable([&] { CheckDocument(bytes); });
        SetOrvDocumentHost(installed);
    }
    return 0;
}
