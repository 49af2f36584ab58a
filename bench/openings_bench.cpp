// Times the opening balances on a generated chart of 10,000 accounts with one opening-balance line each:
// opening the window (load, 10,500 rows, painted), Save of all lines as the button runs it, one key in
// "Search Account" (press, release: the search, the repaint), the spreadsheet export of the 10,000 saved
// lines (read, described, written), and the AccOB report's rows; then, on a synthetic book of a year of
// 100,000 vouchers over a larger chart, or on the book file named, the import of its closing balances into the
// next year.
// Run: openings_bench [repetitions] [book file] [--cache-mb N] [--vouchers N]
#include "BenchSupport.h"
#include "accounts/LineGrid.h"
#include "data/AccountList.h"
#include "data/DatabaseFile.h"
#include "data/YearWriter.h"
#include "export/ExcelExport.h"
#include "export/SheetDescription.h"
#include "export/WorkbookWriter.h"
#include "openings/AccOBReport.h"
#include "openings/ClosingBalanceImport.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesAcc.h"
#include "openings/OpeningBalancesSheet.h"
#include "synthbook/SynthBook.h"
#include "synthbook/SynthVouchers.h"
#include "ui/LongWork.h"
#include "ui/WindowHost.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

using bench::Figures;
using bench::NoHost;
using bench::settle;
using bench::timed;

namespace {

// A chart large enough that its balance-sheet accounts with lines in the synthetic year number 10,000.
constexpr int kImportChart = 25000;

} // namespace

