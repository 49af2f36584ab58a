#include "LockAtNextCommit.h"

#include "data/Database.h"
#include "data/DbErrorWords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QThread>

#include <mutex>

#include <sqlite3.h>

namespace {

// The one waiting for a commit of the connections opened from now on. The engine goes on calling the hook of
// such a connection after the test is done with it, so the hook finds it here, under the lock, or none.
std::mutex armedMutex;
LockAtNextCommit* armed = nullptr;

} // namespace

int LockAtNextCommit::newConnectionStatementDone(unsigned type, void*, void* statement, void* x) {
    LockAtNextCommit* target = nullptr;
    {
        const std::lock_guard<std::mutex> hold(armedMutex);
        target = armed;
    }
    return target ? statementDone(type, target, statement, x) : 0;
}

int LockAtNextCommit::watchNewConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &LockAtNextCommit::newConnectionStatementDone, nullptr);
    return SQLITE_OK;
}

LockAtNextCommit::LockAtNextCommit(const data::Database& db, AnotherProgramsLock& other)
    : db_(&db), path_(db.path()), other_(other) {
    sqlite3_trace_v2(db_->handle(), SQLITE_TRACE_PROFILE, &LockAtNextCommit::statementDone, this);
}

LockAtNextCommit::LockAtNextCommit(const QString& databasePath, AnotherProgramsLock& other)
    : path_(databasePath), other_(other) {
    {
        const std::lock_guard<std::mutex> hold(armedMutex);
        armed = this;
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LockAtNextCommit::watchNewConnection));
}

LockAtNextCommit::~LockAtNextCommit() {
    if (db_) {
        sqlite3_trace_v2(db_->handle(), 0, nullptr, nullptr);
        return;
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&LockAtNextCommit::watchNewConnection));
    const std::lock_guard<std::mutex> hold(armedMutex);
    armed = nullptr;
}

// Called once a statement has run to its end: after COMMIT the connection holds no lock, so the other program
// gets its own at once.
int LockAtNextCommit::statementDone(unsigned, void* self, void* statement, void*) {
    auto* me = static_cast<LockAtNextCommit*>(self);
    if (!me->tried_ && qstrcmp(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "COMMIT") == 0) {
        me->tried_ = true;
        // The other program belongs to the test's thread; the committing thread waits until it holds the lock.
        if (QThread::currentThread() == qApp->thread())
            me->taken_ = me->other_.take(me->path_);
        else
            QMetaObject::invokeMethod(
                qApp, [me] { me->taken_ = me->other_.take(me->path_); }, Qt::BlockingQueuedConnection);
    }
    return 0;
}

bool saysTheChangeStays(const QString& text, const QString& advice) {
    return text.startsWith(QStringLiteral("Another program")) &&
           text.contains(data::keptAfter(data::Attempt::AfterChange) + QStringLiteral("\n\n") + advice +
                         QStringLiteral("\n\nDetail: ")) &&
           !text.contains(QStringLiteral("Try again")) && !text.contains(QStringLiteral("Nothing"));
}
