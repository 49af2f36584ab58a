/*
 * Decides whether the logged-in user may act or open a window. Administrators always pass, and
 * anyone else is looked up in the rights table at each check.
 */
#include "ui/CheckRight.h"

#include "data/Rights.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowTable.h"

namespace ui {

bool CheckRight(QWidget* parent, const LoginState& state, int rightId, bool tell) {
    if (state.isAdministrator())
        return true;
    const data::RightAnswer answer = data::lookUpRight(state.db(), state.VRELUser, rightId);
    if (answer.refused && tell)
        inform(parent, QStringLiteral("Not Allowed"), QStringLiteral("You do not have access to ") + answer.name);
    return !answer.refused;
}

bool mayOpenWindow(QWidget* parent, const LoginState& state, const WindowRow& row) {
    if (row.administratorOnly()) {
        // The administration windows are not governed by userrights: no operator may use them.
        if (state.isAdministrator())
            return true;
        inform(parent, QStringLiteral("Not Allowed"), QString::fromUtf8(row.adminRefusal));
        return false;
    }
    if (row.right == 0 || state.isAdministrator())
        return true;
    // When state.VRELconn is false, the window is refused without a message.
    if (!state.VRELconn)
        return false;
    // This starts as false, so a check that does not finish inside guardDb refuses the window.
    bool allowed = false;
    guardDb(parent, [&] { allowed = CheckRight(parent, state, row.right); });
    return allowed;
}

} // namespace ui
