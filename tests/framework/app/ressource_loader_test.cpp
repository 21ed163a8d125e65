/*
 * Checks the order in which LoadRessourceFrom searches for a resource: the Ressources folder
 * beside the program, then the Ressources.zip bundle, then the compiled resources. The number
 * returned, 1 to 3, names the place that served. The fixture builds these places in two temporary
 * folders, and each test fills just those it needs. Load then reads into the shared stream member,
 * which must keep its earlier content whenever an exception is raised.
 */
#include "framework/app/ressource_loader.h"

#include "framework/base/orv_exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <map>

namespace
{

class RessourceLoader : public ::testing::Test
{
protected:
    RessourceLoader()
    {
        // The program folder carries a closing slash, the compiled one does not.
        places.ProgramFolder = program.path() + u'/';
        places.CompiledFolder = compiled.path();
    }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // An ASSERT leaves only this helper: the failure is recorded, but the calling test goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void WriteFolderFile(const QString& name, const QByteArray& bytes)
    {
        QDir(program.path()).mkpath(QStringLiteral("Ressources"));
        Write(program.filePath(QStringLiteral("Ressources/") + name), bytes);
    }

    // A zip bundle in the program folder with the given entries.
    void WriteBundle(const std::map<QString, QByteArray>& entries, const QString& name = QStringLiteral("Ressources.zip"))
    {
        int error = 0;
        // ZIP_TRUNCATE drops the entries of an earlier bundle with the same name.
        zip_t* archive = zip_open(QFile::encodeName(program.filePath(name)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        for (const auto& [entryName, bytes] : entries)
        {
            // The last argument, 0, leaves the bytes with the caller, and libzip reads them only
            // in zip_close. The loop must therefore bind the map's own entries by reference; a
            // copy made per turn would be gone by then.
            zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
            ASSERT_GE(zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);
    }

    int Load(const QString& ressourceName, const QString& fileName)
    {
        return LoadRessourceFrom(places, stream, ressourceName, fileName);
    }

    QTemporaryDir program;
    QTemporaryDir compiled;
    TRessourcePlaces places;
    // A known start content, so that a failed load which touched the stream would show.
    QByteArray stream = "previous";
};

}  // namespace

TEST_F(RessourceLoader, FolderFileComesFirst)
{
    // All three places hold the resource with different content, so the bytes tell which one
    // served. The file is written as DoeLib.txt and asked for as doelib.txt: letter case does not
    // matter.
    WriteFolderFile(QStringLiteral("DoeLib.txt"), "from the folder");
    WriteBundle({{QStringLiteral("DOELIB"), "from the bundle"}});
    Write(compiled.filePath(QStringLiteral("DOELIB")), "compiled");

    EXPECT_EQ(Load(QStringLiteral("DOELIB"), QStringLiteral("doelib.txt")), 1);
    EXPECT_EQ(stream, "from the folder");
}

TEST_F(RessourceLoader, BundleServesWhenTheFolderLacksTheFile)
{
    // The folder exists but lacks the wanted file, and that alone must not end the search.
    WriteFolderFile(QStringLiteral("autre.txt"), "other");
    WriteBundle({{QStringLiteral("DOELIB"), "from the bundle"}, {QStringLiteral("VARLIB"), "variables"}});
    Write(compiled.filePath(QStringLiteral("DOELIB")), "compiled");

    EXPECT_EQ(Load(QStringLiteral("doelib"), QStringLiteral("doelib.txt")), 2);
    EXPECT_EQ(stream, "from the bundle");
    // An empty file name skips the folder.
    WriteFolderFile(QStringLiteral("varlib.txt"), "folder variables");
    EXPECT_EQ(Load(QStringLiteral("VARLIB"), QString()), 2);
    EXPECT_EQ(stream, "variables");
}

TEST_F(RessourceLoader, CompiledResourceServesLast)
{
    // The bundle is readable but has no such entry, so the search goes on to the compiled
    // resources.
    WriteBundle({{QStringLiteral("OTHER"), "x"}});
    Write(compiled.filePath(QStringLiteral("DevExpressFR")), "captions");
    EXPECT_EQ(Load(QStringLiteral("DEVEXPRESSFR"), QString()), 3);
    EXPECT_EQ(stream, "captions");

    // A bundle that is no zip archive passes on too.
    Write(program.filePath(QStringLiteral("Ressources.zip")), "not a zip");
    EXPECT_EQ(Load(QStringLiteral("DevExpressFR"), QStringLiteral("absent.txt")), 3);
}

TEST_F(RessourceLoader, NothingFoundRaisesAndLeavesTheStream)
{
    // A compiled resource without content is treated like a missing one.
    Write(compiled.filePath(QStringLiteral("EMPTY")), "");
    for (const QString& name : {QStringLiteral("MISSING"), QStringLiteral("EMPTY")})
    {
        try
        {
            Load(name, QStringLiteral("missing.txt"));
            // Reached only when Load did not throw.
            FAIL() << name.toStdString();
        }
        catch (const EOrvException& e)
        {
            EXPECT_EQ(e.Message(), "Ressources introuvables");
        }
        EXPECT_EQ(stream, "previous");
    }
}

TEST_F(RessourceLoader, RefusesNamesThatAreNotBare)
{
    // With the folder in place, "../secret.txt" would lead to a file that exists, so the refusal
    // must come from the name and not from a failed lookup.
    QDir(program.path()).mkpath(QStringLiteral("Ressources"));
    Write(program.filePath(QStringLiteral("secret.txt")), "outside");
    // Either name can cause the refusal: slashes, backslashes and ".." in the file name, or a path
    // as resource name even when the file name is empty or plain.
    const std::pair<const char*, const char*> cases[] = {
        {"DOELIB", "../secret.txt"}, {"DOELIB", "sub/doelib.txt"}, {"DOELIB", "sub\\doelib.txt"},
        {"DOELIB", ".."},           {"../secret.txt", ""},       {"a/b", "doelib.txt"},
    };
    for (const auto& [ressourceName, fileName] : cases)
    {
        try
        {
            Load(QString::fromUtf8(ressourceName), QString::fromUtf8(fileName));
            FAIL() << ressourceName << " " << fileName;
        }
        catch (const EOrvException& e)
        {
            EXPECT_TRUE(e.Message().startsWith("Nom de ressource refusé")) << e.what();
        }
        EXPECT_EQ(stream, "previous");
    }
}

TEST_F(RessourceLoader, ABundleEntryTooLargeForAResourceIsRefused)
{
    // 17 MiB of zeros pack into a few kilobytes.
    WriteBundle({{QStringLiteral("DOELIB"), QByteArray(17 * 1024 * 1024, '\0')}});
    // A compiled copy is available, yet the load raises: unlike a missing entry, one over the
    // limit ends the search. 17 MiB is 17825792 bytes against the permitted 16777216.
    Write(compiled.filePath(QStringLiteral("DOELIB")), "compiled");
    try {
        Load(QStringLiteral("DOELIB"), QString());
        FAIL() << "no error";
    } catch (const EOrvException& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("La ressource « DOELIB » de « ")));
        EXPECT_TRUE(error.Message().endsWith(
            QStringLiteral("Ressources.zip » dépasse la taille permise (16777216 octets).")));
    }
    EXPECT_EQ(stream, "previous");
}
