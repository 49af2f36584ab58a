/*
 * Checks that the window table agrees with every other list that names windows: the menu items,
 * the welcome-screen links, the catalog of factories and the voucher kinds. Each test walks one of
 * those lists and looks every name up with findWindowRow, so a name missing from the table or a
 * mode or right that differs fails the test that read it. The tests share no state and can run in
 * any order.
 */
#include "admin/Navigation.h"
#include "shell/MenuTable.h"
#include "shell/WindowCatalog.h"
#include "ui/WindowTable.h"
#include "vouchers/VoucherKinds.h"

#include <QSet>
#include <QStringList>
#include <QTest>

// The one table of windows: every way to a window (menu item, welcome-screen link, factory) names a row
// of it, so that a window's mode and guard are read from one place.
class TestWindowTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAreUniqueAndGuardedOneWay() {
        QSet<QString> names;
        for (const ui::WindowRow& row : ui::windowRows()) {
            const QString name = QString::fromLatin1(row.name);
            QVERIFY2(!name.isEmpty(), "a row without a name");
            QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" has two rows")));
            names.insert(name);
            // The lookup must return this very row by address, so a name always leads to one row
            // and its mode and guard.
            QCOMPARE(ui::findWindowRow(name), &row);
            // An administration window is refused by its fixed text, never by a right.
            if (row.administratorOnly()) {
                // Administration rows carry a right of 0, which is why the links below demand a
                // positive one.
                QVERIFY2(row.right == 0, row.name);
                QVERIFY2(!QString::fromUtf8(row.adminRefusal).isEmpty(), row.name);
            }
        }
        // An unknown name gives null rather than some row.
        QVERIFY(!ui::findWindowRow(u"NoSuchWindow"));
    }

    void everyMenuItemNamesOneRow() {
        int windows = 0;
        for (const shell::MenuItemRow& item : shell::menuItems()) {
            const QString where = QString::fromUtf8(item.caption);
            // Only window and welcome-screen items carry a window name; every other action must
            // leave it empty.
            switch (item.action) {
            case shell::ItemAction::Window:
            case shell::ItemAction::WelcomeScreen:
                QVERIFY2(item.window, qPrintable(where));
                QVERIFY2(ui::findWindowRow(QString::fromLatin1(item.window)), qPrintable(where));
                ++windows;
                break;
            default:
                QVERIFY2(!item.window, qPrintable(where));
            }
        }
        // Keeps an empty menu table from passing with nothing checked.
        QVERIFY(windows > 0);
    }

    void everyWelcomeLinkNamesOneRowGuardedByARight() {
        // The links check only a right, so none may lead to an administration window.
        QList<admin::WindowLink> links;
        for (const admin::WindowLink& link : admin::voucherLinks())
            links << link;
        for (const admin::WindowLink& link : admin::reportLinks())
            links << link;
        // Same guard for the link lists: no links would prove nothing.
        QVERIFY(!links.isEmpty());
        for (const admin::WindowLink& link : links) {
            const ui::WindowRow* row = ui::findWindowRow(QString::fromLatin1(link.window));
            QVERIFY2(row, link.window);
            QVERIFY2(row->right > 0, link.window);
            QVERIFY2(!row->administratorOnly(), link.window);
        }
    }

    // Each row needs a factory of the same mode, and the catalog may hold no factory without a
    // row.
    void theCatalogHasAFactoryForEveryRowAndNoOther() {
        const shell::WindowCatalog catalog = shell::productWindows();
        QStringList rows;
        for (const ui::WindowRow& row : ui::windowRows()) {
            rows << QString::fromLatin1(row.name);
            const shell::WindowEntry* entry = catalog.find(rows.last());
            QVERIFY2(entry && entry->create, row.name);
            QCOMPARE(entry->mode, row.mode);
        }
        QStringList registered = catalog.names();
        rows.sort();
        // Sorting both lists makes the comparison ignore order; any extra, missing or doubled name
        // still makes them differ.
        registered.sort();
        QCOMPARE(registered, rows);
    }

    void voucherWindowsAgreeWithTheirKinds() {
        // The voucher kinds name their windows and rights too; the rows must say the same.
        for (const vouchers::VoucherKind& kind : vouchers::voucherKinds()) {
            const ui::WindowRow* window = ui::findWindowRow(kind.windowName);
            QVERIFY2(window, qPrintable(kind.windowName.toString()));
            // A voucher opens in a modeless window, while its search window is modal.
            QCOMPARE(window->mode, ui::WindowMode::Modeless);
            QCOMPARE(window->right, kind.openRight);
            const ui::WindowRow* search = ui::findWindowRow(kind.searchWindowName);
            QVERIFY2(search, qPrintable(kind.searchWindowName.toString()));
            QCOMPARE(search->mode, ui::WindowMode::Modal);
        }
        // The opening-balance kind is checked after the loop, and only for its window's right.
        const vouchers::VoucherKind& openings = vouchers::openingBalanceKind();
        const ui::WindowRow* window = ui::findWindowRow(openings.windowName);
        QVERIFY(window);
        QCOMPARE(window->right, openings.openRight);
    }
};

QTEST_MAIN(TestWindowTable)
#include "tst_windowtable.moc"
