#include "PdfText.h"
#include "TestBook.h"

#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/AccountBalancesQuery.h"
#include "ledgers/BalancesReport.h"
#include "ledgers/JobLedgerReport.h"
#include "ledgers/MultiLedgerQuery.h"
#include "openings/AccOBReport.h"
#include "report/Paginator.h"
#include "report/ReportPainter.h"
#include "report/TextMeasure.h"
#include "statements/BalSheetReport.h"
#include "statements/IncStatementReport.h"
#include "vouchers/AmountInWords.h"
#include "vouchers/GJReport.h"
#include "vouchers/VoucherPrint.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <utility>

using data::Money;
using namespace testbook;

// Texts the user typed, as long as their boxes take them, printed in the columns of the day book, the two
// voucher layouts and the ledgers: each breaks into lines inside its own column (inside a word that has no
// blank), its row grows, and neither the text nor the amounts beside it run into another column or past the
// margin. The largest amounts, and totals beyond them, print whole inside their columns in every layout with
// amount columns, each read as a word of its own a millimetre or more from the next column's text.

namespace {

enum class Layout {
    DayBook,
    Voucher1,
    Voucher2,
    AccountLedger,
    SeveralLedgers,
    JobLedger,
    Balances,     // grouped, six columns
    TrialBalance, // grouped, two columns
    RangeBalances,    // accounts balances for a range of codes, six columns
    RangeBalancesTwo, // the same, two columns
    OpeningBalances,
    BalanceSheet,
    IncomeStatement,
};
enum class Column {
    AccountName,
    LineDescription,
    VoucherNumber, // the kind's short name and the number typed in the voucher window
    VoucherDescription,
    CurrencyName,
    Address,
    Telephone,
    UserName,
};

// The longest account name the chart of accounts takes, with blanks and as one word.
const QString kNameWithBlanks = QStringLiteral(
    "Metropolitan Commercial Bank Limited & Co. (Çé) Current Account 100% for Import Letters of Credit, Guarantees "
    "and Margin Deposits held against Shipments from Karachi, Lahore and Quetta Branches under the Agreement of "
    "March 2024 with Overseas Suppliers Ltd");
const QString kNameOneWord = QStringLiteral(
    "MetropolitanCommercialBankLimited&Co.(Çé)CurrentAccount100%ForImportLettersOfCreditGuaranteesAndMarginDeposits"
    "HeldAgainstShipmentsFromKarachiLahoreAndQuettaBranchesUnderTheAgreementOfMarch2024WithOverseasSuppliersOf"
    "MachineryAndSparePartsForTheTextileMills");

// What the long text replaces; the rest stays short.
struct Texts {
    QString accName = QStringLiteral("Rent");
    QString lineDesc = QStringLiteral("Shop rent");
    QString reference = QStringLiteral("GJV 1");
    QString voucherDesc = QStringLiteral("Rent of January");
    QString currencyName = QStringLiteral("Pakistani Rupees");
    QString address = QStringLiteral("12 Mall Road");
    QString telephone = QStringLiteral("Tel: 042 111");
    QString words = QStringLiteral("forty and 00/100 only.");
    QString userName = QStringLiteral("Administrator");
    // The rent lines: how many, each of `amount`, and the balance the ledger brings forward.
    int rentLines = 1;
    Money amount = Money::fromCents(4000);
    std::optional<Money> broughtForward;
    // Rent refunded, each of `amount`, after the rent lines: lines on the credit side, or accounts in credit in
    // the balances, so that amounts stand in the credit column beside those of the debit column.
    int refundLines = 0;

    Money total() const { return Money::fromCents(amount.cents() * rentLines); }
    Money refunds() const { return Money::fromCents(amount.cents() * refundLines); }
    // After the first `line` rent lines.
    Money runningTotal(int line) const { return Money::fromCents(amount.cents() * line); }
    // After every rent line and the first `line` refunds.
    Money afterRefunds(int line) const { return total() - Money::fromCents(amount.cents() * line); }

