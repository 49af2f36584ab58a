#include "admin/VouchPrintOpt.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace admin {

VouchPrintOpt::VouchPrintOpt(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("VouchPrintOpt"));
    const QString caption = QStringLiteral("Voucher Printing Preferences");
    setWindowTitle(caption);
    setModal(true);

    Heading = windowHeading(caption, this, 1.4, false);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(16);
    for (int i = 0; i < kPrintPreferenceCount; ++i) {
        auto* kind = new QLabel(printPreferences()[i].kindName.toString(), this);
        kind->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        QFont bold = kind->font();
        bold.setBold(true);
        kind->setFont(bold);
        OptCheck[i] =
            new QCheckBox(QStringLiteral("Display description for every account in printed voucher "), this);
        OptCheck[i]->setObjectName(QStringLiteral("OptCheck(%1)").arg(i));
        rows->addWidget(kind, i, 0);
        rows->addWidget(OptCheck[i], i, 1);
    }

    ComName = hiddenBox(QStringLiteral("ComName"), this);
    const SettingsButtons buttons = layOutSettingsWindow(this, Heading, rows, [this] { save(); }, {ComName});
    SaveBttn = buttons.save;
    CancelBttn = buttons.cancel;

    ComName->setText(state_.BizName);
    ui::guardDb(this, [this] {
        const PrintPreferences stored = readPrintPreferences(state_.db());
        for (int i = 0; i < kPrintPreferenceCount; ++i)
            OptCheck[i]->setChecked(stored[i]);
    });
}

void VouchPrintOpt::save() {
    PrintPreferences chosen{};
    for (int i = 0; i < kPrintPreferenceCount; ++i)
        chosen[i] = OptCheck[i]->isChecked();
    storeAndClose(
        this, [&] { savePrintPreferences(state_.db(), chosen); },
        [&] { applyPrintPreferences(state_, chosen); });
}

} // namespace admin
