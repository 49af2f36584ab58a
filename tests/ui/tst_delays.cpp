#include "TestHelpers.h"
#include "ui/Delays.h"

#include <QTest>

using ui::Delays;

// The pauses the windows take stay those the product has always had; tests shorten them only for a while.
class TestDelays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void productPauses_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("expected");
        const Delays& d = ui::delays();
        QTest::newRow("voucher print") << d.voucherPrintMs << 1000;
        QTest::newRow("opening balances print and export") << d.openingBalancesMs << 1000;
        QTest::newRow("refresh after the balance import") << d.importRefreshMs << 1000;
        QTest::newRow("balance sheet report") << d.balanceSheetMs << 1500;
        QTest::newRow("account list rebuilt") << d.accountListMs << 1000;
        QTest::newRow("ledger update") << d.ledgerUpdateMs << 200;
        QTest::newRow("long work's waiting window") << d.longWorkWordsMs << 400;
    }
    void productPauses() {
        QFETCH(int, ms);
        QFETCH(int, expected);
        QCOMPARE(ms, expected);
    }

    // Shorter pauses hold while their guard lives, nested ones too, and the previous ones come back after.
    void scopedPausesComeBack() {
        {
            const ui::ScopedDelays fast(dividedDelays(ui::delays(), 20));
            QCOMPARE(ui::delays().voucherPrintMs, 50);
            QCOMPARE(ui::delays().balanceSheetMs, 75);
            QCOMPARE(ui::delays().ledgerUpdateMs, 10);
            {
                Delays one;
                one.voucherPrintMs = 1;
                const ui::ScopedDelays faster(one);
                QCOMPARE(ui::delays().voucherPrintMs, 1);
                QCOMPARE(ui::delays().balanceSheetMs, 1500);
            }
            QCOMPARE(ui::delays().voucherPrintMs, 50);
        }
        QCOMPARE(ui::delays().voucherPrintMs, 1000);
        QCOMPARE(ui::delays().balanceSheetMs, 1500);
    }

    // A pause never drops to zero, so the steps keep the order they have in the product.
    void dividedPausesLastAtLeastAMillisecond() {
        const Delays d = dividedDelays(Delays(), 100000);
        for (int ms : {d.voucherPrintMs, d.openingBalancesMs, d.importRefreshMs, d.balanceSheetMs,
                       d.accountListMs, d.ledgerUpdateMs})
            QCOMPARE(ms, 1);
    }
};

QTEST_MAIN(TestDelays)
#include "tst_delays.moc"
