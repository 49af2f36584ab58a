// Another program at work on the books, for the tests: takes the database's write lock with a change pending
// (every financial year's abbreviation set to "held"), says "locked", holds the lock for the given
// milliseconds (or, when 0, until a line arrives on its input) and commits. Started by AnotherProgramsLock.
#include "data/Database.h"
#include "data/DatabaseFile.h"

#include <QThread>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: hold_write_lock <database> <milliseconds, 0 until a line is read>\n", stderr);
        return 2;
    }
    const int holdMs = std::atoi(argv[2]);
    try {
        data::Database db(QString::fromLocal8Bit(argv[1]), data::databaseKey());
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        db.exec(QStringLiteral("UPDATE FinancialYear SET Abbreviation = 'held'"));
        std::fputs("locked\n", stdout);
        std::fflush(stdout);
        if (holdMs > 0) {
            QThread::msleep(static_cast<unsigned long>(holdMs));
        } else {
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return 2;
        }
        db.exec(QStringLiteral("COMMIT"));
        return 0;
    } catch (const data::DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
