/*
 * Shows one bold kind name and one check box per print preference, and fills the boxes from the
 * stored preferences when the window opens. On Save it gathers the boxes in their order, stores
 * them, and passes them to the login state before closing. Database access in both steps goes
 * through ui::guardDb, while Cancel rejects without touching the database or the state.
 */
#include "admin/VouchPrintOpt.h"

#include "ui/DbGuard.h"
#include "ui/WindowParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

VouchPrintOpt::VouchPrintOpt(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("VouchPrintOpt"));
    const QString caption = QStringLiteral("Voucher Printing Preferences");
    setWindowTitle(caption);
    setModal(true);

    Heading = new QLabel(caption, this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.4);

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

    ComName = new QLineEdit(this);
    ComName->setObjectName(QStringLiteral("ComName"));
    ComName->setVisible(false);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &VouchPrintOpt::save);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addSpacing(10);
    page->addLayout(rows);
    page->addSpacing(10);
    page->addLayout(buttons);
    page->addWidget(ComName);

    ComName->setText(state_.BizName);
    // If this read does not complete, the boxes stay as they were built, unchecked.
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
    // When the write is reported failed, the window stays open with the boxes as ticked and the
    // login state is not told, so it never holds choices the database lacks.
    if (!ui::guardDb(this, [&] { savePrintPreferences(state_.db(), chosen); }))
        return;
    applyPrintPreferences(state_, chosen);
    accept();
}

} // namespace admin
