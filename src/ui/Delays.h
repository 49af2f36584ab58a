#pragma once

// The pauses windows take before a step that follows another one, as the product has always had them.
// Windows read them when they make their timers; tests that would otherwise sit through them put shorter
// ones in place with ScopedDelays.
namespace ui {

struct Delays {
    int voucherPrintMs = 1000;    // a voucher's save with Print, then its preview
    int openingBalancesMs = 1000; // the opening balances' save with Print or Excel, then the report or export
    int importRefreshMs = 1000;   // the balance import's write, then the refresh of the opening balances
    int balanceSheetMs = 1500;    // the balance sheet's View, then its report
    int accountListMs = 1000;     // the main window's load or a re-arm, then the shared account list rebuilt
    int ledgerUpdateMs = 200;     // "Print Accounts Ledgers" opened, then its update of the running balances
    int longWorkWordsMs = 400;    // long work begun (ui::runLongWork), then the window that says what it does
};

// The pauses in force: the ones above unless a test has put others in place.
const Delays& delays();

// Puts `delays` in force for its lifetime and the previous ones back afterwards (tests only). Windows made
// meanwhile keep the pauses they read.
class ScopedDelays {
public:
    explicit ScopedDelays(const Delays& delays);
    ~ScopedDelays();
    ScopedDelays(const ScopedDelays&) = delete;
    ScopedDelays& operator=(const ScopedDelays&) = delete;

private:
    Delays previous_;
};

} // namespace ui
