#pragma once

#include <QTemporaryDir>

namespace test_support
{

// Gives this test process folders of its own for everything it could share
// with the test processes that run beside it: the home folder, the XDG
// settings, data, cache, state and runtime folders (where QStandardPaths
// looks) and the temporary folder. Made before the application object, so
// that nothing reads the user's own folders first; removed with the object.
class TPrivateHome
{
public:
    TPrivateHome();
    TPrivateHome(const TPrivateHome&) = delete;
    TPrivateHome& operator=(const TPrivateHome&) = delete;

private:
    QTemporaryDir FRoot;
};

}  // namespace test_support
