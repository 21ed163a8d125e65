#pragma once

#include "framework/base/date_time.h"
#include "framework/logging/log_types.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class ILogWindowView;
class TfrmAdvLogWindow;
class TKESTOPipeClient;

// Makes the on-screen view of a new log window; the widgets library installs
// one. Without it the window works unseen.
using TLogWindowViewFactory = std::function<std::unique_ptr<ILogWindowView>(TfrmAdvLogWindow&)>;
void SetLogWindowViewFactory(TLogWindowViewFactory factory);
const TLogWindowViewFactory& LogWindowViewFactory();

// The one logging front: entries, groups and progress groups go to the log
// window (kotInterne), to the external log receiver over the log pipe
// (kotExterne, one record per operation) or nowhere (kotNull).
class TKestoAdvLogWindowComp
{
public:
    TKestoAdvLogWindowComp();
    ~TKestoAdvLogWindowComp();
    TKestoAdvLogWindowComp(const TKestoAdvLogWindowComp&) = delete;
    TKestoAdvLogWindowComp& operator=(const TKestoAdvLogWindowComp&) = delete;

    bool Active() const { return FActive; }
    void SetActive(bool active);
    TKestoOutputTarget OutputTarget() const { return FOutputTarget; }
    void SetOutputTarget(TKestoOutputTarget target);
    bool AutoScroll() const;
    void SetAutoScroll(bool autoScroll);
    TKestoLogButtons Buttons() const;
    void SetButtons(TKestoLogButtons buttons);
    TKestoLogColumns Columns() const;
    void SetColumns(TKestoLogColumns columns);
    QString DateFormat() const;
    void SetDateFormat(const QString& format);
    TKestoMsgLevel DisplayMsgLevel() const;
    void SetDisplayMsgLevel(TKestoMsgLevel level);
    TKestoMsgTypes DisplayMsgType() const;
    void SetDisplayMsgType(TKestoMsgTypes types);
    bool ShowGroupsOnOneLine() const;
    void SetShowGroupsOnOneLine(bool oneLine);
    const QString& PipeName() const { return FPipeName; }
    void SetPipeName(const QString& name) { FPipeName = name; }
    bool ShowPopupMenu() const { return FShowPopupMenu; }
    void SetShowPopupMenu(bool show);
    TKestoLangue Language() const { return FLanguage; }
    void SetLanguage(TKestoLangue language);

    void AddToLog(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel);
    void AddToLogEx(const QString& msg, const QVariant& valeur, TKestoMsgType msgType,
                    TKestoMsgLevel msgLevel);
    QString AddGroup(const QString& msg, TKestoMsgType msgType, TKestoMsgLevel msgLevel);
    void EndGroup(bool collapse);
    void ClearLog();
    QString AddProgressGroup(const QString& msg, int progressCount, bool expanded);
    void EndProgressGroup(bool collapse);
    void IncStepProgressGroup();
    void Show();
    void Hide();

    TfrmAdvLogWindow* LogWindow() const { return FLogWindow.get(); }
    TKESTOPipeClient* PipeClient() const { return FKESTOPipeClient.get(); }
    bool IgnoreLostConnection() const { return FIgnoreLostConnection; }

    // Time stamp of entries (tests pin it); Now by default.
    void SetClock(std::function<TDateTime()> clock) { FClock = std::move(clock); }

private:
    bool IsInterne() const { return FOutputTarget == TKestoOutputTarget::kotInterne && FLogWindow; }
    bool IsExterne() const { return FOutputTarget == TKestoOutputTarget::kotExterne; }
    // Passes an operation to the window, or sends its record, by the output target.
    template <typename ToWindow, typename ToRecord>
    void Route(ToWindow toWindow, ToRecord toRecord);
    void ApplyOutputTarget();
    void ApplyAll();
    void ApplyActivity();
    void ApplyColumns();
    void ApplyButtons();
    void ApplyDisplayMsgLevel();
    void ApplyDisplayMsgType();
    void ApplyShowGroupsOnOneLine();
    void ApplyAutoScroll();
    void ApplyDateFormat();
    void ApplyShowPopupMenu();
    void ApplyLanguage();
    void MakeWindow();
    void SendRecord(const QByteArray& record);
    void ShowLostConnectionWarning();

    bool FActive = false;
    TKestoOutputTarget FOutputTarget = TKestoOutputTarget::kotNull;
    bool FAutoScroll = true;
    TKestoLogButtons FButtons{TKestoLogButton::klbCopy, TKestoLogButton::klbSave,
                              TKestoLogButton::klbClose};
    TKestoLogColumns FColumns{TKestoLogColumn::klcDate};
    QString FDateFormat = QStringLiteral("hh:nn:ss");
    TKestoMsgLevel FDisplayMsgLevel = TKestoMsgLevel::kmlEndUserLevel;
    TKestoMsgTypes FDisplayMsgType{TKestoMsgType::kmtInfo};
    bool FShowGroupsOnOneLine = true;
    QString FPipeName = QStringLiteral("KESTOPipeServer");
    bool FShowPopupMenu = false;
    TKestoLangue FLanguage = TKestoLangue::klFR;
    bool FIgnoreLostConnection = false;
    // The user has been told of the current loss; cleared by the next
    // connection that works, so one loss is told once.
    bool FLostConnectionTold = false;
    std::unique_ptr<TfrmAdvLogWindow> FLogWindow;
    std::unique_ptr<TKESTOPipeClient> FKESTOPipeClient;
    std::function<TDateTime()> FClock;
};

// Text of a logged value: empty for none, "True"/"False", numbers with the
// user's decimal separator.
QString KestoLogValueText(const QVariant& valeur);