int main(int argc, char** argv) {
    bench::dropSizeHintWarnings();
    bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 10);
    const int reps = args.repetitions;

    QTemporaryDir dir;
    data::Database db =
        synthbook::createEmptyBook(bench::databasePathIn(dir), QStringLiteral(CORVANE_DB_DIR));
    synthbook::generateChart(db, 10000, 20250115);
    LoginState state = bench::bookLogin(db);
    state.AccListRst = data::AccountList::load(db);
    const qint64 voucher = openings::openingVoucherOf(db, state.FYID);
    {
        std::vector<accounts::GridLine> lines;
        int i = 0;
        for (const data::AccountEntry& a : state.AccListRst.accounts()) {
            const auto amount = data::Money::fromCents(1000 + 37 * i++);
            lines.push_back({0, a.code, a.name, QString(), i % 2 ? std::optional(amount) : std::nullopt,
                             i % 2 ? std::nullopt : std::optional(amount)});
        }
        openings::saveOpeningBalances(db, voucher, lines);
    }
    std::printf("chart: %zu accounts, %d opening-balance lines; %d repetitions\n",
                state.AccListRst.accounts().size(),
                db.scalar(QStringLiteral("SELECT count(*) FROM SubTransactions WHERE TranNo = ?1"), {voucher})
                    .toInt(),
                reps);

    NoHost host;
    exporting::setWorkbookFolder(dir.path());
    QString lastWorkbook;
    exporting::setWorkbookOpener([&](const QString& path) {
        lastWorkbook = path;
        return true;
    });
    Figures open, firstOpen, save, key, emptyKey, exportRun, reportRows;
    for (int r = -1; r < reps; ++r) {
        std::unique_ptr<openings::OpeningBalancesAcc> w;
        (r < 0 ? firstOpen : open).add(timed([&] {
            w = std::make_unique<openings::OpeningBalancesAcc>(state, &host);
            w->resize(1000, 700);
            w->show();
            settle();
            w->repaint();
        }));
        if (r < 0) {
            if (!QTest::qWaitForWindowActive(w.get()))
                std::printf("note: the window did not become active\n");
            std::printf("check: the grid shows %d rows, %d lines, totals %s / %s\n",
                        w->grid()->lineModel()->rowCount(), w->grid()->lineModel()->lineCount(),
                        qPrintable(w->grid()->DTot()->text()), qPrintable(w->grid()->CTot()->text()));
        }
        w->activateWindow();

        // Save as the button runs it: every line written in one transaction, read back with its key.
        auto* saveButton = w->findChild<QPushButton*>(QStringLiteral("SaveBttn"));
        save.add(timed([&] {
            saveButton->click();
            settle();
        }));

        // One key in "Search Account": a name that only the last lines hold, and a text no name holds
        // (every row is looked at).
        auto* search = w->findChild<QLineEdit*>(QStringLiteral("SearchBox"));
        search->setFocus();
        settle();
        const QString lastName = state.AccListRst.accounts().back().name;
        const auto typeKey = [&](Figures& f, QChar c) {
            f.add(timed([&] {
                QTest::keyPress(search, c.toLatin1());
                QTest::keyRelease(search, c.toLatin1());
                settle();
            }));
        };
        search->setText(lastName.left(lastName.size() - 1));
        typeKey(key, lastName.back());
        if (r == 0)
            std::printf("check: \"%s\" makes row %d current\n", qPrintable(search->text()),
                        w->grid()->currentIndex().row());
        typeKey(key, QLatin1Char('Q'));
        typeKey(key, QLatin1Char('Z'));
        search->clear();
        // The key that empties the box reads the stored lines again (no blank rows).
        search->setText(QStringLiteral("x"));
        emptyKey.add(timed([&] {
            QTest::keyClick(search, Qt::Key_Backspace);
            settle();
        }));
        w->cancelChanges();

        // The export as the Excel button's timer runs it (wait picture, saved lines read, described, written
        // to a fresh file), handed to an opener that starts no program.
        exportRun.add(timed([&] {
            if (!QMetaObject::invokeMethod(w->exportTimer(), "timeout", Qt::DirectConnection))
                std::printf("the export did not run\n");
            settle();
        }));
        reportRows.add(
            timed([&] { openings::accOBRows(openings::openingBalancesReport(db, state.FYID, voucher)); }));
        w.reset();
        settle();
    }
    constexpr int width = 64;
    firstOpen.print("window: first open (load 10,000 lines, 10,500 rows, paint)", width);
    open.print("window: open (load 10,000 lines, 10,500 rows, paint)", width);
    save.print("Save of 10,000 lines (one transaction, lines read back)", width);
    key.print("Search Account: one key (press, release: search, repaint)", width);
    emptyKey.print("Search Account: key that empties the box (lines read again)", width);
    exportRun.print("export: 10,000 saved lines to a workbook (as the timer runs it)", width);
    std::printf("check: the last workbook %s\n", qPrintable(lastWorkbook));
    reportRows.print("AccOB: the report's rows (groups and 10,000 lines)", width);

    // The import: a year of a synthetic book into the next year's opening balances. The import writes, so a
    // book file named in the arguments is timed on a copy of it and never changed.
    QTemporaryDir bookDir;
    data::Database book;
    int fromYear = 1;
    if (args.bookFile.isEmpty()) {
        book = synthbook::createEmptyBook(bench::databasePathIn(bookDir), QStringLiteral(CORVANE_DB_DIR));
        data::Transaction tx(book);
        synthbook::generateChart(book, kImportChart, 20250115);
        synthbook::VoucherOptions options;
        const synthbook::VoucherBook b = synthbook::generateVouchers(book, options);
        tx.commit();
        std::printf("book: %d accounts, %d vouchers, %d lines\n", b.accounts, b.vouchers, b.lines);
    } else {
        const QString copy = bench::databasePathIn(bookDir);
        {
            data::Database given = bench::openBook(args, bookDir);
            fromYear = bench::bookLogin(given).FYID;
        }
        if (!QFile::copy(args.bookFile, copy)) {
            std::printf("the book could not be copied to %s\n", qPrintable(copy));
            return 1;
        }
        book = data::openProductDatabase(copy);
        if (args.cacheMb > 0)
            book.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(args.cacheMb * 1024));
        std::printf("book %s (a copy): %lld vouchers, %lld lines in year %d\n", qPrintable(args.bookFile),
                    book.scalar(QStringLiteral("SELECT count(*) FROM Transactions WHERE FYID = ?1"), {fromYear})
                        .toLongLong(),
                    book.scalar(QStringLiteral("SELECT count(*) FROM SubTransactions")).toLongLong(), fromYear);
    }
    int nextYear = 0;
    {
        const QDate lastDay = book.scalar(QStringLiteral("SELECT max(FinancialYearEnd) FROM FinancialYear")).toDate();
        nextYear = data::insertFinancialYear(book, lastDay.addDays(1), lastDay.addYears(1), 1);
    }
    const qint64 target = openings::openingVoucherOf(book, nextYear);
    Figures import, balancesOnly, windowImport;
    int imported = 0;
    const auto clearTarget = [&] { book.run(QStringLiteral("DELETE FROM SubTransactions WHERE TranNo = ?1"), {target}); };
    for (int r = 0; r < reps; ++r) {
        balancesOnly.add(timed([&] { openings::closingBalances(book, fromYear); }));
        import.add(timed([&] { imported = int(openings::importClosingBalances(book, fromYear, target).size()); }));
        clearTarget();
        // As the window runs it: off its thread, over a connection of its own opened for the import.
        windowImport.add(timed([&] {
            ui::runLongWork(nullptr, book, QStringLiteral("Importing"), [&](const data::Database& own) {
                openings::importClosingBalances(own, fromYear, target);
            });
        }));
        clearTarget();
    }
    std::printf("import: %d closing balances per run\n", imported);
    balancesOnly.print("import: the closing balances query alone", width, Figures::Columns::MinMedianMax);
    import.print("import: closing balances written (one transaction)", width, Figures::Columns::MinMedianMax);
    windowImport.print("import as the window runs it (long work, own connection)", width,
                       Figures::Columns::MinMedianMax);
    return 0;
}
