/*
 * Gets a text spoken by making it the accessible name of a tiny widget and then showing that
 * widget. The constructor registers a factory that pairs an Announcer with an accessible object,
 * whose name is read live from text(). announce therefore stores the text before it sends any
 * event.
 */
#include "shell/access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vs {
namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcerFactory(const QString& /*className*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AccessibleAnnouncer(announcer);
    }
    // Null tells Qt to go on to the other installed factories for this object.
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    // An explicit hide keeps the widget from appearing along with its parent before there is a
    // text to say.
    hide();
}

void Announcer::announce(const QString& text) {
    m_text = text;
    // show() does nothing on a visible widget, so without this a second text would cause no new
    // showing.
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    raise();
}

}  // namespace vs
