#include "ui/CheckRight.h"

#include "data/Rights.h"
#include "ui/MessageService.h"

namespace ui {

bool CheckRight(QWidget* parent, const LoginState& state, int rightId, bool tell) {
    if (state.isAdministrator())
        return true;
    const data::RightAnswer answer = data::lookUpRight(state.db(), state.VRELUser, rightId);
    if (answer.refused && tell)
        inform(parent, QStringLiteral("Not Allowed"), QStringLiteral("You do not have access to ") + answer.name);
    return !answer.refused;
}

} // namespace ui
