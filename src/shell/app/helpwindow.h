#pragma once

#include <QDialog>

class QTextBrowser;

namespace vs {

struct HelpTopic;

// A small help window beside the lesson window. It does not block the lesson: the pupil can
// keep working while it is open. Escape or its close button closes it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page, or brings the window to the front with the page if it is open already.
    void showTopic(const HelpTopic& topic);

    QString plainText() const;

private:
    QTextBrowser* m_text = nullptr;
};

}  // namespace vs
