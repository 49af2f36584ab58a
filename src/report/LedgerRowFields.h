#pragma once

// The fields of a detail row of the reports that list voucher lines (the day book, the account ledger, the
// job ledger), under the names their layouts bind: tranno, trandate, trantype, tranreflong, tranrefshort,
// desc, debit and credit (a Null amount stays Null). A line type offers them as the members tranNo,
// tranDate, tranType, tranRefLong, tranRefShort, desc, debit and credit (std::optional<data::Money>).

#include "report/ReportLayout.h"

#include <QVariantHash>

namespace report {

// The line's fields; `capacity` leaves room for the report's own fields.
template <class Line> QVariantHash voucherLineFields(const Line& line, qsizetype capacity = 8) {
    QVariantHash f;
    f.reserve(capacity);
    f.insert(QStringLiteral("tranno"), line.tranNo);
    f.insert(QStringLiteral("trandate"), line.tranDate);
    f.insert(QStringLiteral("trantype"), line.tranType);
    f.insert(QStringLiteral("tranreflong"), line.tranRefLong);
    f.insert(QStringLiteral("tranrefshort"), line.tranRefShort);
    f.insert(QStringLiteral("desc"), line.desc);
    f.insert(QStringLiteral("debit"), ReportRow::money(line.debit));
    f.insert(QStringLiteral("credit"), ReportRow::money(line.credit));
    return f;
}

} // namespace report