    // Sets the column's text; returns the text as the page prints it.
    QString put(Column column, const QString& text) {
        switch (column) {
        case Column::AccountName: return accName = text;
        case Column::LineDescription: return lineDesc = text;
        case Column::VoucherNumber: return reference = text;
        case Column::VoucherDescription: return voucherDesc = text;
        case Column::Address: return address = text;
        case Column::Telephone: return telephone = text;
        case Column::UserName: return userName = text;
        case Column::CurrencyName:
            currencyName = text;
            // With the words of a large amount.
            words = vouchers::AmountInWords(Money::fromCents(98765432109876)) + QStringLiteral(" only.");
            return currencyName + u' ' + words;
        }
        return {};
    }
};

struct Printed {
    report::ReportLayout layout;
    report::Pages pages;
};

const QDate kDay(2025, 1, 15);
const QString kBusiness = QStringLiteral("Acme Traders");
const QString kSymbol = QStringLiteral("Rs.");

Printed paginated(report::ReportLayout layout, const report::ReportRow& rows) {
    Printed p{std::move(layout), {}};
    p.pages = report::paginate(p.layout, rows, report::ReportContext{kDay});
    return p;
}

// A rent line as each report's rows have it: dated, numbered and described as the texts say.
template <typename Line> Line& rentLine(Line& line, const Texts& t) {
    line.tranDate = kDay;
    line.tranRefShort = t.reference;
    line.desc = t.lineDesc;
    line.debit = t.amount;
    return line;
}

// A refund line: a rent line on the credit side.
template <typename Line> Line& refundLine(Line& line, const Texts& t) {
    rentLine(line, t);
    line.debit.reset();
    line.credit = t.amount;
    return line;
}

// An account of the balances reports: its opening balance and its period's debits are one rent line each.
ledgers::AccountBalance balanceOf(qint64 accCode, const QString& name, const Texts& t) {
    ledgers::AccountBalance a;
    a.accCode = accCode;
    a.accName = name;
    a.level1Id = accCode / 1000000;
    a.level2Id = accCode / 1000;
    a.sums.openingDebits = t.amount;
    a.sums.closingDebits = t.amount + t.amount;
    return a;
}

// An account in credit: the rent refunded before the period and in it.
ledgers::AccountBalance creditBalanceOf(qint64 accCode, const QString& name, const Texts& t) {
    ledgers::AccountBalance a = balanceOf(accCode, name, t);
    std::swap(a.sums.openingDebits, a.sums.openingCredits);
    std::swap(a.sums.closingDebits, a.sums.closingCredits);
    return a;
}

Printed printBalances(bool six, bool range, const Texts& t) {
    const auto columns = six ? ledgers::BalanceColumns::Six : ledgers::BalanceColumns::Two;
    ledgers::PrintedSubType sub;
    sub.level2Id = kRent / 1000;
    sub.name = QStringLiteral("Rent");
    sub.typeId = kRent / 1000000;
    for (int i = 0; i < t.rentLines; ++i)
        sub.accounts.push_back(balanceOf(kRent + i, t.accName, t));
    for (int i = 0; i < t.refundLines; ++i)
        sub.accounts.push_back(creditBalanceOf(kRent + t.rentLines + i, t.accName, t));
    data::MoneySum opening;
    for (const ledgers::AccountBalance& a : sub.accounts) {
        sub.sums.debits += a.sums.closingDebits;
        sub.sums.credits += a.sums.closingCredits;
        opening += a.openingDiff();
    }
    ledgers::PrintedMainType type;
    type.typeId = sub.typeId;
    type.name = QStringLiteral("Expenses");
    type.sums = sub.sums;
    type.subTypes.push_back(sub);
    ledgers::BalancesReportHeading h;
    h.businessName = kBusiness;
    h.allAccounts = true;
    h.from = h.to = kDay;
    h.openBalance = ledgers::balanceTotalText(opening);
    h.closeBalance = ledgers::balanceTotalText(sub.sums.diff());
    h.currencySymbol = kSymbol;
    h.userName = t.userName;
    if (range)
        return paginated(ledgers::balancesLayout(true, columns, h), ledgers::rangeBalanceRows(sub.accounts, columns));
    return paginated(ledgers::balancesLayout(false, columns, h), ledgers::groupedBalanceRows({type}, columns));
}

// Rent paid in cash, in as many rent lines as the texts say: the first rent line carries the long text.
Printed print(Layout layout, const Texts& t) {
    switch (layout) {
    case Layout::DayBook: {
        vouchers::DayBook book;
        for (int i = 0; i < t.rentLines; ++i) {
            auto& rent = rentLine(book.rows.emplace_back(), t);
            rent.accCode = kRent;
            rent.accName = t.accName;
            auto& cash = book.rows.emplace_back(rent);
            cash.accCode = kCash;
            cash.accName = QStringLiteral("Cash in hand");
            cash.desc = QStringLiteral("Till");
            cash.debit.reset();
            cash.credit = t.amount;
        }
        book.debitTotal = book.creditTotal = t.total();
        return paginated(vouchers::gjLayout({kBusiness, kDay, kDay, kSymbol, t.userName}), vouchers::gjRows(book));
    }
    case Layout::Voucher1:
    case Layout::Voucher2: {
        vouchers::PrintedVoucher v;
        v.tranNo = 1;
        v.docNo = 1;
        v.tranDate = kDay;
        v.desc = t.voucherDesc;
        v.wordsAmt = t.words;
        v.tranType = kGJ;
        v.posted = true;
        for (int i = 0; i < t.rentLines; ++i)
            v.lines.push_back({i + 1, kRent, t.accName, 1, t.lineDesc, t.amount, std::nullopt});
        v.lines.push_back({t.rentLines + 1, kCash, QStringLiteral("Cash in hand"), 1, QStringLiteral("Till"),
                           std::nullopt, t.total()});
        const vouchers::VoucherPrintHeading h{kBusiness, t.address, t.telephone, kSymbol, t.userName, kGJ};
        return paginated(vouchers::voucherLayout(layout == Layout::Voucher1, h),
                         vouchers::voucherPrintRows({v}, t.currencyName));
    }
    case Layout::AccountLedger: {
        ledgers::Ledger ledger;
        ledger.broughtForward = t.broughtForward;
        const Money start = t.broughtForward.value_or(Money());
        for (int i = 1; i <= t.rentLines; ++i) {
            auto& rent = rentLine(ledger.lines.emplace_back(), t);
            rent.accCode = kRent;
            rent.running = start + t.runningTotal(i);
        }
        for (int i = 1; i <= t.refundLines; ++i) {
            auto& refund = refundLine(ledger.lines.emplace_back(), t);
            refund.accCode = kRent;
            refund.running = start + t.afterRefunds(i);
        }
        ledger.totalDebit = t.total();
        ledger.totalCredit = t.refunds();
        ledger.closing = start + t.total() - t.refunds();
        ledgers::AccLedgerHeading h;
        h.businessName = kBusiness;
        h.accCode = QString::number(kRent);
        h.accName = QStringLiteral("Rent");
        h.today = kDay;
        h.currencySymbol = kSymbol;
        h.userName = t.userName;
        return paginated(ledgers::accLedgerLayout(ledger, h), ledgers::accLedgerRows(ledger));
    }
    case Layout::SeveralLedgers: {
        ledgers::MultiLedgerAccount account;
        account.accCode = kRent;
        account.accountName = QStringLiteral("Rent");
        account.opStatus = account.clStatus = QStringLiteral("Debit");
        account.clBalance = t.total() - t.refunds();
        for (int i = 1; i <= t.rentLines; ++i) {
            auto& rent = rentLine(account.lines.emplace_back(), t);
            rent.balance = t.runningTotal(i);
            rent.status = QStringLiteral("Debit");
        }
        for (int i = 1; i <= t.refundLines; ++i) {
            auto& refund = refundLine(account.lines.emplace_back(), t);
            refund.balance = t.afterRefunds(i);
            refund.status = QStringLiteral("Debit");
        }
        ledgers::AccLedgerMultiHeading h;
        h.businessName = kBusiness;
        h.today = kDay;
        h.currencySymbol = kSymbol;
        h.userName = t.userName;
        return paginated(ledgers::accLedgerMultiLayout(h), ledgers::accLedgerMultiRows({account}));
    }
    case Layout::JobLedger: {
        ledgers::JobLedger ledger;
        for (int i = 1; i <= t.rentLines; ++i) {
            auto& rent = rentLine(ledger.lines.emplace_back(), t);
            rent.accCode = kRent;
            rent.accName = t.accName;
            rent.profit = -t.runningTotal(i);
        }
        for (int i = 1; i <= t.refundLines; ++i) {
            auto& refund = refundLine(ledger.lines.emplace_back(), t);
            refund.accCode = kRent;
            refund.accName = t.accName;
            refund.profit = -t.afterRefunds(i);
        }
        ledger.totalDebit = t.total();
        ledger.totalCredit = t.refunds();
        const ledgers::JobLedgerHeading h{kBusiness, QStringLiteral("12 (Shop fit-out)"), kSymbol,
                                          ledger.profit().format(data::fmt::Grid), t.userName};
        return paginated(ledgers::jobLedgerLayout(h), ledgers::jobLedgerRows(ledger));
    }
    case Layout::Balances:
    case Layout::TrialBalance:
    case Layout::RangeBalances:
    case Layout::RangeBalancesTwo:
        return printBalances(layout == Layout::Balances || layout == Layout::RangeBalances,
                             layout == Layout::RangeBalances || layout == Layout::RangeBalancesTwo, t);
    case Layout::OpeningBalances: {
        openings::ReportSubType sub;
        sub.level2Id = kRent / 1000;
        sub.level1Id = kRent / 1000000;
        sub.name = QStringLiteral("Rent");
        for (int i = 0; i < t.rentLines; ++i)
            sub.lines.push_back({kRent + i, t.accName, t.amount, std::nullopt, sub.level2Id});
        for (int i = 0; i < t.refundLines; ++i)
            sub.lines.push_back({kRent + t.rentLines + i, t.accName, std::nullopt, t.amount, sub.level2Id});
        sub.balance = openings::GroupBalance::of(t.total(), t.refundLines > 0 ? std::optional(t.refunds())
                                                                               : std::nullopt);
        openings::ReportMainType type{sub.level1Id, QStringLiteral("Expenses"), sub.balance, {sub}};
        return paginated(openings::accOBLayout({kBusiness, kDay, kSymbol, t.userName}),
                         openings::accOBRows({type}));
    }
    case Layout::BalanceSheet: {
        statements::BalanceSheetSide assets{{1, QStringLiteral("Assets")}, {}};
        auto& nature = assets.natures.emplace_back();
        nature.nature = {20, QStringLiteral("Current Assets"), 1};
        for (int i = 0; i < t.rentLines; ++i)
            nature.rows.push_back({201 + i, 20, QStringLiteral("Prepaid rent"), t.amount});
        return paginated(statements::balSheetLayout(
                             {kBusiness, QStringLiteral("As On  January 15, 2025"), kSymbol, t.userName}),
                         statements::balSheetRows({assets}));
    }
    case Layout::IncomeStatement: {
        statements::IncomeStatementFigures figures;
        auto& expenses = figures.sections.emplace_back();
        expenses.section = {4, QStringLiteral("Expenses")};
        auto& nature = expenses.natures.emplace_back();
        nature.nature = {55, QStringLiteral("Operating Expenses"), 4};
        for (int i = 0; i < t.rentLines; ++i)
            nature.rows.push_back({751 + i, QStringLiteral("Rent"), 55, -t.amount});
        return paginated(statements::incStatementLayout(
                             {kBusiness, QStringLiteral("For The Period Ended On  January 15, 2025"), kSymbol,
                              t.userName}),
                         statements::incStatementRows(figures));
    }
    }
    return {};
}

QRectF inPoints(const QRectF& mm) { return {mm.topLeft() * kPointsPerMm, mm.bottomRight() * kPointsPerMm}; }

// The pages written to a PDF and read back.
PdfText readBack(const report::Pages& pages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    if (!report::writePdf(pages, path))
        return {QStringLiteral("the PDF was not written"), {}, {}};
    return readPdfText(path);
}

// Whether a printed text is an amount of at least ten digits: the ones wide enough to fill their column.
bool isLargeAmount(const QString& text) {
    static const QRegularExpression amount(QStringLiteral("^\\(?[0-9][0-9,]*(\\.[0-9]+)?\\)?$"));
    return amount.match(text).hasMatch() &&
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) >= 10;
}

