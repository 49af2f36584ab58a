/*
 * Builds test databases from the schema and reference scripts, and wraps one open copy with
 * helpers that insert chart rows, users, years and vouchers with plain SQL. Each TestDb copies a
 * per-process template for its day into its own temporary folder and opens it. It then reads the
 * first financial year, whose id and dates login, addVoucher and openingVoucher use by default.
 * The helpers write through the open database directly, so the rows they add are seen at once by
 * code that uses the same connection.
 */
#include "TestDb.h"

#include "data/DatabaseFile.h"
#include "data/Dates.h"
#include "data/PasswordHash.h"
#include "data/YearWriter.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

QString readFile(const QString& path) {
    QFile f(path);
    // A missing script ends the test process at once rather than building a half-made database.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(f.readAll());
}

// Running the scripts is most of what a fresh database costs, and a test process makes hundreds. So each
// process builds the database once for each first day it is asked for, and every TestDb starts as a copy
// of that file: all of them carry the same key, so a plain copy opens as a database of its own.
QString templateFor(const QDate& today) {
    // Kept for the whole process so every template file outlives the TestDb objects copied from
    // it.
    static QTemporaryDir folder; // removed when the process ends
    static std::map<QDate, QString> built;
    // One template per day: a second TestDb for the same day skips the scripts.
    if (const auto it = built.find(today); it != built.end())
        return it->second;
    if (!folder.isValid())
        qFatal("no temporary folder");
    const QString path = folder.filePath(QStringLiteral("fresh-%1.mdb").arg(today.toString(Qt::ISODate)));
    TestDb::createFile(path, today);
    built.emplace(today, path);
    return path;
}

} // namespace

QString TestDb::dbSourceDir() {
    const QByteArray env = qgetenv("CORVANE_DB_DIR");
    return env.isEmpty() ? QStringLiteral(CORVANE_DB_DIR) : QString::fromLocal8Bit(env);
}

void TestDb::createFile(const QString& path, const QDate& today) {
    const QString src = dbSourceDir();
    data::createProductDatabase(path, readFile(src + QStringLiteral("/schema.sql")),
                                readFile(src + QStringLiteral("/reference.sql")), today);
}

TestDb::TestDb(const QDate& today) {
    if (!dir_.isValid())
        qFatal("no temporary folder");
    // The folder is made before the copy; QFile::copy neither makes folders nor overwrites a file.
    QDir(dir_.path()).mkpath(QStringLiteral("Uninstall"));
    path_ = dir_.filePath(QString::fromLatin1(data::kDatabaseRelativePath));
    if (!QFile::copy(templateFor(today), path_))
        qFatal("cannot copy the fresh database to %s", qPrintable(path_));
    db_ = data::openProductDatabase(path_);
    // Only the first year by FYID is read; if the table is empty, fyid_ stays 0 and the dates stay
    // invalid.
    data::Statement st = db_.prepare(
        QStringLiteral("SELECT FYID, FinancialYearStart, FinancialYearEnd FROM FinancialYear ORDER BY FYID LIMIT 1"));
    if (st.next()) {
        fyid_ = st.intAt(0);
        yearStart_ = st.dateAt(1);
        yearEnd_ = st.dateAt(2);
    }
}

int TestDb::rowCount(const QString& table) const {
    return db_.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
}

LoginState TestDb::loginOperator(std::initializer_list<int> refusedRights) {
    // Each call adds another operator row under the next free user id.
    const int op = addOperator(QStringLiteral("Bob"), QStringLiteral("pw"));
    for (int right : refusedRights)
        setRefused(op, right, true);
    return login(op);
}

LoginState TestDb::login(int userId) {
    LoginState s;
    s.VRELconn = &db_;
    s.VRELUser = userId;
    s.UName = db_.scalar(QStringLiteral("SELECT UserName FROM Users WHERE UserID = ?1"), {userId}).toString();
    s.FYID = fyid_;
    s.FYStart = yearStart_;
    s.FYEnd = yearEnd_;
    data::Statement b = db_.prepare(QStringLiteral(
        "SELECT name, address, telephones, fax, email, currencyname, ccode, posting, PV, PRV, SV, SRV, CPV, CRV, BPV, BRV, GJV "
        "FROM BusinessInfo"));
    // With no BusinessInfo row, the business fields stay as LoginState leaves them.
    if (b.next()) {
        s.BizName = b.textAt(0);
        s.BizAdd = b.textAt(1);
        // The telephone line reads "Tel: 123" or, when a fax is stored, "Tel: 123   Fax: 456".
        s.BizTel = QStringLiteral("Tel: ") + b.textAt(2);
        if (!b.textAt(3).isEmpty())
            s.BizTel += QStringLiteral("   Fax: ") + b.textAt(3);
        s.BizEMail = QStringLiteral("E-Mail: ") + b.textAt(4);
        s.CurrencyName = b.textAt(5);
        s.CurrencySymbol = b.textAt(6);
        s.AutoPost = b.boolAt(7);
        s.PVType = b.boolAt(8);
        s.PRVType = b.boolAt(9);
        s.SVType = b.boolAt(10);
        s.SRVType = b.boolAt(11);
        s.CPVType = b.boolAt(12);
        s.CRVType = b.boolAt(13);
        s.BPVType = b.boolAt(14);
        s.BRVType = b.boolAt(15);
        s.GJVType = b.boolAt(16);
    }
    s.AccListRst = data::AccountList::load(db_);
    return s;
}

