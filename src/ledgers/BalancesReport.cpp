/*
 * Builds the printed balances reports: a layout of sections whose fields read values by key, and a
 * tree of rows that supplies those keys. balancesLayout chooses a range report, with column
 * headings on every page and the flat rows of rangeBalanceRows. Otherwise it builds a grouped
 * report, with main-type and sub-type headers fed by groupedBalanceRows nested as type, then sub
 * type, then account. Detail fields, group lines and footer sums look up names such as "obalance",
 * "debits2" and "tbalance", so accountFields, groupFields and the section builders must agree on
 * every key. The column positions in kSix and kTwo are shared by headings, rows, group lines and
 * totals, which keeps them aligned.
 */
#include "ledgers/BalancesReport.h"

#include "report/ReportFrame.h"

#include <utility>

namespace ledgers {

namespace {

using report::kCentre;
using report::kLeft;
using report::kRight;
using report::frame::at;
using report::frame::kMoneyFormat;
using Col = report::frame::Column;

// The six-column and two-column reports' debit and credit totals.
const QString kTotalFormat = data::fmt::Grid.toString();
constexpr double kRowFont = 7.5;
constexpr double kRowHeight = 4.4;

// Columns on an A4 page in portrait (180 mm between the margins).
struct SixColumns {
    Col code{0, 16};
    Col name{16, 46};
    Col oBalance{62, 23};
    Col oStatus{86, 11};
    Col debits{97, 22};
    Col credits{119, 22};
    Col cBalance{141, 24};
    Col cStatus{166, 14};
    // opening() spans from the amount's left edge to the status's right edge: 62 to 86 + 11 = 97,
    // 35 wide. This lets the "Opening Balance" heading centre over both columns; closing()
    // likewise spans 141 to 180.
    Col opening() const { return {oBalance.x, oStatus.x + oStatus.w - oBalance.x}; }
    Col closing() const { return {cBalance.x, cStatus.x + cStatus.w - cBalance.x}; }
};
struct TwoColumns {
    Col code{0, 20};
    Col name{20, 86};
    Col debits{106, 30};
    Col credits{136, 30};
    // The side column holds only the side word of a group balance, which groupLine prints under
    // the credit column.
    Col side{167, 13};
};
constexpr SixColumns kSix;
constexpr TwoColumns kTwo;

QString title(bool range, const BalancesReportHeading& h) {
    // "Trial Balance" is printed only for a grouped report of all accounts; a range report or a
    // main-type or sub-type choice prints "Accounts Balances".
    return !range && h.allAccounts ? QStringLiteral("Trial Balance") : QStringLiteral("Accounts Balances");
}

QString dateLine(BalanceColumns columns, const BalancesReportHeading& h) {
    // The six-column report names the period; the two-column report names only its end date,
    // because From plays no part in it.
    return columns == BalanceColumns::Six ? report::frame::fromTo(h.from, h.to) : report::frame::asOn(h.to);
}

// Column headings as the given section prints them, at y.
void sixHeadings(report::ReportSection& s, double y, const QString& codeHeading) {
    auto heading = [&](const QString& text, Col c, Qt::Alignment a) {
        s.addLabel(text, at(c, y, 4.5), a).bold().size(7.5);
    };
    heading(codeHeading, kSix.code, kLeft);
    heading(QStringLiteral("Account Name"), kSix.name, kLeft);
    heading(QStringLiteral("Opening Balance"), kSix.opening(), kCentre);
    heading(QStringLiteral("Debit"), kSix.debits, kRight);
    heading(QStringLiteral("Credit"), kSix.credits, kRight);
    heading(QStringLiteral("Closing Balance"), kSix.closing(), kCentre);
}

void twoHeadings(report::ReportSection& s, double y) {
    auto heading = [&](const QString& text, Col c, Qt::Alignment a) {
        s.addLabel(text, at(c, y, 4.5), a).bold().size(7.5);
    };
    heading(QStringLiteral("Acc Code"), kTwo.code, kLeft);
    heading(QStringLiteral("Account Name"), kTwo.name, kLeft);
    heading(QStringLiteral("Debit"), kTwo.debits, kRight);
    heading(QStringLiteral("Credit"), kTwo.credits, kRight);
}

void sixDetail(report::ReportSection& d) {
    d.name = QStringLiteral("Section1");
    d.height = kRowHeight;
    const double h = kRowHeight;
    d.addField(QStringLiteral("acccode"), at(kSix.code, 0, h)).size(kRowFont);
    // A long name breaks into lines inside its column, and its row grows.
    d.addField(QStringLiteral("accname"), at(kSix.name, 0, h)).size(kRowFont).grow();
    d.addField(QStringLiteral("obalance"), at(kSix.oBalance, 0, h), kMoneyFormat, kRight).size(kRowFont);
    // The status text starts 1.5 mm inside its column, which leaves a gap after the right-aligned
    // amount beside it.
    d.addField(QStringLiteral("ostatus"), at({kSix.oStatus.x + 1.5, kSix.oStatus.w - 1.5}, 0, h))
        .size(kRowFont);
    d.addField(QStringLiteral("debits"), at(kSix.debits, 0, h), kMoneyFormat, kRight).size(kRowFont);
    d.addField(QStringLiteral("credits"), at(kSix.credits, 0, h), kMoneyFormat, kRight).size(kRowFont);
    d.addField(QStringLiteral("cbalance"), at(kSix.cBalance, 0, h), kMoneyFormat, kRight).size(kRowFont);
    d.addField(QStringLiteral("cstatus"), at({kSix.cStatus.x + 1.5, kSix.cStatus.w - 1.5}, 0, h))
        .size(kRowFont);
}

void twoDetail(report::ReportSection& d) {
    d.name = QStringLiteral("Section1");
    d.height = kRowHeight;
    const double h = kRowHeight;
    d.addField(QStringLiteral("acccode"), at(kTwo.code, 0, h)).size(kRowFont);
    d.addField(QStringLiteral("accname"), at(kTwo.name, 0, h)).size(kRowFont).grow();
    d.addField(QStringLiteral("debits"), at(kTwo.debits, 0, h), kMoneyFormat, kRight).size(kRowFont);
    d.addField(QStringLiteral("credits"), at(kTwo.credits, 0, h), kMoneyFormat, kRight).size(kRowFont);
}

// A balance total as the window shows it ("1,234.50  Debit "): its amount and its side, which print
// under the amount and side columns of the rows.
std::pair<QString, QString> amountAndSide(const QString& total) {
    // Trimming and then splitting at the last blank turns "1,234.50  Debit " into "1,234.50" and
    // "Debit". Text with no blank goes wholly to the amount, with an empty side.
    const QString shown = total.trimmed();
    const qsizetype gap = shown.lastIndexOf(u' ');
    if (gap < 0)
        return {shown, QString()};
    return {shown.left(gap).trimmed(), shown.mid(gap + 1)};
}

// The report footer: a shaded band with "Totals  " + symbol and the totals of the columns.
report::ReportSection totalsFooter(double width, BalanceColumns columns, const BalancesReportHeading& h) {
    report::ReportSection s;
    s.name = QStringLiteral("Section5");
    s.height = 10;
    // The band lies from y 2 to 8.5, behind labels placed at 2.5 with a height of 5.5.
    s.addBand({0, 2, width, 6.5}).named(QStringLiteral("Shape2"));
    const bool six = columns == BalanceColumns::Six;
    const Col caption = six ? kSix.code : kTwo.code;
    // The caption starts at the code column's left edge and is 40 mm wide.
    s.addLabel(report::frame::totalsCaption(h.currencySymbol), at({caption.x, 40}, 2.5, 5.5))
        .named(QStringLiteral("TtlLbl"))
        .bold()
        .size(8.5);
    // Left to right: the opening total (six columns), the debit and credit sums, the closing total.
    // A balance total's amount and side stand where the rows have theirs.
    const auto balanceTotal = [&](const QString& total, Col amount, Col side, const QString& name) {
        const auto [amountText, sideText] = amountAndSide(total);
        s.addLabel(amountText, at(amount, 2.5, 5.5), kRight).named(name).bold().size(kRowFont).shrink();
        s.addLabel(sideText, at({side.x + 1.5, side.w - 1.5}, 2.5, 5.5))
            .named(name + QStringLiteral("Side"))
            .bold()
            .size(kRowFont);
    };
    if (six)
        balanceTotal(h.openBalance, kSix.oBalance, kSix.oStatus, QStringLiteral("OBLbl"));
    // Six columns sum the period's debits and credits; two columns the debit and credit columns, whose
    // empty side counts as 0.
    const QString format = six ? kTotalFormat : kMoneyFormat;
    const QString column = six ? QString() : QStringLiteral("2"); // debits2, credits2
    // In two columns the sums read debits2 and credits2, not debits and credits, because those two
    // hold Null on a row's empty side.
    s.addSum(QStringLiteral("debits") + column, at(six ? kSix.debits : kTwo.debits, 2.5, 5.5), format,
             report::SumScope::Report)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(kRowFont);
    s.addSum(QStringLiteral("credits") + column, at(six ? kSix.credits : kTwo.credits, 2.5, 5.5), format,
             report::SumScope::Report)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(kRowFont);
    if (six)
        balanceTotal(h.closeBalance, kSix.cBalance, kSix.cStatus, QStringLiteral("CBLbl"));
    return s;
}

// The first line of a main type or sub type header: code, name, balance as on To and its side.
void groupLine(report::ReportSection& s, const QString& codeField, const QString& nameField,
               BalanceColumns columns, double y, double size) {
    const bool six = columns == BalanceColumns::Six;
    const Col code = six ? kSix.code : kTwo.code;
    // In six columns the group name runs from the name column to the debit column (16 to 97), over
    // the opening columns, because the group line prints no opening figures.
    const Col name = six ? Col{kSix.name.x, kSix.debits.x - kSix.name.x} : kTwo.name;
    // A group's balance prints under the closing balance in six columns, and under the credit
    // column in two, with its side in kTwo.side.
    const Col balance = six ? kSix.cBalance : kTwo.credits;
    const Col side = six ? kSix.cStatus : kTwo.side;
    s.addField(codeField, at(code, y, 5)).bold().size(size);
    s.addField(nameField, at(name, y, 5)).bold().size(size).grow();
    // groupFields fills tbalance with the unsigned difference and tstatus with its side word, in
    // the same way as the account rows' closing columns.
    s.addField(QStringLiteral("tbalance"), at(balance, y, 5), kMoneyFormat, kRight)
        .named(QStringLiteral("TBalance"))
        .bold()
        .size(size);
    s.addField(QStringLiteral("tstatus"), at({side.x + 1.5, side.w - 1.5}, y, 5))
        .named(QStringLiteral("TStatus"))
        .bold()
        .size(size);
}

QVariantHash groupFields(const GroupSums& sums) {
    QVariantHash f;
    f.insert(QStringLiteral("tdebits"), report::ReportRow::money(sums.debits));
    f.insert(QStringLiteral("tcredits"), report::ReportRow::money(sums.credits));
    f.insert(QStringLiteral("tdiff"), report::ReportRow::money(sums.diff()));
    f.insert(QStringLiteral("tbalance"), report::ReportRow::money(sums.diff().abs()));
    // The side word comes from the signed difference, not from the unsigned tbalance above it.
    f.insert(QStringLiteral("tstatus"), balanceSide(sums.diff()));
    return f;
}

// The empty side of the two columns stays Null, as the grid leaves it blank.
QVariant moneyOrNull(const std::optional<MoneySum>& sum) {
    return sum ? report::ReportRow::money(*sum) : QVariant();
}

QVariantHash accountFields(const AccountBalance& a, BalanceColumns columns) {
    using report::ReportRow;
    QVariantHash f;
    // level1id and level2id go on every account row, whatever the layout.
    f.insert(QStringLiteral("acccode"), a.accCode);
    f.insert(QStringLiteral("accname"), a.accName);
    f.insert(QStringLiteral("level1id"), a.level1Id);
    f.insert(QStringLiteral("level2id"), a.level2Id);
    if (columns == BalanceColumns::Six) {
        f.insert(QStringLiteral("odiff"), ReportRow::money(a.openingDiff()));
        f.insert(QStringLiteral("obalance"), ReportRow::money(a.openingDiff().abs()));
        f.insert(QStringLiteral("ostatus"), balanceSide(a.openingDiff()));
        f.insert(QStringLiteral("debits"), ReportRow::money(a.periodDebits()));
        f.insert(QStringLiteral("credits"), ReportRow::money(a.periodCredits()));
        f.insert(QStringLiteral("cdiff"), ReportRow::money(a.closingDiff()));
        f.insert(QStringLiteral("cbalance"), ReportRow::money(a.closingDiff().abs()));
        f.insert(QStringLiteral("cstatus"), balanceSide(a.closingDiff()));
    } else {
        // debit1 and credit1 are the sums of all lines up to To, opening included, not the
        // period's sums alone.
        f.insert(QStringLiteral("debit1"), ReportRow::money(a.sums.closingDebits));
        f.insert(QStringLiteral("credit1"), ReportRow::money(a.sums.closingCredits));
        f.insert(QStringLiteral("diff"), ReportRow::money(a.closingDiff()));
        // The printed debit and credit fields get Null on the empty side, so it prints blank as in
        // the grid.
        f.insert(QStringLiteral("debits"), moneyOrNull(a.trialDebit()));
        f.insert(QStringLiteral("credits"), moneyOrNull(a.trialCredit()));
        // These carry 0 on the empty side, so the sub-type sums (Function3 and Function4) and the
        // report sums add a number from every row.
        f.insert(QStringLiteral("debits2"), ReportRow::money(a.trialDebit().value_or(MoneySum())));
        f.insert(QStringLiteral("credits2"), ReportRow::money(a.trialCredit().value_or(MoneySum())));
    }
    return f;
}

} // namespace

report::ReportLayout balancesLayout(bool range, BalanceColumns columns, const BalancesReportHeading& h) {
    namespace frame = report::frame;
    const bool six = columns == BalanceColumns::Six;
    report::ReportLayout l;
    // Each of the four combinations of range and column count gets its own layout name.
    if (range) {
        l.name = six ? QStringLiteral("AccBalRptRange") : QStringLiteral("AccBalRptRange2");
        l.previewTitle = QStringLiteral("Account Balances");
    } else {
        l.name = six ? QStringLiteral("AccBalRpt") : QStringLiteral("AccBalRpt2");
        l.previewTitle = QStringLiteral("Trial Balance");
    }
    const double w = l.contentWidth();
    l.reportHeader = frame::reportHeader(w, h.businessName, title(range, h), dateLine(columns, h));

    if (range) {
        // The column headings stand at the top of every page.
        l.pageHeader = frame::columnCaptionBand(w, 7.5);
        if (six)
            sixHeadings(l.pageHeader, 1.2, QStringLiteral("AccCode"));
        else
            twoHeadings(l.pageHeader, 1.2);
    } else {
        // Main type: a shaded band with its code, name and balance.
        {
            report::ReportGroup& type =
                l.addGroup(QStringLiteral("Section6"), 9, QStringLiteral("Section7"), 1.5);
            type.header.addBand({0, 1.5, w, 6.5}).named(QStringLiteral("Shape1"));
            // At y 2.2 the main type's line sits inside its shaded band, which runs from 1.5 to 8.
            groupLine(type.header, QStringLiteral("typeid"), QStringLiteral("type"), columns, 2.2, 8.5);
        }
        // Sub type: its line, then the column headings under it, repeated for every sub type.
        report::ReportGroup& sub =
            l.addGroup(QStringLiteral("Section8"), 12.5, QStringLiteral("Section9"), 0);
        // Each sub type gets its own header, so its line and the column headings under it repeat
        // for every sub type.
        groupLine(sub.header, QStringLiteral("level2id"), QStringLiteral("l2accname"), columns, 0.8, 8);
        if (six)
            sixHeadings(sub.header, 6.8, QStringLiteral("Acc Code"));
        else
            twoHeadings(sub.header, 6.8);
        // The rule at 11.6 runs under the headings, which are placed at y 6.8 with a height of 4.5
        // and so end at 11.3.
        sub.header.addRule(11.6, 0, w, 0.2);
        if (!six) {
            // The sub type's sums of its accounts' debit and credit columns.
            sub.footer.height = 7;
            // The rule spans only the debit and credit columns (106 to 166), above the sums
            // printed under them.
            sub.footer.addRule(0.8, kTwo.debits.x, kTwo.credits.x + kTwo.credits.w, 0.2);
            sub.footer.addSum(QStringLiteral("debits2"), at(kTwo.debits, 1.2, 4.8), kMoneyFormat)
                .named(QStringLiteral("Function3"))
                .bold()
                .size(kRowFont);
            sub.footer.addSum(QStringLiteral("credits2"), at(kTwo.credits, 1.2, 4.8), kMoneyFormat)
                .named(QStringLiteral("Function4"))
                .bold()
                .size(kRowFont);
        }
    }
    if (six)
        sixDetail(l.detail);
    else
        twoDetail(l.detail);
    l.pageFooter = frame::pageFooter(w, h.userName);
    // The report footer prints the totals once, after the last row.
    l.reportFooter = totalsFooter(w, columns, h);
    return l;
}

// The rows keep the order of the input vectors, with no sorting here. Each sub-type row repeats
// its typeid, and each account row lies under its sub type.
report::ReportRow groupedBalanceRows(const std::vector<PrintedMainType>& types, BalanceColumns columns) {
    report::ReportRow root;
    for (const PrintedMainType& type : types) {
        QVariantHash tf = groupFields(type.sums);
        tf.insert(QStringLiteral("typeid"), type.typeId);
        tf.insert(QStringLiteral("type"), type.name);
        report::ReportRow& typeRow = root.addChild(std::move(tf));
        for (const PrintedSubType& sub : type.subTypes) {
            QVariantHash sf = groupFields(sub.sums);
            sf.insert(QStringLiteral("level2id"), sub.level2Id);
            sf.insert(QStringLiteral("l2accname"), sub.name);
            sf.insert(QStringLiteral("typeid"), sub.typeId);
            report::ReportRow& subRow = typeRow.addChild(std::move(sf));
            // Reserving space before filling stops the children from being moved as accounts are
            // added.
            subRow.children.reserve(sub.accounts.size());
            for (const AccountBalance& a : sub.accounts)
                subRow.children.emplace_back(accountFields(a, columns));
        }
    }
    return root;
}

// Gives one child per account, in the order given, with no group rows between them; this suits the
// range layout, which has no groups.
report::ReportRow rangeBalanceRows(const std::vector<AccountBalance>& accounts, BalanceColumns columns) {
    report::ReportRow root;
    root.children.reserve(accounts.size());
    for (const AccountBalance& a : accounts)
        root.children.emplace_back(accountFields(a, columns));
    return root;
}

} // namespace ledgers
