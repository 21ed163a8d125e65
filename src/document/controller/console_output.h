#pragma once

#include <QString>

#include <cstdio>

// Where the console entry points write their lines: the standard output of
// the console program, a recorder in tests.
class IOrvConsole
{
public:
    virtual ~IOrvConsole() = default;
    virtual void WriteLine(const QString& Text) = 0;
    // The line that replaces itself as it changes (the run under way).
    virtual void RewriteLine(const QString& Text) = 0;
};

// Lines in UTF-8 on a standard stream. On a terminal the rewritten line
// goes back to its first column and stays there until the next line;
// elsewhere (a pipe, a file) every line ends with its line break.
class TOrvStreamConsole : public IOrvConsole
{
public:
    explicit TOrvStreamConsole(std::FILE* Stream);
    void WriteLine(const QString& Text) override;
    void RewriteLine(const QString& Text) override;

private:
    void Write(const QByteArray& Bytes);

    std::FILE* FStream;
    bool FTerminal;
    // A rewritten line is on the terminal without its line break.
    bool FOpenLine = false;
};