// Whether the PDF holds the item's text (as one word, or its words one after another) inside the item's box.
bool readWholeIn(const PdfText& pdf, const report::PlacedItem& item) {
    const QRectF box = inPoints(item.rect).adjusted(-1, -1.5, 1, 1.5);
    const QStringList parts = item.text.split(u' ');
    for (std::size_t first = 0; first + static_cast<std::size_t>(parts.size()) <= pdf.words.size(); ++first) {
        bool whole = true;
        for (qsizetype k = 0; k < parts.size() && whole; ++k) {
            const PdfWord& w = pdf.words[first + static_cast<std::size_t>(k)];
            whole = w.text == parts[k] && box.contains(w.box);
        }
        if (whole)
            return true;
    }
    return false;
}

// How far the word stands from the nearest other word on its line, in points: the words whose boxes share at
// least a quarter of the lower one's height. Negative when another word overlaps it; `nearest` names it.
double roomBeside(const PdfText& pdf, const PdfWord& word, QString& nearest) {
    double room = std::numeric_limits<double>::max();
    for (const PdfWord& other : pdf.words) {
        if (&other == &word || other.page != word.page)
            continue;
        const double shared = std::min(word.box.bottom(), other.box.bottom()) - std::max(word.box.top(), other.box.top());
        if (shared < 0.25 * std::min(word.box.height(), other.box.height()))
            continue;
        const double apart = std::max(other.box.left() - word.box.right(), word.box.left() - other.box.right());
        if (apart < room) {
            room = apart;
            nearest = other.text;
        }
    }
    return room;
}