void TestDb::addMainType(int typeId, const QString& name, int natureId) {
    db_.run(QStringLiteral("INSERT INTO AccLevel1 (TypeID, Type, NatureID) VALUES (?1, ?2, ?3)"), {typeId, name, natureId});
}

void TestDb::addSubType(qint64 level2Id, const QString& name, int typeId) {
    db_.run(QStringLiteral("INSERT INTO AccLevel2 (Level2ID, L2AccName, TypeID) VALUES (?1, ?2, ?3)"),
            {level2Id, name, typeId});
}

void TestDb::addAccount(qint64 accCode, const QString& name) {
    // Parents come from the code: 20101001 gives Level1ID 201 and Level2ID 20101.
    db_.run(QStringLiteral("INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (?1, ?2, ?3, ?4)"),
            {accCode, name, accCode / 100000, accCode / 1000});
}

void TestDb::addAccountWithParents(qint64 accCode, const QString& name, int natureId) {
    const int typeId = static_cast<int>(accCode / 100000);
    const qint64 level2 = accCode / 1000;
    // Parents are added only when missing, so accounts sharing a sub type can be added one after
    // another; natureId matters only when the main type is new.
    if (db_.scalar(QStringLiteral("SELECT count(*) FROM AccLevel1 WHERE TypeID = ?1"), {typeId}).toInt() == 0)
        addMainType(typeId, QStringLiteral("Type %1").arg(typeId), natureId);
    if (db_.scalar(QStringLiteral("SELECT count(*) FROM AccLevel2 WHERE Level2ID = ?1"), {level2}).toInt() == 0)
        addSubType(level2, QStringLiteral("Sub type %1").arg(level2), typeId);
    addAccount(accCode, name);
}

qint64 TestDb::addVoucher(int tranType, qint64 docNo, const QDate& date, const std::vector<Line>& lines, bool posted,
                          bool cancelled, int fyid, const QString& desc, int jobId) {
    data::Transaction tx(db_);
    data::MoneySum debitTotal;
    // A line without a debit adds 0; debits of 1500 and 2500 cents with a credit-only line give
    // TrAmount 4000.
    for (const Line& l : lines)
        debitTotal += data::Money::fromCents(l.debitCents.value_or(0));
    const QString now = data::toIsoDateTime(QDateTime::currentDateTime());
    db_.run(QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, TrAmount, WordsAmt, JobID, FYID, "
                           "UserAdded, TimeAdded, UserEdited, TimeEdited, Cancel, Posted) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, '', ?6, ?7, 1, ?8, 1, ?8, ?9, ?10)"),
            {docNo, data::toIsoDate(date), desc, tranType, debitTotal.clamped().cents(), jobId,
             fyid ? fyid : fyid_, now, cancelled, posted});
    const qint64 tranNo = db_.lastInsertId();
    data::Statement ins = db_.prepare(QStringLiteral(
        "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit, Balance, Status) "
        "VALUES (?1, ?2, (SELECT AccName FROM AccLevel3 WHERE AccCode = ?2), ?3, ?4, ?5, 0, '')"));
    for (const Line& l : lines) {
        // Reset before each row so the one prepared statement can be bound and run again.
        ins.reset();
        // A line without its own description takes the voucher's.
        ins.bind(1, tranNo).bind(2, l.accCode).bind(3, l.desc.isEmpty() ? desc : l.desc);
        if (l.debitCents)
            ins.bind(4, *l.debitCents);
        else
            ins.bind(4, nullptr);
        if (l.creditCents)
            ins.bind(5, *l.creditCents);
        else
            ins.bind(5, nullptr);
        ins.exec();
    }
    tx.commit();
    return tranNo;
}

int TestDb::addOperator(const QString& name, const QString& password) {
    // The next id after the highest, so with only the administrator present the first operator
    // gets 2.
    const int id = db_.scalar(QStringLiteral("SELECT COALESCE(MAX(UserID), 0) + 1 FROM Users")).toInt();
    db_.run(QStringLiteral("INSERT INTO Users (UserID, UserName, Password) VALUES (?1, ?2, ?3)"),
            {id, name, data::hashPassword(password)});
    return id;
}

void TestDb::setRefused(int userId, int rightId, bool refused) {
    // Rights are kept as one column per operator on the right's row: user 2 is Operator1, user 3
    // is Operator2.
    db_.run(QStringLiteral("UPDATE userrights SET Operator%1 = ?1 WHERE RightID = ?2").arg(userId - 1), {refused, rightId});
}

int TestDb::addYear(const QDate& start, const QDate& end) {
    data::Transaction tx(db_);
    // Runs inside a transaction that is committed only after insertFinancialYear returns.
    const int id = data::insertFinancialYear(db_, start, end, 1);
    tx.commit();
    return id;
}

qint64 TestDb::openingVoucher(int fyid) const {
    return db_
        .scalar(QStringLiteral("SELECT MIN(TranNo) FROM Transactions WHERE FYID = ?1 AND TranType = ?2"),
                {fyid ? fyid : fyid_, data::kOpeningBalanceKind})
        .toLongLong();
}
