#pragma once

#include "framework/app/wait_window.h"
#include "framework/localization/velta_localizer.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The wait window on screen: a small tool window without border icons,
// centred over the window it covers, which takes no input while it shows.
// Its captions follow the localizer.
class TfrmAttendre : public QWidget, public IOrvWaitWindow, public IOrvLocalizerListener
{
public:
    explicit TfrmAttendre(TVeltaLocalizer& localizer = VeltaLocalizer());
    ~TfrmAttendre() override;

    // `Parent` none: the application's main window, when there is one.
    void DisplayStart(QObject* Parent) override;
    void DisplayEnd() override;
    void LocalizerChanged() override;

    const QLabel& Label() const { return *cxLabel1; }

private:
    TVeltaLocalizer& FLocalizer;
    QPointer<QWidget> FParent;
    QLabel* cxLabel1;
};
