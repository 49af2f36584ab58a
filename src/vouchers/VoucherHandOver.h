#pragma once

namespace vouchers {

// A window that shows the saved voucher handed over to it: the opener sets LoginState::LedgerRef to the
// voucher's TranNo and LOpen to true, then calls EditingRecord() on the open window (or shows the window,
// whose load takes the pending hand-over). EditingRecord clears LOpen, also when the voucher cannot be
// shown (deleted since, or of another kind or year).
class VoucherHandOver {
public:
    virtual ~VoucherHandOver() = default;
    virtual void EditingRecord() = 0;
};

} // namespace vouchers
