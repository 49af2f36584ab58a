// Times Sterrow's restore of a whole back-up of the synthetic book (BackupOps::restoreFrom: the checks of the
// chosen file, every page of it among them, which are timed on their own too; the safety copy of the live
// data; the compacted copy of the back-up and its check; the rename), and how long it takes to refuse the same
// back-up with one inner page overwritten, as a failing disk leaves it, and what that refusal leaves in the
// data folder.
// Run: restore_bench [repetitions] [book file] [--vouchers N]
// The book is the live data; it is copied, never written to. A book file that does not exist is built first
// (--vouchers 1000000 for the large book).
#include "BenchSupport.h"
#include "backup/BackupOps.h"
#include "backup/PageAuthentication.h"
#include "data/DatabaseFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

// Every restore starts with nothing of the runs before it still waiting to be written to the disk.
void settleDisk() { ::sync(); }

QString bookPath(const bench::BookArguments& args, const QTemporaryDir& work) {
    { const data::Database db = bench::openBook(args, work); }
    return args.bookFile.isEmpty() ? work.filePath(QStringLiteral("book.mdb")) : args.bookFile;
}

// Random bytes over the page in the middle of the file, as a failing disk leaves a sector it could not write.
void overwriteInnerPage(const QString& path) {
    qint64 pageSize = 0;
    {
        const data::Database db(path, data::databaseKey());
        pageSize = db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    const qint64 page = file.size() / pageSize / 2;
    QByteArray noise(static_cast<qsizetype>(pageSize), Qt::Uninitialized);
    QRandomGenerator random(35);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    file.seek(page * pageSize);
    file.write(noise);
}

// The files in the data folder that were not there before, with their size in MB; removed once counted.
QString takeNewFiles(const QString& folder, const QStringList& before) {
    QStringList added;
    double mb = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (before.contains(name))
            continue;
        const QString path = QDir(folder).filePath(name);
        mb += static_cast<double>(QFileInfo(path).size()) / 1e6;
        added << name;
        QFile::remove(path);
    }
    return QStringLiteral("%1 file(s), %2 MB").arg(added.size()).arg(mb, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::BookArguments args = bench::bookArguments(app.arguments().mid(1), 3);
    QTemporaryDir work;
    const QString book = bookPath(args, work);
    QTemporaryDir program(QDir(work.path()).filePath(QStringLiteral("program-XXXXXX")));
    const QString live = bench::databasePathIn(program);
    QFile::copy(book, live);
    const backup::BackupOps ops(program.path());
    const QString backUp = work.filePath(QStringLiteral("back-up.mdb"));
    if (const backup::OpResult made = ops.backUpTo(backUp); !made.ok())
        qFatal("the back-up failed: %s", qPrintable(made.reason));
    std::printf("live data %.1f MB, its back-up %.1f MB\n", static_cast<double>(QFileInfo(live).size()) / 1e6,
                static_cast<double>(QFileInfo(backUp).size()) / 1e6);
    const QString dataFolder = ops.dataFolder();
    const QStringList filesBefore = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden);
    const auto print = [](const QString& what, const bench::Figures& f) {
        f.print(QStringLiteral("  ") + what, 54, bench::Figures::Columns::MinMedianMax);
    };

    const bench::Figures check = bench::measure(args.repetitions, [&] {
        const data::Database db(backUp, data::databaseKey());
        if (backup::firstDamagedPage(db, data::databaseKey()))
            qFatal("the back-up has a damaged page");
    });
    print(QStringLiteral("check of every page of the back-up"), check);

    bench::Figures whole;
    for (int i = 0; i < args.repetitions; ++i) {
        settleDisk();
        backup::OpResult result;
        whole.add(bench::timed([&] { result = ops.restoreFrom(backUp); }));
        if (!result.ok())
            qFatal("the restore failed: %s", qPrintable(result.reason));
        // The safety copy each restore keeps goes, so that every run finds the folder as the first did.
        takeNewFiles(dataFolder, filesBefore);
    }
    print(QStringLiteral("restore of the whole back-up"), whole);

    const QString damaged = work.filePath(QStringLiteral("damaged.mdb"));
    QFile::copy(backUp, damaged);
    overwriteInnerPage(damaged);
    bench::Figures refused;
    QString left;
    QString reason;
    for (int i = 0; i < args.repetitions; ++i) {
        settleDisk();
        backup::OpResult result;
        refused.add(bench::timed([&] { result = ops.restoreFrom(damaged); }));
        if (result.ok())
            qFatal("the damaged back-up was restored");
        reason = result.reason;
        left = takeNewFiles(dataFolder, filesBefore);
    }
    print(QStringLiteral("refusal of a back-up with an inner page overwritten"), refused);
    std::printf("  refused as: %s\n  left in the data folder by each refusal: %s\n", qPrintable(reason), qPrintable(left));
    return 0;
}
