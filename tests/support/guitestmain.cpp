// Test entry for widget tests: one QApplication for the whole run, headless by default. A
// warning from Qt (or from our own code through Qt's log) fails the test that was running
// when it came: Qt warns where a program misuses it, and such a warning is a fault.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace {

QtMessageHandler previousHandler = nullptr;

// Warnings that tell of the test's circumstances, not of a fault: Qt Test warns about every
// mouse event it is asked to send beyond the edge of the window (a drag out of a widget sends
// such events on purpose), and the headless platform about window-manager functions it lacks
// (raising a window, passing its size limits on).
bool isAboutTheTestBench(const QString& message) {
    return (message.startsWith(QStringLiteral("Mouse event at")) &&
            message.contains(QStringLiteral("occurs outside"))) ||
           message.startsWith(QStringLiteral("This plugin does not support"));
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg) && isAboutTheTestBench(message)) {
        return;
    }
    previousHandler(type, context, message);
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt warns when it has no runtime folder; a run of tests gets a private one.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    previousHandler = qInstallMessageHandler(failOnWarning);
    const int status = RUN_ALL_TESTS();
    qInstallMessageHandler(previousHandler);
    return status;
}
