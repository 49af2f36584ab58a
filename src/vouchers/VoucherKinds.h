#pragma once

#include <QStringView>

#include <span>

struct LoginState;

namespace vouchers {

// Everything that differs from one kind of voucher to another. The nine voucher windows and their
// search windows share one behaviour; each reads its own entry of this table and nothing else.
// Texts are the product's own, spelling included.
struct VoucherKind {
    int tranType = 0;                // TranType code stored in Transactions
    QStringView abbreviation;        // PV, PRV, ... as in member and window names; OB for opening balances
    QStringView windowName;          // "GeneralJournal"
    QStringView caption;             // window caption
    QStringView heading;             // heading label (Label2); empty for opening balances
    QStringView searchWindowName;    // "FindGJV"; empty for opening balances
    QStringView searchCaption;
    QStringView searchHeading;
    int openRight = 0;               // tested by the menu and the welcome screen before the window opens
    int viewSavedRight = 0;          // browsing and opening a found or drilled-down voucher; 0 = none
    int deleteRight = 0;             // the Delete button; 0 = none
    int postRight = 0;               // enables the post button, silently; 0 = none
    bool LoginState::*printType = nullptr; // true prints layout Voucher1, false Voucher2; null = not printed
    QStringView printOption;         // option of the voucher printing window; empty for opening balances
};

// The nine voucher kinds, in order of their TranType codes.
std::span<const VoucherKind> voucherKinds();
// The opening-balance kind (data::kOpeningBalanceKind): window "OpeningBalancesAcc", right 14, no search and
// no print type.
const VoucherKind& openingBalanceKind();
// The entry of a TranType code (the nine kinds and 11); nullptr for an unknown code.
const VoucherKind* findKind(int tranType);
// The entry whose voucher window or search window carries that name; nullptr when none does.
const VoucherKind* findKindByWindow(QStringView windowName);

// The login state's print preference of a kind (false for a kind without one).
bool printsFirstLayout(const VoucherKind& kind, const LoginState& state);

} // namespace vouchers
