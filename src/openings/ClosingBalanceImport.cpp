#include "openings/ClosingBalanceImport.h"

#include "openings/OpeningBalanceStore.h"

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

std::vector<ClosingBalance> closingBalances(const data::Database& db, int fromFyid) {
    // Driven account by account in code order (CROSS JOIN keeps the order of the tables), each account's
    // lines read from the lines' account index: the sums come out grouped and in code order without
    // sorting the year's lines first, which the planner's own choice (the year's vouchers first) does.
    data::Statement st = db.prepare(QStringLiteral(
        "SELECT a.AccCode, a.AccName, SUM(COALESCE(s.Debit, 0)) - SUM(COALESCE(s.Credit, 0)) "
        "FROM AccLevel3 a "
        "CROSS JOIN AccLevel1 t "
        "CROSS JOIN FSNature n "
        "CROSS JOIN SubTransactions s "
        "CROSS JOIN Transactions v "
        "WHERE t.TypeID = a.Level1ID AND n.NatureID = t.NatureID AND s.AccCode = a.AccCode "
        "AND v.TranNo = s.TranNo AND a.Level1ID > 0 AND v.FYID = ?1 AND v.Cancel = 0 AND n.FSID IN (1, 2) "
        "GROUP BY a.AccCode ORDER BY a.AccCode"));
    st.bind(1, fromFyid);
    std::vector<ClosingBalance> balances;
    while (st.next()) {
        const data::Money diff = st.moneyAt(2);
        ClosingBalance b{st.int64At(0), st.textAt(1), std::nullopt, std::nullopt};
        if (diff.cents() >= 0)
            b.debit = diff;
        else
            b.credit = diff.abs();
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
