#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>

namespace vs::test {

// Records the warnings Qt logs while it lives; every message still goes on to the handler that
// was installed before (which prints it, and in the widget tests fails the running test on a
// warning). One recorder at a time.
class QtWarningRecorder {
public:
    QtWarningRecorder() : m_previous(qInstallMessageHandler(&QtWarningRecorder::record)) {
        active() = this;
    }
    ~QtWarningRecorder() {
        qInstallMessageHandler(m_previous);
        active() = nullptr;
    }
    QtWarningRecorder(const QtWarningRecorder&) = delete;
    QtWarningRecorder& operator=(const QtWarningRecorder&) = delete;

    // The warnings so far, one per line; empty if there were none.
    std::string warnings() const { return m_warnings.join(QLatin1Char('\n')).toStdString(); }

private:
    static QtWarningRecorder*& active() {
        static QtWarningRecorder* recorder = nullptr;
        return recorder;
    }
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtWarningRecorder* self = active();
        if (self == nullptr) {
            return;
        }
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            self->m_warnings << message;
        }
        if (self->m_previous != nullptr) {
            self->m_previous(type, context, message);
        }
    }

    QtMessageHandler m_previous;
    QStringList m_warnings;
};

}  // namespace vs::test
