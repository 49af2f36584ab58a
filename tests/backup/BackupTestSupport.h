#pragma once

#include "backup/BackupMessages.h"
#include "backup/FileDialogs.h"
#include "data/Database.h"
#include "data/DatabaseFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <deque>
#include <functional>
#include <utility>

// Everything a copy must carry over: the schema (without page numbers), every row of every table in
// stored order (row ids may be renumbered by compaction) and the header's user_version.
struct Snapshot {
    QStringList schema;
    QMap<QString, QList<QVariantList>> rows;
    qint64 userVersion = -1;
    int rowCount() const {
        int n = 0;
        for (const auto& table : rows)
            n += static_cast<int>(table.size());
        return n;
    }
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot(const QString& path) {
    data::Database db(path, data::databaseKey());
    Snapshot s;
    s.userVersion = db.scalar(QStringLiteral("PRAGMA user_version")).toLongLong();
    data::Statement schema = db.prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    QStringList tables;
    while (schema.next()) {
        s.schema << QStringList{schema.textAt(0), schema.textAt(1), schema.textAt(2), schema.textAt(3)}.join(u'|');
        if (schema.textAt(0) == QLatin1String("table"))
            tables << schema.textAt(1);
    }
    for (const QString& table : tables) {
        const QString order = table == QLatin1String("sqlite_sequence") ? QStringLiteral("name") : QStringLiteral("rowid");
        data::Statement st = db.prepare(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2").arg(table, order));
        QList<QVariantList>& rows = s.rows[table];
        while (st.next()) {
            QVariantList row;
            for (int c = 0; c < st.columnCount(); ++c)
                row << st.valueAt(c);
            rows << row;
        }
    }
    return s;
}

inline QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Damages a database file as a failing disk or an interrupted copy may: random bytes over its first page
// (the header), over the first page of a table ("Transactions", "SubTransactions"), or over a page the file
// holds free ("a free page", made free first: no query reads it, nor does the engine's integrity check); its
// second half cut off ("truncated"), all but its first page cut off ("one page"), its last byte cut off ("a byte
// short"), or a byte added at its end ("a byte long").
inline void damage(const QString& path, const QString& how) {
    const QStringList resized = {"truncated", "one page", "a byte short", "a byte long"};
    int pageSize = 0;
    qint64 page = 1;
    {
        const data::Database db(path, data::databaseKey());
        pageSize = db.scalar("PRAGMA page_size").toInt();
        if (how == "a free page") {
            // Pages written last and then let go lie at the end of the file.
            db.exec("CREATE TABLE Spare (filler TEXT)");
            for (int i = 0; i < 40; ++i)
                db.run("INSERT INTO Spare VALUES (?1)", {QString(600, QChar(u'a' + i % 26))});
            db.exec("DROP TABLE Spare");
            QVERIFY(db.scalar("PRAGMA freelist_count").toInt() > 1);
            page = db.scalar("PRAGMA page_count").toLongLong();
        } else if (how != "header" && !resized.contains(how)) {
            page = db.scalar("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?1", {how}).toLongLong();
        }
    }
    QVERIFY(pageSize > 0 && page > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (resized.contains(how)) {
        QVERIFY(file.size() > 2 * pageSize);
        const qint64 size = how == "truncated" ? file.size() / 2 : how == "one page" ? pageSize : file.size();
        QVERIFY(file.resize(how == "a byte short" ? size - 1 : how == "a byte long" ? size + 1 : size));
        return;
    }
    QByteArray noise(pageSize, Qt::Uninitialized);
    QRandomGenerator random(21);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    QVERIFY(file.seek((page - 1) * pageSize));
    QCOMPARE(file.write(noise), qint64(pageSize));
}

// What a run of the back-up program killed in the middle leaves in the data folder for each temporary file:
// a record (with the random part `random`) naming the file by its full path.
inline void writeRecord(const QString& dataFolder, const QString& random, const QString& named) {
    writeFile(QDir(dataFolder).filePath("Uninstall.MDB.pending-" + random + ".record"), QFile::encodeName(named) + '\n');
}

// Chosen files come from a script instead of a dialog; an empty answer is a cancel.
class FakeDialogs final : public backup::FileDialogs {
public:
    std::deque<QString> answers;
    QList<backup::FileDialogRequest> saveRequests;
    QList<backup::FileDialogRequest> openRequests;

    QString saveFileName(QWidget*, const backup::FileDialogRequest& request) override {
        saveRequests << request;
        return next();
    }
    QString openFileName(QWidget*, const backup::FileDialogRequest& request) override {
        openRequests << request;
        return next();
    }

private:
    QString next() {
        if (answers.empty())
            return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Records every box; questions are answered from a script (No when it runs out).
class FakeBackupMessages final : public backup::Messages {
public:
    struct Shown {
        QString title;
        QString text;
        bool question = false;
        backup::Messages::Default byDefault = backup::Messages::Default::Yes;
    };
    std::deque<bool> answers;
    QList<Shown> shown;

    // Runs once while the next notice is open, as a user who leaves it open while other things happen.
    std::function<void()> whileInforming;

    void inform(QWidget*, const QString& title, const QString& text) override {
        shown << Shown{title, text, false};
        if (whileInforming)
            std::exchange(whileInforming, nullptr)();
    }
    bool confirm(QWidget*, const QString& title, const QString& text, Default byDefault) override {
        shown << Shown{title, text, true, byDefault};
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QList<Shown> notices() const {
        QList<Shown> out;
        for (const Shown& s : shown)
            if (!s.question)
                out << s;
        return out;
    }
};
