// Saving goes all or nothing: a file that cannot be written leaves the old one as it was,
// no half-written file, and a German message that says why.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include "core/figure/figurefile.h"
#include "ordinaryuser.h"
#include "scriptedscene.h"
#include "shell/worksheet/picturefile.h"

namespace vs {
namespace {

// Plain text, so it cannot be mistaken for a saved picture: if it is still there, the file was not
// replaced.
const QByteArray OldContent = "die Datei vom letzten Mal";

// A file that is missing or cannot be opened gives empty content, which fails a comparison with
// OldContent as it should.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts with a folder that holds one older file, both owned by the user the test acts
// as.
class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        // QTemporaryDir makes a folder that only its owner may enter. In a run as root the save
        // happens as another user, who could not even reach the folder inside.
        ASSERT_TRUE(test::openToEveryone(temporary.path()));
        folder = temporary.filePath(QStringLiteral("Arbeitsblätter"));
        ASSERT_TRUE(QDir().mkpath(folder));
        target = QDir(folder).filePath(QStringLiteral("blatt.png"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(OldContent);
        old.close();
        // In a run as root the new folder belongs to root and the test user could not write there
        // anyway. Handing it over makes sure that a refusal comes from the permissions the test
        // itself takes away.
        ASSERT_TRUE(test::giveToTestUser(folder));
        ASSERT_TRUE(test::giveToTestUser(target));
    }

    // The result is not checked, because one test removes the folder itself.
    void TearDown() override {
        // Back to writable, so that the temporary folder can go.
        test::openToEveryone(folder);
    }

    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // noticed.
    QStringList filesInFolder() const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir temporary;
    QString folder;
    QString target;
    test::ScriptedScene scripted;
};

TEST_F(PictureFileTest, AReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
    ASSERT_TRUE(test::makeReadOnly(folder));
    SaveResult result;
    {
        // The other user id lasts only for this block; the destructor brings the old one back even
        // if the assertion leaves the test early. The object needs its name, since an unnamed one
        // would be gone before the save.
        const test::AsOrdinaryUser user;
        // If the switch failed, root would write into the read-only folder regardless and the test
        // would prove nothing.
        ASSERT_TRUE(user.isOrdinary());
        result = savePicture(scripted.picture(), target, PictureFormat::Png);
    }
    EXPECT_EQ(result.failure, SaveFailure::FolderNotWritable);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Im Ordner „%1“ darf keine Datei "
                                                       "angelegt werden")
                                            .arg(QDir::toNativeSeparators(folder))))
        << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(
        QStringLiteral("Die vorhandene Datei „blatt.png“ ist unverändert.")));
    EXPECT_EQ(contentOf(target), OldContent);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("blatt.png")});
}

TEST_F(PictureFileTest, AFolderThatVanishedIsNamed) {
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const SaveResult result = savePicture(scripted.picture(), target, PictureFormat::Svg);
    EXPECT_EQ(result.failure, SaveFailure::FolderMissing);
    EXPECT_TRUE(result.message.contains(QStringLiteral("Den Ordner „%1“ gibt es nicht mehr.")
                                            .arg(QDir::toNativeSeparators(folder))))
        << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "no folder made on the way";
}

// Writing that breaks off half-way, as on a full disk: the file size limit makes every write
// past 4 KiB fail.
TEST_F(PictureFileTest, WritingThatBreaksOffLeavesNoTraceAndKeepsTheOldFile) {
    // The rounds share one folder: each relies on the one before having left the old file intact
    // and nothing beside it.
    for (const PictureFormat format :
         {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
        SCOPED_TRACE(suffixOf(format).toStdString());
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        // By default this signal ends the process when a write crosses the limit. Ignored, it lets
        // the write fail with an error that the saving code can report.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without special rights.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Works only while the scripted picture takes more than 4096 bytes in every one of these
        // formats; a smaller file would be saved without trouble.
        const SaveResult result = savePicture(scripted.picture(), target, format);
        // The limit holds for the whole process, including a log file the test output may go to,
        // so it is lifted before any expectation can print.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldSignal);

        EXPECT_EQ(result.failure, SaveFailure::WriteFailed);
        EXPECT_TRUE(result.message.contains(QStringLiteral("Vielleicht ist der Datenträger voll")))
            << result.message.toStdString();
        EXPECT_EQ(contentOf(target), OldContent);
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("blatt.png")});
    }
}

TEST_F(PictureFileTest, ASuccessfulSaveReplacesTheOldFileWhole) {
    const SaveResult result = savePicture(scripted.picture(), target, PictureFormat::Png);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    // The first four bytes of the PNG signature. The escape ends after 89 because P is not a
    // hexadecimal digit.
    EXPECT_TRUE(contentOf(target).startsWith("\x89PNG"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("blatt.png")});
}

