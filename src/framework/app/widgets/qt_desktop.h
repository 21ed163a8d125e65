#pragma once

#include "framework/base/kesto_desktop.h"

// The desktop on screen: addresses open in the user's viewer (xdg-open), the
// screen cursor is the application's override cursor.
class TQtDesktop : public IKestoDesktop
{
public:
    bool OpenUrl(const QUrl& url) override;
    TCursor ScreenCursor() const override { return FCursor; }
    void SetScreenCursor(TCursor cursor) override;

private:
    TCursor FCursor = crDefault;
};
