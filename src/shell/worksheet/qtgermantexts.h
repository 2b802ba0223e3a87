#pragma once

#include <QObject>
#include <QTranslator>

namespace vs {

// Qt's own texts in the program's language (the file and print dialogs' buttons, labels and
// questions; German unless another language was chosen) for as long as this object lives. The
// lesson window's texts come from the catalogue; only the standard dialogs need Qt's
// translation, which Debian ships in qt6-translations-l10n. Without it the dialogs keep the
// labels set on them and Qt's English for the rest; in English Qt needs none.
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
