#pragma once

#include <QObject>
#include <QTranslator>

namespace vs {

// Qt's own texts in the program's language (the file and print dialogs' buttons, labels and
// questions; German unless another language was chosen) for as long as this object lives. The
// lesson window's texts come from the catalogue; only the standard dialogs need Qt's
// translation, which Debian ships in qt6-translations-l10n. Without it the dialogs keep the
// labels set on them and Qt's English for the rest; in English Qt needs none.
class QtDialogTexts : public QObject {
    Q_OBJECT
public:
    explicit QtDialogTexts(QObject* parent = nullptr);
    ~QtDialogTexts() override;
    QtDialogTexts(const QtDialogTexts&) = delete;
    QtDialogTexts& operator=(const QtDialogTexts&) = delete;

private:
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace vs
