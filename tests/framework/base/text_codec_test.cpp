/*
 * Checks the conversion of text to and from Windows-1252, UTF-8 and UTF-16 bytes, and the saving
 * of text files so that the old file survives until the new one is complete. Decoding follows the
 * byte order mark or, without one, a fallback the caller chooses. The file tests make a save fail
 * through a size limit on the whole process, or die in a killed child process, and then look at
 * what remains in the folder. They need a POSIX system.
 */
#include "framework/base/text_codec.h"

#include "framework/base/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Keeps zero bytes, at which a QByteArray made from a plain C string would end.
QByteArray Bytes(std::initializer_list<unsigned char> bytes)
{
    QByteArray result;
    for (unsigned char b : bytes)
        result.append(static_cast<char>(b));
    return result;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened looks like an empty one here, so compare the result with bytes
    // that are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes every write past `limit` bytes fail, even for root, for the life of
// the object.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        // Going past the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write returns an error that the code under test can report. This has to
        // happen before the limit is lowered.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = FSaved;
        // The hard limit stays as it was, because a process without privileges may raise its soft
        // limit only up to that, and the destructor has to raise it again.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~TFileSizeLimit()
    {
        // Undone in reverse order, so the signal stays ignored for as long as the limit is low.
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FSaved{};
    void (*FOldHandler)(int) = nullptr;
};

}  // namespace

TEST(Windows1252, AccentsEuroAndLigaturesRoundTrip)
{
    const QString text = QStringLiteral("é€œ");
    const QByteArray bytes = ToWindows1252(text);
    EXPECT_EQ(bytes, Bytes({0xE9, 0x80, 0x9C}));
    EXPECT_EQ(FromWindows1252(bytes), text);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("a→b"), "a?b"},
        {QStringLiteral("\U0001F600"), "?"},    // one mark for a surrogate pair
        {QString(QChar(0xD83D)) + u'a', "?a"},  // a surrogate without its pair
        {u'a' + QString(QChar(0xDE00)), "a?"},
        {QString(QChar(0x0080)), "?"},  // a C1 control the table maps elsewhere
        {QStringLiteral("Ÿ‰"), Bytes({0x9F, 0x89})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ToWindows1252(c.text), c.bytes);
    }
}

TEST(Windows1252, LinesAreEncodedEachWithCrLf)
{
    const QStringList lines = {QStringLiteral("é€"), QString(), QStringLiteral("\U0001F600b"),
                               QString(QChar(0xD83D))};
    // The last line is half a surrogate pair with nothing after it; it gives its own mark and must
    // not swallow the line break.
    EXPECT_EQ(LinesToWindows1252(lines),
              Bytes({0xE9, 0x80, '\r', '\n', '\r', '\n', '?', 'b', '\r', '\n', '?', '\r', '\n'}));
    EXPECT_TRUE(LinesToWindows1252({}).isEmpty());
}

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = FromWindows1252(all);
    // Windows-1252 assigns no character to 0x81 and 0x9D. They are read as the control characters
    // of the same number, which lets them be written back unchanged.
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    EXPECT_EQ(text.at(0x9D), QChar(0x009D));
    EXPECT_EQ(ToWindows1252(text), all);
}

TEST(TextCodec, DetectsByteOrderMarks)
{
    const struct
    {
        const char* label;
        QByteArray bytes;
        TTextEncoding encoding;
        int length;
    } cases[] = {
        {"utf-8", Bytes({0xEF, 0xBB, 0xBF, 'a'}), TTextEncoding::teUtf8, 3},
        {"utf-16 le", Bytes({0xFF, 0xFE, 'a', 0}), TTextEncoding::teUtf16LE, 2},
        {"utf-16 be", Bytes({0xFE, 0xFF, 0, 'a'}), TTextEncoding::teUtf16BE, 2},
        {"truncated utf-8 mark", Bytes({0xEF, 0xBB}), TTextEncoding::teNone, 0},
        {"no mark", "abc", TTextEncoding::teNone, 0},
        {"empty", "", TTextEncoding::teNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts at a value no case expects, so a length left unset for unmarked bytes would show.
        int length = -1;
        EXPECT_EQ(DetectBom(c.bytes, &length), c.encoding);
        EXPECT_EQ(length, c.length);
    }
}

TEST(TextCodec, DecodesInTheMarkedEncodingElseTheFallback)
{
    const QByteArray utf8E = Bytes({0xC3, 0xA9});
    const QByteArray ansiE = Bytes({0xE9});
    // With teNone, unmarked bytes are read as Windows-1252. With teUtf8WhenValid, one malformed
    // sequence makes the whole text Windows-1252: 0xE9 followed by "t" is not UTF-8, so it reads
    // as "ét". The bytes C3 A9 are one character in UTF-8 and two in Windows-1252.
    const struct
    {
        const char* label;
        QByteArray bytes;
        TTextEncoding fallback;
        QString text;
    } cases[] = {
        {"utf-8 mark wins over fallback", Bytes({0xEF, 0xBB, 0xBF}) + utf8E, TTextEncoding::teNone, "é"},
        {"utf-16 le", Bytes({0xFF, 0xFE, 0xE9, 0x00, 0xAC, 0x20}), TTextEncoding::teNone, "é€"},
        {"utf-16 be", Bytes({0xFE, 0xFF, 0x00, 0xE9, 0x20, 0xAC}), TTextEncoding::teNone, "é€"},
        {"ansi fallback", ansiE, TTextEncoding::teNone, "é"},
        {"ansi fallback reads utf-8 bytes as two", utf8E, TTextEncoding::teNone, "Ã©"},
        {"utf-8 fallback", utf8E, TTextEncoding::teUtf8, "é"},
        {"valid utf-8 guessed", utf8E, TTextEncoding::teUtf8WhenValid, "é"},
        {"invalid utf-8 read as ansi", ansiE + "t", TTextEncoding::teUtf8WhenValid, "ét"},
        {"truncated utf-8 read as ansi", Bytes({'a', 0xC3}), TTextEncoding::teUtf8WhenValid, "aÃ"},
        {"mark only", Bytes({0xEF, 0xBB, 0xBF}), TTextEncoding::teNone, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(DecodeText(c.bytes, c.fallback), c.text);
    }
}

TEST(TextCodec, RejectsMalformedUtf8)
{
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8(QStringLiteral("é€\U0001F600").toUtf8()));
    // C0 AF spreads the bits of 0x2F over two bytes, ED A0 80 would decode to U+D800, and E2 82
    // lacks the last byte of the euro sign.
    EXPECT_FALSE(IsValidUtf8(Bytes({0xC0, 0xAF})));        // overlong "/"
    EXPECT_FALSE(IsValidUtf8(Bytes({0xED, 0xA0, 0x80})));  // surrogate
    EXPECT_FALSE(IsValidUtf8(Bytes({0xE2, 0x82})));        // cut short
}

TEST(TextCodec, WrittenFilesCarryTheirEncoding)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString utf8Name = folder.filePath("u.txt");
    const QString ansiName = folder.filePath("a.txt");
    ASSERT_TRUE(WriteUtf8BomFile(utf8Name, QStringLiteral("é\r\n")));
    // The arrow has no byte in this code page, yet the write succeeds: a lost character is not
    // reported as a failure.
    ASSERT_TRUE(WriteWindows1252File(ansiName, QStringLiteral("é→\r\n")));
    EXPECT_EQ(FileBytes(utf8Name), Bytes({0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '\r', '\n'}));
    EXPECT_EQ(FileBytes(ansiName), Bytes({0xE9, '?', '\r', '\n'}));

    QString text;
    ASSERT_TRUE(ReadTextFile(utf8Name, text));
    EXPECT_EQ(text, QStringLiteral("é\r\n"));
    EXPECT_FALSE(ReadTextFile(folder.filePath("missing.txt"), text));
}

