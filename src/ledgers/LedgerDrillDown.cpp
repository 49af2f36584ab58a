/*
 * Sends a ledger row's voucher either to an opener a test has set or to
 * vouchers::OpenVoucherFromLedger. It also wires a grid's double-click, current-row change and
 * model reset to its window's callbacks. connectLedgerGrid reads grid->selectionModel() and
 * grid->model(), so the grid must already have its model.
 */
#include "ledgers/LedgerDrillDown.h"

#include "vouchers/OpenVoucherFromLedger.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace ledgers {

void openLedgerVoucher(const VoucherOpener& opener, QWidget* from, LoginState& state, ui::WindowHost* host,
                       qint64 tranNo, int tranType) {
    if (opener)
        opener(from, tranNo, tranType);
    else
        vouchers::OpenVoucherFromLedger(from, state, host, tranNo, tranType);
}

void connectLedgerGrid(QTableView* grid, QObject* context, std::function<void()> openCurrent,
                       std::function<void()> showCurrentReference) {
    QObject::connect(grid, &QTableView::doubleClicked, context,
                     [openCurrent = std::move(openCurrent)](const QModelIndex& index) {
                         // Only a valid index leads to a voucher being opened.
                         if (index.isValid())
                             openCurrent();
                     });
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [showCurrentReference] { showCurrentReference(); });
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, context,
                     [showCurrentReference] { showCurrentReference(); });
}

} // namespace ledgers
