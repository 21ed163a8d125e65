/*
 * Answers the project-file codec's questions about the edition with constants: one client, one
 * fixed key, and no support for whichever client is asked about, its own included.
 */
#pragma once

#include "document/core/project_file_codec.h"

namespace test_support
{

// The refrigeration edition with a made-up project-file key.
class TMadeUpEdition : public IOrvProjectFileEdition
{
public:
    TVeltaApplicationClient Client() const override { return TVeltaApplicationClient::vacDrom_Xel; }
    QString EncryptionKey() const override { return QStringLiteral("00112233445566778899AABBCCDDEEFF"); }
    bool IsClientSupported(TVeltaApplicationClient) const override { return false; }
    QString GetEncryptionKey(TVeltaApplicationClient) const override { return {}; }
};

}  // namespace test_support
