#include "ui/LongWork.h"

#include "data/DatabaseFile.h"
#include "ui/Delays.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace ui {

namespace {

constexpr int kUnmeasured = -1;

// The title of the window the work is for: an MDI child's own, not the main window's.
QString titleOf(const QWidget* window) {
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    }
    return {};
}

// The waiting window: what is being done, and the bar. It has no button, and neither Escape nor the title
// bar's close ends it: it goes when the work has ended.
class LongWorkWindow final : public QDialog {
public:
    LongWorkWindow(QWidget* window, const QString& doing) : QDialog(window) {
        setObjectName(QString::fromLatin1(kLongWorkWindowName));
        setWindowTitle(titleOf(window));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        auto* text = new QLabel(doing, this);
        text->setObjectName(QString::fromLatin1(kLongWorkTextName));
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        bar_ = new QProgressBar(this);
        bar_->setObjectName(QString::fromLatin1(kLongWorkBarName));
        bar_->setRange(0, 0);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(bar_);
        setMinimumWidth(380);
    }

    // The progress report for the work: a new whole percent is handed to this window's thread.
    WorkProgress progressReport() {
        return [this](qint64 done, qint64 total) {
            const int percent =
                total > 0 ? static_cast<int>(std::clamp<qint64>(done * 100 / total, 0, 100)) : kUnmeasured;
            if (lastPercent_.exchange(percent) == percent)
                return;
            // Queued to this window: a report still queued when the window goes is dropped with it.
            QMetaObject::invokeMethod(this, [this, percent] { showPercent(percent); }, Qt::QueuedConnection);
        };
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Escape would reject the dialog: the work runs to its end.
        event->accept();
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    void showPercent(int percent) {
        if (percent == kUnmeasured) {
            bar_->setRange(0, 0);
        } else {
            bar_->setRange(0, 100);
            bar_->setValue(percent);
        }
    }

    QProgressBar* bar_ = nullptr;
    std::atomic<int> lastPercent_{kUnmeasured};
};

// Refuses the window system's requests to close a window for as long as it lives. User input waits in its
// queue until the waiting window shows, and then the modal window refuses it; a request to close the main window
// is not input and would be handled at once, ending the window the work is for while the work runs.
class CloseRefusal final : public QObject {
public:
    CloseRefusal() { qApp->installEventFilter(this); }
    ~CloseRefusal() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close || !event->spontaneous())
            return false;
        event->ignore();
        return true;
    }
};

// The busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

namespace detail {

void runLongWork(QWidget* window, const QString& databasePath, const QString& doing,
                 const std::function<void(const data::Database&, const WorkProgress&)>& work) {
    std::exception_ptr failure;
    {
        LongWorkWindow waiting(window, doing);
        const WorkProgress progress = waiting.progressReport();
        const BusyCursor busy;
        const CloseRefusal staysOpen;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            try {
                const data::Database db = data::openProductDatabase(databasePath);
                work(db, progress);
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        QEventLoop loop;
        bool ended = false;
        // Emitted on the work's thread, so delivered here through the loop's queue.
        QObject::connect(thread.get(), &QThread::finished, &loop, [&] {
            ended = true;
            loop.quit();
        });
        QTimer words;
        words.setSingleShot(true);
        QObject::connect(&words, &QTimer::timeout, &loop, &QEventLoop::quit);
        thread->start();
        words.start(delays().longWorkWordsMs);
        // Until the window shows, the user's input waits: it reaches the windows once the work has ended,
        // or is refused by the modal window once it shows, never during the work.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!ended) {
            waiting.show();
            loop.exec();
        }
        thread->wait();
        // The window and the busy cursor go before a failure is told.
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace detail

} // namespace ui
