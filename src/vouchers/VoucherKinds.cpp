/*
 * Keeps one fixed table of the nine voucher kinds plus a separate opening-balance entry, and finds
 * an entry by TranType code or by window name. Both lookups test the opening-balance entry before
 * walking the table. They return a pointer into namespace-scope constexpr storage, which lives for
 * the whole program, or nullptr when nothing matches. printsFirstLayout reads a kind's print
 * preference out of the login state through the kind's member pointer.
 */
#include "vouchers/VoucherKinds.h"

#include "data/LoginState.h"
#include "data/YearWriter.h"

#include <array>

namespace vouchers {

namespace {

// Rights come in blocks of four per kind: open the window, view saved vouchers, delete, post.
constexpr std::array<VoucherKind, 9> kKinds{{
    {21, u"PV", u"PurchaseVoucher", u"Purchase Voucher", u"PURCHASE VOUCHER", u"FindPV", u"Find Purchase Voucher",
     u"Purchase Vouchers", 42, 44, 46, 48, &LoginState::PVType, u"Purchase Vouchers"},
    {25, u"PRV", u"PurchaseReturnVoucher", u"Purchase Return Voucher", u"PURCHASE RETURN VOUCHER", u"FindPRV",
     u"Find Purchase Return Voucher", u"Purchase Return Vouchers", 52, 54, 56, 58, &LoginState::PRVType,
     u"Purchase Return Vouchers"},
    {27, u"CPV", u"CashPaymentVoucher", u"Cash Payment Voucher", u"CASH PAYMENT VOUCHER", u"FindCPV",
     u"Find Cash Payment Voucher", u"Cash Payment Vouchers", 82, 84, 86, 88, &LoginState::CPVType,
     u"Cash Payment Vouchers"},
    {28, u"BPV", u"BankPaymentVoucher", u"Bank Payment Voucher", u"BANK PAYMENT VOUCHER", u"FindBPV",
     u"Find Bank Payment Voucher", u"Bank Payment Vouchers", 102, 104, 106, 108, &LoginState::BPVType,
     u"Bank Payment Vouchers"},
    {31, u"SV", u"SaleVoucher", u"Sale Voucher", u"SALE VOUCHER", u"FindSV", u"Find Sale Voucher", u"Sale Vouchers",
     62, 64, 66, 68, &LoginState::SVType, u"Sale Vouchers"},
    {35, u"SRV", u"SaleReturnVoucher", u"Sale Return Voucher", u"SALE RETURN VOUCHER", u"FindSRV",
     u"Find Sale Return Voucher", u"Sale Return Vouchers", 72, 74, 76, 78, &LoginState::SRVType,
     u"Sale Return Vouchers"},
    {37, u"CRV", u"CashReceiptVoucher", u"Cash Receipt Voucher", u"CASH RECEIPT VOUCHER", u"FindCRV",
     u"Find Cash Receipt Voucher", u"Cash Receipt Vouchers", 92, 94, 96, 98, &LoginState::CRVType,
     u"Cash Receipt Vouchers"},
    {38, u"BRV", u"BankReceiptVoucher", u"Bank Receipt Voucher", u"BANK RECEIPT VOUCHER", u"FindBRV",
     u"Find Bank Receipt Voucher", u"Bank Receipt Vouchers", 112, 114, 116, 118, &LoginState::BRVType,
     u"Bank Receipt Vouchers"},
    {41, u"GJV", u"GeneralJournal", u"General Journal Voucher", u"GENERAL JOURNAL VOUCHER", u"FindGJV",
     u"Find Genral Journal", u"General Journal Vouchers", 122, 124, 126, 128, &LoginState::GJVType,
     u"General Journal Vouchers"},
}};

// Kept outside kKinds, so voucherKinds() yields only the nine. Its heading, search names and print
// option are empty, only the open right (14) is set, and its null print type makes
// printsFirstLayout answer false.
constexpr VoucherKind kOpeningBalances{data::kOpeningBalanceKind, u"OB", u"OpeningBalancesAcc",
                                       u"Accounts Opening Balances", {}, {}, {}, {}, 14, 0, 0, 0, nullptr, {}};

} // namespace

std::span<const VoucherKind> voucherKinds() { return kKinds; }

const VoucherKind& openingBalanceKind() { return kOpeningBalances; }

// Linear search over the table; the codes in kKinds are distinct, so the first match is the only
// one. For example, 38 gives the BRV entry and an unlisted code gives nullptr.
const VoucherKind* findKind(int tranType) {
    if (tranType == data::kOpeningBalanceKind)
        return &kOpeningBalances;
    for (const VoucherKind& k : kKinds) {
        if (k.tranType == tranType)
            return &k;
    }
    return nullptr;
}

const VoucherKind* findKindByWindow(QStringView windowName) {
    if (windowName.isEmpty())
        return nullptr;
    if (windowName == kOpeningBalances.windowName)
        return &kOpeningBalances;
    for (const VoucherKind& k : kKinds) {
        // A kind is found through either its voucher window or its search window, so "FindCPV" and
        // "CashPaymentVoucher" both give the CPV entry. The opening-balance entry is matched only
        // by its window name above.
        if (k.windowName == windowName || k.searchWindowName == windowName)
            return &k;
    }
    return nullptr;
}

bool printsFirstLayout(const VoucherKind& kind, const LoginState& state) {
    // Applies the pointer-to-member to the given state. A kind with no print type, such as the
    // opening-balance entry, yields false, which picks the second layout when printing.
    return kind.printType ? state.*(kind.printType) : false;
}

} // namespace vouchers
