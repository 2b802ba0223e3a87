#pragma once

#include <QObject>
#include <QTranslator>

namespace vs {

// Qt's own texts in German (the file and print dialogs' buttons, labels and questions) for
// as long as this object lives. The lesson window itself is German already; only the standard
// dialogs need Qt's translation, which Debian ships in qt6-translations-l10n. Without it the
// dialogs keep the German labels set on them and Qt's English for the rest.
class QtGermanTexts : public QObject {
    Q_OBJECT
public:
    explicit QtGermanTexts(QObject* parent = nullptr);
    ~QtGermanTexts() override;
    QtGermanTexts(const QtGermanTexts&) = delete;
    QtGermanTexts& operator=(const QtGermanTexts&) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace vs
