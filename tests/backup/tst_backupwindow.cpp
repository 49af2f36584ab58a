#include "BackupTestSupport.h"
#include "EnterOnBoxes.h"
#include "FullDisk.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "backup/BackUp.h"
#include "backup/OperationRunner.h"
#include "data/DatabaseLock.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>
#include <thread>
#include <utility>

using backup::BackUp;

namespace {

const QDateTime kAfternoon(QDate(2026, 12, 9), QTime(15, 7, 9));
const QString kRestoreQuestion = "Are you sure you want to restore your back-up data? It is always advised that you take "
                                 "back-up of your current data before restoring older one.";
const QString kCompactQuestion = "Are you sure you want to compact and repair your data?";

enum class Dialogs { Scripted, OnScreen };

// A window over a test database, with scripted message boxes and scripted dialogs (or Qt's own).
struct Harness {
    TestDb t;
    QTemporaryDir out;
    FakeDialogs dialogs;
    FakeBackupMessages messages;
    std::unique_ptr<BackUp> window;

    explicit Harness(Dialogs kind = Dialogs::Scripted) {
        t.addAccountWithParents(10101001, "Cash in hand", 20);
        window = std::make_unique<BackUp>(settings(kind));
        window->show();
    }
    // Another window over the same data: a second copy of the program.
    std::unique_ptr<BackUp> secondWindow(FakeDialogs& ownDialogs, FakeBackupMessages& ownMessages) {
        backup::BackUpSettings s = settings(Dialogs::Scripted);
        s.dialogs = &ownDialogs;
        s.messages = &ownMessages;
        auto second = std::make_unique<BackUp>(s);
        second->show();
        return second;
    }
    QString dataFolder() const { return QFileInfo(t.path()).absolutePath(); }
    int safetyCopies() const {
        return static_cast<int>(QDir(dataFolder()).entryList({"Quorin Accounting Data Back-Up*"}, QDir::Files).size());
    }

private:
    backup::BackUpSettings settings(Dialogs kind) {
        backup::BackUpSettings s;
        s.programFolder = t.folder();
        s.dialogFolder = out.path();
        s.dialogs = kind == Dialogs::Scripted ? &dialogs : nullptr;
        s.messages = &messages;
        s.clock = [] { return kAfternoon; };
        return s;
    }
};

// An operation runs off the window's thread; its buttons come back when it has ended, and with scripted
// boxes its message is shown by then.
bool operationEnded(const BackUp& w) {
    return QTest::qWaitFor([&] { return w.Op1(0)->isEnabled(); });
}

// Holds the live database in a write transaction, as the main application does while it saves: an
// operation that reads it waits (up to the busy timeout), holding its locks, until this one ends.
class WriteTransaction {
public:
    explicit WriteTransaction(data::Database& db) : db_(db) { db_.exec("BEGIN EXCLUSIVE"); }
    ~WriteTransaction() { end(); }
    void end() {
        if (std::exchange(open_, false))
            db_.exec("ROLLBACK");
    }

private:
    data::Database& db_;
    bool open_ = true;
};

// True while an operation of this program holds the data.
bool operationUnderWay(const QString& live) {
    return data::DatabaseLock(live, data::DatabaseLock::Mode::Exclusive, data::DatabaseLock::File::Operations).status() ==
           data::DatabaseLock::Status::Busy;
}

// Qt's file dialog on the screen, answered as a user who types a name and then presses Enter or clicks
// the dialog's Save or Open button.
class TypeInFileDialog {
public:
    enum class Confirm { Enter, Button };

    explicit TypeInFileDialog(QString typed, Confirm confirm = Confirm::Enter) : typed_(std::move(typed)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, confirm] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // A dialog still open after the answer refused the name (or its button was disabled): it is
            // cancelled, so that the test sees no answer instead of waiting for ever.
            if (dialog == answered_) {
                if (++ticksSinceAnswer_ == 50)
                    dialog->reject();
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            if (!name || !buttons)
                return;
            answered_ = dialog;
            ticksSinceAnswer_ = 0;
            // Typing goes into the focused name box; the dialog writes the name of a file it selects
            // into the box only while the box has no focus.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                return;
            name->setFocus();
            if (!QTest::qWaitFor([name] { return name->hasFocus(); }))
                return;
            name->setText(typed_);
            if (confirm == Confirm::Enter)
                QTest::keyClick(name, Qt::Key_Return);
            else
                QTest::mouseClick(buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                                   : QDialogButtonBox::Open),
                                  Qt::LeftButton);
        });
        timer_.start();
    }
    TypeInFileDialog(const TypeInFileDialog&) = delete;
    TypeInFileDialog& operator=(const TypeInFileDialog&) = delete;

