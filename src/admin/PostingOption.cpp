/*
 * Shows one checkbox for whether vouchers post automatically when saved, reads its start value
 * from the database and writes it back on Save. The constructor sets the box from
 * readPostingPreference inside guardDb. save stores the box's state with savePostingPreference
 * and, only when that succeeds, copies it into the login state's AutoPost before closing.
 */
#include "admin/PostingOption.h"

#include "admin/BusinessStore.h"
#include "ui/DbGuard.h"
#include "ui/WindowParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

PostingOption::PostingOption(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("PostingOption"));
    const QString caption = QStringLiteral("Voucher Posting Preferences");
    setWindowTitle(caption);
    setModal(true);

    Heading = new QLabel(caption, this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.4);
    OptCheck = new QCheckBox(QStringLiteral("Automatically post vouchers, when saved."), this);
    OptCheck->setObjectName(QStringLiteral("OptCheck"));
    ComName = new QLineEdit(this);
    ComName->setObjectName(QStringLiteral("ComName"));
    ComName->setVisible(false);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &PostingOption::save);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addSpacing(10);
    page->addWidget(OptCheck);
    page->addSpacing(10);
    page->addLayout(buttons);
    page->addWidget(ComName);

    // The hidden box takes the business name from the login state.
    ComName->setText(state_.BizName);
    // If the read does not complete, the box keeps its default unchecked state.
    ui::guardDb(this, [this] { OptCheck->setChecked(readPostingPreference(state_.db())); });
}

void PostingOption::save() {
    const bool autoPost = OptCheck->isChecked();
    // A failed write returns before AutoPost changes and leaves the dialog open, so the login
    // state keeps the old choice.
    if (!ui::guardDb(this, [&] { savePostingPreference(state_.db(), autoPost); }))
        return;
    state_.AutoPost = autoPost;
    accept();
}

} // namespace admin
