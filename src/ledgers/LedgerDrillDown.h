#pragma once

// The drill-down of the ledger windows' grids: a row opens its voucher through
// vouchers::OpenVoucherFromLedger (after the kind's right), or through an opener a test sets instead.

#include <QtGlobal>
#include <functional>

struct LoginState;
class QObject;
class QTableView;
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

// Wires a ledger grid to its window `context`: a double-click on a row opens that row's voucher through
// `openCurrent`; a move to another row, or a new ledger in the grid's model, shows the current row's
// reference through `showCurrentReference`. The connections end with `context`.
void connectLedgerGrid(QTableView* grid, QObject* context, std::function<void()> openCurrent,
                       std::function<void()> showCurrentReference);

} // namespace ledgers
