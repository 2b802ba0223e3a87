/*
 * Installs Qt's "qtbase" translation for German in the application while the object lives; the
 * language is fixed here, not looked up.
 */
#include "shell/worksheet/qtgermantexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace vs {

QtGermanTexts::QtGermanTexts(QObject* parent) : QObject(parent) {
    if (m_translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_installed = QCoreApplication::installTranslator(&m_translator);
    }
}

QtGermanTexts::~QtGermanTexts() {
    // Stays false when the translation could not be loaded or installed, so there is nothing to
    // remove.
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
    }
}

}  // namespace vs
