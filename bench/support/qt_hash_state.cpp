// Debian 12's Qt hashes strings with a 256-bit vector routine that returns
// with the upper vector state dirty; on processors that have it, Qt's
// 128-bit string code (searches, compares, copies of parts) then runs about
// three times slower until something clears that state. Which state a case
// measured used to depend on the cases run before it. Every benchmark
// program enters the slow state, the one the program is in right after
// start-up, before its first case, and says so in its context line.
#include <QHash>
#include <QString>

#include <benchmark/benchmark.h>

namespace
{

const bool kStateDeclared = [] {
    QHash<QString, int> hash;
    hash.insert(QStringLiteral("first insert"), 1);
    benchmark::AddCustomContext("qt_string_hash_state", "after a QHash<QString> insert (upper vector state dirty)");
    return !hash.isEmpty();
}();

}  // namespace
