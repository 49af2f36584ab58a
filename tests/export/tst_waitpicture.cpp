#include "../shell/ShellFixture.h"
#include "FakeMessages.h"
#include "TestBook.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "WorkbookCatch.h"
#include "export/ExcelExport.h"
#include "ledgers/AccBalances.h"
#include "ledgers/AccLedgers.h"
#include "ui/Delays.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

using namespace testbook;

namespace {

// What the wait picture looked like the first time its text was painted during an export: the picture's
// box in its window, the room its text had and needed, and the pointer's shape at that moment.
class PaintedWait : public QObject {
public:
    explicit PaintedWait(exporting::WaitPicture* wait) : wait_(wait), label_(wait->findChild<QLabel*>()) {
        if (label_)
            label_->installEventFilter(this);
    }

    bool painted = false;
    QString text;
    QRect picture;     // in the window's coordinates
    QRect textBox;     // the label, in the picture's coordinates
    QSize textNeeds;   // the label's size hint
    QSize window;
    bool hourglass = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint && !painted) {
            painted = true;
            text = label_->text();
            picture = wait_->geometry();
            textBox = label_->geometry();
            textNeeds = label_->sizeHint();
            window = wait_->parentWidget()->size();
            const QCursor* cursor = QGuiApplication::overrideCursor();
            hourglass = cursor && cursor->shape() == Qt::WaitCursor;
        }
        return false;
    }

private:
    exporting::WaitPicture* wait_;
    QLabel* label_;
};

QString boxText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Every window that exports to a workbook shows the wait picture while it does: its whole text, over the
// middle of the window, with the hourglass.
class TestWaitPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        t.addAccountWithParents(kCash, "Cash in hand", 20);
        t.addAccountWithParents(kSales, "Sales", 40);
        t.addVoucher(31, 1, QDate(2024, 7, 3), {{kCash, 123450, 0}, {kSales, 0, 123450}});
    }

    void wholeOverTheMiddleOfTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("account ledger") << "AccLedgers";
        QTest::newRow("trial balance") << "AccBalances";
        QTest::newRow("opening balances") << "OpeningBalancesAcc";
    }

    void wholeOverTheMiddleOfTheWindow() {
        QFETCH(QString, name);
        FakeMessages messages;
        WorkbookCatch workbooks;
        // The opening balances window exports after a pause; the test waits for it.
        const ui::ScopedDelays quick(dividedDelays(ui::delays(), 20));
        std::unique_ptr<Parent> parent = loggedInParent(t, 1);
        parent->resize(1024, 768);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
        QPointer<QWidget> window = parent->showWindow(name);
        QVERIFY2(window, qPrintable(name + QStringLiteral(" did not open")));
        QTest::qWait(100);

        auto* wait = window->findChild<exporting::WaitPicture*>();
        QVERIFY(wait);
        QVERIFY(!wait->isVisible());
        PaintedWait seen(wait);
        QPushButton* excel = nullptr;
        if (auto* ledger = qobject_cast<ledgers::AccLedgers*>(window.data())) {
            ledger->ACodeTxt->setText(QString::number(kCash));
            excel = ledger->ExcelBttn;
        } else if (auto* balances = qobject_cast<ledgers::AccBalances*>(window.data())) {
            excel = balances->ExcelBttn;
        } else {
            excel = window->findChild<QPushButton*>(QStringLiteral("ExcelBttn"));
        }
        QVERIFY2(excel, qPrintable(name + QStringLiteral(" is not a window that exports")));
        QTest::mouseClick(excel, Qt::LeftButton);
        QTRY_COMPARE(workbooks.opened.size(), 1);
        QCOMPARE(messages.count(), 0);
        QVERIFY(!wait->isVisible());

        QVERIFY2(seen.painted, "the wait picture's text was not painted during the export");
        QVERIFY(seen.hourglass);
        QCOMPARE(seen.text, QStringLiteral("Please wait, while data is being exported to Excel ......"));
        const QString where = QStringLiteral("picture %1 in a window of %2 x %3, text %4 needing %5 x %6")
                                  .arg(boxText(seen.picture))
                                  .arg(seen.window.width())
                                  .arg(seen.window.height())
                                  .arg(boxText(seen.textBox))
                                  .arg(seen.textNeeds.width())
                                  .arg(seen.textNeeds.height());
        // The text has the room it needs, inside the picture, and the picture is whole inside the window.
        QVERIFY2(seen.textBox.width() >= seen.textNeeds.width() && seen.textBox.height() >= seen.textNeeds.height(),
                 qPrintable(where));
        QVERIFY2(QRect(QPoint(0, 0), seen.picture.size()).contains(seen.textBox), qPrintable(where));
        QVERIFY2(QRect(QPoint(0, 0), seen.window).contains(seen.picture), qPrintable(where));
        // Over the middle of the window.
        const QPoint off = seen.picture.center() - QRect(QPoint(0, 0), seen.window).center();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1, qPrintable(where));
    }

private:
    TestDb t;
};

QTEST_MAIN(TestWaitPicture)
#include "tst_waitpicture.moc"
