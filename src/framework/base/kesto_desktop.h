#pragma once

#include <QUrl>
#include <QtGlobal>
#include <vector>

// Screen cursor codes, as stored and passed around by the program.
using TCursor = qint16;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHourGlass = -11;

// What the core asks of the desktop: open an address in the user's viewer
// and change the screen cursor. The widgets layer implements it on screen;
// without screen THeadlessDesktop only remembers.
class IKestoDesktop
{
public:
    virtual ~IKestoDesktop() = default;
    // Hands `url` to the desktop's viewer; false when it could not.
    virtual bool OpenUrl(const QUrl& url) = 0;
    virtual TCursor ScreenCursor() const = 0;
    virtual void SetScreenCursor(TCursor cursor) = 0;
};

class THeadlessDesktop : public IKestoDesktop
{
public:
    bool OpenUrl(const QUrl& url) override;  // records it, answers false
    TCursor ScreenCursor() const override { return FCursor; }
    void SetScreenCursor(TCursor cursor) override { FCursor = cursor; }

    const std::vector<QUrl>& OpenedUrls() const { return FOpenedUrls; }

private:
    TCursor FCursor = crDefault;
    std::vector<QUrl> FOpenedUrls;
};

IKestoDesktop& KestoDesktop();
// Sets the desktop (not owned); nullptr restores the headless one.
void SetKestoDesktop(IKestoDesktop* desktop);
// The desktop set, nullptr while the headless one answers.
IKestoDesktop* InstalledKestoDesktop();
