/*
 * Exercises the files embedded in a document: attaching from disk, finding, refreshing,
 * extracting, removing, and the conversion of contents and times. The fixture gives each test a
 * temporary folder, a fresh document and a stamp source with fixed answers, so that time, user and
 * identifier can be compared exactly. Tests write a real file, attach it, then check the stored
 * fields or the file extracted from them. Names are matched without regard to case when attaching
 * and finding, but exactly when removing.
 */
#include "document/programme/attachments.h"

#include "document/core/project_routines.h"
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class AttachmentsTest : public ::testing::Test
{
protected:
    // The identifier function captures the fixture and counts up its ids member, so the first
    // attachment gets ID1. The stamp 45000.5 is exact in binary and reads back unrounded.
    AttachmentsTest()
    {
        files = document.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files();
        files->SetStampSource({[] { return 45000.5; }, [] { return QStringLiteral("agent"); },
                               [this] { return QStringLiteral("ID%1").arg(++ids); }});
    }

    // Closes the file before returning, so that the bytes are on disk when AttachFile opens the
    // path. A file already there is overwritten.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return path;
    }

    // The marker tells a file that cannot be opened from an empty one; both would otherwise give
    // empty bytes.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir folder;
    TXMLDocument document;
    TXMLFileList* files = nullptr;
    int ids = 0;
};

TEST_F(AttachmentsTest, AMissingFileAttachesNothing)
{
    EXPECT_EQ(files->AttachFile(folder.filePath(QStringLiteral("absent.txt"))), nullptr);
    // A folder exists as a path but holds no bytes to attach, so it gives null just as a missing
    // file does.
    EXPECT_EQ(files->AttachFile(folder.path()), nullptr);
    EXPECT_EQ(files->Count(), 0);
}

TEST_F(AttachmentsTest, AnAttachedFileComesBackWithItsBytesAndTimes)
{
    // A line ending, a NUL and two bytes that are not valid UTF-8: text-mode translation, a C
    // string cut or a text conversion would each change them. The NUL is appended as a character
    // because a literal would end at it.
    QByteArray bytes("lettre\r\n");
    bytes.append('\0').append("\xff\x80");
    const QString path = Write(QStringLiteral("Lettre.txt"), bytes);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadWrite));
    const QDateTime written = QDateTime::fromString(QStringLiteral("2020-05-06T07:08:09Z"), Qt::ISODate);
    ASSERT_TRUE(original.setFileTime(written, QFileDevice::FileModificationTime));
    original.close();

    TXMLFile* file = files->AttachFile(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Get_FileName(), QStringLiteral("Lettre.txt"));
    EXPECT_EQ(file->Get_FileData(), QString::fromLatin1(bytes.toBase64()));
    EXPECT_EQ(file->Get_ID(), QStringLiteral("ID1"));
    EXPECT_EQ(file->Get_Logonname(), QStringLiteral("agent"));
    EXPECT_DOUBLE_EQ(file->Get_TimeStamp(), 45000.5);
    // The times are stored as day numbers with a point.
    EXPECT_FALSE(file->ChildText(u"WriteTime").contains(u','));

    const QString target = folder.filePath(QStringLiteral("copie.txt"));
    EXPECT_TRUE(files->ExtractFile(QStringLiteral("LETTRE.TXT"), target));
    EXPECT_EQ(Read(target), bytes);
    // Compared in whole seconds, since file systems and day numbers differ in the fractions they
    // keep.
    EXPECT_EQ(QFileInfo(target).lastModified().toSecsSinceEpoch(), written.toSecsSinceEpoch());

    // The stream already holds one byte, which shows that decoding writes from the current
    // position and leaves earlier content in place.
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    stream.write("x");
    EXPECT_TRUE(file->DecodeToStream(&stream));
    EXPECT_EQ(stream.data(), "x" + bytes);
    EXPECT_FALSE(file->DecodeToStream(nullptr));
}

TEST_F(AttachmentsTest, AnEmptyFileRoundTrips)
{
    TXMLFile* file = files->AttachFile(Write(QStringLiteral("vide"), QByteArray()));
    ASSERT_NE(file, nullptr);
    // No bytes give an empty Base64 text. Saving must still create the target, so empty data is
    // not mistaken for a failure.
    EXPECT_EQ(file->Get_FileData(), QString());
    const QString target = folder.filePath(QStringLiteral("vide2"));
    EXPECT_TRUE(file->SaveToFile(target));
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
}

