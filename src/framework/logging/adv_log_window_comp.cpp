/*
 * Gives callers one logging interface whose output goes to a window in this process, through a
 * pipe to a receiver, or nowhere, as FOutputTarget says. Setters store a value through Change and
 * pass it on with an Apply method; those methods and most log operations go through Route, which
 * picks the window call or the pipe record. ApplyOutputTarget creates the receiver for the current
 * target and drops the other one, so it has to run before settings are applied. SendRecord reopens
 * a closed pipe on demand and drops the record if that fails.
 */
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_user_dialogs.h"

#include "framework/base/number_format.h"
#include "framework/logging/log_pipe_record.h"
#include "framework/logging/log_window.h"
#include "framework/logging/pipe_client.h"

namespace
{
using Code = TKestoLogPipeCode;
namespace Record = KestoLogPipeRecord;

// Stores `value`; true when it differs from what the property reads as
// (`current`: under kotInterne the window's state, which a progress group
// changes behind the component's back).
template <typename T>
bool Change(T& field, const T& current, const T& value)
{
    // Compared before the store because `current` may refer to `field` itself, as in the
    // two-argument form; the other order would never see a change.
    const bool changed = !(current == value);
    field = value;
    return changed;
}

template <typename T>
bool Change(T& field, const T& value)
{
    // For properties that are read from the component's own field, so the field is also the
    // current value.
    return Change(field, field, value);
}

TLogWindowViewFactory& ViewFactory()
{
    // A function-local static is built on first use, so a factory can be installed during static
    // initialization of another source file.
    static TLogWindowViewFactory factory;
    return factory;
}
}  // namespace

void SetLogWindowViewFactory(TLogWindowViewFactory factory)
{
    // Affects only windows made afterwards, since MakeWindow is where the factory is consulted.
    ViewFactory() = std::move(factory);
}

const TLogWindowViewFactory& LogWindowViewFactory()
{
    return ViewFactory();
}

QString KestoLogValueText(const QVariant& valeur)
{
    switch (valeur.typeId())
    {
    // An invalid QVariant, one that holds no value, gives an empty text.
    case QMetaType::UnknownType:
        return QString();
    // Spelled out because QVariant's own conversion would write "true" and "false" in lower case.
    case QMetaType::Bool:
        return valeur.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Passes the user's settings explicitly, as FloatToStr would otherwise use the file format
        // settings.
        return FloatToStr(valeur.toDouble(), gUserFormatSettings);
    default:
        return valeur.toString();
    }
}

// The clock is a replaceable function, and entries and groups take their time from it instead of
// calling Now() directly.
TKestoAdvLogWindowComp::TKestoAdvLogWindowComp() : FClock([] { return Now(); }) {}

// Defined here, where the included headers make the window and pipe client types complete, as
// deleting them requires.
TKestoAdvLogWindowComp::~TKestoAdvLogWindowComp() = default;

// Takes two callables so that only the chosen one runs: no record is built for the window, and
// nothing at all is evaluated when neither target applies. The window branch dereferences
// FLogWindow, so IsInterne() must not hold without a window.
template <typename ToWindow, typename ToRecord>
void TKestoAdvLogWindowComp::Route(ToWindow toWindow, ToRecord toRecord)
{
    if (IsInterne())
        toWindow(*FLogWindow);
    else if (IsExterne())
        SendRecord(toRecord());
}

// --- properties -----------------------------------------------------------

void TKestoAdvLogWindowComp::SetActive(bool active)
{
    // Change has already stored the new state when ApplyActivity runs; SendRecord depends on that,
    // since it discards records while FActive is false.
    if (Change(FActive, active))
        ApplyActivity();
}

void TKestoAdvLogWindowComp::SetOutputTarget(TKestoOutputTarget target)
{
    // Change must stay on the left of &&, so that the target is stored even while the component is
    // inactive; it is then applied on activation.
    if (Change(FOutputTarget, target) && FActive)
        ApplyAll();
}

bool TKestoAdvLogWindowComp::AutoScroll() const
{
    // The window is the authority while it is in use, and the field holds the value last set
    // through the component. The other getters that test IsInterne() work the same way.
    return IsInterne() ? FLogWindow->AutoScroll() : FAutoScroll;
}

void TKestoAdvLogWindowComp::SetAutoScroll(bool autoScroll)
{
    // Compares with the getter, not the field: if FAutoScroll is true but the window now reads
    // false, SetAutoScroll(true) still counts as a change and reaches the window.
    if (Change(FAutoScroll, AutoScroll(), autoScroll))
        ApplyAutoScroll();
}

