#pragma once

// What every benchmark does alike: starting headless, reading its repetitions, timing runs and printing
// their figures, and making or opening the database it times.

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "data/Database.h"
#include "data/LoginState.h"
#include "ui/WindowHost.h"

class QTemporaryDir;

namespace bench {

// A main window that opens nothing, for timing a window alone.
class NoHost final : public ui::WindowHost {
public:
    QWidget* showWindow(const QString&) override { return nullptr; }
    QWidget* findWindow(const QString&) override { return nullptr; }
    void rearmAccountTimer() override {}
};

// Runs without a screen unless QT_QPA_PLATFORM names a platform. Call before the application is made.
void useOffscreenUnlessSet();
// The headless platform warns at every window it shows; that says nothing about what is timed.
void dropSizeHintWarnings();
// The repetitions asked for as the first argument, at least one; `fallback` when there is none.
int repetitions(int argc, char** argv, int fallback);
// Lets windows lay themselves out and paint, as they do before the user sees them.
void settle();

// Milliseconds that one run of `work` takes.
double timed(const std::function<void()>& work);

// The times of repeated runs of one measurement, in milliseconds.
class Figures {
public:
    void add(double ms) { ms_.push_back(ms); }
    std::size_t count() const { return ms_.size(); }
    double min() const;
    double median() const;
    double p95() const;
    double max() const;

    // The columns of a printed line, after the name.
    enum class Columns {
        MedianP95Max,    // n=  median  p95  max, two decimals
        MinMedianMax,    // min  median  max, one decimal
        MedianBestWorst, // n=  median  best  worst, one decimal
    };
    // One line: the name padded to `width`, then the columns.
    void print(const QString& what, int width, Columns columns = Columns::MedianP95Max) const;

private:
    double at(double quantile) const;
    std::vector<double> ms_;
};

// `runs` runs of `work`, timed one by one.
Figures measure(int runs, const std::function<void()>& work);

// The longest time the thread that makes it went without handling its events, from its making to ms(): a
// timer of a couple of milliseconds notes the gaps between its ticks. On the window's thread, how long the
// windows could not paint or answer while work ran.
class LongestPause {
public:
    LongestPause();
    ~LongestPause();
    LongestPause(const LongestPause&) = delete;
    LongestPause& operator=(const LongestPause&) = delete;
    double ms() const;

private:
    struct Ticks;
    std::unique_ptr<Ticks> ticks_;
};

// The product's database file in a temporary folder (Uninstall/Uninstall.MDB), its Uninstall folder made.
QString databasePathIn(const QTemporaryDir& dir);

// The arguments of a benchmark on the synthetic book: [repetitions] [book file] [--cache-mb N] [--vouchers N].
// --vouchers sizes a book that has to be built: 100,000 vouchers (300,000 lines) unless it says otherwise, three
// lines a voucher and a busy account of a fifth of the vouchers' count of lines, so 1000000 builds the large book.
struct BookArguments {
    int repetitions = 10;
    QString bookFile;        // empty: none given
    int cacheMb = 0;         // 0: the page cache the product's connection keeps
    int vouchers = 100000;   // the vouchers of a book that is built
};
BookArguments bookArguments(QStringList args, int fallbackRepetitions);

// Opens the book file of the arguments, or a book.mdb in `folder` when they name none, building the
// synthetic book there first when the file does not exist, and sets the page cache the arguments ask
// for; says what it did. A book that is built gets a chart of `accounts` accounts: the 600 of the usual
// book all fall in the balance-sheet natures, so the statements and the job ledger ask for enough
// accounts to reach the income-statement natures too.
inline constexpr int kBookAccounts = 600;
inline constexpr int kBookAccountsAllNatures = 3000;
data::Database openBook(const BookArguments& args, const QTemporaryDir& folder, int accounts = kBookAccounts);

// The administrator logged in to the book's first year, with the business name and currency symbol.
LoginState bookLogin(data::Database& db);

} // namespace bench
