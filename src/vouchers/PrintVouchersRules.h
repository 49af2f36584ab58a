#pragma once

// The selection of the voucher printing window: one kind of the working year, all of its vouchers, those
// dated within a period, or those numbered within a range (both ends included), and the checks of the
// number range. Widget-free; the window PrintVouchers reads its controls into a PrintVouchersForm.

#include <QDate>
#include <QString>

#include "vouchers/VoucherPrintQuery.h"

namespace vouchers {

enum class PrintSelection { AllRecords, DateFrom, SerialFrom };

struct PrintVouchersForm {
    int tranType = 21;                          // the chosen kind
    PrintSelection selection = PrintSelection::AllRecords;
    QDate dateFrom;                             // "Date From" .. "To"
    QDate dateTo;
    QString serialFrom;                         // "Serial From" .. "To", as typed
    QString serialTo;
};

// The checks of Print, run only for "Serial From", in this order; the first that fails stops the print.
enum class PrintVouchersCheck {
    Passed,
    NotNumeric,      // either number box is empty or not a whole number
    EndBeforeStart,  // the end number is smaller than the start number
};
PrintVouchersCheck checkPrintVouchers(const PrintVouchersForm& form);
// The message of a failed check, shown under kInvalidDocNoTitle (empty for Passed).
QString printVouchersCheckMessage(PrintVouchersCheck check);
inline const QString kInvalidDocNoTitle = QStringLiteral("Invalid Document No.");

// The vouchers a form that passed its checks prints, in the year `fyid`. What the controls of the other
// selections hold is ignored.
VoucherPrintCriteria printVouchersCriteria(const PrintVouchersForm& form, int fyid);

} // namespace vouchers