TKestoLogButtons TKestoAdvLogWindowComp::Buttons() const
{
    return IsInterne() ? FLogWindow->Buttons() : FButtons;
}

void TKestoAdvLogWindowComp::SetButtons(TKestoLogButtons buttons)
{
    if (Change(FButtons, Buttons(), buttons))
        ApplyButtons();
}

TKestoLogColumns TKestoAdvLogWindowComp::Columns() const
{
    return IsInterne() ? FLogWindow->Columns() : FColumns;
}

void TKestoAdvLogWindowComp::SetColumns(TKestoLogColumns columns)
{
    if (Change(FColumns, Columns(), columns))
        ApplyColumns();
}

QString TKestoAdvLogWindowComp::DateFormat() const
{
    return IsInterne() ? FLogWindow->DateFormat() : FDateFormat;
}

void TKestoAdvLogWindowComp::SetDateFormat(const QString& format)
{
    if (Change(FDateFormat, DateFormat(), format))
        ApplyDateFormat();
}

TKestoMsgLevel TKestoAdvLogWindowComp::DisplayMsgLevel() const
{
    return IsInterne() ? FLogWindow->DisplayMsgLevel() : FDisplayMsgLevel;
}

void TKestoAdvLogWindowComp::SetDisplayMsgLevel(TKestoMsgLevel level)
{
    if (Change(FDisplayMsgLevel, DisplayMsgLevel(), level))
        ApplyDisplayMsgLevel();
}

TKestoMsgTypes TKestoAdvLogWindowComp::DisplayMsgType() const
{
    return IsInterne() ? FLogWindow->DisplayMsgTypes() : FDisplayMsgType;
}

void TKestoAdvLogWindowComp::SetDisplayMsgType(TKestoMsgTypes types)
{
    if (Change(FDisplayMsgType, DisplayMsgType(), types))
        ApplyDisplayMsgType();
}

bool TKestoAdvLogWindowComp::ShowGroupsOnOneLine() const
{
    return IsInterne() ? FLogWindow->ShowGroupsOnOneLine() : FShowGroupsOnOneLine;
}

void TKestoAdvLogWindowComp::SetShowGroupsOnOneLine(bool oneLine)
{
    if (Change(FShowGroupsOnOneLine, ShowGroupsOnOneLine(), oneLine))
        ApplyShowGroupsOnOneLine();
}

void TKestoAdvLogWindowComp::SetShowPopupMenu(bool show)
{
    // This property has no read-back from the window, so the stored field is what the new value is
    // compared with.
    if (Change(FShowPopupMenu, show))
        ApplyShowPopupMenu();
}

void TKestoAdvLogWindowComp::SetLanguage(TKestoLangue language)
{
    if (Change(FLanguage, language))
        ApplyLanguage();
}

// --- applying ---------------------------------------------------------------

void TKestoAdvLogWindowComp::ApplyColumns()
{
    // Both callables read the field, not a parameter, so ApplyAll can replay the stored value to a
    // new receiver. The other property Apply methods follow this pattern.
    Route([this](TfrmAdvLogWindow& window) { window.SetColumns(FColumns); },
          [this] { return Record::Byte(Code::lpcColumns, FColumns.Bits()); });
}

void TKestoAdvLogWindowComp::ApplyButtons()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetButtons(FButtons); },
          [this] { return Record::Byte(Code::lpcButtons, FButtons.Bits()); });
}

void TKestoAdvLogWindowComp::ApplyDisplayMsgLevel()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetDisplayMsgLevel(FDisplayMsgLevel); },
          [this] { return Record::Byte(Code::lpcDisplayMsgLevel, quint8(FDisplayMsgLevel)); });
}

void TKestoAdvLogWindowComp::ApplyDisplayMsgType()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetDisplayMsgTypes(FDisplayMsgType); },
          [this] { return Record::Byte(Code::lpcDisplayMsgType, FDisplayMsgType.Bits()); });
}

void TKestoAdvLogWindowComp::ApplyShowGroupsOnOneLine()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetShowGroupsOnOneLine(FShowGroupsOnOneLine); },
          [this] { return Record::Flag(Code::lpcShowGroupsOnOneLine, FShowGroupsOnOneLine); });
}

void TKestoAdvLogWindowComp::ApplyAutoScroll()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetAutoScroll(FAutoScroll); },
          [this] { return Record::Flag(Code::lpcAutoScroll, FAutoScroll); });
}

void TKestoAdvLogWindowComp::ApplyDateFormat()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetDateFormat(FDateFormat); },
          [this] { return Record::Text(Code::lpcDateFormat, FDateFormat); });
}

