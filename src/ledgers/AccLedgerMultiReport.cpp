#include "ledgers/AccLedgerMultiReport.h"

#include "ledgers/AccLedgerReport.h"
#include "report/ReportFrame.h"

#include <QThread>

#include <algorithm>
#include <thread>
#include <type_traits>
#include <utility>

namespace ledgers {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// The columns of the account ledger report, so that one account looks alike in both.
using namespace ledgerColumns;

// The group footer's sums and closing balance carry no thousands separator.
const QString kFooterFormat = data::fmt::Grid.toString();

// The brought-forward caption of this report; the ledger window and the account ledger report have their own.
const QString kBroughtForwardLine = QStringLiteral("Balance Brought Forward ...");

} // namespace

report::ReportLayout accLedgerMultiLayout(const AccLedgerMultiHeading& h) {
    namespace frame = report::frame;
    report::ReportLayout l;
    l.name = QStringLiteral("AccLedgerMulti");
    l.previewTitle = QStringLiteral("Account Ledgers");
    const double w = l.contentWidth();

    // The business name heads every page.
    report::ReportSection& ph = l.pageHeader;
    ph.name = QStringLiteral("Section6");
    ph.height = 10;
    frame::addBusinessName(ph, h.businessName, {0, 0, w, 7.5});

    // Without a period the brought-forward line is hidden, and the lines follow the captions at once.
    report::ReportGroup& account = l.addGroup(QStringLiteral("Section2"), 13, QStringLiteral("Section3"), 10);
    report::ReportSection& gh = account.header;
    gh.addField(QStringLiteral("acccode"), {0, 1, w / 2 - 2, 6}, {}, kRight)
        .named(QStringLiteral("Text9"))
        .bold()
        .size(11);
    // A long name breaks into lines inside the page, and the heading under it moves down.
    gh.addField(QStringLiteral("accountname"), {w / 2 + 2, 1, w / 2 - 2, 6})
        .named(QStringLiteral("Text8"))
        .bold()
        .size(11)
        .grow();
    AccLedgerHeading caption;
    caption.periodOn = h.periodOn;
    caption.from = h.from;
    caption.to = h.to;
    caption.today = h.today;
    gh.addLabel(accLedgerPeriodCaption(caption), {0, 7.5, w, 5}, kCentre)
        .named(QStringLiteral("DateLbl"))
        .size(9.5);
    // The column captions stand on a shaded band, as in the page header of the account ledger report.
    gh.append(ledgerCaptionBand(w, h.currencySymbol));
    gh.height = h.periodOn ? 27 : 21;
    const double bf = 20.5; // the brought-forward line, under the band
    gh.addLabel(kBroughtForwardLine, at(kDesc, bf, 5))
        .named(QStringLiteral("BBF1"))
        .size(8)
        .hidden(!h.periodOn);
    gh.addField(QStringLiteral("opbalance"), at(kBalance, bf, 5), kMoneyFormat, kRight)
        .named(QStringLiteral("BBF2"))
        .size(8)
        .hidden(!h.periodOn);
    gh.addField(QStringLiteral("opstatus"), at(kSide, bf, 5))
        .named(QStringLiteral("BBF3"))
        .size(8)
        .hidden(!h.periodOn);

    l.detail = ledgerDetail();

    report::ReportSection& gf = account.footer;
    gf.addRule(0.8, kDebit.x, kSide.x + kSide.w, 0.2);
    gf.addLabel(frame::totalsCaption(h.currencySymbol), at(kDesc, 1.5, 5.5))
        .named(QStringLiteral("TtlLbl"))
        .bold()
        .size(8.5);
    gf.addSum(QStringLiteral("debit"), at(kDebit, 1.5, 5.5), kFooterFormat)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(8);
    gf.addSum(QStringLiteral("credit"), at(kCredit, 1.5, 5.5), kFooterFormat)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(8);
    gf.addField(QStringLiteral("clbalance"), at(kBalance, 1.5, 5.5), kFooterFormat, kRight)
        .named(QStringLiteral("Text11"))
        .bold()
        .size(8);
    gf.addField(QStringLiteral("clstatus"), at(kSide, 1.5, 5.5))
        .named(QStringLiteral("Text12"))
        .bold()
        .size(8);
    gf.pageBreakAfter = h.newPage;

    l.pageFooter = frame::pageFooter(w, h.userName);
    l.pageFooter.name = QStringLiteral("Section7");
    return l;
}