// What keeps the amounts from printing whole in their columns on the first page: each shows at least once, on one
// line within its column's width at no smaller a size than kSmallestAmountPoints, inside the margins, clear of
// the other texts, and read back from the PDF whole inside its column. Empty when nothing does.
QString amountsNotWhole(const Printed& printed, const QStringList& amounts) {
    const report::Page& page = printed.pages.pages[0];
    const PdfText pdf = readBack(printed.pages);
    if (!pdf.problem.isEmpty())
        return pdf.problem;
    report::TextMeasure measure(printed.layout.fontFamily);
    const double left = printed.layout.margins.left();
    for (const QString& amount : amounts) {
        int shown = 0;
        for (const report::PlacedItem& it : page.items) {
            if (it.kind != report::PlacedItem::Kind::Text || it.text != amount)
                continue;
            ++shown;
            const QString where = QStringLiteral("%1 (%2) at %3 pt").arg(amount, it.name).arg(it.font.pointSize);
            if (measure.wrap(it.text, it.rect.width(), it.font).size() != 1)
                return where + QStringLiteral(" does not fit its column on one line");
            if (it.font.pointSize < report::kSmallestAmountPoints)
                return where + QStringLiteral(" is smaller than the smallest size");
            if (it.rect.left() < left - 0.01 || it.rect.right() > left + printed.layout.contentWidth() + 0.01)
                return where + QStringLiteral(" stands outside the margins");
            for (const report::PlacedItem& other : page.items)
                if (&other != &it && other.kind == report::PlacedItem::Kind::Text && other.rect.intersects(it.rect))
                    return where + QStringLiteral(" meets ") + other.text;
            if (!readWholeIn(pdf, it))
                return where + QStringLiteral(" is not read back whole inside its column: ") +
                       pdf.wordsOf(1).join(u' ');
        }
        if (shown == 0)
            return amount + QStringLiteral(" is not printed: ") + page.texts().join(u'|');
    }
    return {};
}

