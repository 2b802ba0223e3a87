// The Debian package as a user's system would receive it: built by CPack from this build,
// unpacked into a scratch folder, and checked file by file, by Debian's package checker and by
// the desktop's own validators; the unpacked program's window must belong to its desktop entry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include "core/figure/figurefile.h"
#include "shell/app/applicationidentity.h"

namespace vs {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;  // standard output and error together
};

ToolRun run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForStarted(-1)) {
        result.output = program + QStringLiteral(": cannot start");
        return result;
    }
    process.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    return result;
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path) {
    QFile file(path);
    QMap<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return entry;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    bool inGroup = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QStringLiteral("[Desktop Entry]");
        } else if (inGroup && line.contains(QLatin1Char('='))) {
            entry.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    return entry;
}

class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = new QTemporaryDir();
        ASSERT_TRUE(scratch->isValid());
        const QString out = scratch->filePath(QStringLiteral("out"));
        const ToolRun cpack =
            run(QStringLiteral(VS_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(VS_CPACK_CONFIG), QStringLiteral("-B"), out});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
        const QStringList debs =
            QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files, QDir::Name);
        ASSERT_EQ(debs.size(), 1) << cpack.output.toStdString();
        deb = new QString(QDir(out).filePath(debs.first()));
        root = new QString(scratch->filePath(QStringLiteral("root")));
        const ToolRun unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), *deb, *root});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
    }

    static void TearDownTestSuite() {
        delete deb;
        delete root;
        delete scratch;
        deb = root = nullptr;
        scratch = nullptr;
    }

    void SetUp() override {
        if (deb == nullptr) {
            GTEST_SKIP() << "no package was built";
        }
    }

    static QString field(const char* name) {
        return run(QStringLiteral("dpkg-deb"),
                   {QStringLiteral("-f"), *deb, QString::fromLatin1(name)})
            .output.trimmed();
    }

    static QString inRoot(const QString& path) { return QDir(*root).filePath(path); }

    // The one desktop entry of the package; its file name without ".desktop" is the id that
    // the icon and the metainfo share.
    static QString appId() {
        const QStringList entries = QDir(inRoot(QStringLiteral("usr/share/applications")))
                                        .entryList({QStringLiteral("*.desktop")}, QDir::Files);
        return entries.size() == 1 ? entries.first().chopped(8) : QString();
    }

    static inline QTemporaryDir* scratch = nullptr;
    static inline QString* deb = nullptr;
    static inline QString* root = nullptr;
};

// Debian's package checker finds no error and no warning (copyright file, changelog, manual
// page, description). A package from an optimised build without sanitizers, as it is shipped,
// also passes its informational, pedantic and experimental checks, hardening included; a debug
// or sanitizer build is not hardened and may draw notes on that.
TEST_F(PackageTest, LintianFindsNothing) {
    const ToolRun lintian =
        run(QStringLiteral("lintian"),
            {QStringLiteral("--pedantic"), QStringLiteral("-I"), QStringLiteral("-E"),
             QStringLiteral("--tag-display-limit"), QStringLiteral("0"), *deb});
    QStringList tags;
    for (const QString& line : lintian.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "E: package: tag ...", "W: ...", and the notes "I: ...", "P: ...", "X: ..."
        const bool tag = line.size() > 2 && line.at(1) == QLatin1Char(':');
        const bool fault = line.startsWith(QLatin1Char('E')) || line.startsWith(QLatin1Char('W'));
        if (tag && (fault || VS_HARDENED)) {
            tags << line;
        }
    }
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output.toStdString();
    EXPECT_TRUE(tags.isEmpty()) << tags.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PackageTest, CarriesACopyrightFileAChangelogAndAManualPage) {
    QFile copyright(inRoot(QStringLiteral("usr/share/doc/verschiebung/copyright")));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(copyright.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")));
    EXPECT_TRUE(text.contains(QStringLiteral("License: GPL-3+")));
    EXPECT_TRUE(text.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));

    const ToolRun changelog = run(
        QStringLiteral("gzip"),
        {QStringLiteral("-dc"), inRoot(QStringLiteral("usr/share/doc/verschiebung/changelog.gz"))});
    EXPECT_EQ(changelog.exitCode, 0) << changelog.output.toStdString();
    EXPECT_TRUE(
        changelog.output.startsWith(QStringLiteral("verschiebung (%1) ").arg(field("Version"))))
        << changelog.output.toStdString();

    // man renders the page without a complaint.
    const QString page = inRoot(QStringLiteral("usr/share/man/man1/verschiebung.1.gz"));
    const ToolRun man =
        run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                    QStringLiteral("-Tutf8"), QStringLiteral("-Z"), page});
    EXPECT_EQ(man.exitCode, 0) << man.output.toStdString();
    EXPECT_FALSE(man.output.contains(QStringLiteral("warning"))) << man.output.toStdString();
}