namespace {

const report::RowFields& accountFields() {
    static const report::RowFields& fields = report::RowFields::of(
        {QStringLiteral("acccode"), QStringLiteral("accountname"), QStringLiteral("opbalance"),
         QStringLiteral("opstatus"), QStringLiteral("clbalance"), QStringLiteral("clstatus")});
    return fields;
}

const report::RowFields& lineFields() {
    static const report::RowFields& fields = report::RowFields::of(
        {QStringLiteral("trandate"), QStringLiteral("tranrefshort"), QStringLiteral("desc"), QStringLiteral("debit"),
         QStringLiteral("credit"), QStringLiteral("balance"), QStringLiteral("status")});
    return fields;
}

// A value of an account: moved from when the account is let go (`Account` is not an lvalue reference).
template <typename Account, typename T> decltype(auto) take(T& value) {
    if constexpr (std::is_lvalue_reference_v<Account>)
        return std::as_const(value);
    else
        return std::move(value);
}

// The account's group row with its lines' rows.
template <typename Account> report::ReportRow accountRow(Account&& a) {
    using report::ReportRow;
    ReportRow group = ReportRow::of(accountFields(), a.accCode, take<Account>(a.accountName),
                                    ReportRow::money(a.opBalance), take<Account>(a.opStatus),
                                    ReportRow::money(a.clBalance), take<Account>(a.clStatus));
    group.children.reserve(a.lines.size());
    for (auto& line : a.lines)
        group.addChild(lineFields(), line.tranDate, take<Account>(line.tranRefShort), take<Account>(line.desc),
                       ReportRow::money(line.debit), ReportRow::money(line.credit), ReportRow::money(line.balance),
                       take<Account>(line.status));
    return group;
}

// Runs `make(first, end)` over runs of the accounts: a year of many lines is made into rows by a few threads at
// once, each for a run of accounts of about as many lines as the others'.
template <typename Make> void forRunsOfAccounts(const std::vector<MultiLedgerAccount>& accounts, Make make) {
    constexpr std::size_t kLinesForAThread = 200000;
    std::size_t lines = 0;
    for (const MultiLedgerAccount& a : accounts)
        lines += a.lines.size();
    const std::size_t runs = std::clamp<std::size_t>(lines / kLinesForAThread, 1,
                                                     static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 1, 4)));
    std::vector<std::thread> threads;
    std::size_t first = 0;
    std::size_t done = 0;
    for (std::size_t k = 1; k < runs; ++k) {
        std::size_t end = first;
        while (end < accounts.size() && done < lines * k / runs)
            done += accounts[end++].lines.size();
        threads.emplace_back([&make, first, end] { make(first, end); });
        first = end;
    }
    make(first, accounts.size());
    for (std::thread& t : threads)
        t.join();
}

} // namespace

report::ReportRow accLedgerMultiRows(const std::vector<MultiLedgerAccount>& accounts) {
    report::ReportRow root;
    root.children.resize(accounts.size());
    forRunsOfAccounts(accounts, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            root.children[i] = accountRow(accounts[i]);
    });
    return root;
}

report::ReportRow accLedgerMultiRows(std::vector<MultiLedgerAccount>&& accounts) {
    report::ReportRow root;
    root.children.resize(accounts.size());
    forRunsOfAccounts(accounts, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            root.children[i] = accountRow(std::move(accounts[i]));
            // Each account's lines go as soon as they are rows: a year's lines are not held twice.
            std::vector<MultiLedgerLine>().swap(accounts[i].lines);
        }
    });
    accounts.clear();
    return root;
}

} // namespace ledgers
