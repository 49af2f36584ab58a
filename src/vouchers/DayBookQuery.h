#pragma once

// The day book: every line with an amount of every voucher of the working year dated within a period,
// unposted vouchers included and cancelled ones left out, with the period's debit and credit totals.
// Unlike the ledgers it does not look at the posted flag: a voucher is listed once it is saved.
//
// Order: by date; within a date by the short reference ("SV 12") compared as text, so number 10 of a kind
// comes before number 9 and each voucher's lines stay together; within a voucher the debit lines first,
// larger debits first, then the credit lines, larger credits first (an empty amount sorts below every
// amount). Lines that tie on all of that keep the order they were entered in.

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "data/Database.h"
#include "data/Money.h"

namespace vouchers {

// One line of the day book, with the fields of its voucher.
struct DayBookRow {
    qint64 tranNo = 0;
    QDate tranDate;
    int tranType = 0;
    QString tranRefLong;   // TranType.Name + " No. " + DocNo: "Sale Voucher No. 12"
    QString tranRefShort;  // TranType.short + " " + DocNo: "SV 12"
    qint64 accCode = 0;
    QString accName;       // the name copied into the line when it was entered
    QString desc;
    std::optional<data::Money> debit;  // Null when the line has no debit
    std::optional<data::Money> credit;
    int fyid = 0;
    bool cancel = false;
};

struct DayBook {
    QDate from;
    QDate to;
    std::vector<DayBookRow> rows;
    data::MoneySum debitTotal;  // exact sums of the listed amounts, also past the largest; Null counts 0
    data::MoneySum creditTotal;
};

// The day book of the year `fyid` for from..to, both ends included. A period that ends before it starts
// lists nothing. Vouchers of other years are never listed, whatever the dates; nor are vouchers whose kind
// has no TranType row. `progress`, when given, is told the days of the period read so far of all its days.
DayBook loadDayBook(const data::Database& db, int fyid, const QDate& from, const QDate& to,
                    const std::function<void(qint64 done, qint64 total)>& progress = {});

} // namespace vouchers
