/*
 * Keeps one process-wide pointer to the installed desktop; while it is null, KestoDesktop answers
 * with a headless object built on first use.
 */
#include "framework/base/kesto_desktop.h"

namespace
{

IKestoDesktop* gDesktop = nullptr;

}  // namespace

bool THeadlessDesktop::OpenUrl(const QUrl& url)
{
    FOpenedUrls.push_back(url);
    return false;
}

IKestoDesktop& KestoDesktop()
{
    static THeadlessDesktop headless;
    return gDesktop ? *gDesktop : headless;
}

void SetKestoDesktop(IKestoDesktop* desktop)
{
    gDesktop = desktop;
}

IKestoDesktop* InstalledKestoDesktop()
{
    return gDesktop;
}
