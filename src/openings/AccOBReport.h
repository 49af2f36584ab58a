#pragma once

// The opening balances report "AccOB" (preview "Accounts Opening Balances"): the lines of the year's
// opening-balance voucher under their main types and sub types, each group with its balance and side,
// and the debit and credit totals of all lines.

#include "openings/OpeningBalancesQuery.h"
#include "report/ReportLayout.h"

#include <QDate>
#include <QString>
#include <vector>

class QWidget;
struct LoginState;

namespace openings {

// What the report's start reads of the login state.
struct AccOBHeading {
    QString businessName;
    QDate yearStart;
    QString currencySymbol;
    QString userName;
};

report::ReportLayout accOBLayout(const AccOBHeading& heading);
// The row tree: main types (Level1ID, Type, Debits, Credits, Drs, Crs, Diff, Bal, Status), their sub types
// (level2id, level1id, l2accname and the same sums) and the lines (acccode, accname, debit, credit,
// level2id).
report::ReportRow accOBRows(const std::vector<ReportMainType>& tree);

// Reads the saved lines of the voucher `tranNo` and shows the report modally. A database error is shown
// and nothing prints.
void printAccOB(QWidget* parent, const LoginState& state, qint64 tranNo);

} // namespace openings
