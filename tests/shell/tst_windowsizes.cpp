#include "FakeMessages.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "shell/WindowCatalog.h"
#include "ui/Delays.h"
#include "ui/WindowTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

// The smallest screen the program supports is 1024 x 768. Under the main window's frame, menu and status
// bar that leaves a work area of about 1024 x 650, and every window, with its MDI frame when it is one,
// must open inside it with all its buttons in view: a button below the edge is one the user has to
// scroll to before a voucher can be saved.
namespace {

const QSize kWorkArea(1024, 650);

// The part of `w` that is not cut off by one of its parents up to `top` (itself included), in global
// coordinates.
QRect visibleRect(const QWidget* w, const QWidget* top) {
    QRect visible(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        visible &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
        if (p == top)
            break;
    }
    return visible;
}

// Every button of `window` the user can see lies whole inside `top`'s visible part.
void verifyButtonsInView(const QString& name, QWidget* window, const QWidget* top) {
    const auto buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (!b->isVisibleTo(window) || qobject_cast<QAbstractItemView*>(b->parentWidget()))
            continue; // hidden ones, and a grid's own corner button
        const QRect whole(b->mapToGlobal(QPoint(0, 0)), b->size());
        const QString what = QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 of %7")
                                 .arg(b->objectName(), b->text())
                                 .arg(b->mapTo(window, QPoint(0, 0)).x())
                                 .arg(b->mapTo(window, QPoint(0, 0)).y())
                                 .arg(b->width())
                                 .arg(b->height())
                                 .arg(name);
        QVERIFY2(visibleRect(b, top) == whole, qPrintable(what + QStringLiteral(" is not whole in view")));
    }
}

// Every text of `window` that wraps has the height its lines need at its width: none is cut at the bottom.
void verifyWrappedTextsWhole(const QString& name, QWidget* window) {
    const auto labels = window->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        if (!l->wordWrap() || !l->isVisibleTo(window) || l->text().isEmpty())
            continue;
        const int needed = l->heightForWidth(l->width());
        QVERIFY2(l->height() >= needed, qPrintable(QStringLiteral("%1: \"%2\" has %3 px for lines needing %4 px")
                                                       .arg(name, l->text().left(40))
                                                       .arg(l->height())
                                                       .arg(needed)));
    }
}

QString sizeText(QSize s) {
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

} // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { t_ = std::make_unique<TestDb>(QDate(2024, 1, 1)); }

    void everyWindowFitsTheSmallestScreen_data() {
        QTest::addColumn<QString>("name");
        for (const ui::WindowRow& row : ui::windowRows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }

    void everyWindowFitsTheSmallestScreen() {
        QFETCH(QString, name);
        FakeMessages messages;
        // Windows that finish their load after a pause (the ledgers' update) show their final controls soon.
        const ui::ScopedDelays quick(dividedDelays(ui::delays(), 20));
        std::unique_ptr<Parent> parent = loggedInParent(*t_, 1);
        // The main window as it stands on a 1024 x 768 screen: its work area is 1024 x 650.
        parent->resize(kWorkArea.width(), 768);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
        QWidget* area = parent->mdiArea()->viewport();
        parent->resize(parent->width() + kWorkArea.width() - area->width(),
                       parent->height() + kWorkArea.height() - area->height());
        QTRY_COMPARE(area->size(), kWorkArea);

        const ui::WindowRow* row = ui::findWindowRow(name);
        QVERIFY(row);
        if (row->mode == ui::WindowMode::Modeless) {
            QPointer<QWidget> window = parent->showWindow(name);
            QVERIFY2(window, qPrintable(name + QStringLiteral(" did not open")));
            auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
            QVERIFY(sub);
            sub->move(0, 0); // where the user can put it: the work area's corner
            QTest::qWait(200);
            QVERIFY2(sub->width() <= kWorkArea.width() && sub->height() <= kWorkArea.height(),
                     qPrintable(name + QStringLiteral(" opens ") + sizeText(sub->size()) +
                                QStringLiteral(" with its frame")));
            // Inside its frame it is not squeezed below the room its controls need.
            const QSize needed = window->minimumSizeHint();
            QVERIFY2(window->width() >= needed.width() && window->height() >= needed.height(),
                     qPrintable(name + QStringLiteral(" is squeezed into ") + sizeText(window->size()) +
                                QStringLiteral(", its controls need ") + sizeText(needed)));
            verifyButtonsInView(name, window, area);
            verifyWrappedTextsWhole(name, window);
            sub->close();
        } else {
            // A modal window is built as the menu builds it and shown without running it.
            const shell::WindowCatalog catalog = shell::productWindows();
            const shell::WindowEntry* entry = catalog.find(name);
            QVERIFY(entry && entry->create);
            std::unique_ptr<QWidget> window(entry->create(*parent));
            QVERIFY2(window, qPrintable(name + QStringLiteral(" did not open")));
            if (!window->isWindow()) // a plain widget runs in a dialog frame of its own size
                window->setWindowFlags(Qt::Dialog);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QTest::qWait(200);
            QVERIFY2(window->width() <= kWorkArea.width() && window->height() <= kWorkArea.height(),
                     qPrintable(name + QStringLiteral(" opens ") + sizeText(window->size())));
            verifyButtonsInView(name, window.get(), window.get());
            verifyWrappedTextsWhole(name, window.get());
            window->hide();
        }
    }

private:
    std::unique_ptr<TestDb> t_;
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
