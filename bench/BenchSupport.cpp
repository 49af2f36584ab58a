/*
 * Shared helpers for the benchmarks: preparing a headless run, timing work into Figures and
 * summarising it, measuring event-loop stalls with LongestPause, and reading the book arguments to
 * open or build the synthetic database. measure calls timed once per run and adds each result to a
 * Figures, whose print picks one of three column layouts. openBook takes what bookArguments
 * parsed, builds the book with synthbook only when its file is missing, then applies and reports
 * the page cache.
 */
#include "BenchSupport.h"

#include "data/DatabaseFile.h"
#include "synthbook/SynthVouchers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

void useOffscreenUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void dropSizeHintWarnings() {
    // Being static, the handler that was installed before is captured on the first call only, and
    // the capture-less lambda below can still reach it.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")) && previous)
            previous(type, context, text);
    });
}

// std::atoi gives 0 for text that is not a number, so "abc" or "-3" both become one run.
int repetitions(int argc, char** argv, int fallback) { return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback; }

void settle() { QCoreApplication::processEvents(); }

double timed(const std::function<void()>& work) {
    QElapsedTimer t;
    t.start();
    work();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double Figures::at(double quantile) const {
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    // Sorts a copy so ms_ keeps its order, then takes index floor(quantile × n) clamped to n−1:
    // for n=10 the median is element 5 and p95 is element 9, the largest.
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(quantile * static_cast<double>(sorted.size())))];
}

double Figures::min() const { return *std::min_element(ms_.begin(), ms_.end()); }
double Figures::median() const { return at(0.5); }
double Figures::p95() const { return at(0.95); }
double Figures::max() const { return *std::max_element(ms_.begin(), ms_.end()); }

void Figures::print(const QString& what, int width, Columns columns) const {
    // %-*s pads the name on the right to `width` characters.
    const QByteArray name = what.toLocal8Bit();
    switch (columns) {
    case Columns::MedianP95Max:
        std::printf("%-*s n=%4zu  median %7.2f ms   p95 %7.2f ms   max %7.2f ms\n", width, name.constData(), count(),
                    median(), p95(), max());
        break;
    case Columns::MinMedianMax:
        std::printf("%-*s min %8.1f ms   median %8.1f ms   max %8.1f ms\n", width, name.constData(), min(), median(),
                    max());
        break;
    case Columns::MedianBestWorst:
        std::printf("%-*s n=%3zu  median %8.1f ms   best %8.1f ms   worst %8.1f ms\n", width, name.constData(), count(),
                    median(), min(), max());
        break;
    }
}

Figures measure(int runs, const std::function<void()>& work) {
    Figures f;
    for (int i = 0; i < runs; ++i)
        f.add(timed(work));
    return f;
}

// Held through a unique_ptr so its address stays fixed for the lambda that captures it.
struct LongestPause::Ticks {
    QTimer timer;
    QElapsedTimer sinceLast;
    double longest = 0;
    double gap() const { return static_cast<double>(sinceLast.nsecsElapsed()) / 1e6; }
};

LongestPause::LongestPause() : ticks_(std::make_unique<Ticks>()) {
    Ticks* t = ticks_.get();
    // Ticks arrive only while the thread handles events. Each tick records how long it has been
    // since the previous one, so a gap far above 2 ms means the thread was busy.
    QObject::connect(&t->timer, &QTimer::timeout, [t] {
        t->longest = std::max(t->longest, t->gap());
        t->sinceLast.start();
    });
    t->sinceLast.start();
    t->timer.start(2);
}

LongestPause::~LongestPause() = default;

// Includes the gap still running since the last tick, so a stall that has not ended when ms() is
// called still counts.
double LongestPause::ms() const { return std::max(ticks_->longest, ticks_->gap()); }

QString databasePathIn(const QTemporaryDir& dir) {
    // The database path lies inside Uninstall, which must exist before the file can be made.
    QDir(dir.path()).mkpath(QStringLiteral("Uninstall"));
    return dir.filePath(QString::fromLatin1(data::kDatabaseRelativePath));
}

BookArguments bookArguments(QStringList args, int fallbackRepetitions) {
    BookArguments a;
    for (int i = 0; i < args.size(); ++i) {
        // Each option and its value are removed and i steps back, so only positionals remain. For
        // example "--cache-mb 64 5 book.mdb" gives cacheMb 64, five repetitions and book.mdb.
        if (args[i] == QStringLiteral("--cache-mb") && i + 1 < args.size()) {
            a.cacheMb = args[i + 1].toInt();
            args.remove(i, 2);
            --i;
        } else if (args[i] == QStringLiteral("--vouchers") && i + 1 < args.size()) {
            a.vouchers = std::max(1000, args[i + 1].toInt());
            args.remove(i, 2);
            --i;
        }
    }
    a.repetitions = !args.isEmpty() ? std::max(1, args[0].toInt()) : fallbackRepetitions;
    if (args.size() > 1)
        a.bookFile = args[1];
    return a;
}

data::Database openBook(const BookArguments& args, const QTemporaryDir& folder, int accounts) {
    const QString path = args.bookFile.isEmpty() ? folder.filePath(QStringLiteral("book.mdb")) : args.bookFile;
    const int cacheMb = args.cacheMb;
    if (!QFileInfo::exists(path)) {
        QElapsedTimer t;
        t.start();
        synthbook::VoucherOptions options;
        options.vouchers = args.vouchers;
        // Three lines per voucher and a busy account with a fifth as many lines as vouchers:
        // 100,000 vouchers gives 300,000 lines and 20,000 busy-account lines.
        options.lines = args.vouchers * 3;
        options.busyAccountLines = args.vouchers / 5;
        const synthbook::VoucherBook b =
            synthbook::createSynthBook(path, QStringLiteral(CORVANE_DB_DIR), accounts, options);
        std::printf("built the book: %d accounts, %d jobs, %d vouchers, %d lines in %.1f s\n", b.accounts, b.jobs,
                    b.vouchers, b.lines, static_cast<double>(t.elapsed()) / 1000.0);
    }
    data::Database db = data::openProductDatabase(path);
    if (cacheMb > 0)
        db.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheMb * 1024));
    // Negative: KiB; positive: pages.
    const qint64 cache = db.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong();
    // For example -65536 prints "64 MB", and 2000 prints "2000 pages".
    const QString size = cache < 0 ? QStringLiteral("%1 MB").arg(-cache / 1024) : QStringLiteral("%1 pages").arg(cache);
    std::printf("page cache %s%s\n", qPrintable(size), cacheMb > 0 ? "" : " (as the product opens the database)");
    return db;
}

LoginState bookLogin(data::Database& db) {
    return synthbook::bookLogin(db);
}

} // namespace bench
