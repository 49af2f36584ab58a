#pragma once

#include <QWidget>

#include <optional>

#include "data/LoginState.h"
#include "vouchers/VoucherHandOver.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherStore.h"
#include "vouchers/VoucherWindowRules.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace accounts {
class LineGrid;
struct LineTotals;
}

namespace ui {
class WindowHost;
}

namespace vouchers {

// The voucher window of one kind (PurchaseVoucher, ..., GeneralJournal): a modeless child of the main
// window where one voucher is entered, shown, changed, posted, cancelled, browsed, saved, printed and
// deleted. The nine kinds share this one class; everything that names a kind (its TranType, rights,
// captions, print preference and search window) comes from its VoucherKind.
//
// Two states: a new voucher (proposed number, today's date, 300 blank lines) or a saved one shown as
// stored. Save, Print and Ctrl+S run the checks in order and write the voucher in one transaction through
// writeVoucher(); a write that fails stores nothing and leaves the window as it was. A save or a delete that
// went through stays on the screen whatever fails after it: should the next new voucher or the print not be
// read, the window shows the saved voucher as stored (from what it wrote, since the books are out of reach),
// or after a delete a blank voucher without a number. After Print the
// voucher's report opens one second later (ui::Delays::voucherPrintMs); from the save until the next new
// voucher the buttons stay disabled, so one save prints once. The window shows a voucher handed over through
// LedgerRef/LOpen when it opens, and through EditingRecord() while it is open.
class VoucherWindow : public QWidget, public VoucherHandOver {
    Q_OBJECT
public:
    // The number box takes at most ten digits.
    static constexpr int kDocNoLimit = 10;
    static constexpr int kDescLimit = 250;

    // The caption colours of the cancel box: red while checked, dark grey (its colour at start) while not.
    static const QColor kCancelledColour;
    static const QColor kNotCancelledColour;

    // Loads the window: the job list, a new voucher, then the voucher handed over (LOpen) if there is one.
    // Database errors while loading are thrown (data::DbError), so that the main window opens nothing.
    VoucherWindow(LoginState& state, ui::WindowHost* host, const VoucherKind& kind, QWidget* parent = nullptr);
    ~VoucherWindow() override;

    const VoucherKind& kind() const { return kind_; }

    // VoucherHandOver: shows the saved voucher LedgerRef of this kind and year and clears LOpen.
    void EditingRecord() override;

    // Window state, for the hand-over and for tests.
    bool addingVoucher() const { return adding_; }
    qint64 shownTranNo() const { return shown_ ? shown_->tranNo : 0; }
    qint64 lastSavedTranNo() const { return lastSavedTranNo_; }
    qint64 printTranNo() const { return printTranNo_; }
    bool savePending() const { return saving_; }
    bool mayPost() const { return mayPost_; }
    QTimer* printTimer() const { return PrintTimer; }
    accounts::LineGrid* grid() const { return Grid; }

public Q_SLOTS:
    // Prepares a new voucher (NewVoucher).
    void NewVoucher();
    // The buttons.
    void saveVoucher();      // Save (Ctrl+S)
    void printVoucher();     // Print: the same save, then the preview one second later
    void deleteVoucher();    // Delete
    void previousVoucher();  // <<
    void nextVoucher();      // >>
    void retrieveLastSaved();
    void addVoucher();       // Add
    void cancelChanges();    // Cancel
    void togglePosted();     // Post Voucher / Un-Post Voucher
    void newAccount();       // New Account: the chart of accounts window after right 12
    // Find: the kind's search window (FindPV, ..., FindGJV), shown by its name through the main window; it
    // opens once the search windows are registered in the window catalog. A voucher chosen there comes
    // back through EditingRecord().
    void openSearch();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class AfterSave { NewVoucher, Print };

    void buildWindow();
    // NewVoucher's steps; database errors are thrown (the load lets the main window report them).
    void prepareNewVoucher();
    // A new voucher on the screen, with `docNo` in the number box; reads nothing.
    void showBlankVoucher(const QString& docNo);
    // After a save: the next new voucher, or the saved voucher as stored when the books cannot be read.
    void newVoucherAfterSave();
    // Tells the user when the new voucher on the screen has no number to propose.
    void sayWhenNoNumber();
    void startSave(AfterSave after);
    VoucherFace face() const;
    SaveForm saveForm() const;
    void runSave();
    bool writeShownVoucher();
    void printAfterSave();
    // Shows a saved voucher of the kind and year; false (with "Record Not Found") when it is not among them.
    bool showSaved(qint64 tranNo);
    // A saved voucher on the screen, its job among the job list's entries; reads nothing.
    void showStored(const Voucher& v);
    // The voucher the last save wrote, as stored, with the buttons back.
    void showWritten();
    void showRef(const std::optional<VoucherRef>& ref);
    void showTotals(const accounts::LineTotals& totals);
    void setPosted(bool posted);
    void setCancelled(bool cancelled);
    void fillJobs(const std::vector<JobChoice>& jobs);
    void setJob(qint64 jobId);
    // The job of the job box: 0 when it is empty, nullopt when its text is none of the list's entries.
    std::optional<qint64> chosenJob() const;
    void setButtonsEnabled(bool enabled);
    bool hasVouchersOfKind() const;

    LoginState& state_;
    ui::WindowHost* host_;
    const VoucherKind& kind_;

    // Window state, as the product names it.
    bool adding_ = true;                // AddingVoucher
    qint64 lastSavedTranNo_ = 0;        // LastSavedTranNo
    qint64 printTranNo_ = 0;            // PrintTranNo
    AfterSave afterSave_ = AfterSave::NewVoucher; // AfterSaveAction
    bool saving_ = false;               // from the start of a write until the next new voucher
    bool mayPost_ = false;              // the post right, tested for each new voucher
    std::optional<VoucherHeader> shown_; // the saved voucher on the screen, as stored
    bool firstShowDone_ = false;
    bool noNumber_ = false;             // the new voucher on the screen has no number to propose
    std::optional<VoucherFace> newFace_; // the new voucher as it appeared
    std::optional<Voucher> written_;     // what the last save stored (its lines as linesAsStored gives
                                         // them), until the next new voucher

    // Controls, named as the product names them.
    QLabel* Label2 = nullptr;
    QLineEdit* DocNo = nullptr;
    QDateEdit* TrDate = nullptr;
    QLineEdit* Desc = nullptr;
    QComboBox* JobList = nullptr;
    accounts::LineGrid* Grid = nullptr;
    QFrame* TFrame = nullptr;
    QLabel* TLbl = nullptr;
    QLabel* AmtWords = nullptr;
    QCheckBox* PostOpt = nullptr;
    QLabel* PostPic = nullptr;
    QPushButton* PostBttn = nullptr;
    QCheckBox* CancelOption = nullptr;
    QPushButton* PrevBttn = nullptr;
    QPushButton* NextBttn = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;
    QPushButton* EditBttn = nullptr;
    QPushButton* RetBttn = nullptr;
    QPushButton* PrintBill = nullptr;
    QPushButton* CA = nullptr;
    QLineEdit* TranNo = nullptr; // hidden: the key of the shown voucher
    QTimer* PrintTimer = nullptr;
    QShortcut* SaveKey = nullptr;
};

} // namespace vouchers