// Needs no folder on disk: whether an older file exists is handed over as the last argument, so
// each reason is tried both ways.
TEST(SaveFailureMessageTest, SaysWhatFailedAndThatNothingIsLost) {
    struct Row {
        SaveFailure failure;
        const char* reason;
    };
    for (const Row& row : {Row{SaveFailure::FolderMissing, "gibt es nicht mehr"},
                           Row{SaveFailure::FolderNotWritable, "darf keine Datei angelegt"},
                           Row{SaveFailure::FileNotWritable, "schreibgeschützt"},
                           Row{SaveFailure::WriteFailed, "Datenträger voll"},
                           Row{SaveFailure::TooLarge, "zu groß"}}) {
        const QString path = QStringLiteral("/nirgends/blatt.pdf");
        const QString fresh = saveFailureMessage(row.failure, path, false);
        const QString replacing = saveFailureMessage(row.failure, path, true);
        SCOPED_TRACE(fresh.toStdString());
        EXPECT_TRUE(fresh.startsWith(
            QStringLiteral("Das Bild konnte nicht als „blatt.pdf“ gespeichert werden.")));
        EXPECT_TRUE(fresh.contains(QString::fromUtf8(row.reason)));
        EXPECT_TRUE(fresh.contains(QStringLiteral("Die Zeichnung im Programm bleibt erhalten.")));
        // Without an older file the message must not speak of one being unchanged.
        EXPECT_FALSE(fresh.contains(QStringLiteral("unverändert")));
        EXPECT_TRUE(
            replacing.contains(QStringLiteral("Die vorhandene Datei „blatt.pdf“ ist "
                                              "unverändert.")));
    }
    // No failure means no message, even when an older file exists.
    EXPECT_TRUE(saveFailureMessage(SaveFailure::None, QStringLiteral("a.png"), true).isEmpty());
}

// A figure file goes the same way, all or nothing, and its message speaks of the figure.
TEST_F(PictureFileTest, AFigureFileReplacesTheOldOneWholeOrNotAtAll) {
    // A copy with a title, negative and fractional coordinates, a shift and a switch, so that the
    // round trip at the end would show if one of them got lost.
    WorksheetPicture picture = scripted.picture();
    picture.figure.title = "Haus";
    picture.figure.points = {{-3, 2}, {-1, 2}, {-1, 4.5}};
    picture.figure.shift = {4, -2};
    picture.figure.switches.grid = true;
    const QString figure = QDir(folder).filePath(QStringLiteral("haus.figur.json"));
    QFile old(figure);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(OldContent);
    old.close();
    ASSERT_TRUE(test::giveToTestUser(figure));

    ASSERT_TRUE(test::makeReadOnly(folder));
    SaveResult refused;
    {
        const test::AsOrdinaryUser user;
        ASSERT_TRUE(user.isOrdinary());
        refused = savePicture(picture, figure, PictureFormat::Figure);
    }
    EXPECT_EQ(refused.failure, SaveFailure::FolderNotWritable);
    EXPECT_TRUE(refused.message.startsWith(
        QStringLiteral("Die Figur konnte nicht als „haus.figur.json“ gespeichert werden.")))
        << refused.message.toStdString();
    EXPECT_TRUE(refused.message.contains(
        QStringLiteral("Die vorhandene Datei „haus.figur.json“ ist unverändert.")));
    EXPECT_EQ(contentOf(figure), OldContent);

    // Gives the owner back the right to write. The second save runs under the test's own user id
    // again and must now replace the file that the first had to leave alone.
    ASSERT_TRUE(test::openToEveryone(folder));
    ASSERT_TRUE(savePicture(picture, figure, PictureFormat::Figure).ok());
    const QByteArray written = contentOf(figure);
    // The file holds the text of writeFigure byte for byte, with nothing added or converted on the
    // way to disk.
    EXPECT_EQ(written.toStdString(), writeFigure(picture.figure));
    const FigureReading reading = readFigure(written.toStdString());
    // Must stop the test on failure, since the figure is dereferenced right after.
    ASSERT_TRUE(reading.ok()) << reading.message();
    EXPECT_EQ(*reading.figure(), picture.figure);
    // QDir sorts by name unless told otherwise, so the order of the two files is fixed. The extra
    // parentheses keep the macro from splitting its argument at the comma between the braces.
    EXPECT_EQ(filesInFolder(),
              (QStringList{QStringLiteral("blatt.png"), QStringLiteral("haus.figur.json")}));
}

}  // namespace
}  // namespace vs
