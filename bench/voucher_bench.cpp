// Times saving and loading a voucher of 300 lines on the synthetic book (a year of 100,000 vouchers and
// 300,000 lines, tools/synthbook): through the store (the save checks and writeVoucher in one
// transaction; loadVoucher) and through the voucher window (Save as the button runs it, up to the next new
// voucher; EditingRecord showing the saved voucher in its grid), and the print rows of one voucher.
// Run: voucher_bench [repetitions]
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "accounts/LineGrid.h"
#include "data/AccountList.h"
#include "data/DatabaseFile.h"
#include "data/LoginState.h"
#include "synthbook/SynthVouchers.h"
#include "ui/WindowHost.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"
#include "vouchers/VoucherStore.h"
#include "vouchers/VoucherWindow.h"
#include "vouchers/VoucherWindowRules.h"

using bench::Figures;
using bench::NoHost;
using bench::timed;

namespace {

constexpr int kGJ = 41;
constexpr int kLines = 300;

// 300 balanced lines over the chart, each with a description; amounts vary with the seed.
std::vector<vouchers::VoucherLine> voucherLines(const data::AccountList& list, int seed) {
    std::vector<vouchers::VoucherLine> lines;
    lines.reserve(kLines);
    const auto& accounts = list.accounts();
    for (int i = 0; i < kLines; i += 2) {
        const data::AccountEntry& a = accounts[static_cast<std::size_t>(i * 7 + seed) % accounts.size()];
        const data::AccountEntry& b = accounts[static_cast<std::size_t>(i * 13 + seed + 1) % accounts.size()];
        const auto amount = data::Money::fromCents(10000 + 37 * i + seed);
        lines.push_back({0, a.code, a.name, QStringLiteral("Line %1 of the voucher").arg(i), amount, std::nullopt});
        lines.push_back({0, b.code, b.name, QString(), std::nullopt, amount});
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int reps = bench::repetitions(argc, argv, 30);

    QTemporaryDir dir;
    const QString path = bench::databasePathIn(dir);
    QElapsedTimer build;
    build.start();
    const synthbook::VoucherBook book = synthbook::createSynthBook(path, QStringLiteral(CORVANE_DB_DIR));
    data::Database db = data::openProductDatabase(path);
    std::printf("book: %d vouchers, %d lines, %d accounts, %d jobs (built in %.1f s); %d repetitions\n", book.vouchers,
                book.lines, book.accounts, book.jobs, double(build.elapsed()) / 1000.0, reps);

    LoginState state;
    state.VRELconn = &db;
    state.VRELUser = 1;
    state.UName = QStringLiteral("Administrator");
    state.FYID = book.fyid;
    state.FYStart = book.yearStart;
    state.FYEnd = book.yearEnd;
    state.CurrencyName = QStringLiteral("Pakistani Rupees");
    state.CurrencySymbol = QStringLiteral("Rs.");
    state.AutoPost = true;
    state.AccListRst = data::AccountList::load(db);
    const QDate day = book.yearStart.addDays(200);

    // The store: checks and the write of a new voucher; a saved voucher written again; loading it.
    Figures saveNew, saveAgain, load, loadBook, printRows;
    std::vector<qint64> saved;
    for (int r = 0; r < reps; ++r) {
        const auto lines = voucherLines(state.AccListRst, r);
        vouchers::VoucherHeader h;
        h.docNo = vouchers::nextDocNo(db, kGJ, state.FYID);
        h.tranDate = day;
        h.desc = QStringLiteral("Benchmark voucher %1").arg(r);
        h.tranType = kGJ;
        h.fyid = state.FYID;
        h.posted = true;
        qint64 tranNo = 0;
        saveNew.add(timed([&] {
            vouchers::SaveForm f{kGJ, state.FYID, state.FYStart, state.FYEnd, 0, QString::number(h.docNo), day, {}, true,
                                 vouchers::debitTotal(lines), vouchers::creditTotal(lines)};
            if (vouchers::checkSave(db, f) != vouchers::SaveCheck::Passed)
                qFatal("the save checks refused the benchmark voucher");
            tranNo = vouchers::writeVoucher(db, h, lines, 1);
        }));
        saved.push_back(tranNo);
        std::optional<vouchers::Voucher> v;
        load.add(timed([&] { v = vouchers::loadVoucher(db, tranNo, kGJ, state.FYID); }));
        if (!v || v->lines.size() != std::size_t(kLines))
            qFatal("the saved voucher did not come back whole");
        // Saved again with every line changed: each stored line is updated in place.
        for (auto& l : v->lines)
            l.desc += QStringLiteral(" (changed)");
        v->header.desc += QStringLiteral(" (changed)");
        saveAgain.add(timed([&] { vouchers::writeVoucher(db, v->header, v->lines, 1); }));
        printRows.add(timed([&] {
            const auto rows = vouchers::voucherPrintRows(db, state, vouchers::VoucherPrintCriteria::oneVoucher(tranNo));
            if (rows.children.size() != 1)
                qFatal("no print rows");
        }));
    }
    // Vouchers of the generated book, spread over the year.
    const qint64 maxTranNo = db.scalar(QStringLiteral("SELECT MAX(TranNo) FROM Transactions")).toLongLong();
    for (int r = 0; r < reps; ++r) {
        const qint64 probe = 1 + (maxTranNo - 1) * r / std::max(1, reps);
        const int kind = db.scalar(QStringLiteral("SELECT TranType FROM Transactions WHERE TranNo >= ?1 ORDER BY TranNo LIMIT 1"),
                                   {probe})
                             .toInt();
        const qint64 tranNo = db.scalar(QStringLiteral("SELECT TranNo FROM Transactions WHERE TranNo >= ?1 ORDER BY TranNo LIMIT 1"),
                                        {probe})
                                  .toLongLong();
        loadBook.add(timed([&] { (void)vouchers::loadVoucher(db, tranNo, kind, state.FYID); }));
    }

    // The window: Save with 300 lines on the grid (checks, the write, the next new voucher), and a saved
    // voucher of 300 lines shown through EditingRecord, each until the screen has been painted.
    Figures windowSave, windowLoad, windowBrowse;
    {
        NoHost host;
        vouchers::VoucherWindow w(state, &host, *vouchers::findKind(kGJ));
        w.show();
        QCoreApplication::processEvents();
        auto* date = w.findChild<QDateEdit*>(QStringLiteral("TrDate"));
        for (int r = 0; r < reps; ++r) {
            w.grid()->setLines(voucherLines(state.AccListRst, 1000 + r));
            date->setDate(day);
            QCoreApplication::processEvents();
            windowSave.add(timed([&] {
                w.saveVoucher();
                w.repaint();
            }));
            if (!w.addingVoucher() || w.lastSavedTranNo() == 0)
                qFatal("the window did not save");
            state.LedgerRef = saved[static_cast<std::size_t>(r) % saved.size()];
            state.LOpen = true;
            windowLoad.add(timed([&] {
                w.EditingRecord();
                w.repaint();
            }));
            if (w.addingVoucher() || w.grid()->lines().size() != std::size_t(kLines))
                qFatal("the window did not show the saved voucher");
            windowBrowse.add(timed([&] {
                w.previousVoucher();
                w.repaint();
            }));
            w.NewVoucher();
        }
    }

    saveNew.print("store: checks + write of a new 300-line voucher", 66);
    saveAgain.print("store: a saved 300-line voucher written again (all lines changed)", 66);
    load.print("store: load a saved 300-line voucher", 66);
    loadBook.print("store: load a voucher of the generated book", 66);
    printRows.print("print rows of one 300-line voucher", 66);
    windowSave.print("window: Save of 300 lines (checks, write, next new voucher, paint)", 66);
    windowLoad.print("window: EditingRecord of a 300-line voucher (paint)", 66);
    windowBrowse.print("window: Previous (the voucher before, paint)", 66);
    return 0;
}
