// Text and file helpers shared by the stand-in engine programs (tests only).
#pragma once

#include <cerrno>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

namespace standin
{

inline std::string Trim(const std::string& Text)
{
    const auto first = Text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = Text.find_last_not_of(" \t\r\n");
    return Text.substr(first, last - first + 1);
}

// The file's lines without their line ends; Found tells whether it opened.
inline std::vector<std::string> ReadLines(const std::string& FileName, bool& Found)
{
    std::vector<std::string> lines;
    std::ifstream file(FileName);
    Found = static_cast<bool>(file);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline void WriteLines(const std::string& FileName, const std::vector<std::string>& Lines)
{
    std::ofstream file(FileName);
    for (const std::string& line : Lines)
        file << line << '\n';
}

inline bool Contains(const std::vector<std::string>& Lines, const std::string& Text)
{
    for (const std::string& line : Lines)
        if (line.find(Text) != std::string::npos)
            return true;
    return false;
}

// The program's environment by name; Entries gets each entry as it came.
inline std::map<std::string, std::string> Environment(std::vector<std::string>& Entries)
{
    std::map<std::string, std::string> values;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        Entries.push_back(text);
        const auto equal = text.find('=');
        if (equal != std::string::npos)
            values[text.substr(0, equal)] = text.substr(equal + 1);
    }
    return values;
}

inline void SleepSeconds(int Seconds)
{
    timespec wait{Seconds, 0};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {}
}

}  // namespace standin
