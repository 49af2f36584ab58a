// Long work on the books: its result and its failure come back to the window's thread, the failure in the box
// of the window's attempt after the busy cursor and the waiting window are gone; meanwhile the window's thread
// runs its timers and paints, and the waiting window says what is done, shows how far it has come, and lets
// nothing reach the other windows.
#include "FakeMessages.h"
#include "TestDb.h"
#include "data/Database.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/LongWork.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <functional>
#include <stdexcept>

namespace {

const QString kDoing = QStringLiteral("Working on the books, Please Wait ......");

// A window that counts its paints and the clicks on its button.
class CountingWindow final : public QWidget {
public:
    CountingWindow() {
        setWindowTitle(QStringLiteral("Counting Window"));
        button = new QPushButton(QStringLiteral("Start"), this);
        connect(button, &QPushButton::clicked, this, [this] { ++clicks; });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(button);
        resize(300, 200);
    }
    bool shownExposed() {
        show();
        return QTest::qWaitForWindowExposed(this);
    }
    QPushButton* button = nullptr;
    std::atomic<int> paints{0};
    int clicks = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The pauses in force, with the waiting window's moment made `ms`.
ui::Delays wordsAfter(int ms) {
    ui::Delays d = ui::delays();
    d.longWorkWordsMs = ms;
    return d;
}

QWidget* waitingWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(ui::kLongWorkWindowName) && w->isVisible())
            return w;
    }
    return nullptr;
}

// Runs `check` on the window's thread every few milliseconds while the work runs, until it says it is done.
class WhileWorking {
public:
    explicit WhileWorking(std::function<bool()> check) : check_(std::move(check)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!done_ && check_())
                done_ = true;
        });
        timer_.start(5);
    }
    bool done() const { return done_; }

private:
    std::function<bool()> check_;
    QTimer timer_;
    bool done_ = false;
};

// The work waits for the window's thread to say go, for at most ten seconds.
bool waitForGo(QSemaphore& go) { return go.tryAcquire(1, 10000); }

// A message service that notes, at each box, whether the busy cursor and the waiting window were still there.
class BoxWatcher final : public ui::MessageService {
public:
    BoxWatcher() { ui::setMessageService(this); }
    ~BoxWatcher() override { ui::setMessageService(nullptr); }
    void inform(QWidget*, const QString& title, const QString& text, ui::Icon) override {
        titles << title;
        texts << text;
        cursorAtBox = QGuiApplication::overrideCursor() != nullptr;
        waitingAtBox = waitingWindow() != nullptr;
    }
    ui::Answer ask(QWidget*, const QString&, const QString&, bool, ui::Icon) override { return ui::Answer::No; }
    ui::Answer askQuestion(QWidget*, const ui::Question&) override { return ui::Answer::No; }
    QStringList titles;
    QStringList texts;
    bool cursorAtBox = true;
    bool waitingAtBox = true;
};

} // namespace

class TestLongWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the work returns comes back; it ran on another thread, over a connection of its own to the same file.
    void theResultComesBack() {
        TestDb t;
        CountingWindow w;
        const QThread* windowThread = QThread::currentThread();
        const QThread* workThread = nullptr;
        sqlite3* workConnection = nullptr;
        QString workPath;
        const int years = ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database& db) {
            workThread = QThread::currentThread();
            workConnection = db.handle();
            workPath = db.path();
            return db.scalar(QStringLiteral("SELECT count(*) FROM FinancialYear")).toInt();
        });
        QCOMPARE(years, 1);
        QVERIFY(workThread && workThread != windowThread);
        QVERIFY(workConnection && workConnection != t.db().handle());
        QCOMPARE(workPath, t.db().path());
        QVERIFY(!QGuiApplication::overrideCursor());

        // A work that returns nothing, and one that takes the progress report; a result that can only move.
        bool ran = false;
        ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database&, const ui::WorkProgress& progress) {
            progress(1, 2);
            ran = true;
        });
        QVERIFY(ran);
        const auto held = ui::runLongWork(&w, t.db(), kDoing, [](const data::Database&) {
            return std::make_unique<int>(7);
        });
        QCOMPARE(*held, 7);
    }

    // A failure of the work reaches the window's thread as the exception it was, and the window's guard shows it
    // in the words of its attempt, after the busy cursor and the waiting window are gone; a transaction the work
    // opened has rolled back.
    void aFailureComesBackAndIsShown_data() {
        QTest::addColumn<int>("attempt");
        QTest::addColumn<QString>("start");
        QTest::newRow("a clear refused by the books")
            << int(data::Attempt::Clear)
            << "The books could not be read or changed. Nothing was cleared: every voucher of the year is still in "
               "the books.\n\n";
        QTest::newRow("a save refused by the books")
            << int(data::Attempt::Save) << "The books could not be read or changed. Nothing was saved";
        QTest::newRow("a read")
            << int(data::Attempt::Read) << "The books could not be read or changed. Nothing in the books was changed.";
    }
    void aFailureComesBackAndIsShown() {
        QFETCH(int, attempt);
        QFETCH(QString, start);
        TestDb t;
        t.db().exec(QStringLiteral("CREATE TRIGGER test_refuse BEFORE INSERT ON Jobs "
                                   "WHEN NEW.JobNo = '2' BEGIN SELECT RAISE(ABORT, 'test'); END;"));
        // The waiting window shows at once, so the test sees that it is gone before the box.
        const ui::ScopedDelays delays(wordsAfter(1));
        CountingWindow w;
        QVERIFY(w.shownExposed());
        BoxWatcher boxes;
        const bool ran = ui::guardDb(&w, data::Attempt(attempt), [&] {
            ui::runLongWork(&w, t.db(), kDoing, [](const data::Database& db) {
                data::Transaction tx(db);
                db.run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('1', '2025-01-15')"));
                QThread::msleep(50);
                db.run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('2', '2025-01-15')"));
                tx.commit();
            });
        });
        QVERIFY(!ran);
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Database Error")});
        QVERIFY2(boxes.texts.constFirst().startsWith(start), qPrintable(boxes.texts.constFirst()));
        QVERIFY(boxes.texts.constFirst().contains(QStringLiteral("Detail: test")));
        QVERIFY(!boxes.cursorAtBox);
        QVERIFY(!boxes.waitingAtBox);
        QVERIFY(!t.db().inTransaction());
        QCOMPARE(t.db().scalar(QStringLiteral("SELECT count(*) FROM Jobs")).toInt(), 0);
        // The books are free again: the window's own connection writes at once.
        t.db().run(QStringLiteral("INSERT INTO Jobs (JobNo, JobDate) VALUES ('3', '2025-01-15')"));
    }

    // The exception itself comes back, on the window's thread: the window tells its own kinds of failure apart.
    void theExceptionComesBackAsItWas() {
        TestDb t;
        CountingWindow w;
        struct Gone : std::runtime_error {
            using std::runtime_error::runtime_error;
        };
        const QThread* caughtOn = nullptr;
        try {
            ui::runLongWork(&w, t.db(), kDoing, [](const data::Database&) { throw Gone("gone"); });
        } catch (const Gone&) {
            caughtOn = QThread::currentThread();
        }
        QCOMPARE(caughtOn, QThread::currentThread());

        // A connection that cannot be opened is a failure of the work like any other.
        TestDb removed;
        QVERIFY(QFile::remove(removed.path()));
        FakeMessages messages;
        bool ran = false;
        QVERIFY(!ui::guardDb(&w, [&] {
            ui::runLongWork(&w, removed.db(), kDoing, [&](const data::Database&) { ran = true; });
        }));
        QVERIFY(!ran);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastTitle(), QStringLiteral("Database Error"));
    }

    // While the work runs, the window's thread runs its timers and paints its windows.
    void theWindowsKeepPainting() {
        TestDb t;
        CountingWindow w;
        QVERIFY(w.shownExposed());
        QSemaphore go;
        int paintsBefore = 0;
        int ticks = 0;
        WhileWorking painted([&] {
            if (++ticks == 1) {
                paintsBefore = w.paints;
                w.update();
                return false;
            }
            if (w.paints > paintsBefore) {
                go.release();
                return true;
            }
            return false;
        });
        const bool released = ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database&) { return waitForGo(go); });
        QVERIFY2(released, "no timer fired or no paint came while the work ran");
        QVERIFY(painted.done());
        QVERIFY(ticks >= 2);
    }

    // Once the work has taken a moment, the waiting window shows over the window: application-modal, with the
    // busy cursor, what is being done and a moving bar, and nothing to end it; a click on the window it covers
    // does not reach it, and Escape or a close leaves it up.
    void theWaitingWindowSaysWhatAndHoldsTheUserBack() {
        TestDb t;
        const ui::ScopedDelays delays(wordsAfter(20));
        CountingWindow w;
        QVERIFY(w.shownExposed());
        QSemaphore go;
        QStringList seen;
        WhileWorking look([&] {
            QWidget* waiting = waitingWindow();
            if (!waiting || !waiting->windowHandle() || !waiting->windowHandle()->isExposed())
                return false;
            if (QApplication::activeModalWidget() != waiting)
                seen << QStringLiteral("not the active modal window");
            if (waiting->windowModality() != Qt::ApplicationModal)
                seen << QStringLiteral("not application-modal");
            if (waiting->windowTitle() != w.windowTitle())
                seen << QStringLiteral("title ") + waiting->windowTitle();
            if (!QGuiApplication::overrideCursor() ||
                QGuiApplication::overrideCursor()->shape() != Qt::WaitCursor)
                seen << QStringLiteral("no busy cursor");
            auto* text = waiting->findChild<QLabel*>(QString::fromLatin1(ui::kLongWorkTextName));
            if (!text || text->text() != kDoing)
                seen << QStringLiteral("text ") + (text ? text->text() : QString());
            auto* bar = waiting->findChild<QProgressBar*>(QString::fromLatin1(ui::kLongWorkBarName));
            if (!bar || bar->minimum() != 0 || bar->maximum() != 0)
                seen << QStringLiteral("no moving bar");
            if (!waiting->findChildren<QPushButton*>().isEmpty())
                seen << QStringLiteral("a button");
            // What the user does: a click on the window's button, Escape, the title bar's close.
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.button->geometry().center());
            QTest::keyClick(waiting, Qt::Key_Escape);
            waiting->close();
            if (!waiting->isVisible())
                seen << QStringLiteral("closed by the user");
            go.release();
            return true;
        });
        QVERIFY(ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database&) { return waitForGo(go); }));
        QVERIFY(look.done());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral("; "))));
        QCOMPARE(w.clicks, 0);
        QVERIFY(!waitingWindow());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The window's button works again once the work has ended.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.button->geometry().center());
        QCOMPARE(w.clicks, 1);
    }

    // A window inside the main window (an MDI child) gives the waiting window its own title.
    void theWaitingWindowCarriesTheWindowsTitle() {
        TestDb t;
        const ui::ScopedDelays delays(wordsAfter(1));
        QWidget main;
        main.setWindowTitle(QStringLiteral("Main Window"));
        auto* inside = new CountingWindow;
        inside->setParent(&main);
        main.show();
        QSemaphore go;
        QString title;
        WhileWorking look([&] {
            if (QWidget* waiting = waitingWindow()) {
                title = waiting->windowTitle();
                go.release();
                return true;
            }
            return false;
        });
        QVERIFY(ui::runLongWork(inside->button, t.db(), kDoing, [&](const data::Database&) { return waitForGo(go); }));
        QCOMPARE(title, QStringLiteral("Counting Window"));
    }

    // The window system's request to close a window is refused while the work runs, before the waiting window
    // shows as after; once the work has ended, the window closes again.
    void noWindowClosesUnderTheWork() {
        TestDb t;
        const ui::ScopedDelays delays(wordsAfter(5000));
        CountingWindow w;
        QVERIFY(w.shownExposed());
        const auto closeAsked = [&] {
            // As the window system sends it: spontaneous, straight to the application (sendEvent would make
            // it a program's own).
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            qApp->notify(&w, &close);
            return close.isAccepted();
        };
        QSemaphore go;
        bool acceptedDuringWork = true;
        WhileWorking ask([&] {
            acceptedDuringWork = closeAsked();
            go.release();
            return true;
        });
        QVERIFY(ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database&) { return waitForGo(go); }));
        QVERIFY(!acceptedDuringWork);
        QVERIFY(closeAsked());
    }

    // Work that can tell how far it has come shows it in whole percent; told that it cannot, the bar moves again.
    void theBarShowsHowFar() {
        TestDb t;
        const ui::ScopedDelays delays(wordsAfter(1));
        CountingWindow w;
        QSemaphore step;
        QList<int> values;
        WhileWorking look([&] {
            QWidget* waiting = waitingWindow();
            auto* bar = waiting ? waiting->findChild<QProgressBar*>(QString::fromLatin1(ui::kLongWorkBarName)) : nullptr;
            if (!bar)
                return false;
            const int value = bar->maximum() == 0 ? -1 : bar->value();
            if (values.isEmpty() || values.last() != value) {
                values << value;
                step.release();
            }
            return values.size() == 4;
        });
        const bool allSeen = ui::runLongWork(&w, t.db(), kDoing, [&](const data::Database&, const ui::WorkProgress& progress) {
            bool ok = waitForGo(step); // the moving bar seen
            progress(1, 4);
            ok = ok && waitForGo(step);
            progress(2, 3);
            ok = ok && waitForGo(step);
            progress(5, 0);
            return ok && waitForGo(step);
        });
        QVERIFY(allSeen);
        QCOMPARE(values, (QList<int>{-1, 25, 66, -1}));
    }

    // Work that ends within the moment shows no waiting window at all.
    void shortWorkShowsNoWindow() {
        TestDb t;
        const ui::ScopedDelays delays(wordsAfter(2000));
        CountingWindow w;
        bool shown = false;
        WhileWorking look([&] {
            shown = shown || waitingWindow();
            return false;
        });
        ui::runLongWork(&w, t.db(), kDoing, [](const data::Database&) { QThread::msleep(50); });
        QVERIFY(!shown);
        QVERIFY(!waitingWindow());
    }
};

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