TEST_F(AttachmentsTest, ReattachingANameOfAnotherCaseRefreshesTheSameAttachment)
{
    TXMLFile* first = files->AttachFile(Write(QStringLiteral("Plan.pdf"), "v1"));
    first->Get_Description()->Set_Value(QStringLiteral("Plan du rez"));
    first->Get_Username()->Set_Value(QStringLiteral("Jeanne"));
    // The second source gives different answers, which shows what reattaching renews: data, user
    // and time change, while the identifier stays ID1 although NEW is on offer.
    files->SetStampSource({[] { return 46000.0; }, [] { return QStringLiteral("autre"); },
                           [] { return QStringLiteral("NEW"); }});
    TXMLFile* again = files->AttachFile(Write(QStringLiteral("PLAN.PDF"), "v2"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(files->Count(), 1);
    EXPECT_EQ(again->Get_FileName(), QStringLiteral("Plan.pdf"));
    EXPECT_EQ(again->Get_Description()->Get_Value(), QStringLiteral("Plan du rez"));
    EXPECT_EQ(again->Get_Username()->Get_Value(), QStringLiteral("Jeanne"));
    // Sign-offs name the attachment by its identifier: it stays.
    EXPECT_EQ(again->Get_ID(), QStringLiteral("ID1"));
    // Base64 of v2: the bytes 0x76 0x32 split into the six-bit values 29, 35 and 8, which are d, j
    // and I, then one padding sign.
    EXPECT_EQ(again->Get_FileData(), QStringLiteral("djI="));
    EXPECT_EQ(again->Get_Logonname(), QStringLiteral("autre"));
    EXPECT_DOUBLE_EQ(again->Get_TimeStamp(), 46000);
    EXPECT_EQ(files->FindByID(QStringLiteral("id1")), first);
    EXPECT_EQ(files->FindByID(QStringLiteral("ID2")), nullptr);
}

TEST_F(AttachmentsTest, RemovingMatchesTheExactNameFromTheEnd)
{
    for (const char* name : {"a.txt", "A.TXT", "a.txt"})
        files->Add()->Set_FileName(QString::fromLatin1(name));
    files->Get_Item(0)->Set_ID(QStringLiteral("first"));
    EXPECT_FALSE(files->RemoveFile(QStringLiteral("A.txt")));
    // Entries 0 and 2 both match. The search runs from the end, so entry 2 goes, and the
    // identifier set on entry 0 proves which one was kept.
    EXPECT_TRUE(files->RemoveFile(QStringLiteral("a.txt")));
    ASSERT_EQ(files->Count(), 2);
    EXPECT_EQ(files->Get_Item(0)->Get_ID(), QStringLiteral("first"));
    EXPECT_EQ(files->Get_Item(1)->Get_FileName(), QStringLiteral("A.TXT"));
    // Both remaining names match without case; the lookup returns the earlier one.
    EXPECT_EQ(files->FindByFileName(QStringLiteral("a.TXT")), files->Get_Item(0));
    files->Get_Item(1)->Delete();
    EXPECT_EQ(files->Count(), 1);
}

TEST_F(AttachmentsTest, ExtractingAnUnknownNameWritesNothing)
{
    const QString target = folder.filePath(QStringLiteral("x"));
    EXPECT_FALSE(files->ExtractFile(QStringLiteral("absent"), target));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(AttachmentsTest, DamagedDataRaisesAndWritesNoFile)
{
    TXMLFile* file = files->Add();
    file->Set_FileName(QStringLiteral("abîmé.bin"));
    // The at sign is outside the Base64 alphabet, so decoding fails. The checks below require that
    // neither the target file nor the stream receives anything by then.
    file->Set_FileData(QStringLiteral("@@@"));
    const QString target = folder.filePath(QStringLiteral("x"));
    EXPECT_THROW(file->SaveToFile(target), EOrvException);
    EXPECT_FALSE(QFileInfo::exists(target));
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    EXPECT_THROW(file->DecodeToStream(&stream), EOrvException);
    EXPECT_TRUE(stream.data().isEmpty());
}

TEST_F(AttachmentsTest, FileTimesAreStoredAsDayNumbers)
{
    TXMLFile* file = files->Add();
    file->Set_CreatedTime(0);
    // File time 0 is the start of 1601, which lies 109205 days before day 0 of the day numbers,
    // 1899-12-30.
    EXPECT_EQ(file->ChildText(u"CreatedTime"), QStringLiteral("-109205"));
    EXPECT_EQ(file->Get_CreatedTime(), 0);
    // The user's decimal separator reads too.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    file->SetChildText(u"AccessTime", QStringLiteral("1,5"));
    // Day 1.5 is 109206.5 days after 1601, or 218413 half days, each of 432000000000 units of 100
    // ns. A WriteTime that was never set reads as day 0.
    EXPECT_EQ(file->Get_AccessTime(), (109205 * 2 + 3) * 432000000000LL);
    EXPECT_EQ(file->Get_WriteTime(), DateTimeToFileTime(0));
}

TEST_F(AttachmentsTest, StoredNamesAreUsedOnlyAsBareNames)
{
    // Both kinds of slash separate folders, whatever the platform, and only the last part is kept.
    // A last part of one or two dots gives an empty name, while dots inside a name, as in a..b,
    // are left alone.
    const struct
    {
        const char* Stored;
        const char* Proposed;
    } cases[] = {{"../x", "x"}, {"a\\b\\c.txt", "c.txt"}, {"/etc/passwd", "passwd"}, {"..", ""},
                 {"dir/.", ""}, {"a..b", "a..b"}};
    for (const auto& c : cases) {
        TXMLFile* file = files->Add();
        file->Set_FileName(QString::fromLatin1(c.Stored));
        EXPECT_EQ(file->SafeFileName(), QString::fromLatin1(c.Proposed)) << c.Stored;
    }
}

TEST_F(AttachmentsTest, AFileTheDocumentCouldNotBeReopenedWithIsRefused)
{
    const qint64 cap = TXMLDocument::MaxLoadSize();
    TXMLDocument::SetMaxLoadSize(1000);
    // 800 bytes become 1068 Base64 characters, 267 groups of four, so the data alone exceeds the
    // limit of 1000 although the raw file does not.
    EXPECT_THROW(files->AttachFile(Write(QStringLiteral("gros"), QByteArray(800, 'x'))), EOrvException);
    // The limit is static and outlives this test, so it is put back before anything else is
    // checked.
    TXMLDocument::SetMaxLoadSize(cap);
    EXPECT_EQ(files->Count(), 0);
}

}  // namespace
