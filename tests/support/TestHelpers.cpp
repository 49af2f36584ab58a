/*
 * Small helpers for tests that drive the windows: shorter delays, readings of widgets, models and
 * PDF bytes, a timer-driven watch for modal dialogs, and screenkeys. screenkeys sends key clicks
 * to whatever has the focus, with short waits between them. A modal dialog holds the caller in its
 * own event loop, so whenModal is called before the step that opens one, and its callback then
 * acts on the dialog from inside that loop.
 */
#include "TestHelpers.h"

#include "ui/TextLimit.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

ui::Delays dividedDelays(const ui::Delays& delays, int divisor) {
    // Each delay is divided but kept at least 1 ms: 500 ms over 10 gives 50, and 5 ms gives 1.
    const auto shorter = [divisor](int ms) { return std::max(1, ms / divisor); };
    ui::Delays d;
    d.voucherPrintMs = shorter(delays.voucherPrintMs);
    d.openingBalancesMs = shorter(delays.openingBalancesMs);
    d.importRefreshMs = shorter(delays.importRefreshMs);
    d.balanceSheetMs = shorter(delays.balanceSheetMs);
    d.accountListMs = shorter(delays.accountListMs);
    d.ledgerUpdateMs = shorter(delays.ledgerUpdateMs);
    // The long work's waiting window keeps its moment: no step waits for it, and shown sooner it would come up
    // over the windows of every test whose work takes a few milliseconds.
    d.longWorkWordsMs = delays.longWorkWordsMs;
    return d;
}

int characterLimit(const QLineEdit* box) {
    // A TextLimit validator's limit wins over the box's maxLength.
    if (const auto* limit = qobject_cast<const ui::TextLimit*>(box->validator()))
        return limit->limit();
    return box->maxLength();
}

int captionSideRoom(const QPushButton* button) {
    // TextShowMnemonic leaves the & out of the measured width; a 100-pixel button with a 60-pixel
    // caption gives 20 on each side.
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    return (button->width() - caption) / 2;
}

int rowOf(const QAbstractItemModel* model, int column, const QString& text) {
    // The first row whose text matches exactly; -1 when none does.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, column).data().toString() == text)
            return r;
    return -1;
}

QStringList rowTexts(const QAbstractItemModel* model, int row) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->index(row, c).data().toString();
    return texts;
}

int pdfPageCount(const QByteArray& pdf) {
    // Counts page objects: the look-ahead keeps "/Type /Pages" out, and Latin-1 keeps one
    // character per byte.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

namespace {

constexpr int kModalLookMs = 20;
constexpr int kModalCeilingMs = 10000;

void lookForModal(int afterMs, QPointer<QWidget> before, QDeadlineTimer deadline,
                  std::function<void(QWidget*)> act) {
    // Polls on timers, so the watch goes on while a modal dialog's own event loop holds the
    // caller.
    QTimer::singleShot(afterMs, [before, deadline, act = std::move(act)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that was already up when whenModal was called does not count.
        if (modal && modal != before) {
            if (!QTest::qWaitForWindowExposed(modal))
                std::printf("the modal window %s was not shown\n", qPrintable(modal->windowTitle()));
            act(modal);
            return;
        }
        if (!deadline.hasExpired()) {
            lookForModal(kModalLookMs, before, deadline, std::move(act));
            return;
        }
        // After the deadline the visible windows are listed instead, and act is never called.
        std::printf("no modal window came up; windows:");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                std::printf(" [%s %s]", w->metaObject()->className(), qPrintable(w->objectName()));
        std::printf("\n");
    });
}

} // namespace

void whenModal(int afterMs, std::function<void(QWidget*)> act) {
    // The deadline counts from now: afterMs plus 10 s of looking, every 20 ms after the first
    // look.
    lookForModal(afterMs, QApplication::activeModalWidget(), QDeadlineTimer(afterMs + kModalCeilingMs),
                 std::move(act));
}

namespace screenkeys {

QWidget* keyTarget() {
    if (QWidget* w = QApplication::focusWidget())
        return w;
    std::printf("nothing has the focus; keys go to the active window\n");
    return QApplication::activeWindow();
}

void type(const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(keyTarget(), c.toLatin1());
        // A short wait after each key lets the widget handle it before the next.
        QTest::qWait(15);
    }
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyTarget(), k, modifiers);
    QTest::qWait(30);
}

void focusOn(QWidget* w) {
    // QApplication's focus widget follows the active window, so the window is activated before
    // setFocus.
    if (!w->window()->isActiveWindow()) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w->window()))
            std::printf("the window did not become active\n");
    }
    w->setFocus();
    QTest::qWait(30);
}

void typeLine(QAbstractItemView* grid, int row, const QString& code, const QString& desc,
              const QString& debit, const QString& credit) {
    focusOn(grid);
    // Starts in column 0 of the row; each Return moves on from the code to the name, description,
    // debit and credit.
    grid->setCurrentIndex(grid->model()->index(row, 0));
    type(code);
    key(Qt::Key_Return); // accepts the code
    key(Qt::Key_Return); // over the name
    if (!desc.isEmpty())
        type(desc);
    key(Qt::Key_Return);
    if (!debit.isEmpty())
        type(debit);
    key(Qt::Key_Return);
    if (!credit.isEmpty())
        type(credit);
    key(Qt::Key_Return);
}

} // namespace screenkeys
