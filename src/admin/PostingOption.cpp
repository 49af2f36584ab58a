#include "admin/PostingOption.h"

#include "admin/AdminParts.h"
#include "admin/BusinessStore.h"
#include "ui/DbGuard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace admin {

PostingOption::PostingOption(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("PostingOption"));
    const QString caption = QStringLiteral("Voucher Posting Preferences");
    setWindowTitle(caption);
    setModal(true);

    Heading = windowHeading(caption, this, 1.4, false);
    OptCheck = new QCheckBox(QStringLiteral("Automatically post vouchers, when saved."), this);
    OptCheck->setObjectName(QStringLiteral("OptCheck"));
    ComName = hiddenBox(QStringLiteral("ComName"), this);
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(OptCheck);
    const SettingsButtons buttons = layOutSettingsWindow(this, Heading, boxes, [this] { save(); }, {ComName});
    SaveBttn = buttons.save;
    CancelBttn = buttons.cancel;

    ComName->setText(state_.BizName);
    ui::guardDb(this, [this] { OptCheck->setChecked(readPostingPreference(state_.db())); });
}

void PostingOption::save() {
    const bool autoPost = OptCheck->isChecked();
    storeAndClose(
        this, [&] { savePostingPreference(state_.db(), autoPost); }, [&] { state_.AutoPost = autoPost; });
}

} // namespace admin
