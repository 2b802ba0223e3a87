// The Debian package as a user's system would receive it: built by CPack from this build,
// unpacked into a scratch folder, and checked file by file and by the desktop's own
// validators.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace vs {
namespace {

// Runs CPack once for the whole suite, unpacks the one package it makes and lets the tests read
// the resulting tree. External programs go through run, which returns exit code and output
// together, so a failing check can print what the tool said. The application id is taken from the
// name of the desktop entry and then used to find the icons and the metainfo, which ties these
// files together. Without a package the tests are skipped.
struct ToolRun {
    // Stays -1 if the program cannot be started or crashes, so a check for 0 fails in these cases
    // too.
    int exitCode = -1;
    QString output;  // standard output and error together
};

// Blocks until the program ends, with no time limit, because building a package may take longer
// than the 30 seconds Qt waits by default.
ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForStarted(-1)) {
        result.output = program + QStringLiteral(": cannot start");
        return result;
    }
    process.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(process.readAll());
    // After a crash exitCode() means nothing, so the -1 is kept, while the output up to then is
    // still returned.
    if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    return result;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path) {
    QFile file(path);
    QMap<QString, QString> entry;
    // A file that cannot be opened gives an empty map. Each lookup then yields an empty string,
    // and the caller's comparison with the expected text fails.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return entry;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inGroup = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches this off again, so that keys such as Name in a later
            // group do not replace those of the main one.
            inGroup = line == QStringLiteral("[Desktop Entry]");
        } else if (inGroup && line.contains(QLatin1Char('='))) {
            // Splits at the first equals sign only: "Exec=a b=c" gives the key "Exec" and the
            // value "a b=c".
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return entry;
}

class PackageTest : public ::testing::Test {
protected:
    // The steps build on each other, and a failed ASSERT ends the setup there. deb is set only
    // once a package has been found, which is what SetUp looks at.
    static void SetUpTestSuite() {
        scratch = new QTemporaryDir();
        ASSERT_TRUE(scratch->isValid());
        const QString out = scratch->filePath(QStringLiteral("out"));
        // -B sends the result to the scratch folder, so packages from earlier builds cannot be
        // mistaken for this one. VS_CPACK and VS_CPACK_CONFIG must be string literals, as
        // QStringLiteral takes nothing else.
        const ToolRun cpack =
            run(QStringLiteral(VS_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(VS_CPACK_CONFIG), QStringLiteral("-B"), out});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
        const QStringList debs =
            QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name);
        // One package exactly: with none, first() would have nothing to return, and with several
        // it would be unclear which one is tested.
        ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
        deb = new QString(QDir(out).filePath(debs.first()));
        root = new QString(scratch->filePath(QStringLiteral("root")));
        // -x only unpacks the files. Nothing is installed, no package scripts run and no special
        // rights are needed.
        const ToolRun unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), *deb, *root});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
    }

    // Also runs after a setup that stopped early, where some pointers are still null, and deleting
    // null does nothing. Deleting scratch removes the folder with the package and the unpacked
    // tree.
    static void TearDownTestSuite() {
        delete deb;
        delete root;
        delete scratch;
        // Set back to null so that a repeated run of the suite in the same process starts as the
        // first one did.
        deb = root = nullptr;
        scratch = nullptr;
    }

    void SetUp() override {
        // The helpers below dereference deb and root, so a test must not start without them.
        if (deb == nullptr) {
            GTEST_SKIP() << "no package was built";
        }
    }

    // Trimming removes the line break the tool prints after the value. If the tool fails, its
    // message is returned instead, and the comparison shows it.
    static QString field(const char* name) {
        return run(QStringLiteral("dpkg-deb"),
                   {QStringLiteral("-f"), *deb, QString::fromLatin1(name)})
            .output.trimmed();
    }

    // The path must have no leading slash, since QDir::filePath returns an absolute path unchanged
    // and the test would then look at the running system.
    static QString inRoot(const QString& path) { return QDir(*root).filePath(path); }

    // The one desktop entry of the package; its file name without ".desktop" is the id that
    // the icon and the metainfo share.
    static QString appId() {
        const QStringList entries = QDir(inRoot(QStringLiteral("usr/share/applications")))
                                        .entryList({QStringLiteral("*.desktop")}, QDir::Files);
        // ".desktop" has 8 characters. With no entry or more than one the id is empty, which is
        // why callers assert that it is not before they build paths from it.
        return entries.size() == 1 ? entries.first().chopped(8) : QString();
    }

    // Static because gtest makes a new fixture object for each test, while the package is built
    // once and shared by all of them.
    static inline QTemporaryDir* scratch = nullptr;
    static inline QString* deb = nullptr;
    static inline QString* root = nullptr;
};

