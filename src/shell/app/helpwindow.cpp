/*
 * Builds a non-modal dialog with a text browser above a close button. The widgets are made once;
 * showTopic then replaces title and text and brings the window forward, so one dialog serves topic
 * after topic.
 */
#include "shell/app/helpwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/app/helptext.h"
#include "shell/widgets/qttext.h"

namespace vs {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setModal(false);
    setSizeGripEnabled(true);
    resize(480, 560);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // A clicked link only emits a signal and does not replace the page.
    m_text->setOpenLinks(false);
    m_text->setAccessibleName(qtText(TextId::HelpTextName));

    auto* close = new QPushButton(qtText(TextId::HelpClose), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise close the help.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
}

void HelpWindow::showTopic(const HelpTopic& topic) {
    setWindowTitle(topic.title);
    setAccessibleName(topic.title);
    m_text->setHtml(topic.html);
    show();
    raise();
    activateWindow();
    // With the focus on the text, the arrow keys scroll it at once.
    m_text->setFocus(Qt::OtherFocusReason);
}

QString HelpWindow::plainText() const {
    return m_text->toPlainText();
}

}  // namespace vs