private:
    QString typed_;
    QTimer timer_;
    QPointer<QFileDialog> answered_;
    int ticksSinceAnswer_ = 0;
};

// Every file under `folder`, with its path from there.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString labelTexts(const QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    return texts.join('\n');
}

} // namespace

class TestBackUpWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesNotesAndAdvice() {
        Harness h;
        BackUp& w = *h.window;
        QCOMPARE(w.windowTitle(), QString("Quorin General Ledgers"));
        QCOMPARE(w.findChild<QLabel*>("HeadingLbl")->text(), QString("Quorin General Ledgers"));
        QCOMPARE(w.Op1(0)->text(), QString("Back-Up Data"));
        QCOMPARE(w.Op1(1)->text(), QString("Restore Back-up"));
        QCOMPARE(w.Op1(2)->text(), QString("Compact and Repair Data"));
        const QList<QGroupBox*> frames = w.findChildren<QGroupBox*>();
        QCOMPARE(frames.size(), 3);
        const QStringList notes = {
            "It is recommended that you always take back-up after using your application or atleast once everyday. Store "
            "your back-up at some safe location, like some other hard drive or CD. Remember, that your application can be "
            "installed again but your data cannot be restored, if you lose it in any way and don't have the back-up data. "
            "It has become much easier now a days to corrupt or lose data, in presence of various silent computer worms "
            "and viruses, as well as sudden power shut downs.",
            "This will replace your current data with the data in back-up. If you are having any problems with your current "
            "data then it is recommended that you restore your back-up but if the back-up is not up-to-date then you would "
            "not be able to restore data entered after you last took back-up of your data. It is always advised that you "
            "take back-up of your current data before restoring older one.",
            "Continuous adding, editing or deleting data inflates database size with unnecessary information that's why "
            "your database may require some repairing from time to time. This is also important for stopping the database "
            "from slowing down and encountering errors. It is recommended that you compact and repair your database after "
            "atleast every 2 weeks. Please note, it is always advised that you take back-up of your current data before "
            "compacting your data."};
        const QStringList titles = {"Back-Up Data", "Restore Back-Up", "Compact and Repair Data"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(frames[i]->title(), titles[i]);
            QCOMPARE(labelTexts(frames[i]), notes[i]);
            QCOMPARE(w.Op1(i)->parentWidget(), frames[i]);
        }
        QCOMPARE(w.findChild<QLabel*>("AdviceLbl")->text(),
                 QString("Close the main application, before taking back-up or the back-up may contain errors."));
    }

    // The notes wrap at the window's width: as it opens, and at any width the user gives it, each has the
    // height its lines need, none cut off at the top or the bottom.
    void notesShowEveryLine_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 0;
        QTest::newRow("its narrowest") << 640;
        QTest::newRow("wider") << 900;
        QTest::newRow("narrowest again after wider") << -640;
    }
    void notesShowEveryLine() {
        QFETCH(int, width);
        Harness h;
        BackUp& w = *h.window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (width < 0) {
            w.resize(900, w.height());
            QCoreApplication::processEvents();
        }
        if (width != 0)
            w.resize(std::abs(width), w.height());
        QCoreApplication::processEvents();
        QTRY_VERIFY(!w.findChildren<QLabel*>().isEmpty());
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            if (!label->wordWrap())
                continue;
            QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(QStringLiteral("%1 px for lines needing %2 px: %3")
                                        .arg(label->height())
                                        .arg(label->heightForWidth(label->width()))
                                        .arg(label->text().left(40))));
        }
    }

    void backUpAsksWhereAndReports() {
        Harness h;
        const QString target = h.out.filePath("chosen.mdb");
        h.dialogs.answers = {target};
        QTest::mouseClick(h.window->Op1(0), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        QCOMPARE(h.dialogs.saveRequests.size(), 1);
        const backup::FileDialogRequest r = h.dialogs.saveRequests.first();
        QCOMPARE(r.title, QString("Save Back-Up As"));
        QCOMPARE(r.folder, h.out.path());
        QCOMPARE(r.proposedName, QString("Quorin Accounting Data Back-Up (Date 09-12-26) (Time 03-07-09 pm)"));
        QCOMPARE(r.defaultSuffix, QString("mdb"));
        QCOMPARE(r.filter, QString("*.mdb"));
        QCOMPARE(h.messages.shown.size(), 1); // no confirmation before a back-up
        QCOMPARE(h.messages.shown[0].title, QString("Back-Up Saved"));
        QCOMPARE(h.messages.shown[0].text, QString("Your back-up has been saved at the selected location."));
        QCOMPARE(snapshot(target), snapshot(h.t.path()));
        QVERIFY(h.window->isVisible());
    }

    void dialogsStartInTheHomeFolder() {
        TestDb t;
        FakeDialogs dialogs;
        FakeBackupMessages messages;
        backup::BackUpSettings settings;
        settings.programFolder = t.folder();
        settings.dialogs = &dialogs;
        settings.messages = &messages;
        BackUp w(settings);
        w.backUpData();
        messages.answers = {true};
        w.restoreBackUp();
        QCOMPARE(dialogs.saveRequests.value(0).folder, QDir::homePath());
        QCOMPARE(dialogs.openRequests.value(0).folder, QDir::homePath());
        QCOMPARE(dialogs.openRequests.value(0).filter, QString("*.mdb"));
        QCOMPARE(dialogs.openRequests.value(0).defaultSuffix, QString("mdb"));
        QVERIFY(w.ops().liveDatabasePath().startsWith(t.folder()));
    }

    // A cancel in a dialog and a No to a question end the operation without a word and change nothing.
    void cancelsAreSilent_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("openDialogs");
        QTest::newRow("back-up dialog cancelled") << 0 << false << 0;
        QTest::newRow("restore answered No") << 1 << false << 0;
        QTest::newRow("restore dialog cancelled") << 1 << true << 1;
        QTest::newRow("compact answered No") << 2 << false << 0;
    }
    void cancelsAreSilent() {
        QFETCH(int, button);
        QFETCH(bool, yes);
        QFETCH(int, openDialogs);
        Harness h;
        h.messages.answers = {yes};
        const QByteArray before = fileHash(h.t.path());
        QTest::mouseClick(h.window->Op1(button), Qt::LeftButton);
        QCOMPARE(h.messages.notices().size(), 0);
        QCOMPARE(h.dialogs.openRequests.size(), openDialogs);
        QCOMPARE(fileHash(h.t.path()), before);
        QCOMPARE(h.safetyCopies(), 0);
        QVERIFY(filesIn(h.out.path()).isEmpty());
        QVERIFY(h.window->isVisible());
    }

    void restoreConfirmsRestoresAndCloses() {
        Harness h;
        TestDb other;
        other.addAccountWithParents(20101001, "Bank", 20);
        h.t.db().close();
        h.messages.answers = {true};
        h.dialogs.answers = {other.path()};
        QTest::mouseClick(h.window->Op1(1), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        QCOMPARE(h.messages.shown.size(), 2);
        QCOMPARE(h.messages.shown[0].title, QString("Restore Back-Up"));
        QCOMPARE(h.messages.shown[0].text, kRestoreQuestion);
        QVERIFY(h.messages.shown[0].question);
        QCOMPARE(h.messages.shown[1].title, QString("Back-Up Restored"));
        QCOMPARE(h.messages.shown[1].text, QString("Your selected back-up has been restored."));
        QCOMPARE(snapshot(h.t.path()), snapshot(other.path()));
        QCOMPARE(h.safetyCopies(), 1);
        QVERIFY(!h.window->isVisible()); // a completed restore ends the program
    }

    // The questions on the screen answered with Enter: the restore's Yes would replace the live data, so
    // Enter answers No there and nothing is asked or changed after it; the compact keeps the same rows, so
    // Enter answers Yes and the data is compacted.
    void enterOnTheQuestions_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("restore") << 1 << int(QMessageBox::No) << QStringList{"Restore Back-Up"};
        QTest::newRow("compact") << 2 << int(QMessageBox::Yes)
                                 << QStringList{"Compact and Repair Data", "Data Compacted"};
    }
    void enterOnTheQuestions() {
        QFETCH(int, button);
        QFETCH(int, defaultButton);
        QFETCH(QStringList, titles);
        TestDb live;
        live.addAccountWithParents(10101001, "Cash in hand", 20);
        TestDb other;
        other.addAccountWithParents(20101001, "Bank", 20);
        live.db().close();
        const QByteArray before = fileHash(live.path());
        QTemporaryDir out;
        FakeDialogs dialogs;
        dialogs.answers = {other.path()};
        backup::BackUpSettings settings;
        settings.programFolder = live.folder();
        settings.dialogFolder = out.path();
        settings.dialogs = &dialogs;
        settings.messages = nullptr; // the message boxes on the screen
        settings.clock = [] { return kAfternoon; };
        BackUp window(settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        EnterOnBoxes enter;
        QTest::mouseClick(window.Op1(button), Qt::LeftButton);
        QVERIFY(operationEnded(window));
        QStringList seenTitles;
        for (const EnterOnBoxes::Seen& s : enter.seen)
            seenTitles << s.title;
        QCOMPARE(seenTitles, titles);
        QCOMPARE(enter.seen[0].defaultButton, defaultButton);
        // Restore and compact both keep a safety copy of the live data before they replace it.
        const int safetyCopies =
            static_cast<int>(QDir(QFileInfo(live.path()).absolutePath())
                                 .entryList({"Quorin Accounting Data Back-Up*"}, QDir::Files)
                                 .size());
        if (button == 1) {
            QVERIFY(dialogs.openRequests.isEmpty()); // no file was asked for
            QCOMPARE(fileHash(live.path()), before);
            QCOMPARE(safetyCopies, 0);
            QVERIFY(window.isVisible());
        } else {
            QCOMPARE(safetyCopies, 1);
        }
    }

    void compactConfirmsAndReports() {
        Harness h;
        const Snapshot before = snapshot(h.t.path());
        h.t.db().close();
        h.messages.answers = {true};
        QTest::mouseClick(h.window->Op1(2), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));
        QCOMPARE(h.messages.shown.size(), 2);
        QCOMPARE(h.messages.shown[0].title, QString("Compact and Repair Data"));
        QCOMPARE(h.messages.shown[0].text, kCompactQuestion);
        QCOMPARE(h.messages.shown[1].title, QString("Data Compacted"));
        QCOMPARE(h.messages.shown[1].text, QString("Your data has been compacted and repaired."));
        QCOMPARE(snapshot(h.t.path()), before);
        QCOMPARE(h.safetyCopies(), 1);
        QVERIFY(h.window->isVisible());
    }

    // Opening the window is this program's start: the temporary copies a killed run left beside the
    // database go, by its records, and nothing else.
    void startRemovesLeftTemporaries() {
        TestDb t;
        t.db().close();
        const QString folder = QFileInfo(t.path()).absolutePath();
        writeFile(QDir(folder).filePath("Uninstall.MDB.new-5x.tmp"), QByteArray(8192, 't'));
        writeRecord(folder, "5x", QDir(folder).filePath("Uninstall.MDB.new-5x.tmp"));
        writeFile(QDir(folder).filePath("notes.tmp"), "the user's");
        writeFile(QDir(folder).filePath("Uninstall.MDB.new-6y.tmp"), "the user's");
        FakeDialogs dialogs;
        FakeBackupMessages messages;
        backup::BackUpSettings settings;
        settings.programFolder = t.folder();
        settings.dialogs = &dialogs;
        settings.messages = &messages;
        BackUp window(settings);
        QCOMPARE(filesIn(folder), (QStringList{"Uninstall.MDB", "Uninstall.MDB.new-6y.tmp", "notes.tmp"}));
        QVERIFY(messages.shown.isEmpty());
    }

    // Every refusal and failure is a message; the window stays open for another try.
    void refusalsAndFailuresAreReported_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textStart");
        QTest::newRow("restore of the live file") << "restore self" << "Cannot Restore"
                                                  << "The selected file is your current data itself.";
        QTest::newRow("restore of a foreign file") << "restore junk" << "Cannot Restore"
                                                   << "The selected file is not a back-up of your data, or it is damaged.";
        QTest::newRow("restore while in use") << "restore locked" << "Data In Use"
                                              << "Your data is in use by the main application. Please close the main application";
        QTest::newRow("compact while in use") << "compact locked" << "Data In Use"
                                              << "Your data is in use by the main application. Please close the main application";
        QTest::newRow("back-up to a missing folder") << "back-up failing" << "Back-Up Failed" << "Your back-up could not be saved: ";
        QTest::newRow("back-up onto the live file") << "back-up self" << "Cannot Back-Up"
                                                    << "Your back-up cannot be saved over your current data.";
        QTest::newRow("compact without data") << "compact missing" << "Compact Failed"
                                              << "Your data could not be compacted and repaired: ";
    }
    void refusalsAndFailuresAreReported() {
        QFETCH(QString, situation);
        QFETCH(QString, title);
        QFETCH(QString, textStart);
        Harness h;
        TestDb other;
        h.t.db().close();
        std::optional<data::DatabaseLock> corvane;
        if (situation.endsWith("locked"))
            corvane.emplace(h.t.path(), data::DatabaseLock::Mode::Shared);
        if (situation == "compact missing")
            QVERIFY(QFile::remove(h.t.path()));
        const QString junk = h.out.filePath("junk.mdb");
        writeFile(junk, QByteArray(4096, 'j'));
        h.messages.answers = {true};
        h.dialogs.answers = {situation == "restore junk"      ? junk
                             : situation == "restore locked"  ? other.path()
                             : situation == "back-up failing" ? h.out.filePath("missing/b.mdb")
                                                              : h.t.path()};
        const QByteArray before = fileHash(h.t.path());
        const int button = situation.startsWith("back-up") ? 0 : situation.startsWith("restore") ? 1 : 2;
        QTest::mouseClick(h.window->Op1(button), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, title);
        QVERIFY2(notices[0].text.startsWith(textStart), qPrintable(notices[0].text));
        // A failure says what was kept, not only what went wrong; a refusal says what to do instead.
        if (title.endsWith("Failed"))
            QVERIFY2(notices[0].text.contains("Your current data has not been changed"), qPrintable(notices[0].text));
        QCOMPARE(fileHash(h.t.path()), before);
        QCOMPARE(h.safetyCopies(), 0);
        QVERIFY(h.window->isVisible());
    }

    // A failure says what happened in plain words, that the data is as it was, and what to do about this
    // cause: the location advice only where the chosen location is the cause, room asked for on the disk
    // that lacks it, another back-up chosen when the one chosen is damaged, a restore when the user's own
    // data is. The engine's words come last, as a detail line. While a restore or a compact runs, a back-up
    // is refused as they refuse each other, before its file is chosen.
    void failuresSayWhatIsTrue_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // "<data>" stands for the data folder, "<chosen>" for the chosen file
        QTest::addColumn<bool>("detail");
        const QString kept = " Your current data has not been changed. ";
        const QString restoreAdvice =
            "Please restore your latest back-up with \"Restore Back-up\"; your damaged data is then kept as a safety copy.";
        QTest::newRow("compact of data with a damaged page")
            << "compact damaged page" << "Compact Failed"
            << "Your data could not be compacted and repaired: part of your data is damaged and can no longer be read, "
               "and a compacted copy would lose that part." + kept + restoreAdvice
            << true;
        QTest::newRow("compact of data with a damaged first page")
            << "compact damaged header" << "Compact Failed"
            << "Your data could not be compacted and repaired: part of your data is damaged and can no longer be read, "
               "and a compacted copy would lose that part." + kept + restoreAdvice
            << true;
        QTest::newRow("back-up of data with a damaged page")
            << "back-up damaged page" << "Back-Up Failed"
            << "Your back-up could not be saved: part of your data is damaged and can no longer be read, so no complete "
               "back-up of it can be made." + kept + restoreAdvice
            << true;
        QTest::newRow("restore with the data folder full")
            << "restore full" << "Restore Failed"
            << "Your back-up could not be restored: there is no room left in the folder <data>, which holds your data: "
               "copies of your data are made there first." + kept +
                   "Please free some space on the disk of that folder, for instance by moving or deleting files that "
                   "are no longer needed, then try again."
            << true;
        QTest::newRow("back-up with the chosen location full")
            << "back-up full" << "Back-Up Failed"
            << "Your back-up could not be saved: there is no room left at the selected location <out>." + kept +
                   "Please free some space there, or select another location, and try again."
            << true;
        QTest::newRow("back-up to a missing folder")
            << "back-up missing folder" << "Back-Up Failed"
            << "Your back-up could not be saved: the back-up cannot be written at the selected location <out>/missing." +
                   kept + "Please check the selected location, or select another one, and try again."
            << true;
        QTest::newRow("back-up while another copy of this program restores")
            << "back-up while restoring" << "Data In Use"
            << "A restore or compact of your data is under way. Please wait until it has finished, then take your back-up."
            << false;
    }
    void failuresSayWhatIsTrue() {
        QFETCH(QString, situation);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, detail);
        Harness h;
        h.t.db().close();
        TestDb other;
        other.db().close();
        QString chosen = other.path();
        if (situation.endsWith("damaged page"))
            damage(h.t.path(), "Transactions");
        if (situation.endsWith("damaged header"))
            damage(h.t.path(), "header");
        if (situation.startsWith("back-up"))
            chosen = h.out.filePath(situation == "back-up missing folder" ? "missing/b.mdb" : "b.mdb");
        if (QTest::currentTestFailed())
            return;
        std::optional<FullDisk> full;
        if (situation.endsWith("full"))
            full.emplace();
        // A restore of another copy of the program: its mark, then the data's exclusive lock.
        std::optional<data::DatabaseLock> restoring[2];
        if (situation == "back-up while restoring") {
            restoring[0].emplace(h.t.path(), data::DatabaseLock::Mode::Shared, data::DatabaseLock::File::Operations);
            restoring[1].emplace(h.t.path(), data::DatabaseLock::Mode::Exclusive);
        }
        const QByteArray before = fileHash(h.t.path());
        h.messages.answers = {true};
        h.dialogs.answers = {chosen};
        const int button = situation.startsWith("back-up") ? 0 : situation.startsWith("restore") ? 1 : 2;
        QTest::mouseClick(h.window->Op1(button), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));
        full.reset();

        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, title);
        text.replace("<data>", QDir::toNativeSeparators(h.dataFolder()))
            .replace("<chosen>", QDir::toNativeSeparators(chosen))
            .replace("<out>", QDir::toNativeSeparators(h.out.path()));
        const QStringList parts = notices[0].text.split("\n\n");
        QCOMPARE(parts.first(), text);
        QCOMPARE(parts.size(), detail ? 2 : 1);
        if (detail)
            QVERIFY2(parts.last().startsWith("Detail: ") && !parts.last().contains(u'\n'), qPrintable(parts.last()));
        if (situation == "back-up while restoring")
            QVERIFY(h.dialogs.saveRequests.isEmpty());
        QCOMPARE(fileHash(h.t.path()), before);
        QVERIFY(filesUnder(h.out.path()).isEmpty());
        QVERIFY(h.window->isVisible());
    }

    // A file chosen to restore from that is not a sound back-up is named for what it is, before the live data is
    // touched: a back-up damaged anywhere, even in a page nothing reads, or cut short, as when a copy to a
    // removable disk stops part-way, as damaged; one that cannot be told from a file of another kind as either.
    // Every such box advises another back-up and gives the engine's words, if any, only as its last line; the
    // live file stays byte for byte and nothing is added to its folder, not even a safety copy.
    void chosenFilesAreNamedForWhatTheyAre_data() {
        QTest::addColumn<QString>("chosen");   // how the chosen file is made from a back-up, or what else it is
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sentence"); // the box's first sentence; "<chosen>" stands for the chosen file
        QTest::addColumn<bool>("detail");
        const QString damaged = "Your back-up could not be restored: the back-up file <chosen> is damaged.";
        const QString notOneOrDamaged = "The selected file is not a back-up of your data, or it is damaged.";
        QTest::newRow("a back-up cut to half") << "truncated" << "Restore Failed" << damaged << true;
        QTest::newRow("a back-up cut to one page") << "one page" << "Restore Failed" << damaged << true;
        QTest::newRow("a back-up a byte short") << "a byte short" << "Restore Failed" << damaged << false;
        QTest::newRow("a back-up a byte long") << "a byte long" << "Restore Failed" << damaged << false;
        QTest::newRow("a back-up with its first page overwritten") << "header" << "Cannot Restore" << notOneOrDamaged << true;
        QTest::newRow("a back-up with an inner page overwritten") << "Transactions" << "Restore Failed" << damaged << true;
        QTest::newRow("a back-up with a free page overwritten") << "a free page" << "Restore Failed" << damaged << true;
        QTest::newRow("a text file") << "text" << "Cannot Restore" << notOneOrDamaged << true;
        QTest::newRow("an empty file") << "empty" << "Cannot Restore"
                                       << "The selected file is empty: it holds no back-up of your data." << false;
    }
    void chosenFilesAreNamedForWhatTheyAre() {
        QFETCH(QString, chosen);
        QFETCH(QString, title);
        QFETCH(QString, sentence);
        QFETCH(bool, detail);
        Harness h;
        h.t.db().close();
        TestDb backUp;
        backUp.db().close();
        const QString file = backUp.path();
        if (chosen == "text")
            writeFile(file, QByteArray("Dear supplier,\nplease find our order for the coming month below.\n").repeated(40));
        else if (chosen == "empty")
            writeFile(file, {});
        else
            damage(file, chosen);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = fileHash(h.t.path());
        const QStringList filesBefore = filesIn(h.dataFolder());
        h.messages.answers = {true};
        h.dialogs.answers = {file};
        QTest::mouseClick(h.window->Op1(1), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        QCOMPARE(filesIn(h.dataFolder()), filesBefore);
        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, title);
        const QStringList parts = notices[0].text.split("\n\n");
        QCOMPARE(parts.first(), sentence.replace("<chosen>", QDir::toNativeSeparators(file)) +
                                    " Your current data has not been changed. Please choose another back-up.");
        QCOMPARE(parts.size(), detail ? 2 : 1);
        if (detail)
            QVERIFY2(parts.last().startsWith("Detail: ") && !parts.last().contains(u'\n'), qPrintable(parts.last()));
        QCOMPARE(fileHash(h.t.path()), before);
        QVERIFY(h.window->isVisible());
    }

    // A typed name is taken as typed, double quotes and all: in the folder it names, or else in the
    // dialog's folder, with the extension added when its name has no dot; the message tells the truth.
    void backUpGoesWhereTheTypedNameSays_data() {
        QTest::addColumn<QString>("typed"); // "<out>" stands for the dialog's folder
        QTest::addColumn<QString>("saved"); // from the dialog's folder
        QTest::newRow("double quotes in a full path") << "<out>/sub/say \"hi\" now" << "sub/say \"hi\" now.mdb";
        QTest::newRow("double quotes in a name alone") << "say \"hi\" now" << "say \"hi\" now.mdb";
        QTest::newRow("a quoted word and the extension") << "\"hi\".mdb" << "\"hi\".mdb";
        QTest::newRow("an apostrophe") << "it's mine" << "it's mine.mdb";
        QTest::newRow("spaces in a full path") << "<out>/sub/my back  up" << "sub/my back  up.mdb";
        QTest::newRow("Cyrillic and Chinese letters") << "резервная копия 备份" << "резервная копия 备份.mdb";
    }
    void backUpGoesWhereTheTypedNameSays() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        Harness h(Dialogs::OnScreen);
        QVERIFY(QDir(h.out.path()).mkdir("sub"));
        TypeInFileDialog user(typed.replace("<out>", h.out.path()));
        QTest::mouseClick(h.window->Op1(0), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        QCOMPARE(filesUnder(h.out.path()), QStringList{saved});
        QCOMPARE(snapshot(h.out.filePath(saved)), snapshot(h.t.path()));
        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QString("Back-Up Saved"));
    }

    // The restore's dialog takes a typed name whole too, with Enter or its Open button: a quoted word in
    // it is no other file's name.
    void openDialogTakesTheTypedNameWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("double quotes") << "say \"hi\" now.mdb" << "say \"hi\" now.mdb";
        QTest::newRow("double quotes, the extension added") << "say \"hi\" now" << "say \"hi\" now.mdb";
        QTest::newRow("a quoted word no file is named after") << "it's \"my\" back-up.mdb" << "it's \"my\" back-up.mdb";
        QTest::newRow("an apostrophe and spaces") << "it's my back up.mdb" << "it's my back up.mdb";
    }
    void openDialogTakesTheTypedNameWhole() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        for (const char* name : {"hi.mdb", "say \"hi\" now.mdb", "it's my back up.mdb", "it's \"my\" back-up.mdb"})
            writeFile(folder.filePath(QString::fromUtf8(name)), "a back-up");
        backup::FileDialogRequest request;
        request.title = "Restore Back-Up";
        request.folder = folder.path();
        request.defaultSuffix = "mdb";
        request.filter = "*.mdb";
        for (const auto confirm : {TypeInFileDialog::Confirm::Enter, TypeInFileDialog::Confirm::Button}) {
            TypeInFileDialog user(typed, confirm);
            QCOMPARE(backup::QtFileDialogs().openFileName(nullptr, request), folder.filePath(chosen));
        }
    }

    // A restore or a compact refused because the data is held says who holds it: the main application,
    // or another back-up, restore or compact of this program (here in a second window, as a second copy
    // of the program would run it, held in the middle by a write of the main application).
    void inUseSaysWhoHoldsTheData_data() {
        QTest::addColumn<int>("holder"); // -1: the main application; else the second window's button
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        const QString byMain = "Your data is in use by the main application. Please close the main application, then %1.";
        const QString byOperation =
            "Another back-up, restore or compact of your data is under way. Please wait until it has finished, then %1.";
        const QList<std::pair<int, QString>> refused = {{1, "restore your back-up"}, {2, "compact and repair your data"}};
        const QList<std::pair<int, QString>> holders = {
            {-1, "the main application"}, {0, "a back-up"}, {1, "a restore"}, {2, "a compact"}};
        for (const auto& [button, then] : refused)
            for (const auto& [holder, name] : holders)
                QTest::addRow("%s while %s runs", button == 1 ? "restore" : "compact", qPrintable(name))
                    << holder << button << (holder < 0 ? byMain : byOperation).arg(then);
    }
    void inUseSaysWhoHoldsTheData() {
        QFETCH(int, holder);
        QFETCH(int, button);
        QFETCH(QString, text);
        Harness h;
        TestDb other;
        std::optional<data::DatabaseLock> mainApplication;
        FakeDialogs secondDialogs;
        FakeBackupMessages secondMessages;
        std::unique_ptr<BackUp> second;
        std::optional<WriteTransaction> saving;
        if (holder < 0) {
            mainApplication.emplace(h.t.path(), data::DatabaseLock::Mode::Shared);
        } else {
            second = h.secondWindow(secondDialogs, secondMessages);
            secondMessages.answers = {true};
            secondDialogs.answers = {holder == 0 ? h.out.filePath("first.mdb") : other.path()};
            saving.emplace(h.t.db());
            QTest::mouseClick(second->Op1(holder), Qt::LeftButton);
            QTRY_VERIFY(operationUnderWay(h.t.path()));
        }
        const QByteArray before = fileHash(h.t.path());
        h.messages.answers = {true};
        h.dialogs.answers = {other.path()};
        QTest::mouseClick(h.window->Op1(button), Qt::LeftButton);
        QVERIFY(operationEnded(*h.window));

        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QString("Data In Use"));
        QCOMPARE(notices[0].text, text);
        QCOMPARE(fileHash(h.t.path()), before);
        QCOMPARE(h.safetyCopies(), 0);
        if (second) {
            // The holder goes on once the main application's write has ended.
            saving->end();
            QVERIFY(operationEnded(*second));
            const QStringList done = {"Back-Up Saved", "Back-Up Restored", "Data Compacted"};
            QCOMPARE(secondMessages.notices().size(), 1);
            QCOMPARE(secondMessages.notices()[0].title, done[holder]);
        }
    }

    // An operation runs off the window's thread: the window keeps painting and shows that it works (the
    // buttons disabled, the hourglass, a busy bar, the percentage while the operation tells it),
    // starts no second operation and does not close; after the end all is as before.
    void windowAnswersWhileAnOperationRuns() {
        Harness h;
        h.messages.answers = {true};
        auto* bar = h.window->findChild<QProgressBar*>("ProgressBar");
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        // The compact holds the data and waits for this write of the main application to end.
        WriteTransaction saving(h.t.db());
        QTest::mouseClick(h.window->Op1(2), Qt::LeftButton);
        QTRY_VERIFY(operationUnderWay(h.t.path()));

        PaintCounter painted(h.window.get());
        h.window->update();
        QTRY_VERIFY(painted.count > 0);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!h.window->Op1(i)->isEnabled());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), 0); // busy: no progress told yet

        auto* runner = h.window->findChild<backup::OperationRunner*>();
        QVERIFY(runner);
        std::thread([report = runner->progressReport()] { report(21, 50); }).join();
        QTRY_COMPARE(bar->value(), 42);
        QCOMPARE(bar->maximum(), 100);
        // Busy again once the rest cannot be measured, rather than full while the operation goes on.
        std::thread([report = runner->progressReport()] { report(0, 0); }).join();
        QCoreApplication::sendPostedEvents(); // the report's queued call, while the operation still waits
        QVERIFY(runner->isRunning());
        QCOMPARE(bar->maximum(), 0);

        QTest::mouseClick(h.window->Op1(0), Qt::LeftButton);
        h.window->backUpData();
        h.window->restoreBackUp();
        h.window->compactAndRepair();
        QVERIFY(h.dialogs.saveRequests.isEmpty());
        QVERIFY(h.dialogs.openRequests.isEmpty());
        QCOMPARE(h.messages.shown.size(), 1); // the compact's own question alone
        QVERIFY(!h.window->close());
        QVERIFY(h.window->isVisible());
        QCOMPARE(h.messages.notices().size(), 1);
        QCOMPARE(h.messages.notices()[0].title, QString("Please Wait"));
        QCOMPARE(h.messages.notices()[0].text, QString("A back-up, restore or compact of your data is under way. Please "
                                                       "wait until it has finished, then close the window."));

        saving.end();
        QVERIFY(operationEnded(*h.window));
        QCOMPARE(h.messages.notices().size(), 2);
        QCOMPARE(h.messages.notices()[1].title, QString("Data Compacted"));
        QCOMPARE(h.safetyCopies(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(h.window->Op1(i)->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!bar->isVisible());
        QVERIFY(h.window->isVisible());
        QVERIFY(h.window->close()); // and closes again
    }

    // An operation that ends while the "Please Wait" notice is open tells its end once the notice is closed,
    // not in a box under it.
    void endWaitsForThePleaseWaitNotice() {
        Harness h;
        h.messages.answers = {true};
        WriteTransaction saving(h.t.db());
        QTest::mouseClick(h.window->Op1(2), Qt::LeftButton);
        QTRY_VERIFY(operationUnderWay(h.t.path()));
        bool endedWhileOpen = false;
        h.messages.whileInforming = [&] {
            saving.end();
            endedWhileOpen = operationEnded(*h.window);
            QCOMPARE(h.messages.notices().size(), 1);
        };
        QVERIFY(!h.window->close());
        QVERIFY(endedWhileOpen);
        const auto notices = h.messages.notices();
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[0].title, QString("Please Wait"));
        QCOMPARE(notices[1].title, QString("Data Compacted"));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(h.window->close());
    }
};

QTEST_MAIN(TestBackUpWindow)
#include "tst_backupwindow.moc"
