#pragma once

#include "data/LoginState.h"

class QWidget;

namespace ui {

// The rights check every guarded action makes right before it acts. A telling check shows
// "You do not have access to " and the right's name under "Not Allowed"; a silent one only answers.
// Returns true when the action may go on. Each call reads the table again, so a change of rights
// takes effect at the next check.
bool CheckRight(QWidget* parent, const LoginState& state, int rightId, bool tell = true);

struct WindowRow;

// The guard of a window's row (ui/WindowTable), which a menu item and a welcome-screen link run before
// they open the window: an administration window refuses operators with its fixed text under "Not
// Allowed"; any other window checks its right, when it has one, telling. A database error is shown and
// refuses.
bool mayOpenWindow(QWidget* parent, const LoginState& state, const WindowRow& row);

} // namespace ui
