// A stand-in for an engine program, for tests only: the engines themselves
// are not installed here. It does what it is told by "standin.ini" in its
// working folder ("key=value" lines) or by the variable STANDIN_<KEY> of
// its environment, which wins:
//
//   seen=1                 writes its folder and environment to standin-seen.txt
//   grandchild=1           starts a process that sleeps grandchild_ms (60000)
//                          holding the output open; its id goes to
//                          standin-grandchild.pid
//   ignore_sigterm=1       ignores SIGTERM
//   output_bytes=n         writes n bytes of text lines in pieces of
//   piece_bytes=p          p bytes (8192) to output_stream: stdout, stderr
//   output_stream=s        or both (alternately)
//   progress_lines=n       then prints "PROGRESS i/n" lines, progress_ms apart
//   error_line=text        then prints a last line "*ERR* text"
//   sleep_ms=n             then sleeps
//   exit=k                 and exits with status k (0)
//
// Without any of them it writes nothing and exits 0.

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

extern char** environ;

namespace
{

using Options = std::map<std::string, std::string>;

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

Options ReadOptions()
{
    Options options;
    std::ifstream ini("standin.ini");
    for (std::string line; std::getline(ini, line);) {
        line = Trim(line);
        const auto equal = line.find('=');
        if (line.empty() || line[0] == '[' || line[0] == ';' || line[0] == '#' || equal == std::string::npos)
            continue;
        options[Trim(line.substr(0, equal))] = Trim(line.substr(equal + 1));
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equal = text.find('=');
        if (text.rfind("STANDIN_", 0) != 0 || equal == std::string::npos)
            continue;
        std::string key = text.substr(8, equal - 8);
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        options[key] = text.substr(equal + 1);
    }
    return options;
}

long Number(const Options& options, const std::string& key, long fallback)
{
    const auto found = options.find(key);
    return found == options.end() ? fallback : std::strtol(found->second.c_str(), nullptr, 10);
}

std::string Text(const Options& options, const std::string& key)
{
    const auto found = options.find(key);
    return found == options.end() ? std::string() : found->second;
}

void SleepMilliseconds(long milliseconds)
{
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {}
}

void WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            std::exit(120);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void WriteLine(const std::string& line)
{
    const std::string text = line + "\n";
    WriteAll(STDOUT_FILENO, text.data(), text.size());
}

void WriteSeen()
{
    std::ofstream seen("standin-seen.txt");
    char folder[4096] = {};
    seen << "folder=" << (getcwd(folder, sizeof folder) != nullptr ? folder : "?") << '\n';
    for (char** entry = environ; *entry != nullptr; ++entry)
        seen << *entry << '\n';
}

void StartGrandchild(long milliseconds)
{
    const pid_t child = fork();
    if (child == 0) {
        SleepMilliseconds(milliseconds);
        _exit(0);
    }
    std::ofstream("standin-grandchild.pid") << child << '\n';
}

void WriteOutput(long bytes, long piece, const std::string& stream)
{
    if (piece <= 0)
        piece = 8192;
    // Lines of 63 letters and a line feed, cut wherever a piece ends.
    std::vector<char> buffer(static_cast<size_t>(piece));
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = (i % 64 == 63) ? '\n' : static_cast<char>('a' + (i / 64) % 26);
    bool toError = stream == "stderr";
    while (bytes > 0) {
        const long size = bytes < piece ? bytes : piece;
        WriteAll(toError ? STDERR_FILENO : STDOUT_FILENO, buffer.data(), static_cast<size_t>(size));
        bytes -= size;
        if (stream == "both")
            toError = !toError;
    }
}

}  // namespace

int main()
{
    const Options options = ReadOptions();
    if (Number(options, "ignore_sigterm", 0) != 0)
        std::signal(SIGTERM, SIG_IGN);
    if (Number(options, "seen", 0) != 0)
        WriteSeen();
    if (Number(options, "grandchild", 0) != 0)
        StartGrandchild(Number(options, "grandchild_ms", 60000));
    WriteOutput(Number(options, "output_bytes", 0), Number(options, "piece_bytes", 8192),
                Text(options, "output_stream"));
    const long progress = Number(options, "progress_lines", 0);
    for (long i = 1; i <= progress; ++i) {
        WriteLine("PROGRESS " + std::to_string(i) + "/" + std::to_string(progress));
        if (i < progress)
            SleepMilliseconds(Number(options, "progress_ms", 0));
    }
    if (options.count("error_line") != 0)
        WriteLine("*ERR* " + Text(options, "error_line"));
    SleepMilliseconds(Number(options, "sleep_ms", 0));
    return static_cast<int>(Number(options, "exit", 0));
}
