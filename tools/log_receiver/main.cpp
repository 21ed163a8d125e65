// Listens on a log pipe ("KESTOPipeServer" unless another name is given) and
// prints each record it receives, indented by group, until interrupted.

#include "framework/base/diagnostics.h"
#include "framework/logging/log_pipe_record.h"
#include "framework/logging/log_pipe_server.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <csignal>

namespace
{
// The type the standard lets a signal handler write; the loops test it between waits instead of
// being woken by it.
volatile std::sig_atomic_t gStop = 0;

void RequestStop(int) { gStop = 1; }

// Passed to both Accept and Receive, so each wait ends and gStop is tested again even when nothing
// arrives.
constexpr int PollMs = 200;

// Group depth after a record, for the indentation of the next ones.
int DepthAfter(const TKestoLogPipeRecordData& record, int depth)
{
    switch (record.Code)
    {
    case TKestoLogPipeCode::lpcAddGroup:
    case TKestoLogPipeCode::lpcAddProgressGroup:
        return depth + 1;
    case TKestoLogPipeCode::lpcEndGroup:
    case TKestoLogPipeCode::lpcEndProgressGroup:
        // Clamped so that an end record without a matching start, as when a client connects in
        // mid-group, cannot give a negative indentation.
        return qMax(0, depth - 1);
    case TKestoLogPipeCode::lpcClearLog:
        return 0;
    default:
        return depth;
    }
}

// Serves one client until it disconnects or a stop is requested. The depth is local, so groups
// left open by one client do not indent the next.
void Receive(TKestoLogPipeServer& server, QTextStream& out)
{
    int depth = 0;
    while (!gStop && server.Connected())
    {
        QByteArray message;
        if (!server.Receive(message, PollMs))
            continue;
        TKestoLogPipeRecordData record;
        QString error;
        if (!DecodeLogPipeRecord(message, record, &error))
        {
            // An undecodable message is reported and skipped, leaving the depth as it was.
            out << "! " << error << Qt::endl;
            continue;
        }
        // Printed before the depth changes: at depth 1 a group start gets two spaces and its
        // contents four, and the group's end record is still printed at four.
        out << QString(depth * 2, u' ') << DescribeLogPipeRecord(record) << Qt::endl;
        depth = DepthAfter(record, depth);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments().mid(1);
    // With no argument, value(0) gives a default string instead of failing, so the check passes
    // and the default pipe name applies.
    if (arguments.size() > 1 || arguments.value(0).startsWith(u'-'))
    {
        qCCritical(lcOrvLogging).noquote() << "Usage : log_receiver [nom du canal]";
        return 2;
    }
    const QString pipeName = arguments.value(0, QStringLiteral("KESTOPipeServer"));

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    TKestoLogPipeServer server;
    if (!server.Listen(pipeName))
    {
        qCCritical(lcOrvLogging).noquote() << server.ErrorText();
        return 1;
    }
    out << "En écoute sur « " << pipeName << " » (Ctrl+C pour arrêter)" << Qt::endl;
    while (!gStop)
    {
        if (!server.Accept(PollMs))
        {
            // Without an error text, a false result only means no client yet; either way the loop
            // tries again.
            if (!server.ErrorText().isEmpty())
                qCWarning(lcOrvLogging).noquote() << server.ErrorText();
            continue;
        }
        out << "--- client connecté" << Qt::endl;
        Receive(server, out);
        out << "--- client déconnecté" << Qt::endl;
        if (!server.ErrorText().isEmpty())
            qCWarning(lcOrvLogging).noquote() << server.ErrorText();
    }
    return 0;
}
