/*
 * Holds the process-wide choice of dialog back end, falling back to an echoing scripted one while
 * none is set.
 */
#include "framework/app/dialog_backend.h"

#include "framework/app/scripted_dialog_backend.h"

namespace
{

IKestoDialogBackend& HeadlessBackend()
{
    // Built on first use, then shared by later calls.
    static TScriptedDialogBackend backend = [] {
        TScriptedDialogBackend echoing;
        echoing.SetEcho(true);
        return echoing;
    }();
    return backend;
}

IKestoDialogBackend* gBackend = nullptr;

}  // namespace

IKestoDialogBackend& KestoDialogBackend()
{
    return gBackend ? *gBackend : HeadlessBackend();
}

void SetKestoDialogBackend(IKestoDialogBackend* backend)
{
    gBackend = backend;
}

IKestoDialogBackend* InstalledKestoDialogBackend()
{
    return gBackend;
}

TKestoDialogBackendScope::TKestoDialogBackendScope(IKestoDialogBackend& backend)
    : FPrevious(gBackend)
{
    gBackend = &backend;
}

// Scopes must end in reverse order of creation, since each restores the pointer it found.
TKestoDialogBackendScope::~TKestoDialogBackendScope()
{
    gBackend = FPrevious;
}
