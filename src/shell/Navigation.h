#pragma once

#include <QWidget>

struct LoginState;

// The welcome screen: a modeless child of the main window, shown at start unless right 2 is refused.
// It carries only its caption so far.
class Navigation : public QWidget {
    Q_OBJECT
public:
    explicit Navigation(const LoginState& state, QWidget* parent = nullptr);
};
