#include "shell/worksheet/qtdialogtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "shell/widgets/qttext.h"

namespace vs {

// Qt's texts are English; another language needs Qt's translation of it, German by default.
QtDialogTexts::QtDialogTexts(QObject* parent) : QObject(parent) {
    if (m_translator.load(QLocale(qtText(languageCode())), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_installed = QCoreApplication::installTranslator(&m_translator);
    }
}

QtDialogTexts::~QtDialogTexts() {
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_translator);
    }
}

}  // namespace vs