TEST(TextCodec, FailedWriteLeavesThePreviousFileWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath("keep.txt");
    ASSERT_TRUE(WriteUtf8BomFile(fileName, QStringLiteral("old")));
    const QByteArray before = FileBytes(fileName);
    {
        // The old file has 6 bytes and was written before the limit; 4096 characters cannot fit in
        // 16. The inner block lifts the limit again before the checks and the last write.
        const TFileSizeLimit limit(16);
        EXPECT_FALSE(WriteUtf8BomFile(fileName, QString(4096, u'x')));
        EXPECT_FALSE(WriteWindows1252File(fileName, QString(4096, u'y')));
    }
    EXPECT_EQ(FileBytes(fileName), before);
    // Hidden files are listed because the temporary names begin with a dot.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"keep.txt"}));  // no temporary left

    EXPECT_FALSE(WriteUtf8BomFile(folder.filePath("no/such/folder/f.txt"), "x"));
}

TEST(TextCodec, ATemporaryFileLeftByAKilledSaveGoesWithTheNextSave)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath("keep.txt");
    ASSERT_TRUE(WriteUtf8BomFile(fileName, QStringLiteral("old")));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child flushes four bytes to the system and then kills itself. SIGKILL runs no
        // destructor, so the save is left as a sudden end of the program would leave it.
        detail::TAtomicSave save(fileName);
        if (save.Open() && save.File().write("half") == 4 && save.File().flush())
            raise(SIGKILL);
        // Reached when the save could not get that far. _exit skips destructors, among them the
        // child's copy of the folder object, which would delete the folder under the parent. The
        // parent then sees a normal exit and fails at WIFSIGNALED.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileBytes(fileName), QByteArray("\xEF\xBB\xBFold"));

    // Where the file system has no unnamed files, the killed save leaves its
    // named temporary file; names that only look like one are other files.
    for (const char* name : {".keep.txt.orv-save-Ab3dEf", ".keep.txt.orv-save-abc", "keep.txt.backup",
                             ".other.txt.orv-save-abcdef"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QDir dir(folder.path());
    // This save must remove the first of the four files, which has the target's name and six
    // characters at the end. The one with three characters, the one for another target and the
    // backup have to stay.
    ASSERT_TRUE(WriteUtf8BomFile(fileName, QStringLiteral("new")));
    EXPECT_EQ(
        dir.entryList(QDir::Files | QDir::Hidden),
        QStringList({".keep.txt.orv-save-abc", ".other.txt.orv-save-abcdef", "keep.txt", "keep.txt.backup"}));
}

TEST(TextCodec, ASavedFileKeepsThePermissionsOfTheOneItReplaces)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath("keys.ini");
    ASSERT_TRUE(WriteUtf8BomFile(fileName, QStringLiteral("a")));
    // On Unix, Qt reports the rights of the current user beside those of the owner, so both sets
    // are needed for the comparison to be equal.
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(fileName, ownerOnly));
    // The save puts a new file in place of the old one, and that file would have its own default
    // permissions unless the old ones were carried over.
    ASSERT_TRUE(WriteUtf8BomFile(fileName, QStringLiteral("b")));
    EXPECT_EQ(QFile::permissions(fileName), ownerOnly);
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    EXPECT_EQ(FileBytes(fileName), QByteArray("\xEF\xBB\xBF"
                                              "b"));
}
