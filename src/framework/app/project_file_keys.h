#pragma once

#include <QString>

#include <functional>

// The thirteen project-file keys of the installation. They are secrets: the
// program holds only which key an edition uses, and reads the key itself
// from the installation's key settings file when a project file has to be
// enciphered or deciphered. No message ever shows a key.
//
// The file is "ProjectFileKeys.ini" in the program folder, readable by its
// owner only:
//     [ProjectFileKeys]
//     Key1=<32 upper-case hexadecimal characters>
//     ...
//     Key13=...
class TProjectFileKeys
{
public:
    static constexpr int KeyCount = 13;
    static const QString FileName;
    static const QString Section;

    // Keys of the file `FileName` in `folder`.
    explicit TProjectFileKeys(const QString& folder);

    // Key `index` (1 to KeyCount). Raises a French error that names the file
    // and the key number when the file is missing or the key is absent or
    // not 32 upper-case hexadecimal characters. A file that other users can
    // read still serves, but the first time it is met the exposure is told on
    // standard error and to the log set here.
    QString Key(int index) const;

    using TLog = std::function<void(const QString& Msg)>;
    void SetLog(TLog log) { FLog = std::move(log); }

    // What is told of a key file that other users can read.
    static QString ExposureText(const QString& path);

private:
    void TellExposure(const QString& path) const;

    QString FPath;
    TLog FLog;
    mutable bool FExposureTold = false;
};