TEST_F(PackageTest, DependsOnDebiansQtRuntime) {
    EXPECT_EQ(field("Package"), QStringLiteral("verschiebung"));
    EXPECT_EQ(field("Section"), QStringLiteral("education"));
    const QStringList depends = field("Depends").split(QStringLiteral(", "));
    QStringList names;
    for (const QString& dependency : depends) {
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
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString icon =
            inRoot(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id));
        const QImage picture(icon);
        EXPECT_EQ(picture.size(), QSize(size, size)) << icon.toStdString();
        EXPECT_TRUE(picture.hasAlphaChannel()) << icon.toStdString();
        // A transparent corner and an opaque middle: the star on a clear ground.
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << icon.toStdString();
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << icon.toStdString();
        // The figure file shows the same icon.
        const QString typeIcon = inRoot(QStringLiteral("usr/share/icons/hicolor/%1x%1/mimetypes/"
                                                       "application-x-verschiebung-figur.png")
                                            .arg(size));
        EXPECT_EQ(QImage(typeIcon), picture) << typeIcon.toStdString();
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
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("verschiebung %f"));
    EXPECT_EQ(entry.value(QStringLiteral("MimeType")),
              QStringLiteral("application/x-verschiebung-figur;"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), id);
    const QStringList categories =
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_TRUE(categories.contains(QStringLiteral("Education")));
    EXPECT_TRUE(categories.contains(QStringLiteral("Math")));

    const ToolRun validate = run(QStringLiteral("desktop-file-validate"), {path});
    EXPECT_EQ(validate.exitCode, 0) << validate.output.toStdString();
    EXPECT_TRUE(validate.output.trimmed().isEmpty()) << validate.output.toStdString();
}

// A desktop ties a window to its launcher by the window's class (StartupWMClass) on X11 and by
// the desktop file name the program gives (the app id) on Wayland: the installed program's real
// window on an X server carries the entry's class, and the program names the entry as its own.
TEST_F(PackageTest, TheInstalledWindowBelongsToItsDesktopEntry) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    const QMap<QString, QString> entry =
        desktopEntry(inRoot(QStringLiteral("usr/share/applications/%1.desktop").arg(id)));
    const QString startupClass = entry.value(QStringLiteral("StartupWMClass"));
    EXPECT_FALSE(startupClass.isEmpty());

    const ToolRun windowClass = run(
        QStringLiteral("bash"),
        {QStringLiteral(VS_WINDOWCLASS_SCRIPT), inRoot(QStringLiteral("usr/bin/verschiebung"))});
    ASSERT_EQ(windowClass.exitCode, 0) << windowClass.output.toStdString();
    const QStringList names = windowClass.output.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(names.size(), 2) << windowClass.output.toStdString();
    EXPECT_EQ(names.at(1), startupClass) << "the window's class";

    setUpApplicationIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), id);
}

TEST_F(PackageTest, TheMetainfoPassesAppStreamValidationAlsoAgainstTheTree) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    const QString path = inRoot(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(id));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    for (const QString& part :
         {QStringLiteral("<id>%1</id>").arg(id),
          QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id),
          QStringLiteral("<metadata_license>CC0-1.0</metadata_license>"),
          QStringLiteral("<project_license>GPL-3.0-or-later</project_license>"),
          QStringLiteral("<summary xml:lang=\"de\">"), QStringLiteral("<content_rating"),
          QStringLiteral("<url type=\"homepage\">https://"),
          QStringLiteral("<release version=\"%1\" date=\"").arg(field("Version")),
          QStringLiteral("<screenshot type=\"default\">"),
          QStringLiteral("<mediatype>application/x-verschiebung-figur</mediatype>")}) {
        EXPECT_TRUE(xml.contains(part)) << part.toStdString();
    }

    const ToolRun fileCheck = run(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                   QStringLiteral("--no-net"), path});
    EXPECT_EQ(fileCheck.exitCode, 0) << fileCheck.output.toStdString();
    // The tree check also finds the desktop entry that the metainfo launches.
    const ToolRun treeCheck =
        run(QStringLiteral("appstreamcli"),
            {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), *root});
    EXPECT_EQ(treeCheck.exitCode, 0) << treeCheck.output.toStdString();
}

