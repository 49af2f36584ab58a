#include "admin/ClearTransactions.h"

#include "admin/AdminParts.h"
#include "admin/YearStore.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {

struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QLabel* note(const QString& text, const QString& name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

} // namespace

ClearTransactions::ClearTransactions(const LoginState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("ClearTransactions"));
    setWindowTitle(QStringLiteral("Clear Transactions"));
    setModal(true);

    Heading = windowHeading(QStringLiteral("Clear Transactions"), this);

    ClearBttn = ui::actionButton(QStringLiteral("Clear Transactions"), QStringLiteral("ClearBttn"), this);
    connect(ClearBttn, &QPushButton::clicked, this, &ClearTransactions::clearTransactions);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addWidget(
        note(QStringLiteral("You can use this utility to clear all the transactions in your software. This "
                            "will let you start you software from scratch."),
             QStringLiteral("Note1"), this));
    page->addWidget(
        note(QStringLiteral("It is strongly advised that you take back-up of your latest data, to save "
                            "yourself from any mis-happenning."),
             QStringLiteral("Note2"), this));
    page->addWidget(
        note(QStringLiteral("After clearing, run \"Compact and Repair Data\" in Sterrow, the back-up "
                            "program, to give back the space of the deleted transactions and speed up "
                            "your database."),
             QStringLiteral("Note3"), this));
    page->addStretch(1);
    page->addWidget(ClearBttn, 0, Qt::AlignHCenter);
    resize(460, 260);
}

void ClearTransactions::clearTransactions() {
    // Nothing brings a cleared year back: Enter answers No.
    if (!ui::confirmDelete(this, QString::fromLatin1(kConfirmTitle), QString::fromLatin1(kConfirmText)))
        return;
    // The hourglass shows while the year is cleared and is gone before a failure is reported.
    const bool cleared = ui::guardDb(this, data::Attempt::Clear, [this] {
        const WaitCursor wait;
        YearStore(state_.db()).clearYear(state_.FYID, state_.FYStart, state_.VRELUser);
    });
    // After a failure nothing was deleted: the window stays open.
    if (cleared)
        accept();
}

} // namespace admin
