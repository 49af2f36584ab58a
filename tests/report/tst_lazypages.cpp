#include "ReportFixtures.h"
#include "report/LazyPages.h"
#include "report/Paginator.h"

#include <QApplication>
#include <QTest>

using namespace report;

Q_DECLARE_METATYPE(report::ReportLayout)
Q_DECLARE_METATYPE(report::ReportRow)

namespace {

// The chart with a growing description under each account and, when asked, a new page after every main type.
ReportLayout growingLayout(bool breakAfterType) {
    ReportLayout l = fixtures::chartLayout();
    l.detail.item(QStringLiteral("AccCode"))->rect.setWidth(20);
    l.detail.addField(QStringLiteral("note"), {36, 5, 80, 4}).grow().named(QStringLiteral("Note"));
    l.detail.height = 9.5;
    l.groups[0].footer.height = 4;
    l.groups[0].footer.pageBreakAfter = breakAfterType;
    l.groups[1].keepTogether = KeepTogether::WholeGroup;
    return l;
}

ReportRow rowsWithNotes(int types, int subs, int accounts) {
    ReportRow root = fixtures::chartRows(types, subs, accounts);
    int n = 0;
    for (ReportRow& type : root.children)
        for (ReportRow& sub : type.children)
            for (ReportRow& account : sub.children) {
                // Every fifth note runs over several lines, so the rows are not all of one height.
                const QString words = QStringLiteral("a note on the account that runs on ");
                account.set(QStringLiteral("note"), ++n % 5 == 0 ? words.repeated(6) : words);
            }
    return root;
}

QString describe(const PlacedItem& it) {
    return QStringLiteral("%1|%2|%3|%4,%5,%6,%7")
        .arg(it.section, it.name, it.text)
        .arg(it.rect.x(), 0, 'f', 3)
        .arg(it.rect.y(), 0, 'f', 3)
        .arg(it.rect.width(), 0, 'f', 3)
        .arg(it.rect.height(), 0, 'f', 3);
}

QStringList describe(const Page& page) {
    QStringList out;
    for (const PlacedItem& it : page.items)
        out << describe(it);
    return out;
}

} // namespace

class TestLazyPages : public QObject {
    Q_OBJECT
private slots:
    // Pages made one by one, in any order, are the pages of the whole pagination: the same items in the same
    // places, with their page numbers, sums and grown sections.
    void sameAsPaginated_data() {
        QTest::addColumn<ReportLayout>("layout");
        QTest::addColumn<ReportRow>("rows");
        QTest::addColumn<int>("atLeastPages");
        QTest::addColumn<bool>("grown");
        QTest::newRow("chart") << fixtures::chartLayout() << fixtures::chartRows(3, 4, 40) << 5 << false;
        QTest::newRow("growing rows") << growingLayout(false) << rowsWithNotes(3, 4, 30) << 10 << true;
        QTest::newRow("growing rows, a page per main type")
            << growingLayout(true) << rowsWithNotes(3, 3, 25) << 6 << true;
        QTest::newRow("no rows") << fixtures::chartLayout() << ReportRow() << 1 << false;
    }
    void sameAsPaginated() {
        QFETCH(ReportLayout, layout);
        QFETCH(ReportRow, rows);
        QFETCH(int, atLeastPages);
        QFETCH(bool, grown);
        const Pages all = paginate(layout, rows, fixtures::context());
        QVERIFY(all.count() >= atLeastPages);
        QCOMPARE(all.pages[0].findTextContaining(QStringLiteral("\n")) != nullptr, grown);
        const LazyPages lazy(layout, rows, fixtures::context());
        QCOMPARE(lazy.count(), all.count());
        QCOMPARE(lazy.format().title, all.title);
        QCOMPARE(lazy.format().pageSize, all.pageSize);
        QVERIFY(lazy.format().pages.empty());
        // From the last page back to the first, and then the first again from what was kept.
        for (int k = lazy.count() - 1; k >= 0; --k)
            QCOMPARE(describe(lazy.page(k)), describe(all.pages[size_t(k)]));
        QCOMPARE(describe(lazy.page(0)), describe(all.pages[0]));
        QCOMPARE(describe(lazy.takePage(lazy.count() - 1)), describe(all.pages.back()));
        QVERIFY(lazy.page(lazy.count() - 1).findText(QStringLiteral("Page  %1  of  %1").arg(lazy.count())));
    }

    // A kept page stays where it is while others are made.
    void keptPagesStay() {
        const ReportLayout layout = fixtures::chartLayout();
        const ReportRow rows = fixtures::chartRows(4, 5, 40);
        const LazyPages lazy(layout, rows, fixtures::context());
        QVERIFY(lazy.count() > 10);
        const Page& first = lazy.page(0);
        const QStringList before = describe(first);
        for (int k = 1; k < 10; ++k)
            (void)lazy.page(k);
        QCOMPARE(describe(first), before);
    }
};

QTEST_MAIN(TestLazyPages)
#include "tst_lazypages.moc"
