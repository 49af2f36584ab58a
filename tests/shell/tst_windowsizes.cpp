#include "FakeMessages.h"
#include "ShellFixture.h"
#include "TestDb.h"
#include "TestHelpers.h"

#include "report/PreviewDialog.h"
#include "shell/WindowCatalog.h"
#include "ui/Delays.h"
#include "ui/WindowTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <cstdlib>

// The smallest screen the program supports is 1024 x 768 (the test runs on a screen of that size). Under the
// main window's frame, menu and status bar that leaves a work area of about 1024 x 650, and every window,
// with its MDI frame when it is one, must open inside it with all its buttons in view: a button below the
// edge is one the user has to scroll to before a voucher can be saved. The report preview, a window of its
// own over the main window, must open on the screen with every button of its toolbar in view.
namespace {

const QSize kWorkArea(1024, 650);
const QSize kScreen(1024, 768);
// The row of the report preview, which every report opens in; the other rows are the table's windows.
const char* const kPreview = "ReportPreview";
// How far a modal window's middle may stand from the main window's: the frames' own borders.
constexpr int kCentredWithin = 16;
// The modal windows that open at the top-left corner of the screen's work area instead of centred.
const QStringList kOpenAtTheCorner = {QStringLiteral("CompanyInfo")};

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

// Every action of every toolbar of `window` is on a button in view: none is folded into the menu of the
// toolbar's "››" button, where the user does not see it.
void verifyToolBarsWhole(const QString& name, QWidget* window) {
    const auto bars = window->findChildren<QToolBar*>();
    for (QToolBar* bar : bars) {
        if (!bar->isVisibleTo(window))
            continue;
        const auto actions = bar->actions();
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QWidget* button = bar->widgetForAction(a);
            const QString what = QStringLiteral("%1: \"%2\"").arg(name, a->text());
            QVERIFY2(button && button->isVisibleTo(bar),
                     qPrintable(what + QStringLiteral(" is folded into the toolbar's menu")));
            QVERIFY2(bar->rect().contains(button->geometry()),
                     qPrintable(what + QStringLiteral(" is not whole on the toolbar")));
        }
    }
}

// A modal window opens centred over the main window.
void verifyCentredOver(const QString& name, const QWidget* window, const QWidget* main) {
    const QPoint off = window->frameGeometry().center() - main->frameGeometry().center();
    QVERIFY2(std::abs(off.x()) <= kCentredWithin && std::abs(off.y()) <= kCentredWithin,
             qPrintable(QStringLiteral("%1 opens at %2,%3, %4,%5 from the middle of the main window")
                            .arg(name)
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(off.x())
                            .arg(off.y())));
}

// A window that opens at the top-left corner of the screen's work area, whole on the screen.
void verifyAtTheCorner(const QString& name, const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(window->frameGeometry().topLeft() == area.topLeft() && area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 opens at %2,%3, not at the corner %4,%5")
                            .arg(name)
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(area.x())
                            .arg(area.y())));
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
        QTest::newRow(kPreview) << QString::fromLatin1(kPreview);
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
        QCOMPARE(parent->screen()->geometry().size(), kScreen);

        if (name == QLatin1String(kPreview)) {
            // A report of a few pages, as any report opens it.
            report::Pages pages;
            pages.title = QStringLiteral("Account Ledger");
            pages.pages.resize(3);
            const report::PagesSource source(pages);
            report::PreviewDialog preview(source, parent.get());
            preview.show();
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
            QTest::qWait(200);
            QVERIFY2(preview.screen()->availableGeometry().contains(preview.frameGeometry()),
                     qPrintable(name + QStringLiteral(" opens ") + sizeText(preview.frameGeometry().size()) +
                                QStringLiteral(" with its frame")));
            verifyButtonsInView(name, &preview, &preview);
            verifyToolBarsWhole(name, &preview);
            verifyCentredOver(name, &preview, parent.get());
            return;
        }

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
            verifyToolBarsWhole(name, window);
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
            verifyToolBarsWhole(name, window.get());
            verifyWrappedTextsWhole(name, window.get());
            if (kOpenAtTheCorner.contains(name))
                verifyAtTheCorner(name, window.get());
            else
                verifyCentredOver(name, window.get(), parent.get());
            window->hide();
        }
    }

private:
    std::unique_ptr<TestDb> t_;
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
