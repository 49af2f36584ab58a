#pragma once

// The double-click of the row grids of the day book, the account ledger and the job ledger: opens the
// voucher of the row in the voucher window of its kind, after the kind's right to view saved vouchers.
//
//  - tranNo 0 (no current row) or a kind that is none of the ten: nothing happens.
//  - An operator refused the row's right gets "You do not have access to " and the right's name under
//    "Not Allowed"; nothing opens and LedgerRef / LOpen keep their values. The administrator is never
//    refused.
//  - Kind 11 (the year's opening balances, right 14) shows the opening balances window
//    "OpeningBalancesAcc"; nothing is handed over.
//  - A voucher kind sets LedgerRef = tranNo and LOpen = true, then: if the kind's voucher window is open,
//    calls its EditingRecord() and brings it forward; otherwise shows it, and its load takes the hand-over.
//    EditingRecord clears LOpen. Whatever happens, the hand-over ends with the call (LOpen false): when
//    no window opened, its load failed or the voucher is gone, it cannot surface later in a window
//    opened from a menu.
// A database error is shown in a message box and nothing else happens.

#include <QtGlobal>

struct LoginState;
class QWidget;

namespace ui {
class WindowHost;
}

namespace vouchers {

void OpenVoucherFromLedger(QWidget* parent, LoginState& state, ui::WindowHost* host, qint64 tranNo, int tranType);

} // namespace vouchers
