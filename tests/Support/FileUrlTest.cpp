#include "Support/FileUrl.h"

#include "TestSupport/TemporaryFolder.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

using brisklet::displayBaseName;
using brisklet::displayName;
using brisklet::isOnThisComputer;
using brisklet::pathOf;
using brisklet::urlOf;
using brisklet::urlOfArgument;

namespace {

TEST(FileUrl, carriesEveryByteThatAFileNameCanHold) {
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '/')
            continue;
        const std::string path = std::string("/a ") + static_cast<char>(byte) + "%41#?.mov";
        EXPECT_EQ(pathOf(urlOf(path)).string(), path) << "byte " << byte;
    }
}

TEST(FileUrl, carriesPairsOfBytesThatAreNoText) {
    for (int first = 0x7f; first < 256; ++first) {
        for (int second = 0x7f; second < 256; ++second) {
            const std::string path =
                std::string("/x") + static_cast<char>(first) + static_cast<char>(second) + ".mov";
            ASSERT_EQ(pathOf(urlOf(path)).string(), path) << first << ' ' << second;
        }
    }
}

TEST(FileUrl, agreesWithTheUrlsOfFileDialogsOnNamesThatAreText) {
    for (const char* path : {"/tmp/holiday.mov", "/tmp/a b;c=1&d'e\".mov", "/tmp/100%2F#?.mov",
                             "/tmp/caf\u00e9 \U0001F600.mov", "/tmp/[x]!$()*+,:@.mov"}) {
        EXPECT_EQ(urlOf(path), QUrl::fromLocalFile(QString::fromUtf8(path))) << path;
        EXPECT_EQ(pathOf(QUrl::fromLocalFile(QString::fromUtf8(path))).string(), path);
    }
}

TEST(FileUrl, keepsAnEscapedByteOfAUrlThatWasDropped) {
    const QUrl url = QUrl::fromEncoded("file:///tmp/caf%E9%20x.mov");
    EXPECT_EQ(pathOf(url).string(), "/tmp/caf\xe9 x.mov");
    EXPECT_EQ(urlOf(pathOf(url)), url);
}

TEST(FileUrl, takesRelativePathsFromTheCurrentFolder) {
    EXPECT_EQ(pathOf(urlOf("clip.mov")), std::filesystem::current_path() / "clip.mov");
}

TEST(FileUrl, readsLeadingSlashesAsAPathAndNotAsAHost) {
    EXPECT_EQ(pathOf(urlOf("//tmp/clip.mov")).string(), "/tmp/clip.mov");
}

TEST(FileUrl, isOfThisComputerWithoutAHostOrWithItsOwn) {
    const QString own = QSysInfo::machineHostName();
    for (const QString& url :
         {QStringLiteral("file:///tmp/a.mov"), QStringLiteral("file:/tmp/a.mov"),
          QStringLiteral("file://localhost/tmp/a.mov"),
          QStringLiteral("FILE://LOCALHOST/tmp/a.mov"), QStringLiteral("/tmp/a.mov"),
          QStringLiteral("file://") + own + QStringLiteral("/tmp/a.mov")}) {
        EXPECT_TRUE(isOnThisComputer(QUrl(url))) << url.toStdString();
        EXPECT_EQ(pathOf(QUrl(url)).string(), "/tmp/a.mov") << url.toStdString();
    }
}

TEST(FileUrl, hasNoPathElsewhere) {
    for (const char* text : {"sftp://nas/tmp/a.mov", "file://otherhost/tmp/a.mov",
                             "file://localhost.localdomain.example/tmp/a.mov", "trash:///a.mov",
                             "smb://nas/tmp/a.mov", "mtp:/tmp/a.mov"}) {
        const QUrl url = QUrl::fromEncoded(text);
        EXPECT_FALSE(isOnThisComputer(url)) << text;
        EXPECT_THROW(pathOf(url), std::runtime_error) << text;
        EXPECT_EQ(displayName(url), QStringLiteral("a.mov"));
    }
}

TEST(FileUrl, tellsWhereAFileIsButNoPassword) {
    EXPECT_EQ(
        brisklet::notOnThisComputerMessage(QUrl::fromEncoded("sftp://me:secret@nas/a%20b.mov")),
        QStringLiteral("“sftp://me@nas/a b.mov” is not on this computer, and no folder here "
                       "leads to it."));
}

TEST(FileUrl, readsAnArgumentAsAnAddressWhereThereIsNoSuchFolder) {
    EXPECT_EQ(urlOfArgument("sftp://nas/a.mov"), QUrl(QStringLiteral("sftp://nas/a.mov")));
    EXPECT_EQ(urlOfArgument("file:///tmp/a%20b.mov"), urlOf("/tmp/a b.mov"));
    EXPECT_EQ(urlOfArgument("/tmp/a:/b.mov"), urlOf("/tmp/a:/b.mov"));
    EXPECT_EQ(urlOfArgument("12:/b.mov"), urlOf("12:/b.mov"));
    EXPECT_EQ(urlOfArgument("a%20b.mov"), urlOf("a%20b.mov"));
    const testsupport::TemporaryFolder folder;
    std::filesystem::create_directory(folder / "sftp:");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(urlOfArgument("sftp:/new.mov"), urlOf(folder / "sftp:" / "new.mov"));
    std::filesystem::current_path(before);
}

// It ended the program.
TEST(FileUrl, isMadeAlsoWhereTheCurrentFolderWasDeleted) {
    const testsupport::TemporaryFolder folder;
    const auto before = std::filesystem::current_path();
    std::filesystem::create_directory(folder / "gone");
    std::filesystem::current_path(folder / "gone");
    std::filesystem::remove(folder / "gone");
    EXPECT_EQ(displayName(urlOf("x.mp4")), QStringLiteral("x.mp4"));
    EXPECT_EQ(urlOf("/tmp/x.mp4"), QUrl(QStringLiteral("file:///tmp/x.mp4")));
    std::filesystem::current_path(before);
}

TEST(FileUrl, namesFilesByTheirLastComponent) {
    EXPECT_EQ(displayName(urlOf("/tmp/My Holiday.MOV")), QStringLiteral("My Holiday.MOV"));
    EXPECT_EQ(displayName(urlOf("/tmp/My Videos/")), QStringLiteral("My Videos"));
    EXPECT_EQ(displayBaseName(urlOf("/tmp/My Holiday.v2.MOV")), QStringLiteral("My Holiday.v2"));
    EXPECT_EQ(displayBaseName(urlOf("/tmp/holiday")), QStringLiteral("holiday"));
}

TEST(FileUrl, showsReplacementCharactersForBytesThatAreNoText) {
    EXPECT_EQ(displayName(urlOf("/tmp/a\xff.mov")), QStringLiteral("a\uFFFD.mov"));
}

TEST(FileUrl, carriesANameOfTheGreatestLength) {
    const std::string path = "/tmp/" + std::string(251, '\xfe') + ".mov";
    EXPECT_EQ(pathOf(urlOf(path)).string(), path);
}

} // namespace
