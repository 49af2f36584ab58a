/*
 * Shows a heading, three wrapped notes and one button; pressing it clears every voucher of the
 * logged-in year. The press asks for confirmation, then runs YearStore::clearYear as long work
 * inside ui::guardDb, and closes the window only when that work completed. The year, its start
 * date and the user come from the login state given at construction.
 */
#include "admin/ClearTransactions.h"

#include "admin/AdminParts.h"
#include "admin/YearStore.h"
#include "ui/DbGuard.h"
#include "ui/LongWork.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {

// A wrapped label with an object name, used for each of the three notes.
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
    // The button is centred under the notes, below the stretch, so it stays at the foot.
    page->addWidget(ClearBttn, 0, Qt::AlignHCenter);
    resize(460, 260);
}

void ClearTransactions::clearTransactions() {
    // Nothing brings a cleared year back: Enter answers No.
    if (!ui::confirmDelete(this, QString::fromLatin1(kConfirmTitle), QString::fromLatin1(kConfirmText)))
        return;
    // A year of many vouchers takes a while: the hourglass shows, the windows keep painting and say what is
    // done, and both are gone before a failure is reported.
    const int fyid = state_.FYID;
    // The year, its start and the user are read into locals before the work starts, and the inner
    // lambda uses these locals.
    const QDate yearStart = state_.FYStart;
    const int user = state_.VRELUser;
    // cleared is true only when guardDb reports that the wrapped long work finished without
    // failing.
    const bool cleared = ui::guardDb(this, data::Attempt::Clear, [&] {
        // The work receives its own database handle and a progress object from runLongWork, and
        // the clear uses that handle.
        ui::runLongWork(this, state_.db(), QString::fromLatin1(kClearingText),
                        [&](const data::Database& db, const ui::WorkProgress& progress) {
                            // The current time is taken when the clear runs and passed to
                            // clearYear together with the year, its start and the user.
                            YearStore(db).clearYear(fyid, yearStart, user, QDateTime::currentDateTime(), progress);
                        });
    });
    // After a failure nothing was deleted: the window stays open.
    if (cleared)
        accept();
}

} // namespace admin
