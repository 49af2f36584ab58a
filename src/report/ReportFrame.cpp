/*
 * Builds the standard sections that frame a report: its header, business details, page footers,
 * column captions, totals and signature lines. Positions and heights are in the layout's units and
 * are stacked by hand, so each builder's section height follows from where its last item ends.
 * Items are built by chaining calls on the ReportItem that addLabel(), addSum(), addBand() and
 * addRule() return. Captions and the user's name are joined from fixed English words.
 */
#include "report/ReportFrame.h"

#include "data/Dates.h"

namespace report::frame {

namespace {

// Font sizes shared by the footer labels and the column captions.
constexpr double kFooterFont = 8.0;
constexpr double kCaptionFont = 8.5;

} // namespace

QString printedBy(const QString& userName) { return QStringLiteral("Printed By: ") + userName; }
QString preparedBy(const QString& userName) { return QStringLiteral("Prepared By: ") + userName; }

QString totalsCaption(const QString& symbol) { return QStringLiteral("Totals  ") + symbol; }
QString debitCaption(const QString& symbol) { return QStringLiteral("Debit ") + symbol; }
QString creditCaption(const QString& symbol) { return QStringLiteral("Credit ") + symbol; }
QString balanceCaption(const QString& symbol) { return QStringLiteral("Balance ") + symbol; }
QString amountCaption(const QString& symbol) { return QStringLiteral("Amount ") + symbol; }
QString voucherDebitCaption(const QString& symbol) { return QStringLiteral("Debit (") + symbol + u')'; }
QString voucherCreditCaption(const QString& symbol) { return QStringLiteral("Credit (") + symbol + u')'; }

// Captions use the full-month format, and the opening-balances line uses the shorter one.
QString captionDate(const QDate& date) { return data::formatDate(date, QStringLiteral("mmmm dd, yyyy")); }
QString openingBalancesDate(const QDate& date) { return data::formatDate(date, QStringLiteral("mmm dd, yyyy")); }

// Both dates use the caption format, joined by "  To  " after the caller's lead text.
QString fromTo(const QDate& from, const QDate& to, const QString& lead) {
    return lead + captionDate(from) + QStringLiteral("  To  ") + captionDate(to);
}

QString asOn(const QDate& date, const QString& lead) { return lead + captionDate(date); }

QString openingBalancesAsOn(const QDate& date) { return QStringLiteral("As On ") + openingBalancesDate(date); }

// The name can grow, so a long business name breaks into more lines instead of being cut.
ReportItem& addBusinessName(ReportSection& section, const QString& businessName, const QRectF& rect,
                            Qt::Alignment alignment) {
    return section.addLabel(businessName, rect, alignment).named(QStringLiteral("CoName")).bold().size(14).grow();
}

// The name takes 0 to 7.5, and the title takes 8 to 14. An optional subtitle adds 5 more, and 3
// are left below, giving a height of 17, or 22 with a subtitle.
ReportSection reportHeader(double width, const QString& businessName, const QString& title,
                           const QString& subtitle, const QString& titleName, const QString& subtitleName) {
    ReportSection s;
    s.name = QStringLiteral("Section4");
    addBusinessName(s, businessName, {0, 0, width, 7.5});
    s.addLabel(title, {0, 8, width, 6}, kCentre).named(titleName).bold().size(11.5);
    double bottom = 14;
    if (!subtitle.isEmpty()) {
        s.addLabel(subtitle, {0, bottom, width, 5}, kCentre).named(subtitleName).size(9.5);
        bottom += 5;
    }
    s.height = bottom + 3;
    return s;
}

// Empty details are skipped, so no gap is left for them. With all three lines, y ends at 21 and
// the height is 22. With none, the height is 8.5.
ReportSection businessBlock(double width, const QString& businessName, const QString& address,
                            const QString& telephone, const QString& email, Qt::Alignment alignment) {
    ReportSection s;
    addBusinessName(s, businessName, {0, 0, width, 7}, alignment);
    double y = 7.5;
    const std::pair<QString, QString> lines[] = {{QStringLiteral("CoAdd"), address},
                                                 {QStringLiteral("CoTel"), telephone},
                                                 {QStringLiteral("CoEMail"), email}};
    for (const auto& [name, text] : lines) {
        if (text.isEmpty())
            continue;
        // An address or a line of telephone numbers as long as the business details take breaks into lines.
        s.addLabel(text, {0, y, width, 4.5}, alignment).named(name).size(8.5).grow();
        y += 4.5;
    }
    s.height = y + 1;
    return s;
}

// A rule at 1.5 spans the width, and the three labels share the line below it in equal thirds:
// printed by on the left, date in the centre and page number on the right.
ReportSection pageFooter(double width, const QString& userName) {
    ReportSection s;
    s.name = QStringLiteral("Section3");
    s.height = 9;
    s.addRule(1.5, 0, width, 0.3);
    const double third = width / 3;
    // A login name of wide letters can outrun its third of the line: it breaks, and the footer grows upwards.
    s.addLabel(printedBy(userName), {0, 2.5, third, 5}, kLeft)
        .named(QStringLiteral("PrintByLbl"))
        .size(kFooterFont)
        .grow();
    s.addLabel(kDateText, {third, 2.5, third, 5}, kCentre).named(QStringLiteral("DateLbl")).size(kFooterFont);
    s.addLabel(kPageNumberText, {2 * third, 2.5, third, 5}, kRight)
        .named(QStringLiteral("PageLbl"))
        .size(kFooterFont);
    return s;
}

// The caller sets the height, and the filled band always sits from 0.5 to 6.5.
ReportSection columnCaptionBand(double width, double height) {
    ReportSection s;
    s.name = QStringLiteral("Section2");
    s.height = height;
    s.addBand({0, 0.5, width, 6}).named(QStringLiteral("Shape3"));
    return s;
}

ReportItem& columnCaption(ReportSection& section, const QString& text, Column column, Qt::Alignment alignment) {
    return section.addLabel(text, at(column, 1, 5), alignment).bold().size(kCaptionFont);
}

void debitCreditCaptions(ReportSection& section, const QString& symbol, Column debit, Column credit) {
    columnCaption(section, debitCaption(symbol), debit, kRight).named(QStringLiteral("Lbl1"));
    columnCaption(section, creditCaption(symbol), credit, kRight).named(QStringLiteral("Lbl2"));
}

// Both sums use SumScope::Report, so they total every row of the report wherever this footer
// prints, and the Renderer reuses each total once it is added up.
ReportSection totalsFooter(double width, const QString& symbol, Column caption, Column debit, Column credit,
                           const QString& format) {
    ReportSection s;
    s.name = QStringLiteral("Section5");
    s.height = 9;
    s.addBand({0, 1, width, 6.5}).named(QStringLiteral("Shape2"));
    s.addLabel(totalsCaption(symbol), at(caption, 1.5, 5.5))
        .named(QStringLiteral("TtlLbl"))
        .bold()
        .size(kCaptionFont);
    s.addSum(QStringLiteral("debit"), at(debit, 1.5, 5.5), format, SumScope::Report)
        .named(QStringLiteral("Function1"))
        .bold()
        .size(8);
    s.addSum(QStringLiteral("credit"), at(credit, 1.5, 5.5), format, SumScope::Report)
        .named(QStringLiteral("Function2"))
        .bold()
        .size(8);
    return s;
}

// The date and the preparer's name share one line in two halves, on a 12-high section.
ReportSection jobCardFooter(double width, const QString& userName) {
    ReportSection s;
    s.name = QStringLiteral("Section5");
    s.height = 12;
    s.addLabel(kDateText, {0, 5, width / 2, 5}, kLeft).named(QStringLiteral("DateLbl")).size(9);
    s.addLabel(preparedBy(userName), {width / 2, 5, width / 2, 5}, kRight)
        .named(QStringLiteral("PrintByLbl"))
        .size(9);
    return s;
}

// Each line is at most 45 wide or a quarter of the width. For a width of 180, the three lines
// start at 0, 67.5 and 135, at height 12, with their captions below.
ReportSection voucherSignatures(double width, const QString& userName) {
    ReportSection s;
    s.height = 24;
    const double lineWidth = std::min(45.0, width / 4);
    const double lineY = 12;
    const double xs[] = {0, (width - lineWidth) / 2, width - lineWidth};
    const QString captions[] = {QStringLiteral("Prepared By"), QStringLiteral("Checked By"),
                                QStringLiteral("Approved By")};
    for (int i = 0; i < 3; ++i) {
        s.addRule(lineY, xs[i], xs[i] + lineWidth, 0.3);
        s.addLabel(captions[i], {xs[i], lineY + 0.5, lineWidth, 5}, kCentre).size(9);
    }
    // Only the first line, the one for the preparer, carries the user's name, and the name may
    // grow downwards.
    s.addLabel(userName, {xs[0], lineY + 5.5, lineWidth, 5}, kCentre)
        .named(QStringLiteral("PrintByLbl"))
        .size(9)
        .grow();
    return s;
}

} // namespace report::frame
