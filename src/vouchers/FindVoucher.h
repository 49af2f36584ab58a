#pragma once

// The search window of a voucher kind (FindPV, FindPRV, ... FindGJV): lists the kind's vouchers of the
// working year, narrows the list by any combination of six criteria, and opens the chosen voucher in the
// voucher window that opened it, after the kind's right to view saved vouchers. Opened modally by the
// voucher window's Find button; closes when a voucher is chosen.

#include <QDate>
#include <QDialog>

#include <array>

#include "data/LoginState.h"
#include "vouchers/VoucherSearchQuery.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vouchers {

struct VoucherKind;
class VoucherHandOver;
class VoucherSearchModel;

class FindVoucher : public QDialog {
    Q_OBJECT
public:
    // `voucherWindow` is the kind's voucher window that shows the chosen voucher; `today` is the date both
    // period pickers start at (the current date but for tests).
    FindVoucher(const VoucherKind& kind, LoginState& state, VoucherHandOver* voucherWindow, QWidget* parent = nullptr,
                const QDate& today = QDate::currentDate());
    ~FindVoucher() override;

    const VoucherKind& kind() const { return kind_; }
    VoucherSearchModel* searchModel() const { return model_; }
    // The current row's voucher (the hidden TranNo box); 0 when there is none.
    qint64 currentTranNo() const;

    // Find, as the button runs it: the checks, then the search with the checked criteria.
    void find();
    // The double-click (or Enter) on the list: opens the current row's voucher and closes the window.
    void openCurrentVoucher();
    // What the boxes hold, as Find reads them.
    SearchForm form() const;

    // Controls, by the names the product gives them.
    enum Criterion { ByNumber, ByPeriod, ByDescription, ByPosted, ByCancel, ByAmount, CriterionCount };
    QLabel* Label2 = nullptr;                               // the kind's search heading
    std::array<QCheckBox*, CriterionCount> SelectOpt{};     // the six criteria
    QLineEdit* VoucherNo = nullptr;
    QDateEdit* Dt0 = nullptr;
    QDateEdit* Dt1 = nullptr;
    QLineEdit* Desc = nullptr;
    QComboBox* PostList = nullptr;                          // "Posted", "Un-Posted!"
    QComboBox* CancelList = nullptr;                        // "Valid", "Cancelled!"
    QLineEdit* AmtBox = nullptr;
    QPushButton* FindBttn = nullptr;
    QTableView* TranGrid = nullptr;
    QLineEdit* ChqBank = nullptr;                           // added by user
    QLineEdit* Text2 = nullptr;                             // added on
    QLineEdit* Text1 = nullptr;                             // edited by user
    QLineEdit* Text3 = nullptr;                             // edited on
    QLabel* Label3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enableCriterion(int criterion, bool on);
    void showFound(std::vector<FoundVoucher> found);
    void updateCurrentVoucher();
    void sortBy(int column);

    const VoucherKind& kind_;
    LoginState& state_;
    VoucherHandOver* voucherWindow_;
    VoucherSearchModel* model_ = nullptr;
};

} // namespace vouchers
