#include "LockAtNextCommit.h"

#include "data/Database.h"
#include "data/DbErrorWords.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

LockAtNextCommit::LockAtNextCommit(const data::Database& db, AnotherProgramsLock& other) : db_(db), other_(other) {
    sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_PROFILE, &LockAtNextCommit::statementDone, this);
}

LockAtNextCommit::~LockAtNextCommit() {
    sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr);
}

// Called once a statement has run to its end: after COMMIT the connection holds no lock, so the other program
// gets its own at once.
int LockAtNextCommit::statementDone(unsigned, void* self, void* statement, void*) {
    auto* me = static_cast<LockAtNextCommit*>(self);
    if (!me->tried_ && qstrcmp(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "COMMIT") == 0) {
        me->tried_ = true;
        me->taken_ = me->other_.take(me->db_.path());
    }
    return 0;
}

bool saysTheChangeStays(const QString& text, const QString& advice) {
    return text.startsWith(QStringLiteral("Another program")) &&
           text.contains(data::keptAfter(data::Attempt::AfterChange) + QStringLiteral("\n\n") + advice +
                         QStringLiteral("\n\nDetail: ")) &&
           !text.contains(QStringLiteral("Try again")) && !text.contains(QStringLiteral("Nothing"));
}
