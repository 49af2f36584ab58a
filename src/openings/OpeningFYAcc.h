#pragma once

// The balance import window "Import Opening Balances": the user picks another financial year, and every
// balance-sheet account gets one line with its closing balance of that year in the opening-balance voucher
// of the logged-in year. Lines already there stay. A modal window opened by "Import Balances" of the
// opening balances window, whose buttons and grid it holds while it writes; one second after the lines are
// written (ui::Delays::importRefreshMs) it refreshes that window and closes.
//
// The balances are summed and written as long work (ui::runLongWork): a year of many vouchers takes a while,
// and the windows keep painting and say what is being done. All lines are written in one transaction: a write that fails stores none of them, says so, and leaves
// this window open and the opening balances window as it was. When the year's transactions were cleared
// since the opening balances window opened, nothing is imported, the window says so, and the opening
// balances window is moved to the year's new voucher, which the next press imports into.

#include "data/LoginState.h"
#include "openings/ClosingBalanceImport.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace openings {

class OpeningBalancesAcc;

class OpeningFYAcc : public QDialog {
    Q_OBJECT
public:
    // The import found the opening-balance voucher gone: the year was cleared meanwhile.
    static constexpr const char* kVoucherClearedTitle = "Opening Balances";
    static constexpr const char* kVoucherClearedText =
        "This year's opening balances were cleared while the opening balances window was open, so nothing "
        "was imported. Press Import Balances again to import into the year's new opening balances.";
    // What the window says while a year that takes a while is summed and imported.
    static constexpr const char* kImportingText = "Importing Balances, Please Wait ......";

    // `target` is the open opening balances window (nullptr: the import goes into the year's voucher and
    // there is nothing to refresh). Database errors while loading are thrown (data::DbError).
    OpeningFYAcc(LoginState& state, OpeningBalancesAcc* target, QWidget* parent = nullptr);
    ~OpeningFYAcc() override;

    QTimer* refreshTimer() const { return OBTimer; }
    // The lines the last import added.
    int importedLines() const { return static_cast<int>(imported_.size()); }

public Q_SLOTS:
    // "Import Balances": the checks, the question, the import.
    void importBalances();
    // Closing the window while the refresh waits refreshes at once, so the opening balances window is
    // never left disabled.
    void done(int result) override;

private:
    void refreshTarget();

    LoginState& state_;
    QPointer<OpeningBalancesAcc> target_;
    std::vector<YearChoice> years_;
    std::vector<accounts::GridLine> imported_;

    QLabel* NoteLbl = nullptr;
    QComboBox* FinYearList = nullptr;
    QPushButton* ImportBttn = nullptr;
    QTimer* OBTimer = nullptr;
};

} // namespace openings
