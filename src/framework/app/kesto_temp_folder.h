#pragma once

#include <QString>

#include <memory>

// A new uniquely named folder ("{GUID}/") that goes away, with everything in
// it, when the last holder lets go of it, unless DeleteOnFree was cleared.
class TKestoTempFolder
{
public:
    // Creates "<folder>/{GUID}/" and its missing parents at once;
    // EOrvException when that fails.
    explicit TKestoTempFolder(const QString& folder);
    TKestoTempFolder();  // in the system's temporary folder
    ~TKestoTempFolder();
    TKestoTempFolder(const TKestoTempFolder&) = delete;
    TKestoTempFolder& operator=(const TKestoTempFolder&) = delete;

    const QString& GetPath() const { return FPath; }  // with a trailing "/"
    bool GetDeleteOnFree() const { return FDeleteOnFree; }
    void SetDeleteOnFree(bool value) { FDeleteOnFree = value; }

    // Removes the folder and its contents; true when it is gone (also when it
    // never existed). EOrvException when it cannot be removed.
    bool Delete();

private:
    QString FPath;
    bool FDeleteOnFree = true;
};

// Holders share one folder through this handle; the folder goes with the last.
using IKestoTempFolder = std::shared_ptr<TKestoTempFolder>;
