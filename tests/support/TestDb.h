#pragma once

#include "data/Database.h"
#include "data/LoginState.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <vector>

// A fresh database of this system in a temporary folder, made from db/schema.sql and db/reference.sql,
// with one financial year (1 July 2024 to 30 June 2025 unless another day is given) and small helpers
// to add chart rows, jobs and vouchers. The scripts run once a process for each day given; each TestDb
// is a copy of that file.
class TestDb {
public:
    explicit TestDb(const QDate& today = QDate(2025, 1, 15));

    const data::Database& db() const { return db_; }
    data::Database& db() { return db_; }
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }
    int fyid() const { return fyid_; }
    QDate yearStart() const { return yearStart_; }
    QDate yearEnd() const { return yearEnd_; }

    // The rows in a table.
    int rowCount(const QString& table) const;

    // A login state for a user (1 = administrator) in the database's first year, with the account list loaded.
    LoginState login(int userId = 1);

    // Chart rows. Natures come from the reference data.
    void addMainType(int typeId, const QString& name, int natureId);
    void addSubType(qint64 level2Id, const QString& name, int typeId);
    void addAccount(qint64 accCode, const QString& name); // sub and main type taken from the code
    // A main type, sub type and account in one call, from an eight-digit code.
    void addAccountWithParents(qint64 accCode, const QString& name, int natureId);

    struct Line {
        qint64 accCode;
        std::optional<qint64> debitCents;
        std::optional<qint64> creditCents;
        QString desc = {};
    };
    // A voucher header with its lines; returns its TranNo. TrAmount is the debit total, or the largest amount
    // for lines that add up past it (the books hold no more).
    qint64 addVoucher(int tranType, qint64 docNo, const QDate& date, const std::vector<Line>& lines,
                      bool posted = true, bool cancelled = false, int fyid = 0, const QString& desc = QStringLiteral("Test voucher"),
                      int jobId = 0);
    // Adds an operator (user ids from 2) with a password; returns the user id.
    int addOperator(const QString& name, const QString& password);
    // Refuses (or allows) a right to an operator.
    void setRefused(int userId, int rightId, bool refused);
    // Adds the operator "Bob", refuses the given rights to him and logs him in.
    LoginState loginOperator(std::initializer_list<int> refusedRights);
    // Adds a financial year with its opening-balance voucher; returns its FYID.
    int addYear(const QDate& start, const QDate& end);
    // The TranNo of a year's opening-balance voucher (the working year's by default).
    qint64 openingVoucher(int fyid = 0) const;

    static QString dbSourceDir();
    // Makes a new database file from the scripts, as the new-database tool does.
    static void createFile(const QString& path, const QDate& today);

private:
    QTemporaryDir dir_;
    QString path_;
    data::Database db_;
    int fyid_ = 0;
    QDate yearStart_;
    QDate yearEnd_;
};