// The first run of words, in the order they were written, that spells `text` without its blanks; empty when
// none.
std::vector<std::size_t> wordsSpelling(const PdfText& pdf, const QString& text) {
    const QString target = unbroken(text);
    for (std::size_t first = 0; first < pdf.words.size(); ++first) {
        QString spelt;
        std::vector<std::size_t> run;
        for (std::size_t i = first; i < pdf.words.size() && spelt.size() < target.size(); ++i) {
            // Ligatures ("ﬁ" in "fifty") read back as the letters they join.
            spelt += unbroken(pdf.words[i].text.normalized(QString::NormalizationForm_KC));
            run.push_back(i);
            if (!target.startsWith(spelt))
                break;
        }
        if (spelt == target)
            return run;
    }
    return {};
}

// The ledgers of several accounts with every printed figure past the largest amount the books hold: each line
// of the largest amount (`negative`: its negative) on the debit side (or, with `credit`, the credit side), so
// that the running balances, the sums and the closing balance pass it, and the balance brought forward too.
Printed printPastTheLargest(bool credit, bool negative) {
    const data::MoneySum past = ledgers::pastLargestAmount();
    ledgers::MultiLedgerAccount account;
    account.accCode = kRent;
    account.accountName = QStringLiteral("Rent");
    account.opBalance = past;
    account.opStatus = account.clStatus = credit ? QStringLiteral("Credit") : QStringLiteral("Debit");
    account.clBalance = past;
    for (int i = 0; i < 2; ++i) {
        ledgers::MultiLedgerLine& line = account.lines.emplace_back();
        line.tranDate = kDay;
        line.tranRefShort = QStringLiteral("GJV 1");
        line.desc = QStringLiteral("Shop rent");
        (credit ? line.credit : line.debit) = negative ? -Money::largest() : Money::largest();
        line.balance = past;
        line.status = account.clStatus;
    }
    ledgers::AccLedgerMultiHeading h;
    h.businessName = kBusiness;
    h.periodOn = true;
    h.from = h.to = kDay;
    h.today = kDay;
    h.currencySymbol = kSymbol;
    h.userName = QStringLiteral("Administrator");
    return paginated(ledgers::accLedgerMultiLayout(h), ledgers::accLedgerMultiRows({account}));
}

} // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Column)

