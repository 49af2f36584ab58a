#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

#include "accounts/GridLine.h"
#include "data/Database.h"
#include "data/Money.h"

namespace vouchers {

using VoucherLine = accounts::GridLine;

// A Transactions row.
struct VoucherHeader {
    qint64 tranNo = 0;            // 0 for a voucher not stored yet
    qint64 docNo = 0;             // voucher number, per kind and financial year
    QDate tranDate;
    QString desc;
    int tranType = 0;
    data::Money trAmount;         // the debit total
    QString wordsAmt;             // the debit total in words followed by " only."
    int jobId = 0;                // 0 = no job
    int fyid = 0;
    int userAdded = 0;
    QDateTime timeAdded;
    int userEdited = 0;
    QDateTime timeEdited;
    bool cancel = false;
    bool posted = false;
};

struct Voucher {
    VoucherHeader header;
    std::vector<VoucherLine> lines; // in line order (Serial)
};

// A voucher of a kind and year, as browsing walks them.
struct VoucherRef {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    bool operator==(const VoucherRef&) const = default;
};

// The voucher number is already taken in its kind and year. The voucher window shows its
// duplicate-number message for it; nothing was written.
class DuplicateVoucherNumber : public std::runtime_error {
public:
    DuplicateVoucherNumber(int tranType, int fyid, qint64 docNo);
    qint64 docNo() const { return docNo_; }

private:
    qint64 docNo_;
};

// The saved voucher being written again no longer exists (deleted in the meantime); nothing was written.
class VoucherMissing : public std::runtime_error {
public:
    explicit VoucherMissing(qint64 tranNo);
};

// The voucher's debits or credits add up past the largest amount the books hold: its total (TrAmount) could
// not be stored, nor counted by any report. Nothing was written.
class VoucherTotalPastLargest : public std::runtime_error {
public:
    VoucherTotalPastLargest();
};

// Numbering: the highest number of the kind in the year plus one, or 1 when the kind has no voucher
// in the year. Numbers freed by a delete come back only when the highest one was deleted.
qint64 nextDocNo(const data::Database& db, int tranType, int fyid);

// True when another voucher of the kind and year (any but exceptTranNo) carries the number.
// This is the voucher window's first save check; writeVoucher() repeats it inside its transaction.
bool docNoInUse(const data::Database& db, int tranType, int fyid, qint64 docNo, qint64 exceptTranNo = 0);

// The voucher with that TranNo when it belongs to the kind and year; nullopt when it is not among them
// (deleted, of another kind or year). Lines in Serial order.
std::optional<Voucher> loadVoucher(const data::Database& db, qint64 tranNo, int tranType, int fyid);

// The header of the year's first voucher of the kind (the lowest TranNo); nullopt when the year has none.
std::optional<VoucherHeader> firstVoucherHeader(const data::Database& db, int tranType, int fyid);

// The lines of any voucher, in Serial order.
std::vector<VoucherLine> loadLines(const data::Database& db, qint64 tranNo);

// Browsing in voucher-number order within a kind and year. Each returns nullopt only when the kind has
// no voucher in the year.
//  - lastVoucher: the highest number.
//  - previousVoucher: the voucher before the shown number, or the shown one itself when it is the first;
//    with no shown number (a new voucher on screen) the highest one.
//  - nextVoucher: the voucher after the shown number, or the shown one itself when it is the last.
// A shown number that no longer exists still finds its neighbours.
std::optional<VoucherRef> lastVoucher(const data::Database& db, int tranType, int fyid);
std::optional<VoucherRef> previousVoucher(const data::Database& db, int tranType, int fyid,
                                          std::optional<qint64> shownDocNo);
std::optional<VoucherRef> nextVoucher(const data::Database& db, int tranType, int fyid, qint64 shownDocNo);
bool hasVouchers(const data::Database& db, int tranType, int fyid);

// The voucher's debit total (Null debits count as 0), exact also past the largest amount.
data::MoneySum debitTotal(const std::vector<VoucherLine>& lines);
data::MoneySum creditTotal(const std::vector<VoucherLine>& lines);

// The lines writeVoucher() stores of `lines` under a voucher described `voucherDesc`, in the order the
// voucher then holds them (by Serial): lines without an account dropped, an empty description taken from
// the voucher, the stored lines (serial > 0) first in their Serial order, then the new ones in their order.
// A new line keeps serial 0, so that a later write of these lines replaces it rather than adding it twice.
std::vector<VoucherLine> linesAsStored(const std::vector<VoucherLine>& lines, const QString& voucherDesc);

// Writes a voucher of one of the nine kinds: the header and its lines in one immediate transaction, so
// that either all of it is stored or nothing.
//  - header.tranNo 0 adds a voucher (UserAdded/TimeAdded = user/now); otherwise the stored voucher is
//    updated, keeping who added it and when.
//  - The number must be free in the kind and year (checked inside the transaction):
//    DuplicateVoucherNumber otherwise.
//  - TrAmount and WordsAmt are the debit total of the lines and its words + " only."; the header's own
//    values of these two are not used. Lines whose debits or credits add up past the largest amount are
//    not stored: VoucherTotalPastLargest, before anything is written.
//  - Lines without an account are not stored; a line without a description takes the voucher's.
//  - Stored lines (serial > 0) are updated, new ones added, stored lines not in the list removed.
// Returns the voucher's TranNo. Database errors are thrown as data::DbError after a rollback.
qint64 writeVoucher(const data::Database& db, const VoucherHeader& header, const std::vector<VoucherLine>& lines,
                    int user, const QDateTime& now = QDateTime::currentDateTime());

// Writes the lines of a voucher as they are, without changing their descriptions: stored lines
// (serial > 0) updated, new ones added, stored lines of the voucher not in the list removed, lines
// without an account skipped. Runs inside the caller's transaction (the opening balances save uses it
// after stamping its own description).
void saveLines(const data::Database& db, qint64 tranNo, const std::vector<VoucherLine>& lines);

// Deletes a voucher and its lines in one transaction. False when there was no such voucher.
bool deleteVoucher(const data::Database& db, qint64 tranNo);

} // namespace vouchers
