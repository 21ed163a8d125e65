/*
 * Writes console lines as UTF-8, and remembers when a rewritten progress line is still open so
 * that the next full line starts below it.
 */
#include "document/controller/console_output.h"

#include <QByteArray>

#include <unistd.h>

TOrvStreamConsole::TOrvStreamConsole(std::FILE* Stream)
    : FStream(Stream), FTerminal(isatty(fileno(Stream)) == 1)
{
}

void TOrvStreamConsole::Write(const QByteArray& Bytes)
{
    std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), FStream);
    // Progress shows at once even when the stream is buffered.
    std::fflush(FStream);
}

void TOrvStreamConsole::WriteLine(const QString& Text)
{
    QByteArray bytes = FOpenLine ? QByteArray("\n") : QByteArray();
    FOpenLine = false;
    Write(bytes + Text.toUtf8() + '\n');
}

void TOrvStreamConsole::RewriteLine(const QString& Text)
{
    if (!FTerminal) {
        Write(Text.toUtf8() + '\n');
        return;
    }
    // Clears what a longer line left to the right.
    Write("\r" + Text.toUtf8() + "\x1b[K");
    FOpenLine = true;
}
