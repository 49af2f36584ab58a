#pragma once

// The drill-down of the ledger windows' grids: a row opens its voucher through
// vouchers::OpenVoucherFromLedger (after the kind's right), or through an opener a test sets instead.

#include <QtGlobal>
#include <functional>

struct LoginState;
class QWidget;

namespace ui {
class WindowHost;
}

namespace ledgers {

// Opens the voucher `tranNo` of kind `tranType` from the window `from`.
using VoucherOpener = std::function<void(QWidget* from, qint64 tranNo, int tranType)>;

// Through `opener` when it is set, else through OpenVoucherFromLedger and the window host.
void openLedgerVoucher(const VoucherOpener& opener, QWidget* from, LoginState& state, ui::WindowHost* host,
                       qint64 tranNo, int tranType);

} // namespace ledgers