void TKestoAdvLogWindowComp::ApplyShowPopupMenu()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetShowPopup(FShowPopupMenu); },
          [this] { return Record::Flag(Code::lpcShowPopupMenu, FShowPopupMenu); });
}

void TKestoAdvLogWindowComp::ApplyLanguage()
{
    Route([this](TfrmAdvLogWindow& window) { window.SetLanguage(FLanguage); },
          [this] { return Record::Byte(Code::lpcLanguage, quint8(FLanguage)); });
}

void TKestoAdvLogWindowComp::MakeWindow()
{
    FLogWindow = std::make_unique<TfrmAdvLogWindow>();
    // An empty factory leaves the window without a view from here; the window object itself still
    // exists and accepts calls.
    if (ViewFactory())
        FLogWindow->SetView(ViewFactory()(*FLogWindow));
}

// Can be called repeatedly: an existing window or a connected client is kept, and only what the
// current target lacks is created or connected.
void TKestoAdvLogWindowComp::ApplyOutputTarget()
{
    switch (FOutputTarget)
    {
    case TKestoOutputTarget::kotInterne:
        if (!FLogWindow)
            MakeWindow();
        // The window and the client are never kept together by this method; each branch drops the
        // receiver of the other target.
        FKESTOPipeClient.reset();
        break;
    case TKestoOutputTarget::kotExterne:
        if (!FKESTOPipeClient)
            FKESTOPipeClient = std::make_unique<TKESTOPipeClient>();
        FLogWindow.reset();
        // Also reached from SendRecord with an existing client whose pipe has closed, in which
        // case the same object is connected again.
        if (!FKESTOPipeClient->Connected())
        {
            FKESTOPipeClient->SetPipeName(FPipeName);
            FKESTOPipeClient->SetServerName(QString());
            // A successful connection clears the mark, so a later loss can be reported again.
            if (FKESTOPipeClient->Connect())
                FLostConnectionTold = false;
            else
                ShowLostConnectionWarning();
        }
        break;
    // Leaves an existing window or client as it is.
    case TKestoOutputTarget::kotNull:
        break;
    }
}

void TKestoAdvLogWindowComp::ApplyAll()
{
    // Must come first: the calls below go to whichever receiver exists, and a newly made one has
    // not yet been given the stored settings.
    ApplyOutputTarget();
    ApplyColumns();
    ApplyButtons();
    ApplyDisplayMsgLevel();
    ApplyDisplayMsgType();
    ApplyShowGroupsOnOneLine();
    ApplyAutoScroll();
    ApplyDateFormat();
    ApplyShowPopupMenu();
    ApplyLanguage();
}

// Deactivating treats the targets differently: the window stays and is told its state, while the
// pipe is disconnected but its client object kept. Reactivating the pipe replays all settings.
void TKestoAdvLogWindowComp::ApplyActivity()
{
    switch (FOutputTarget)
    {
    case TKestoOutputTarget::kotInterne:
        // ApplyAll makes the window through ApplyOutputTarget, so the dereference below is valid
        // even when the component is switched off before a window was made.
        if (!FLogWindow)
            ApplyAll();
        FLogWindow->SetActive(FActive);
        break;
    case TKestoOutputTarget::kotExterne:
        if (FActive)
            ApplyAll();
        else if (FKESTOPipeClient)
            FKESTOPipeClient->Disconnect();
        break;
    case TKestoOutputTarget::kotNull:
        break;
    }
}

// --- sending -----------------------------------------------------------------

void TKestoAdvLogWindowComp::SendRecord(const QByteArray& record)
{
    if (!FActive)
        return;
    // Tries to reconnect for each record that finds the pipe closed, so logging resumes once the
    // receiver is running.
    if (!FKESTOPipeClient || !FKESTOPipeClient->Connected())
        ApplyOutputTarget();
    // The client exists at this point only because the target is kotExterne, for which
    // ApplyOutputTarget creates one; calling SendRecord under another target would break that.
    if (!FKESTOPipeClient->Connected())
        return;  // the record is dropped
    try
    {
        FKESTOPipeClient->Write(record);
    }
    catch (...)
    {
        // Whatever Write throws becomes an EPipeException that reaches the caller of the log
        // operation, whereas a failed connection only warns and drops the record.
        throw EPipeException(QStringLiteral("On ne peut écrire dans FKESTOPipeClient! "));
    }
}

