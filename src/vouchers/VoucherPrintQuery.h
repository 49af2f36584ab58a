#pragma once

// Which vouchers a print shows, and reading them for the two voucher layouts: the header of every
// chosen voucher in voucher-number order, each with its lines that carry an amount (debit lines first,
// largest first, then credit lines, largest first). Cancelled and unposted vouchers are printed too;
// their marks tell them apart.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Money.h"

namespace vouchers {

// The selection of a print: one voucher by its key (the print after a save), or the vouchers of one kind
// in one financial year, all of them, those dated within a period, or those numbered within a range (the
// voucher printing window). Both ends of a period or range are included.
struct VoucherPrintCriteria {
    enum class By { OneVoucher, AllOfKind, Dates, Numbers };
    By by = By::OneVoucher;
    qint64 tranNo = 0;   // OneVoucher
    int tranType = 0;    // the others
    int fyid = 0;
    QDate from;          // Dates
    QDate to;
    qint64 docFrom = 0;  // Numbers
    qint64 docTo = 0;

    static VoucherPrintCriteria oneVoucher(qint64 tranNo);
    static VoucherPrintCriteria allOfKind(int tranType, int fyid);
    static VoucherPrintCriteria byDate(int tranType, int fyid, const QDate& from, const QDate& to);
    static VoucherPrintCriteria byNumber(int tranType, int fyid, qint64 docFrom, qint64 docTo);
};

struct PrintedVoucherLine {
    qint64 serial = 0;
    qint64 accCode = 0;
    QString accName;
    qint64 tranNo = 0;
    QString desc;
    std::optional<data::Money> debit;  // Null stays Null: an empty cell prints nothing
    std::optional<data::Money> credit;
};

struct PrintedVoucher {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    QDate tranDate;
    QString desc;
    QString wordsAmt;  // as stored: the words and " only.", without the currency name
    int tranType = 0;
    bool cancel = false;
    bool posted = false;
    std::vector<PrintedVoucherLine> lines;
};

// The vouchers of the selection in voucher-number order, with their printable lines.
std::vector<PrintedVoucher> loadPrintedVouchers(const data::Database& db, const VoucherPrintCriteria& criteria);

} // namespace vouchers
