#pragma once

// A synthetic book for benchmarks: jobs and a year of vouchers of every kind on a chart of accounts
// (SynthBook.h), all drawn from one seed, so that the same seed always gives the same book (the same rows in the same
// order with the same keys). Everything goes into the database in one transaction through prepared
// statements, so a book of 100,000 vouchers builds in seconds.

#include <QDate>
#include <QString>

#include <cstdint>

#include "data/Database.h"
#include "data/LoginState.h"

namespace synthbook {

struct VoucherOptions {
    std::uint64_t seed = 1;
    int fyid = 1;                // the year to fill; its opening-balance voucher must exist
    int vouchers = 100000;       // new vouchers, the year's opening-balance voucher not counted
    int lines = 300000;          // every line of the year, the opening-balance lines included
    int busyAccountLines = 20000; // lines of the busy account (one of them on the opening-balance voucher)
    int openingLines = 200;      // lines given to the opening-balance voucher
    int jobs = 60;
    // Every n-th voucher (never one of the busy account's) is left unposted / cancelled, so that the
    // ledger rule has something to leave out. 0 = none.
    int unpostedEvery = 40;
    int cancelledEvery = 97;
};

struct VoucherBook {
    qint64 busyAccount = 0;   // the account with busyAccountLines lines, all of posted, uncancelled vouchers
    int fyid = 0;
    QDate yearStart;
    QDate yearEnd;
    int vouchers = 0;         // new vouchers written
    int lines = 0;            // lines written, the opening-balance lines included
    int accounts = 0;
    int jobs = 0;
};

// Jobs and vouchers of every kind over the year `fyid`, on the accounts of the chart in the database
// (there must be at least three). The busy account is the first account of nature 20 (current assets),
// the cash account of the book. The caller owns the transaction.
VoucherBook generateVouchers(const data::Database& db, const VoucherOptions& options);

// Charges more of the year's posted, uncancelled vouchers (those charged to no job, in TranNo order) to the
// book's first job until its job ledger lists at least `lines` lines (lines with an amount on accounts of
// the income-statement natures, 40 and above), and returns that job's JobID. A book whose first job already
// has that many is left as it is, so a book file can be reused. generateVouchers never calls it: the books
// the other benchmarks time stay as they are. Runs in one transaction of its own.
qint64 chargeBusyJob(const data::Database& db, int fyid, int lines);

// A new database file with an empty chart, returned open: schema and reference data from `dbDir`
// (schema.sql, reference.sql) and the year 1 July 2024 to 30 June 2025 with its opening-balance voucher.
// The file must not exist. Throws std::runtime_error when a script cannot be read.
data::Database createEmptyBook(const QString& path, const QString& dbDir);

// A whole book in a new database file: createEmptyBook, then a chart of `accounts` accounts
// (generateChart of SynthBook.h, same seed) and the vouchers, in one transaction. The file must not exist.
VoucherBook createSynthBook(const QString& path, const QString& dbDir, int accounts = 600,
                            const VoucherOptions& vouchers = {});

// The administrator logged in to the book's first year, with the business name and currency symbol (the
// shared account list is not loaded).
LoginState bookLogin(data::Database& db);

} // namespace synthbook
