#pragma once

// The opening balances window "Accounts Opening Balances": the lines of the logged-in year's
// opening-balance voucher in the lines grid (with the account picker), one line per account balance,
// followed by blank rows up to one per account plus 500. A modeless child of the main window; the Maintain
// menu and a drill-down from an opening-balance row check right 14 before it opens.
//
//  - Save (Ctrl+S anywhere in the window, once per press, also inside a cell) stores every line with an
//    account as "Balance Brought Forward" and deletes the stored lines taken out of the grid, in one
//    transaction, without checks or questions. A save that fails stores nothing and leaves the grid as it
//    was. When the year's transactions were cleared since the window opened, Save stores nothing, says so
//    and keeps the lines on the screen for the year's new opening-balance voucher, which the next Save
//    stores them in.
//  - Print and Excel save first; one second later (ui::Delays::openingBalancesMs) the report AccOB or the
//    spreadsheet export of the saved lines runs once.
//  - Cancel, an empty "Search Account" box and the balance import's refresh drop unsaved changes; the
//    last two leave no blank rows until the next Save or Cancel.
//  - "Search Account" finds, at every key that types or erases, the first line whose account name
//    contains the text;
//    "Find Next" the next one after the current line, starting again at the top (one line skipped) after
//    a search that found nothing.
//  - "Import Balances" opens the import window OpeningFYAcc; "New Account" the chart of accounts after
//    right 12.
// A year without an opening-balance voucher gets one (as the financial years window writes it) when the
// window opens.

#include "accounts/GridLine.h"
#include "data/LoginState.h"

#include <QWidget>

#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace accounts {
class LineGrid;
}

namespace exporting {
class WaitPicture;
}

namespace ui {
class WindowHost;
}

namespace openings {

// The import went through and its lines could not be read back: what Save does with the lines shown.
inline const QString kImportShownUnderTheLines =
    QStringLiteral("The imported balances are shown under the lines that were on the screen: Save stores the "
                   "lines as they are shown.");

class OpeningBalancesAcc : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchLimit = 250;
    // Save found the window's voucher gone: the year's transactions were cleared since the window opened.
    static constexpr const char* kVoucherClearedTitle = "Opening Balances";
    static constexpr const char* kVoucherClearedText =
        "This year's opening balances were cleared while this window was open, so nothing was saved. The lines "
        "on the screen are kept: press Save again to save them as the year's new opening balances.";

    // Loads the window. Database errors while loading are thrown (data::DbError), so that the main window
    // opens nothing.
    OpeningBalancesAcc(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr);
    ~OpeningBalancesAcc() override;

    // The voucher whose lines the window shows (the text of the hidden TranNo box).
    qint64 tranNo() const;
    // NoofAcc: the accounts whose main type exists, as read at load.
    int accountCount() const { return noofAcc_; }
    accounts::LineGrid* grid() const { return Grid; }
    QTimer* printTimer() const { return PrintTimer; }
    QTimer* exportTimer() const { return ExportTimer; }
    // The current line has moved past the last row: the last search found nothing.
    bool searchPastEnd() const { return pastEnd_; }

    // The balance import (OpeningFYAcc): while it writes, the buttons CA, Save, Cancel, Print and Import
    // Balances are disabled and the grid is idle; afterwards the window shows the stored lines (old and
    // imported, no blank rows) with their totals, or, when the import wrote nothing, the grid as it was.
    // Should the stored lines not be read back, the `imported` lines follow those on the screen, as the
    // books hold them, so that a Save keeps them.
    void beginImport();
    void refreshAfterImport(const std::vector<accounts::GridLine>& imported);
    void endImportUnchanged();
    // The window's voucher is gone (the year's transactions were cleared since it opened): the window
    // belongs from now on to the year's new opening-balance voucher, its lines on the screen unchanged.
    void followYearsNewVoucher();

public Q_SLOTS:
    // Recomputes DTot, CTot and DiffLbl (TotalValue).
    void TotalValue();
    // The buttons, as a click runs them.
    void SaveOpeningBalances();
    void cancelChanges();
    void print();
    void exportToExcel();
    void importBalances();
    void newAccount();
    void findNext();
    // A key released in "Search Account".
    void searchWhileTyping();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // A key released in "Search Account" that typed or erased text (the search runs for it).
    bool searchKey(const QKeyEvent& key);
    // Shows the stored lines: with the blank rows up to the row target, or only the stored ones.
    void showStoredLines(bool withBlankRows);
    bool save();
    // Puts DTot and CTot under the debit and credit columns, "Totals" before them, the notice at the left.
    void placeTotals();
    void placeTotalsSoon();
    void moveFirst();
    void moveToRow(int row);
    void setSaveButtonsEnabled(bool enabled);
    void setImportButtonsEnabled(bool enabled);
    void runPrint();
    void runExport();
    // Find Next (from the line after the current one) and the search while typing (from the first line).
    void searchLines(bool fromNextLine);
    // The empty search box: the stored lines again, unsaved changes dropped, no blank rows.
    void rereadStoredLines();

    LoginState& state_;
    ui::WindowHost* host_;
    int noofAcc_ = 0;
    bool pastEnd_ = false;
    bool firstShowDone_ = false;
    bool totalsPending_ = false;
    bool searchEdited_ = false; // the user changed the search text since the last key released there

    // Controls, named as the product names them.
    QLabel* Label1 = nullptr; // heading
    QLineEdit* TranNo = nullptr;
    QLineEdit* SearchBox = nullptr;
    QPushButton* FindBttn = nullptr;
    accounts::LineGrid* Grid = nullptr;
    QWidget* TotalsBar = nullptr; // DiffLbl, TLbl, DTot and CTot
    QLabel* TLbl = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* PrintBill = nullptr;
    QPushButton* ExcelBttn = nullptr;
    QPushButton* ImportBal = nullptr;
    QPushButton* CA = nullptr;
    QTimer* PrintTimer = nullptr;
    QTimer* ExportTimer = nullptr;
    exporting::WaitPicture* WaitPic = nullptr;
    QShortcut* SaveKey = nullptr;
};

} // namespace openings
