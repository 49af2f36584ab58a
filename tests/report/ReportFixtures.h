#pragma once

// Small layouts and row trees shared by the report engine's tests: a three-level list in the shape of
// the chart of accounts, with money columns and sums, on the product's frame.

#include <QDate>
#include <QString>

#include "report/ReportFrame.h"
#include "report/ReportLayout.h"

namespace fixtures {

inline const QDate kReportDate(2025, 1, 15);
inline const QString kUser = QStringLiteral("Alice");
inline const QString kDateFooter = QStringLiteral("Date 15/01/2025");

inline report::ReportContext context() { return report::ReportContext{kReportDate}; }

// Main types (group 0, "Section6"), sub types (group 1, "Section8"), accounts (detail, "Section1").
// Amount columns "debit" and "credit"; the sub type footer sums them, the report footer sums them again.
inline report::ReportLayout chartLayout() {
    using namespace report;
    ReportLayout l;
    l.name = QStringLiteral("Chart");
    l.previewTitle = QStringLiteral("Chart of Accounts");
    const double w = l.contentWidth();
    l.reportHeader = frame::reportHeader(w, QStringLiteral("Acme Traders"), QStringLiteral("Chart of Accounts"));

    ReportGroup& type = l.addGroup(QStringLiteral("Section6"), 8, QStringLiteral("Section7"), 0);
    type.header.addBand({0, 0.5, w, 7}).named(QStringLiteral("Shape1"));
    type.header.addField(QStringLiteral("typeid"), {2, 1, 20, 6}).bold();
    type.header.addField(QStringLiteral("type"), {24, 1, 100, 6}).bold();

    ReportGroup& sub = l.addGroup(QStringLiteral("Section8"), 6, QStringLiteral("Section9"), 6);
    sub.header.addField(QStringLiteral("level2id"), {6, 0.5, 20, 5});
    sub.header.addField(QStringLiteral("l2accname"), {28, 0.5, 100, 5});
    sub.footer.addLabel(QStringLiteral("Sub total"), {28, 0.5, 60, 5});
    sub.footer.addSum(QStringLiteral("debit"), {120, 0.5, 30, 5}, QStringLiteral("#,##0.00;(#,##0.00)"))
        .named(QStringLiteral("SubDebit"));
    sub.footer.addSum(QStringLiteral("credit"), {150, 0.5, 30, 5}, QStringLiteral("#,##0.00;(#,##0.00)"))
        .named(QStringLiteral("SubCredit"));

    l.detail.name = QStringLiteral("Section1");
    l.detail.height = 5;
    l.detail.addField(QStringLiteral("acccode"), {10, 0, 25, 5}).named(QStringLiteral("AccCode"));
    l.detail.addField(QStringLiteral("accname"), {36, 0, 80, 5});
    l.detail.addField(QStringLiteral("debit"), {120, 0, 30, 5}, QStringLiteral("#,##0.00;(#,##0.00)"), kRight);
    l.detail.addField(QStringLiteral("credit"), {150, 0, 30, 5}, QStringLiteral("#,##0.00;(#,##0.00)"), kRight);

    l.pageFooter = frame::pageFooter(w, kUser);

    l.reportFooter.name = QStringLiteral("Section5");
    l.reportFooter.height = 8;
    l.reportFooter.addLabel(frame::totalsCaption(QStringLiteral("Rs.")), {36, 1, 60, 6}).bold();
    l.reportFooter.addSum(QStringLiteral("debit"), {120, 1, 30, 6}, QStringLiteral("#,##0.00;(#,##0.00)"))
        .named(QStringLiteral("TotalDebit"));
    l.reportFooter.addSum(QStringLiteral("credit"), {150, 1, 30, 6}, QStringLiteral("#,##0.00;(#,##0.00)"))
        .named(QStringLiteral("TotalCredit"));
    return l;
}

inline QString accountCode(int type, int sub, int account) {
    return QStringLiteral("%1%2%3").arg(type).arg(sub, 2, 10, QLatin1Char('0')).arg(account, 5, 10, QLatin1Char('0'));
}

// types x subs x accounts rows; every account has a debit of (account * 101 + 7) cents and a credit of
// 10 cents (amounts that floating point does not add exactly).
inline report::ReportRow chartRows(int types, int subs, int accounts) {
    report::ReportRow root;
    for (int t = 1; t <= types; ++t) {
        report::ReportRow& type = root.addChild(
            {{QStringLiteral("typeid"), t}, {QStringLiteral("type"), QStringLiteral("Type %1").arg(t)}});
        for (int s = 1; s <= subs; ++s) {
            report::ReportRow& sub = type.addChild({{QStringLiteral("level2id"), t * 100 + s},
                                                    {QStringLiteral("l2accname"), QStringLiteral("Sub %1.%2").arg(t).arg(s)}});
            for (int a = 1; a <= accounts; ++a) {
                sub.addChild({{QStringLiteral("acccode"), accountCode(t, s, a)},
                              {QStringLiteral("accname"), QStringLiteral("Account %1").arg(accountCode(t, s, a))},
                              {QStringLiteral("debit"), report::ReportRow::moneyCents(a * 101 + 7)},
                              {QStringLiteral("credit"), report::ReportRow::moneyCents(10)}});
            }
        }
    }
    return root;
}

} // namespace fixtures
