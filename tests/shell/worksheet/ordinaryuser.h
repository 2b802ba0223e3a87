#pragma once

// File permissions as an ordinary user meets them. Root may write into any folder, so a test
// run as root (as in a container) takes the effective user id of "nobody" while it tries;
// the real id stays root, so the old one comes back afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vs::test {

inline constexpr uid_t NobodyId = 65534;

inline bool runsAsRoot() {
    return geteuid() == 0;
}

// Hands a file or folder to the user the test acts as.
inline bool giveToTestUser(const QString& path) {
    if (!runsAsRoot()) {
        return true;
    }
    return ::chown(path.toLocal8Bit().constData(), NobodyId, NobodyId) == 0;
}

// Everyone may look into the folder and pass through it, as under a home folder.
inline bool openToEveryone(const QString& folder) {
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther);
}

// Nobody may make or remove files in the folder; looking into it is allowed.
inline bool makeReadOnly(const QString& folder) {
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
}

class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_switched(runsAsRoot() && ::seteuid(NobodyId) == 0) {}
    ~AsOrdinaryUser() {
        if (m_switched) {
            [[maybe_unused]] const int back = ::seteuid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // True when file permissions now apply to the process.
    bool isOrdinary() const { return geteuid() != 0; }

private:
    bool m_switched;
};

}  // namespace vs::test
