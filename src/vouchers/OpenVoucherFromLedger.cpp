#include "vouchers/OpenVoucherFromLedger.h"

#include "data/LoginState.h"
#include "data/YearWriter.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/WindowHost.h"
#include "vouchers/VoucherHandOver.h"
#include "vouchers/VoucherKinds.h"

#include <QWidget>

namespace vouchers {

void OpenVoucherFromLedger(QWidget* parent, LoginState& state, ui::WindowHost* host, qint64 tranNo, int tranType) {
    if (tranNo == 0 || !host)
        return;
    const VoucherKind* kind = findKind(tranType);
    if (!kind)
        return;
    bool handedOver = false;
    ui::guardDb(parent, [&] {
        const int right =
            kind->tranType == data::kOpeningBalanceKind ? kind->openRight : kind->viewSavedRight;
        if (!ui::CheckRight(parent, state, right))
            return;
        const QString name = kind->windowName.toString();
        if (kind->tranType == data::kOpeningBalanceKind) {
            // The opening balances window shows the working year's balances by itself.
            if (QWidget* w = host->showWindow(name))
                w->setFocus();
            return;
        }
        state.LedgerRef = tranNo;
        state.LOpen = true;
        handedOver = true;
        QWidget* window = host->findWindow(name);
        if (window) {
            if (auto* handOver = dynamic_cast<VoucherHandOver*>(window))
                handOver->EditingRecord();
            window = host->showWindow(name); // brings it forward
        } else {
            window = host->showWindow(name); // its load takes the hand-over
        }
        if (window)
            window->setFocus();
    });
    // Taken by now, or never to be: the window that would take it is missing or failed to load. Left
    // pending, it would surface in the next voucher window opened from a menu.
    if (handedOver)
        state.LOpen = false;
}

} // namespace vouchers