// The screenshot that the metainfo shows is the window as the build drew it, of the size the
// metainfo gives.
TEST_F(PackageTest, TheBuildDrewTheScreenshotThatTheMetainfoShows) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    QFile file(inRoot(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(id)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    const QImage shot(QStringLiteral(VS_SCREENSHOT));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(xml.contains(QStringLiteral("<image type=\"source\" width=\"%1\" height=\"%2\">")
                                 .arg(shot.width())
                                 .arg(shot.height())))
        << shot.width() << " x " << shot.height();
    EXPECT_EQ(shot.size(), QSize(1032, 701));
    // The paper's x axis, black, along row 336 of the paper, which starts 27 pixels down.
    EXPECT_EQ(shot.pixel(100, 27 + 336) & 0xFFFFFFU, 0U);
}

// Installed, the package declares the figure file's type: after the database updates that
// Debian's triggers run, xdg-mime (as a file manager asks) knows a saved figure by its name and,
// without a telling name, by its content, and names the lesson's entry as the program that opens
// it. Asked on a desktop of no known kind (xdg-mime reads the type with mimetype) and on GNOME
// (with gio).
TEST_F(PackageTest, XdgMimeKnowsTheFigureFileAndOpensItWithTheLesson) {
    const QString id = appId();
    ASSERT_FALSE(id.isEmpty());
    QTemporaryDir place;
    ASSERT_TRUE(place.isValid());
    const QString installed = place.filePath(QStringLiteral("root"));
    const ToolRun unpack = run(QStringLiteral("dpkg"), {QStringLiteral("-x"), *deb, installed});
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output.toStdString();
    const QString share = QDir(installed).filePath(QStringLiteral("usr/share"));
    EXPECT_TRUE(
        QFileInfo::exists(QDir(share).filePath(QStringLiteral("mime/packages/%1.xml").arg(id))));
    const ToolRun mime =
        run(QStringLiteral("update-mime-database"), {QDir(share).filePath(QStringLiteral("mime"))});
    ASSERT_EQ(mime.exitCode, 0) << mime.output.toStdString();
    const ToolRun desktop = run(QStringLiteral("update-desktop-database"),
                                {QDir(share).filePath(QStringLiteral("applications"))});
    ASSERT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    // The system's own types beside ours, so that application/json is known as it is to users.
    QStringList dataDirs{share};
    dataDirs.append(
        qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
            .split(QLatin1Char(':'), Qt::SkipEmptyParts));

    Figure figure;
    figure.title = "Haus";
    figure.points = {{-3, 2}, {-1, 2}, {-1, 4.5}};
    const std::string text = writeFigure(figure);
    const auto save = [&](const QString& name) {
        const QString path = place.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    };
    const QString named = save(QStringLiteral("haus.figur.json"));
    const QString bare = save(QStringLiteral("haus"));

    for (const QString& kind : {QString(), QStringLiteral("GNOME")}) {
        SCOPED_TRACE(kind.isEmpty() ? "no known desktop" : kind.toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs.join(QLatin1Char(':')));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), place.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           place.filePath(QStringLiteral("config")));
        environment.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        environment.remove(QStringLiteral("DESKTOP_SESSION"));
        environment.remove(QStringLiteral("KDE_FULL_SESSION"));
        environment.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), kind);
        for (const QString& file : {named, bare}) {
            const ToolRun type =
                run(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("filetype"), file}, environment);
            EXPECT_EQ(type.exitCode, 0) << type.output.toStdString();
            EXPECT_EQ(type.output.trimmed(), QStringLiteral("application/x-verschiebung-figur"))
                << QFileInfo(file).fileName().toStdString();
        }
        const ToolRun opener = run(QStringLiteral("xdg-mime"),
                                   {QStringLiteral("query"), QStringLiteral("default"),
                                    QStringLiteral("application/x-verschiebung-figur")},
                                   environment);
        EXPECT_EQ(opener.exitCode, 0) << opener.output.toStdString();
        EXPECT_EQ(opener.output.trimmed(), id + QStringLiteral(".desktop"));
    }
}

}  // namespace
}  // namespace vs
