#pragma once

// What a project document asks of the controller that holds it. The
// controller installs itself; tests install a fake.
class IOrvDocumentHost
{
public:
    virtual ~IOrvDocumentHost() = 0;
};

inline IOrvDocumentHost::~IOrvDocumentHost() = default;

// None until a host is installed.
IOrvDocumentHost* OrvDocumentHost();
// Not owned; nullptr removes it.
void SetOrvDocumentHost(IOrvDocumentHost* host);