TEST_F(PackageTest, DependsOnDebiansQtRuntime) {
    EXPECT_EQ(field("Package"), QStringLiteral("verschiebung"));
    EXPECT_EQ(field("Section"), QStringLiteral("education"));
    const QStringList depends = field("Depends").split(QStringLiteral(", "));
    QStringList names;
    for (const QString& dependency : depends) {
        // Drops the version condition, so "libc6 (>= 2)" becomes "libc6". The names are then
        // compared whole, not by their beginning.
        names << dependency.section(QLatin1Char(' '), 0, 0);
    }
    for (const char* runtime : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(runtime)))
            << runtime << " missing in " << field("Depends").toStdString();
    }
}

TEST_F(PackageTest, HoldsTheProgramTheDesktopEntryTheIconsAndTheMetainfo) {
    const QFileInfo program(inRoot(QStringLiteral("usr/bin/verschiebung")));
    EXPECT_TRUE(program.isFile() && program.isExecutable());

    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    // arg replaces both places of %1 at once, so 32 gives the folder 32x32. Each picture must
    // really have the size its folder promises.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString icon =
            inRoot(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
        const QImage picture(icon);
        EXPECT_EQ(picture.size(), QSize(size, size)) << icon.toStdString();
        EXPECT_TRUE(picture.hasAlphaChannel()) << icon.toStdString();
        // A transparent corner and an opaque middle: the star on a clear ground.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << icon.toStdString();
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << icon.toStdString();
    }
    EXPECT_TRUE(
        QFileInfo::exists(inRoot(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(id))));
}

TEST_F(PackageTest, TheDesktopEntryStartsTheProgramUnderItsGermanName) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    const QString path = inRoot(QStringLiteral("usr/share/applications/%1.desktop").arg(id));
    const QMap<QString, QString> entry = desktopEntry(path);
    EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(entry.value(QStringLiteral("Name")), QStringLiteral("Verschiebung"));
    EXPECT_EQ(entry.value(QStringLiteral("Name[de]")), QStringLiteral("Verschiebung"));
    EXPECT_TRUE(entry.value(QStringLiteral("Comment[de]")).contains(QStringLiteral("Figur")));
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("verschiebung"));
    // The bare id without folder or ending, so the desktop looks it up in the icon theme, where
    // the icons carry the same name.
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), id);
    // The list ends with a semicolon by convention, which would otherwise add an empty last part.
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(categories.contains(QStringLiteral("Education")));
    EXPECT_TRUE(categories.contains(QStringLiteral("Math")));

    const ToolRun validate = run(QStringLiteral("desktop-file-validate"), {path});
    EXPECT_EQ(validate.exitCode, 0) << validate.output.toStdString();
    // The validator can print warnings and still exit with 0, so silence is required as well.
    EXPECT_TRUE(validate.output.trimmed().isEmpty()) << validate.output.toStdString();
}

TEST_F(PackageTest, TheMetainfoPassesAppStreamValidationAlsoAgainstTheTree) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    const QString path = inRoot(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(id));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    // Searched for as plain text, so spacing and quotes must match exactly. The last two are left
    // open at the end because what follows may vary.
    for (const QString& part :
         {QStringLiteral("<id>%1</id>").arg(id),
          QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id),
          QStringLiteral("<metadata_license>CC0-1.0</metadata_license>"),
          QStringLiteral("<project_license>GPL-3.0-or-later</project_license>"),
          QStringLiteral("<summary xml:lang=\"de\">"), QStringLiteral("<content_rating")}) {
        EXPECT_TRUE(xml.contains(part)) << part.toStdString();
    }

    // --no-net keeps the validator from checking web addresses, so the result does not depend on a
    // connection.
    const ToolRun fileCheck = run(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
    EXPECT_EQ(fileCheck.exitCode, 0) << fileCheck.output.toStdString();
    // The tree check also finds the desktop entry that the metainfo launches.
    const ToolRun treeCheck =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), *root});
    EXPECT_EQ(treeCheck.exitCode, 0) << treeCheck.output.toStdString();
}

}  // namespace
}  // namespace vs
