#include "openings/OpeningFYAcc.h"

#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesAcc.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/LongWork.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"
#include "vouchers/VoucherStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace openings {

OpeningFYAcc::OpeningFYAcc(LoginState& state, OpeningBalancesAcc* target, QWidget* parent)
    : QDialog(parent), state_(state), target_(target) {
    setObjectName(QStringLiteral("OpeningFYAcc"));
    setWindowTitle(QStringLiteral("Import Opening Balances"));
    years_ = importYears(state_.db());

    auto* root = new QVBoxLayout(this);
    root->setSpacing(10);
    auto* yearLbl = new QLabel(QStringLiteral("Select Financial Year to Import Balances from"), this);
    yearLbl->setObjectName(QStringLiteral("Label1"));
    FinYearList = new QComboBox(this);
    FinYearList->setObjectName(QStringLiteral("FinYearList"));
    // A data combo: the user may type a year as well as pick it; only a listed one is accepted.
    FinYearList->setEditable(true);
    FinYearList->setInsertPolicy(QComboBox::NoInsert);
    for (const YearChoice& y : years_)
        FinYearList->addItem(y.abbreviation, y.fyid);
    FinYearList->setCurrentIndex(-1);
    FinYearList->setEditText(QString());
    FinYearList->setMinimumWidth(160);
    yearLbl->setBuddy(FinYearList);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearLbl);
    yearRow->addWidget(FinYearList);
    yearRow->addStretch(1);
    root->addLayout(yearRow);

    NoteLbl = new QLabel(
        QStringLiteral("NOTE: This will import all accounts balances from a previous year selected, "
                       "irrespective of whether their opening balances have already been entered "
                       "or not."),
        this);
    NoteLbl->setObjectName(QStringLiteral("NoteLbl"));
    NoteLbl->setWordWrap(true);
    root->addWidget(NoteLbl);

    ImportBttn = ui::actionButton(QStringLiteral("Import Balances"), QStringLiteral("ImportBttn"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ImportBttn);
    root->addLayout(buttons);
    connect(ImportBttn, &QPushButton::clicked, this, &OpeningFYAcc::importBalances);

    OBTimer = new QTimer(this);
    OBTimer->setObjectName(QStringLiteral("OBTimer"));
    OBTimer->setSingleShot(true);
    OBTimer->setInterval(ui::delays().importRefreshMs);
    connect(OBTimer, &QTimer::timeout, this, &OpeningFYAcc::refreshTarget);

    resize(460, 170);
}

OpeningFYAcc::~OpeningFYAcc() = default;

void OpeningFYAcc::importBalances() {
    // Lines written wait for the refresh: another press must not write them a second time.
    if (OBTimer->isActive())
        return;
    const QString typed = FinYearList->currentText();
    const ImportYearCheck check = checkImportYear(years_, typed, state_.FYID);
    if (check != ImportYearCheck::Passed) {
        ui::inform(this, QString::fromLatin1(kImportYearTitle), importYearMessage(check));
        return;
    }
    if (!ui::confirm(this, QStringLiteral("Import Confirmation"),
                     QStringLiteral("Are you sure, you want to import accounts balances?")))
        return;

    const int fromFyid = yearNamed(years_, typed)->fyid;
    if (target_)
        target_->beginImport();
    // The voucher of the opening balances window, or without one the year's own, found by the work.
    const std::optional<qint64> shownVoucher = target_ ? std::optional(target_->tranNo()) : std::nullopt;
    const int fyid = state_.FYID;
    const QDate yearStart = state_.FYStart;
    const int user = state_.VRELUser;
    bool voucherGone = false;
    QString balanceTooLarge;
    const bool ran = ui::guardDb(this, data::Attempt::Save, [&] {
        try {
            // A year of many vouchers takes a while to sum: the windows keep painting and say what is done.
            imported_ = ui::runLongWork(this, state_.db(), QString::fromLatin1(kImportingText),
                                        [&](const data::Database& db) {
                                            const qint64 voucher =
                                                shownVoucher ? *shownVoucher
                                                             : ensureOpeningVoucher(db, fyid, yearStart, user);
                                            return importClosingBalances(db, fromFyid, voucher);
                                        });
        } catch (const vouchers::VoucherMissing&) {
            voucherGone = true;
        } catch (const BalanceTooLarge& tooLarge) {
            balanceTooLarge = balanceTooLargeMessage(tooLarge);
        }
    });
    if (!balanceTooLarge.isEmpty())
        ui::inform(this, QString::fromLatin1(kImportYearTitle), balanceTooLarge);
    if (voucherGone) {
        // The opening balances window was left open across a clear of the year: it now belongs to the
        // year's new voucher, which a second press imports into.
        if (target_)
            target_->followYearsNewVoucher();
        ui::inform(this, QString::fromLatin1(kVoucherClearedTitle), QString::fromLatin1(kVoucherClearedText));
    }
    if (!ran || voucherGone || !balanceTooLarge.isEmpty()) {
        // Nothing was stored: the opening balances window goes on as it was, unsaved changes included.
        if (target_)
            target_->endImportUnchanged();
        return;
    }
    ImportBttn->setEnabled(false);
    OBTimer->start();
}

void OpeningFYAcc::done(int result) {
    if (OBTimer->isActive()) {
        OBTimer->stop();
        if (target_)
            target_->refreshAfterImport(imported_);
    }
    QDialog::done(result);
}

void OpeningFYAcc::refreshTarget() {
    if (target_)
        target_->refreshAfterImport(imported_);
    accept();
}

} // namespace openings
