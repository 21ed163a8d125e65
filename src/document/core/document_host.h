#pragma once

#include <QString>

class TOrvItemList;
class TXMLNode;

// The kind of program that initialized the controller.
enum class TOrvFlavour
{
    flUnknown,
    flNuv,
    flTarvik,
};

// What a project document asks of the controller that holds it. The
// controller installs itself; tests install a fake.
class IOrvDocumentHost
{
public:
    virtual ~IOrvDocumentHost() = 0;

    // The named value list, found without regard to case; none (after the
    // host has told the user) when no list bears that name.
    virtual TOrvItemList* GetListByName(const QString& Name) const;
    // The "Version" text of the template document, empty without one.
    virtual QString TemplateVersion() const;
    // The root of the template document, whose "Mesures" is the measure
    // catalogue the system works with; none without one.
    virtual TXMLNode* TemplateRoot() const;
    // The root of the open project's document; none without a project.
    virtual TXMLNode* OpenProjectRoot() const;
    // flUnknown until the controller is initialized.
    virtual TOrvFlavour Flavour() const;
    // A silent update (no one to answer a dialog) is running: what would
    // warn the user is an error instead, recorded with AddUpdateErrorFlag.
    virtual bool SilentMode() const;
    virtual void AddUpdateErrorFlag();
};

inline IOrvDocumentHost::~IOrvDocumentHost() = default;

// None until a host is installed.
IOrvDocumentHost* OrvDocumentHost();
// Not owned; nullptr removes it.
void SetOrvDocumentHost(IOrvDocumentHost* host);
// The installed host's flavour; flUnknown without a host.
TOrvFlavour HostFlavour();
