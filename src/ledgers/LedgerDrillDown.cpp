#include "ledgers/LedgerDrillDown.h"

#include "vouchers/OpenVoucherFromLedger.h"

namespace ledgers {

void openLedgerVoucher(const VoucherOpener& opener, QWidget* from, LoginState& state, ui::WindowHost* host,
                       qint64 tranNo, int tranType) {
    if (opener)
        opener(from, tranNo, tranType);
    else
        vouchers::OpenVoucherFromLedger(from, state, host, tranNo, tranType);
}

} // namespace ledgers