void TKestoAdvLogWindowComp::ShowLostConnectionWarning()
{
    // Without an application object there is nobody to tell.
    if (FIgnoreLostConnection || FLostConnectionTold || !LogUserDialogs())
        return;
    // Set before the dialog opens, so a log call made while it is showing cannot open a second
    // one. It also limits repeated failed attempts to one warning.
    FLostConnectionTold = true;
    // A true answer mutes the warning even after a later reconnection, unlike FLostConnectionTold,
    // which a successful connection clears.
    FIgnoreLostConnection = LogUserDialogs()->ShowLogErrorWithVerification(
        QStringLiteral("Connection impossible avec l'application de réception des log!"),
        QStringLiteral("Ignorer cet avertissement"), QStringLiteral("Erreur de communication"),
        QStringLiteral("Assurez vous que l'application «KESTOReceiver.exe» est en fonction"));
}

// --- operations ------------------------------------------------------------

void TKestoAdvLogWindowComp::AddToLog(const QString& msg, TKestoMsgType msgType,
                                      TKestoMsgLevel msgLevel)
{
    // The clock is read inside the callables, so the entry is stamped on this side when it is
    // routed, not when the receiver handles it.
    Route([&](TfrmAdvLogWindow& window)
          { window.AddToLog(msg, QString(), FClock(), msgType, msgLevel); },
          [&] { return Record::Entry(Code::lpcAddToLog, FClock(), msg, msgType, msgLevel); });
}

void TKestoAdvLogWindowComp::AddToLogEx(const QString& msg, const QVariant& valeur,
                                        TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    // The value becomes text here for both targets, so the receiver gets a finished text and needs
    // no knowledge of the QVariant's type.
    Route([&](TfrmAdvLogWindow& window)
          { window.AddToLog(msg, KestoLogValueText(valeur), FClock(), msgType, msgLevel); },
          [&]
          { return Record::EntryEx(FClock(), msg, KestoLogValueText(valeur), msgType, msgLevel); });
}

QString TKestoAdvLogWindowComp::AddGroup(const QString& msg, TKestoMsgType msgType,
                                         TKestoMsgLevel msgLevel)
{
    Route([&](TfrmAdvLogWindow& window) { window.AddGroup(msg, FClock(), msgType, msgLevel); },
          [&] { return Record::Entry(Code::lpcAddGroup, FClock(), msg, msgType, msgLevel); });
    // The result is empty for each target; EndGroup takes no group identifier either.
    return QString();
}

void TKestoAdvLogWindowComp::EndGroup(bool collapse)
{
    Route([&](TfrmAdvLogWindow& window) { window.EndGroup(collapse); },
          [&] { return Record::Flag(Code::lpcEndGroup, collapse); });
}

void TKestoAdvLogWindowComp::ClearLog()
{
    Route([&](TfrmAdvLogWindow& window) { window.ClearLog(); },
          [&] { return Record::Bare(Code::lpcClearLog); });
}

QString TKestoAdvLogWindowComp::AddProgressGroup(const QString& msg, int progressCount,
                                                 bool expanded)
{
    // Unlike AddGroup, no time, type or level is passed on.
    Route([&](TfrmAdvLogWindow& window) { window.AddProgressGroup(msg, progressCount, expanded); },
          [&] { return Record::ProgressGroup(msg, progressCount, expanded); });
    return QString();
}

void TKestoAdvLogWindowComp::EndProgressGroup(bool collapse)
{
    Route([&](TfrmAdvLogWindow& window) { window.EndProgressGroup(collapse); },
          [&] { return Record::Flag(Code::lpcEndProgressGroup, collapse); });
}

void TKestoAdvLogWindowComp::IncStepProgressGroup()
{
    Route([&](TfrmAdvLogWindow& window) { window.IncStepProgressGroup(); },
          [&] { return Record::Bare(Code::lpcIncStepProgressGroup); });
}

void TKestoAdvLogWindowComp::Show()
{
    switch (FOutputTarget)
    {
    case TKestoOutputTarget::kotInterne:
        // Does not use Route, because showing has to create and configure the window when there is
        // none, even while the component is inactive.
        if (!FLogWindow)
            ApplyAll();
        FLogWindow->Show();
        break;
    case TKestoOutputTarget::kotExterne:
        // Subject to SendRecord's check, so nothing is sent while the component is inactive.
        SendRecord(Record::Bare(Code::lpcShow));
        break;
    case TKestoOutputTarget::kotNull:
        break;
    }
}

void TKestoAdvLogWindowComp::Hide()
{
    // Unlike Show, this has no step that makes a window for kotInterne, as there would be nothing
    // to hide.
    Route([&](TfrmAdvLogWindow& window) { window.Hide(); },
          [&] { return Record::Bare(Code::lpcHide); });
}
