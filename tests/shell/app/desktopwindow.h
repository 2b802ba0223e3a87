#pragma once

// A shown and active lesson window for the desktop tests: keys go where a pupil's keyboard
// would send them, to the widget that has the focus, through the window's shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "shell/app/tfinter.h"

#include "support/activewindow.h"
#include "support/waituntil.h"

namespace vs::test {

class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(showActive(window)); }

    // Types a key to whatever has the focus, as the keyboard does.
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the focus";
        QTest::keyClick(target, key, modifiers);
    }

    // Gives `control` the focus as a Tab would.
    static void focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([control] { return control->hasFocus(); }))
            << control->objectName().toStdString();
    }

    TFInter window;
};

}  // namespace vs::test
