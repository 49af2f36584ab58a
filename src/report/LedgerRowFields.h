#pragma once

// The fields of a detail row of the reports that list voucher lines (the day book, the account ledger, the
// job ledger), under the names their layouts bind: tranno, trandate, trantype, tranreflong, tranrefshort,
// desc, debit and credit (a Null amount stays Null), then the report's own. A line type offers them as the
// members tranNo, tranDate, tranType, tranRefLong, tranRefShort, desc, debit and credit
// (std::optional<data::Money>).
//
//     static const report::RowFields& fields = report::voucherLineFields({"balance", "status"});
//     root.addChild(fields, report::voucherLineValues(line, {balance, status}));

#include "report/ReportRow.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

namespace report {

// The kind of row of a voucher line with the report's own fields after the line's.
inline const RowFields& voucherLineFields(std::initializer_list<QString> own) {
    QStringList names{QStringLiteral("tranno"),       QStringLiteral("trandate"), QStringLiteral("trantype"),
                      QStringLiteral("tranreflong"),  QStringLiteral("tranrefshort"), QStringLiteral("desc"),
                      QStringLiteral("debit"),        QStringLiteral("credit")};
    names.append(QStringList(own));
    return RowFields::of(names);
}

// The line's values in the order of voucherLineFields, then the report's own.
template <class Line> QList<QVariant> voucherLineValues(const Line& line, std::initializer_list<QVariant> own) {
    QList<QVariant> values;
    values.reserve(8 + static_cast<qsizetype>(own.size()));
    values << line.tranNo << line.tranDate << line.tranType << line.tranRefLong << line.tranRefShort << line.desc
           << ReportRow::money(line.debit) << ReportRow::money(line.credit);
    values.append(QList<QVariant>(own));
    return values;
}

} // namespace report
