#include "FakeMessages.h"
#include "FakeVoucherHost.h"
#include "TestDb.h"

#include "vouchers/OpenVoucherFromLedger.h"
#include "vouchers/VoucherKinds.h"

#include <QTest>

using vouchers::OpenVoucherFromLedger;

namespace {

enum class Who { Administrator, OperatorAllowed, OperatorRefused };

constexpr qint64 kTranNo = 4321;     // the row's voucher (the routine does not read it)
constexpr qint64 kEarlierRef = 777;  // a hand-over value left from before

} // namespace

Q_DECLARE_METATYPE(Who)

class TestOpenVoucherFromLedger : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { op = t.addOperator("Clerk", "pw"); }

    void init() {
        messages.clear();
        // Every right of every kind allowed again.
        t.db().run(QStringLiteral("UPDATE userrights SET Operator%1 = 0").arg(op - 1));
    }

    // Every kind, by the administrator and by an operator with and without the row's right, with the kind's
    // window already open or not (for kind 11: with and without an opening balances window).
    void opensTheRowsVoucher_data() {
        QTest::addColumn<int>("tranType");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Who>("who");
        QTest::addColumn<bool>("alreadyOpen");
        struct K {
            int type;
            int right;
            const char* window;
        };
        const K kinds[] = {{11, 14, "OpeningBalancesAcc"},     {21, 44, "PurchaseVoucher"},
                           {25, 54, "PurchaseReturnVoucher"},  {27, 84, "CashPaymentVoucher"},
                           {28, 104, "BankPaymentVoucher"},    {31, 64, "SaleVoucher"},
                           {35, 74, "SaleReturnVoucher"},      {37, 94, "CashReceiptVoucher"},
                           {38, 114, "BankReceiptVoucher"},    {41, 124, "GeneralJournal"}};
        const std::pair<Who, const char*> whos[] = {{Who::Administrator, "administrator"},
                                                    {Who::OperatorAllowed, "operator allowed"},
                                                    {Who::OperatorRefused, "operator refused"}};
        for (const K& k : kinds) {
            for (const auto& [who, whoName] : whos) {
                for (bool open : {false, true}) {
                    const char* state = k.type == 11 ? (open ? "window exists" : "no window yet")
                                                     : (open ? "window open" : "window closed");
                    QTest::addRow("%d, %s, %s", k.type, whoName, state)
                        << k.type << k.right << QString::fromLatin1(k.window) << who << open;
                }
            }
        }
    }
    void opensTheRowsVoucher() {
        QFETCH(int, tranType);
        QFETCH(int, right);
        QFETCH(QString, window);
        QFETCH(Who, who);
        QFETCH(bool, alreadyOpen);
        LoginState s = t.login(who == Who::Administrator ? 1 : op);
        s.LedgerRef = kEarlierRef;
        s.LOpen = false;
        const vouchers::VoucherKind* kind = vouchers::findKind(tranType);
        QVERIFY(kind);
        if (who == Who::OperatorRefused) {
            t.setRefused(op, right, true);
        } else if (who == Who::OperatorAllowed && tranType != 11) {
            // Only the view right counts: the kind's other rights refused change nothing.
            t.setRefused(op, kind->openRight, true);
            t.setRefused(op, kind->deleteRight, true);
            t.setRefused(op, kind->postRight, true);
        }
        FakeVoucherHost host(s);
        FakeVoucherWindow* before = nullptr;
        if (tranType == 11) {
            if (alreadyOpen)
                host.known.insert(window);
        } else {
            host.known.insert(window);
            if (alreadyOpen) {
                before = host.openFirst(window);
                QVERIFY(before);
            }
        }

        OpenVoucherFromLedger(nullptr, s, &host, kTranNo, tranType);

        if (who == Who::OperatorRefused) {
            QCOMPARE(messages.count(), 1);
            QCOMPARE(messages.lastTitle(), QString("Not Allowed"));
            const QString name =
                t.db().scalar("SELECT RightType FROM userrights WHERE RightID = ?1", {right}).toString();
            QCOMPARE(messages.lastText(), QString("You do not have access to ") + name);
            QCOMPARE(messages.last().icon, ui::Icon::Information);
            QVERIFY(host.showCalls.isEmpty());
            QCOMPARE(s.LedgerRef, kEarlierRef);
            QVERIFY(!s.LOpen);
            if (before)
                QVERIFY(before->shown.isEmpty());
            return;
        }
        QCOMPARE(messages.count(), 0);
        QCOMPARE(host.showCalls, QStringList{window});
        if (tranType == 11) {
            // Nothing is handed over; the window opens when it exists.
            QCOMPARE(s.LedgerRef, kEarlierRef);
            QVERIFY(!s.LOpen);
            QCOMPARE(host.findWindow(window) != nullptr, alreadyOpen);
            return;
        }
        FakeVoucherWindow* w = host.voucherWindow(window);
        QVERIFY(w);
        if (alreadyOpen)
            QCOMPARE(w, before);
        QCOMPARE(w->shown, QList<qint64>{kTranNo});
        QCOMPARE(s.LedgerRef, kTranNo);
        QVERIFY(!s.LOpen);
    }

    void noRowOrUnknownKindDoesNothing_data() {
        QTest::addColumn<qint64>("tranNo");
        QTest::addColumn<int>("tranType");
        QTest::newRow("no current row") << qint64(0) << 41;
        QTest::newRow("unknown kind") << qint64(12) << 99;
        QTest::newRow("kind 0") << qint64(12) << 0;
    }
    void noRowOrUnknownKindDoesNothing() {
        QFETCH(qint64, tranNo);
        QFETCH(int, tranType);
        LoginState s = t.login(op);
        s.LedgerRef = kEarlierRef;
        t.setRefused(op, 124, true); // an empty row must not even ask for the right
        FakeVoucherHost host(s);
        host.known.insert("GeneralJournal");
        OpenVoucherFromLedger(nullptr, s, &host, tranNo, tranType);
        QCOMPARE(messages.count(), 0);
        QVERIFY(host.showCalls.isEmpty());
        QCOMPARE(s.LedgerRef, kEarlierRef);
        QVERIFY(!s.LOpen);
    }

    void aRefusedKindLeavesTheOthersOpen() {
        LoginState s = t.login(op);
        t.setRefused(op, 64, true);
        FakeVoucherHost host(s);
        host.known = {"SaleVoucher", "PurchaseVoucher"};
        OpenVoucherFromLedger(nullptr, s, &host, 10, 31);
        QCOMPARE(messages.count(), 1);
        QVERIFY(host.showCalls.isEmpty());
        OpenVoucherFromLedger(nullptr, s, &host, 11, 21);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(host.voucherWindow("PurchaseVoucher")->shown, QList<qint64>{11});
    }

    // A drill-down to another kind opens that kind's window and leaves the open one as it was.
    void anotherKindOpensItsOwnWindow() {
        LoginState s = t.login();
        FakeVoucherHost host(s);
        host.known = {"GeneralJournal", "PurchaseVoucher"};
        FakeVoucherWindow* gj = host.openFirst("GeneralJournal");
        OpenVoucherFromLedger(nullptr, s, &host, 55, 21);
        QVERIFY(gj->shown.isEmpty());
        QCOMPARE(host.voucherWindow("PurchaseVoucher")->shown, QList<qint64>{55});
        // And a second row of the open kind replaces what its window shows.
        OpenVoucherFromLedger(nullptr, s, &host, 56, 21);
        OpenVoucherFromLedger(nullptr, s, &host, 9, 41);
        QCOMPARE(host.voucherWindow("PurchaseVoucher")->shown, (QList<qint64>{55, 56}));
        QCOMPARE(gj->shown, QList<qint64>{9});
    }

    // A voucher window that does not exist opens nothing, and the hand-over does not linger for a window
    // opened later from a menu.
    void aMissingWindowDropsTheHandOver() {
        LoginState s = t.login();
        FakeVoucherHost host(s);
        OpenVoucherFromLedger(nullptr, s, &host, 21, 41);
        QCOMPARE(host.showCalls, QStringList{"GeneralJournal"});
        QVERIFY(!s.LOpen);
        FakeVoucherWindow* later = host.openFirst("GeneralJournal");
        QVERIFY(later->shown.isEmpty());
    }

    // A voucher window whose load fails shows the error and does not leave the hand-over pending.
    void aFailedLoadDropsTheHandOver() {
        LoginState s = t.login();
        FakeVoucherHost host(s);
        host.known.insert("GeneralJournal");
        host.failing.insert("GeneralJournal");
        OpenVoucherFromLedger(nullptr, s, &host, 21, 41);
        QCOMPARE(host.showCalls, QStringList{"GeneralJournal"});
        QCOMPARE(messages.count(), 1);
        QVERIFY(!s.LOpen);
        host.failing.clear();
        FakeVoucherWindow* later = host.openFirst("GeneralJournal");
        QVERIFY(later->shown.isEmpty());
    }

private:
    TestDb t;
    FakeMessages messages;
    int op = 0;
};

QTEST_MAIN(TestOpenVoucherFromLedger)
#include "tst_openvoucherfromledger.moc"