class TestPrintedColumns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longTypedTextStaysInItsColumn_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<Column>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("amount"); // printed on the text's row, read whole; empty when none

        const QString forty = QStringLiteral("40.00");
        const QString remarks = QStringLiteral("Rent of the shop and the store room above it for January, ").repeated(5).left(250);
        const QString oneWordRemarks = kNameOneWord.left(250);
        const QString currency = QStringLiteral("Rupees of the Islamic Republic ").repeated(4).left(99) + u'x';
        const QString address = QStringLiteral("Plot 12, Block C, Main Boulevard, ").repeated(5).left(150);
        const QString telephone = QStringLiteral("Tel: ") + QStringLiteral("042-111-222-333, ").repeated(6).left(100) +
                                  QStringLiteral("   Fax: ") + QStringLiteral("042-35761234").repeated(9).left(100);

        QTest::newRow("day book, account name") << Layout::DayBook << Column::AccountName << kNameWithBlanks << forty;
        QTest::newRow("day book, account name of one word") << Layout::DayBook << Column::AccountName << kNameOneWord << forty;
        QTest::newRow("day book, description") << Layout::DayBook << Column::LineDescription << remarks << forty;
        QTest::newRow("day book, description of one word")
            << Layout::DayBook << Column::LineDescription << oneWordRemarks << forty;
        QTest::newRow("Voucher1, account name") << Layout::Voucher1 << Column::AccountName << kNameWithBlanks << forty;
        QTest::newRow("Voucher1, account name of one word")
            << Layout::Voucher1 << Column::AccountName << kNameOneWord << forty;
        QTest::newRow("Voucher1, line description of one word")
            << Layout::Voucher1 << Column::LineDescription << oneWordRemarks << QString();
        // The line description prints in italic: in letters, not boxes, in a script the italic face lacks.
        QTest::newRow("Voucher1, line description in Arabic")
            << Layout::Voucher1 << Column::LineDescription << QStringLiteral("وصف عربي") << QString();
        QTest::newRow("Voucher1, voucher description of one word")
            << Layout::Voucher1 << Column::VoucherDescription << oneWordRemarks << QString();
        QTest::newRow("Voucher1, address") << Layout::Voucher1 << Column::Address << address << QString();
        QTest::newRow("Voucher1, login name of wide letters")
            << Layout::Voucher1 << Column::UserName << QString(20, u'W') << QString();
        QTest::newRow("Voucher2, account name") << Layout::Voucher2 << Column::AccountName << kNameWithBlanks << forty;
        QTest::newRow("Voucher2, account name of one word")
            << Layout::Voucher2 << Column::AccountName << kNameOneWord << forty;
        QTest::newRow("Voucher2, telephone and fax") << Layout::Voucher2 << Column::Telephone << telephone << QString();
        QTest::newRow("Voucher2, amount in words with a long currency name")
            << Layout::Voucher2 << Column::CurrencyName << currency << QString();

        // The widest reference a voucher number of ten digits makes: it fits its column on one line.
        const QString reference = QStringLiteral("CRV 8888888888");
        QTest::newRow("day book, voucher number") << Layout::DayBook << Column::VoucherNumber << reference << forty;
        QTest::newRow("account ledger, voucher number")
            << Layout::AccountLedger << Column::VoucherNumber << reference << forty;
        QTest::newRow("several ledgers, voucher number")
            << Layout::SeveralLedgers << Column::VoucherNumber << reference << forty;
        QTest::newRow("job ledger, voucher number") << Layout::JobLedger << Column::VoucherNumber << reference << forty;
    }
    void longTypedTextStaysInItsColumn() {
        QFETCH(Layout, layout);
        QFETCH(Column, column);
        QFETCH(QString, text);
        QFETCH(QString, amount);
        QCOMPARE(kNameWithBlanks.size(), 255);
        QCOMPARE(kNameOneWord.size(), 255);
        Texts texts;
        const QString printedText = texts.put(column, text);
        const Printed printed = print(layout, texts);
        QCOMPARE(printed.pages.count(), 1);
        const report::Page& page = printed.pages.pages[0];

        // On the page: the whole text in lines inside its column and the margins; no other text in its box.
        // (The day book's cash line repeats the voucher's number: the first is the rent line's.)
        const auto found = std::find_if(page.items.begin(), page.items.end(), [&](const report::PlacedItem& it) {
            return it.kind == report::PlacedItem::Kind::Text && unbroken(it.text) == unbroken(printedText);
        });
        QVERIFY2(found != page.items.end(), qPrintable(page.texts().join(u'|')));
        const report::PlacedItem* item = &*found;
        report::TextMeasure measure(printed.layout.fontFamily);
        for (const QString& line : item->text.split(u'\n'))
            QVERIFY2(measure.wrap(line, item->rect.width(), item->font).size() == 1, qPrintable(line));
        const double left = printed.layout.margins.left();
        QVERIFY(item->rect.left() >= left - 0.01);
        QVERIFY(item->rect.right() <= left + printed.layout.contentWidth() + 0.01);
        for (const report::PlacedItem& it : page.items)
            if (&it != item && it.kind == report::PlacedItem::Kind::Text)
                QVERIFY2(!it.rect.intersects(item->rect), qPrintable(it.text));

        // In the PDF: every word of the text inside the column's box, none overprinted by another word.
        const PdfText pdf = readBack(printed.pages);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));
        const std::vector<std::size_t> run = wordsSpelling(pdf, printedText);
        QVERIFY2(!run.empty(), qPrintable(pdf.wordsOf(1).join(u' ')));
        const QRectF box = inPoints(item->rect).adjusted(-1, -1.5, 1, 1.5);
        for (std::size_t i : run) {
            const PdfWord& word = pdf.words[i];
            QVERIFY2(box.contains(word.box), qPrintable(word.text));
            for (std::size_t other = 0; other < pdf.words.size(); ++other) {
                if (std::find(run.begin(), run.end(), other) != run.end())
                    continue;
                const QRectF otherBox = pdf.words[other].box.adjusted(0.5, 0.5, -0.5, -0.5);
                QVERIFY2(!otherBox.intersects(word.box), qPrintable(word.text + u' ' + pdf.words[other].text));
            }
        }

        // The amounts of the text's row are read whole, each inside its own column.
        if (amount.isEmpty())
            return;
        int amounts = 0;
        for (const report::PlacedItem& it : page.items) {
            if (it.text != amount || qAbs(it.rect.top() - item->rect.top()) > 0.01)
                continue;
            ++amounts;
            QVERIFY2(readWholeIn(pdf, it), qPrintable(pdf.wordsOf(1).join(u' ')));
        }
        QVERIFY(amounts > 0);
    }

    void largestAmountsStayInTheirColumns_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QStringList>("amounts"); // each printed at least once

        // Two rent lines of the largest amount the lines grid takes, and a balance of one brought forward.
        const QString one = QStringLiteral("99,999,999,999.99");
        const QString two = QStringLiteral("199,999,999,999.98");
        const QString three = QStringLiteral("299,999,999,999.97");
        const QString four = QStringLiteral("399,999,999,999.96");
        const QString twoUngrouped = QStringLiteral("199999999999.98");
        const QString fourUngrouped = QStringLiteral("399999999999.96");
        const auto negative = [](const QString& amount) { return u'(' + amount + u')'; };

        QTest::newRow("day book") << Layout::DayBook << QStringList{one, two};
        QTest::newRow("Voucher1") << Layout::Voucher1 << QStringList{one, two};
        QTest::newRow("Voucher2") << Layout::Voucher2 << QStringList{one, two};
        QTest::newRow("account ledger") << Layout::AccountLedger << QStringList{one, two, three};
        QTest::newRow("several ledgers") << Layout::SeveralLedgers << QStringList{one, two, twoUngrouped};
        QTest::newRow("job ledger") << Layout::JobLedger
                                    << QStringList{one, two, negative(one), negative(two),
                                                   negative(twoUngrouped)};
        QTest::newRow("balances, six columns")
            << Layout::Balances << QStringList{one, two, four, twoUngrouped, fourUngrouped};
        QTest::newRow("trial balance") << Layout::TrialBalance << QStringList{two, four};
        QTest::newRow("opening balances") << Layout::OpeningBalances << QStringList{one, two};
        QTest::newRow("balance sheet")
            << Layout::BalanceSheet
            << QStringList{QStringLiteral("100,000,000,000"), QStringLiteral("200,000,000,000")};
        QTest::newRow("income statement")
            << Layout::IncomeStatement
            << QStringList{QStringLiteral("(100,000,000,000)"), QStringLiteral("(200,000,000,000)")};
    }
    void largestAmountsStayInTheirColumns() {
        QFETCH(Layout, layout);
        QFETCH(QStringList, amounts);
        Texts texts;
        texts.rentLines = 2;
        texts.amount = Money::fromCents(9999999999999);
        texts.broughtForward = texts.amount;
        const Printed printed = print(layout, texts);
        QCOMPARE(printed.pages.count(), 1);
        const QString problem = amountsNotWhole(printed, amounts);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A figure past the largest amount the books hold says so in its column, whole: "over" and the largest amount,
    // on one line inside the column, read back from the PDF inside it, and clear of the other texts.
    void figuresPastTheLargestPrintWhole_data() {
        QTest::addColumn<bool>("credit");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QStringList>("figures"); // each printed at least once
        const QString grouped = QStringLiteral("over 92,233,720,368,547,758.07");
        const QString plain = QStringLiteral("over 92233720368547758.07");
        const QString plainUnder = QStringLiteral("under (92233720368547758.07)");
        QTest::newRow("several ledgers, debit side") << false << false << QStringList{grouped, plain};
        QTest::newRow("several ledgers, credit side") << true << false << QStringList{grouped, plain};
        QTest::newRow("several ledgers, negative debits") << false << true << QStringList{grouped, plainUnder};
        QTest::newRow("several ledgers, negative credits") << true << true << QStringList{grouped, plainUnder};
    }
    void figuresPastTheLargestPrintWhole() {
        QFETCH(bool, credit);
        QFETCH(bool, negative);
        QFETCH(QStringList, figures);
        const Printed printed = printPastTheLargest(credit, negative);
        QCOMPARE(printed.pages.count(), 1);
        const QString problem = amountsNotWhole(printed, figures);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // No figure of the page is another figure: every amount on it is the largest amount, or past it.
        for (const report::PlacedItem& it : printed.pages.pages[0].items)
            if (it.kind == report::PlacedItem::Kind::Text && it.text.contains(QStringLiteral("92")))
                QVERIFY2(it.text.contains(QStringLiteral("92,233,720,368,547,758.07")) ||
                             it.text.contains(QStringLiteral("92233720368547758.07")),
                         qPrintable(it.text));
    }

    // Amounts of every length from the largest the lines grid takes to the largest the books hold, so that
    // in each column one of them fills its box, whether it prints at its own size or shrunk.
    void amountsStandApartFromTheirNeighbours_data() {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<int>("digits"); // of each amount's whole units

        const std::vector<std::pair<Layout, const char*>> layouts{
            {Layout::DayBook, "day book"},
            {Layout::Voucher1, "Voucher1"},
            {Layout::Voucher2, "Voucher2"},
            {Layout::AccountLedger, "account ledger"},
            {Layout::SeveralLedgers, "several ledgers"},
            {Layout::JobLedger, "job ledger"},
            {Layout::Balances, "balances, six columns"},
            {Layout::TrialBalance, "trial balance"},
            {Layout::RangeBalances, "balances of a range of codes, six columns"},
            {Layout::RangeBalancesTwo, "balances of a range of codes, two columns"},
            {Layout::OpeningBalances, "opening balances"},
            {Layout::BalanceSheet, "balance sheet"},
            {Layout::IncomeStatement, "income statement"},
        };
        for (const auto& [layout, name] : layouts)
            for (int digits = 11; digits <= 17; ++digits)
                QTest::addRow("%s, %d digits", name, digits) << layout << digits;
    }
    void amountsStandApartFromTheirNeighbours() {
        QFETCH(Layout, layout);
        QFETCH(int, digits);
        // Two rent lines and a refund, each of 2 followed by zeros, and a balance of one brought forward: the
        // sums and balances of up to four of them keep the same number of digits, and the largest of 17 digits
        // still fits the books.
        qint64 units = 2;
        for (int i = 1; i < digits; ++i)
            units *= 10;
        Texts texts;
        texts.rentLines = 2;
        texts.refundLines = 1;
        texts.amount = Money::fromCents(units * 100 + 12);
        texts.broughtForward = texts.amount;
        const Printed printed = print(layout, texts);
        QCOMPARE(printed.pages.count(), 1);
        const PdfText pdf = readBack(printed.pages);
        QVERIFY2(pdf.problem.isEmpty(), qPrintable(pdf.problem));

        // Each amount is a word of its own, at least a millimetre from the next word on its line.
        int amounts = 0;
        for (const report::PlacedItem& it : printed.pages.pages[0].items) {
            if (it.kind != report::PlacedItem::Kind::Text || !isLargeAmount(it.text))
                continue;
            ++amounts;
            const QRectF box = inPoints(it.rect).adjusted(-1, -1.5, 1, 1.5);
            const auto word = std::find_if(pdf.words.begin(), pdf.words.end(), [&](const PdfWord& w) {
                return w.text == it.text && box.contains(w.box.center());
            });
            QVERIFY2(word != pdf.words.end(), qPrintable(it.text + QStringLiteral(" is not a word of its own: ") +
                                                         pdf.wordsOf(1).join(u' ')));
            QString nearest;
            const double room = roomBeside(pdf, *word, nearest);
            QVERIFY2(room >= kPointsPerMm - 0.01,
                     qPrintable(QStringLiteral("%1 stands %2 pt from %3").arg(it.text).arg(room).arg(nearest)));
        }
        QVERIFY2(amounts > 0, qPrintable(printed.pages.pages[0].texts().join(u'|')));
    }
};

QTEST_MAIN(TestPrintedColumns)
#include "tst_printedcolumns.moc"
