#pragma once

// For the programs that drive windows inside the real main window on a screen (e.g. under Xvfb): the main
// window's start, written once.

#include "ShellFixture.h"

#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

// The main window logged in as user 1 for the test database's first year, shown at 1280 x 880 in the
// screen's top left corner.
inline std::unique_ptr<Parent> shownParent(TestDb& t) {
    std::unique_ptr<Parent> parent = loggedInParent(t, 1);
    parent->resize(1280, 880);
    parent->move(0, 0);
    parent->show();
    return parent;
}

// Runs `steps` once the event loop has run for 1.5 s and the main window has been made active (it says so
// when the window does not become active, and runs them all the same).
inline void runWhenActive(Parent& parent, std::function<void()> steps) {
    QTimer::singleShot(1500, [&parent, steps = std::move(steps)] {
        parent.activateWindow();
        if (!QTest::qWaitForWindowActive(&parent))
            std::printf("the main window did not become active\n");
        steps();
    });
}
