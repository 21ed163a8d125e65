#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Standard error goes to a temporary file while this lives; Text() reads what
// was written so far.
class TCapturedStderr
{
public:
    TCapturedStderr()
    {
        FFile.open();
        std::fflush(stderr);
        FSaved = ::dup(STDERR_FILENO);
        ::dup2(FFile.handle(), STDERR_FILENO);
    }
    ~TCapturedStderr()
    {
        std::fflush(stderr);
        ::dup2(FSaved, STDERR_FILENO);
        ::close(FSaved);
    }
    TCapturedStderr(const TCapturedStderr&) = delete;
    TCapturedStderr& operator=(const TCapturedStderr&) = delete;

    QByteArray Text()
    {
        std::fflush(stderr);
        FFile.seek(0);
        return FFile.readAll();
    }

private:
    QTemporaryFile FFile;
    int FSaved = -1;
};
