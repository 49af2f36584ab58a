#include "openings/ClosingBalanceImport.h"

#include "openings/OpeningBalanceStore.h"

#include <QHash>

#include <sqlite3.h>

namespace openings {

std::vector<YearChoice> importYears(const data::Database& db) {
    std::vector<YearChoice> years;
    data::Statement st = db.prepare(
        QStringLiteral("SELECT FYID, Abbreviation FROM FinancialYear ORDER BY Abbreviation, FYID"));
    while (st.next())
        years.push_back({st.intAt(0), st.textAt(1)});
    return years;
}

std::optional<YearChoice> yearNamed(const std::vector<YearChoice>& years, const QString& text) {
    for (const YearChoice& y : years) {
        if (y.abbreviation == text)
            return y;
    }
    return std::nullopt;
}

ImportYearCheck checkImportYear(const std::vector<YearChoice>& years, const QString& text, int loggedInFyid) {
    const std::optional<YearChoice> year = yearNamed(years, text);
    if (!year)
        return ImportYearCheck::NotAYear;
    if (year->fyid == loggedInFyid)
        return ImportYearCheck::SameYear;
    return ImportYearCheck::Passed;
}

QString importYearMessage(ImportYearCheck check) {
    switch (check) {
    case ImportYearCheck::NotAYear:
        return QStringLiteral("Select correct financial year.");
    case ImportYearCheck::SameYear:
        return QStringLiteral("Opening balances cannot be imported to the same financial year.");
    case ImportYearCheck::Passed:
        break;
    }
    return {};
}

QString balanceTooLargeMessage(const BalanceTooLarge& tooLarge) {
    return QStringLiteral("The closing balance of account %1 (%2) in the chosen year is larger than the largest "
                          "amount the books hold, %3, so it cannot be an opening balance. Nothing was imported: "
                          "the opening balances are as they were. Correct the vouchers of that account in the "
                          "chosen year, then import again.")
        .arg(tooLarge.accCode)
        .arg(tooLarge.accName, data::Money::largest().format(data::fmt::Grouped));
}

std::vector<ClosingBalance> closingBalances(const data::Database& db, int fromFyid) {
    // One pass over the year's lines, as the trial balance sums them: the year's vouchers that are not
    // cancelled from the compact index Transactions_Counted, and each voucher's lines from SubTransactions_Sums,
    // both covering. Driven account by account instead, every line's voucher is looked up out of order, which
    // costs more than the book grows once a year no longer fits the page cache; grouping the joined lines in
    // SQLite sorts them all first. So the sums are kept here, per account.
    QHash<qint64, data::MoneySum> sums;
    {
        data::Statement lines = db.prepare(QStringLiteral(
            "SELECT s.AccCode, s.Debit, s.Credit "
            "FROM Transactions AS v CROSS JOIN SubTransactions AS s ON s.TranNo = v.TranNo "
            "WHERE v.FYID = ?1 AND v.Cancel = 0"));
        lines.bind(1, fromFyid);
        qint64 lastCode = 0;
        data::MoneySum* current = nullptr;
        while (lines.next()) {
            const qint64 code = lines.int64At(0);
            if (!current || code != lastCode) {
                current = &sums[code];
                lastCode = code;
            }
            // An empty amount counts as 0.
            *current += lines.moneyAt(1);
            *current -= lines.moneyAt(2);
        }
    }

    // The balance-sheet accounts by code, those with lines in the year taking their balance.
    data::Statement accounts = db.prepare(QStringLiteral(
        "SELECT a.AccCode, a.AccName FROM AccLevel3 AS a "
        "JOIN AccLevel1 AS t ON t.TypeID = a.Level1ID JOIN FSNature AS n ON n.NatureID = t.NatureID "
        "WHERE a.Level1ID > 0 AND n.FSID IN (1, 2) ORDER BY a.AccCode"));
    std::vector<ClosingBalance> balances;
    while (accounts.next()) {
        const auto sum = sums.constFind(accounts.int64At(0));
        if (sum == sums.cend())
            continue;
        const std::optional<data::Money> diff = sum->value();
        if (!diff)
            throw BalanceTooLarge(sum.key(), accounts.textAt(1));
        ClosingBalance b{sum.key(), accounts.textAt(1), std::nullopt, std::nullopt};
        if (diff->cents() >= 0)
            b.debit = *diff;
        else
            b.credit = diff->abs();
        balances.push_back(std::move(b));
    }
    return balances;
}

std::vector<accounts::GridLine> importClosingBalances(const data::Database& db, int fromFyid, qint64 toTranNo) {
    data::Transaction tx(db, data::Transaction::Kind::Immediate);
    requireOpeningVoucher(db, toTranNo);
    const std::vector<ClosingBalance> balances = closingBalances(db, fromFyid);
    data::Statement ins = db.prepare(QStringLiteral(
        "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
        "VALUES (?1, ?2, ?3, '', ?4, ?5, 0, '')"));
    std::vector<accounts::GridLine> written;
    written.reserve(balances.size());
    for (const ClosingBalance& b : balances) {
        const QString name = b.accName.isNull() ? QStringLiteral("") : b.accName;
        ins.reset();
        ins.bind(1, toTranNo).bind(2, b.accCode).bind(3, name);
        ins.bind(4, b.debit).bind(5, b.credit).exec();
        written.push_back({db.lastInsertId(), b.accCode, name, QString(), b.debit, b.credit});
    }
    tx.commit();
    return written;
}

} // namespace openings
