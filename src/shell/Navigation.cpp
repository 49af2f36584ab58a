/*
 * Builds the welcome window: a caption greeting the logged-in user by name, at a starting size of
 * 480 x 320.
 */
#include "shell/Navigation.h"

#include "data/LoginState.h"

Navigation::Navigation(const LoginState& state, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Navigation"));
    setWindowTitle(QStringLiteral("Welcome ") + state.UName);
    resize(480, 320);
}
