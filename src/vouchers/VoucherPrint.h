#pragma once

// Printing vouchers: the two layouts "Voucher1" (every line with its own description under the account
// name) and "Voucher2" (lines without descriptions), the row tree they print, and the print itself. One
// voucher per page: the business block with the "POSTED" mark, number, date and title, the description
// with the "CANCELLED" mark, the lines that carry an amount, the totals, the amount in words with the
// currency name, and the signature row with the user's name under "Prepared By".
//
// Both callers (the voucher window after a save with Print, the voucher printing window for a selection)
// go through printVouchers(): it sets DocType to the kind, reads the rows, picks the layout by the kind's
// print preference and shows the modal preview "Voucher".

#include <QString>

#include <vector>

#include "data/LoginState.h"
#include "report/ReportLayout.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrintQuery.h"

class QWidget;

namespace vouchers {

inline const QString kVoucherPreviewTitle = QStringLiteral("Voucher");
inline const QString kFirstLayoutName = QStringLiteral("Voucher1");
inline const QString kSecondLayoutName = QStringLiteral("Voucher2");

// What the layouts take from the login state.
struct VoucherPrintHeading {
    QString businessName;   // BizName
    QString address;        // BizAdd
    QString telephone;      // BizTel
    QString currencySymbol; // the amount captions "Debit (Rs.)", "Credit (Rs.)"
    QString userName;       // UName, under "Prepared By"
    int docType = 0;        // the kind printed: its title

    static VoucherPrintHeading from(const LoginState& state, int docType);
};

// The title of a kind ("GENERAL JOURNAL VOUCHER"); empty for any code that is not one of the nine kinds.
QString voucherTitle(int docType);

// Voucher1 (firstLayout) or Voucher2.
report::ReportLayout voucherLayout(bool firstLayout, const VoucherPrintHeading& heading);

// The row tree: one row per voucher (tranno, docno, trandate, desc, WordsAmt = currency name, a blank and
// the stored words, trantype, cancel, posted), each with its lines (Serial, AccCode, AccName, TranNo, Desc,
// Debit, Credit).
report::ReportRow voucherPrintRows(const std::vector<PrintedVoucher>& vouchers, const QString& currencyName);
// The same, read from the database for a selection.
report::ReportRow voucherPrintRows(const data::Database& db, const LoginState& state,
                                   const VoucherPrintCriteria& criteria);

// The print: DocType = the kind; the selection's rows in the layout the kind's print preference chooses,
// in the modal preview. Returns when the preview has closed. Database errors are thrown (data::DbError).
void printVouchers(QWidget* parent, LoginState& state, const VoucherKind& kind, const VoucherPrintCriteria& criteria);

} // namespace vouchers
