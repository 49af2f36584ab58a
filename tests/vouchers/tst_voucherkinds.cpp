/*
 * Checks the static table of voucher kinds that findKind, findKindByWindow, voucherKinds and
 * openingBalanceKind read from. A data-driven test compares every text and right of the nine kinds
 * listed in voucherKinds(). Further tests check that each kind's print-preference member of
 * LoginState is its own. They also check that the opening-balance entry stands apart from the
 * nine, and that unknown codes and names find nothing.
 */
#include "vouchers/VoucherKinds.h"

#include "data/LoginState.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace vouchers;

class TestVoucherKinds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per kind in voucherKinds(), keyed by its tran type code; only the open right is
    // listed, because the other three rights are derived from it in kinds().
    void kinds_data() {
        QTest::addColumn<int>("tranType");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("searchCaption");
        QTest::addColumn<QString>("searchHeading");
        QTest::addColumn<int>("openRight");
        QTest::addColumn<QString>("printOption");
        // Worked example for this row: open right 42 means view saved 44, delete 46 and post 48.
        QTest::newRow("PV") << 21 << "PurchaseVoucher" << "Purchase Voucher" << "PURCHASE VOUCHER" << "FindPV"
                            << "Find Purchase Voucher" << "Purchase Vouchers" << 42 << "Purchase Vouchers";
        QTest::newRow("PRV") << 25 << "PurchaseReturnVoucher" << "Purchase Return Voucher" << "PURCHASE RETURN VOUCHER"
                             << "FindPRV" << "Find Purchase Return Voucher" << "Purchase Return Vouchers" << 52
                             << "Purchase Return Vouchers";
        QTest::newRow("CPV") << 27 << "CashPaymentVoucher" << "Cash Payment Voucher" << "CASH PAYMENT VOUCHER" << "FindCPV"
                             << "Find Cash Payment Voucher" << "Cash Payment Vouchers" << 82 << "Cash Payment Vouchers";
        QTest::newRow("BPV") << 28 << "BankPaymentVoucher" << "Bank Payment Voucher" << "BANK PAYMENT VOUCHER" << "FindBPV"
                             << "Find Bank Payment Voucher" << "Bank Payment Vouchers" << 102 << "Bank Payment Vouchers";
        QTest::newRow("SV") << 31 << "SaleVoucher" << "Sale Voucher" << "SALE VOUCHER" << "FindSV" << "Find Sale Voucher"
                            << "Sale Vouchers" << 62 << "Sale Vouchers";
        QTest::newRow("SRV") << 35 << "SaleReturnVoucher" << "Sale Return Voucher" << "SALE RETURN VOUCHER" << "FindSRV"
                             << "Find Sale Return Voucher" << "Sale Return Vouchers" << 72 << "Sale Return Vouchers";
        QTest::newRow("CRV") << 37 << "CashReceiptVoucher" << "Cash Receipt Voucher" << "CASH RECEIPT VOUCHER" << "FindCRV"
                             << "Find Cash Receipt Voucher" << "Cash Receipt Vouchers" << 92 << "Cash Receipt Vouchers";
        QTest::newRow("BRV") << 38 << "BankReceiptVoucher" << "Bank Receipt Voucher" << "BANK RECEIPT VOUCHER" << "FindBRV"
                             << "Find Bank Receipt Voucher" << "Bank Receipt Vouchers" << 112 << "Bank Receipt Vouchers";
        QTest::newRow("GJV") << 41 << "GeneralJournal" << "General Journal Voucher" << "GENERAL JOURNAL VOUCHER"
                             << "FindGJV" << "Find Genral Journal" << "General Journal Vouchers" << 122
                             << "General Journal Vouchers";
    }
    void kinds() {
        QFETCH(int, tranType);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        QFETCH(QString, search);
        QFETCH(QString, searchCaption);
        QFETCH(QString, searchHeading);
        QFETCH(int, openRight);
        QFETCH(QString, printOption);
        // A null result would make every later dereference crash, so QVERIFY stops the row first.
        const VoucherKind* k = findKind(tranType);
        QVERIFY(k);
        QCOMPARE(k->windowName.toString(), window);
        QCOMPARE(k->caption.toString(), caption);
        QCOMPARE(k->heading.toString(), heading);
        QCOMPARE(k->searchWindowName.toString(), search);
        QCOMPARE(k->searchCaption.toString(), searchCaption);
        QCOMPARE(k->searchHeading.toString(), searchHeading);
        QCOMPARE(k->printOption.toString(), printOption);
        // A block of four rights: open, view saved, delete, post.
        QCOMPARE(k->openRight, openRight);
        // Rights step by two inside the block, so for CPV (82) the test expects 84, 86 and 88.
        QCOMPARE(k->viewSavedRight, openRight + 2);
        QCOMPARE(k->deleteRight, openRight + 4);
        QCOMPARE(k->postRight, openRight + 6);
        // Both the entry window's name and its search window's name must give back the very same
        // entry pointer, not an equal copy.
        QCOMPARE(findKindByWindow(window), k);
        QCOMPARE(findKindByWindow(search), k);
    }

    // Each kind reads its own print preference and no other.
    void printTypeMembers() {
        // Exactly nine kinds are expected here, one per data row above; opening balances are not
        // among them (see openingBalances).
        const auto kinds = voucherKinds();
        QCOMPARE(kinds.size(), size_t(9));
        // Pointers to bool members of LoginState; they are gathered so that a second kind reusing
        // a member already seen fails the find check on the next line.
        std::vector<bool LoginState::*> members;
        for (const VoucherKind& k : kinds) {
            QVERIFY(k.printType);
            QVERIFY(std::find(members.begin(), members.end(), k.printType) == members.end());
            members.push_back(k.printType);
            // A fresh default LoginState each pass, so printsFirstLayout must be false until this
            // kind's own member is set.
            LoginState s;
            QVERIFY(!printsFirstLayout(k, s));
            // The flag is set through the pointer to member, so the test needs no knowledge of
            // which named field each kind uses.
            s.*(k.printType) = true;
            QVERIFY(printsFirstLayout(k, s));
            // With only this kind's flag set, no other kind may report the first layout; this
            // proves each kind reads its own member and no other.
            for (const VoucherKind& other : kinds) {
                if (&other != &k)
                    QVERIFY(!printsFirstLayout(other, s));
            }
        }
        // Nine distinct members for nine kinds: the mapping is one to one.
        QCOMPARE(members.size(), size_t(9));
        // Two spot checks pin named members: the general journal reads GJVType and the purchase
        // voucher reads PVType.
        QCOMPARE(findKind(41)->printType, &LoginState::GJVType);
        QCOMPARE(findKind(21)->printType, &LoginState::PVType);
    }

    void openingBalances() {
        // The opening-balance entry is reachable through findKind(11), yet it has no print
        // preference; every kind in voucherKinds() has one, so it is not among those nine.
        const VoucherKind& ob = openingBalanceKind();
        QCOMPARE(ob.tranType, 11);
        QCOMPARE(findKind(11), &ob);
        QCOMPARE(ob.windowName.toString(), QStringLiteral("OpeningBalancesAcc"));
        QCOMPARE(ob.caption.toString(), QStringLiteral("Accounts Opening Balances"));
        QCOMPARE(ob.openRight, 14);
        // Unlike the block-of-four rule in kinds(), this entry has an open right of 14 but a
        // view-saved right of 0.
        QCOMPARE(ob.viewSavedRight, 0);
        QVERIFY(ob.heading.isEmpty() && ob.searchWindowName.isEmpty() && ob.printOption.isEmpty());
        QVERIFY(!ob.printType);
        // A null printType must make printsFirstLayout return false rather than dereference it.
        QVERIFY(!printsFirstLayout(ob, LoginState{}));
        // The window-name lookup covers this entry too, not just the nine listed kinds.
        QCOMPARE(findKindByWindow(u"OpeningBalancesAcc"), &ob);
    }

    void unknownCodesAndNames() {
        // Code 0 and code 22 (a gap between 21 and 25) have no entry.
        QVERIFY(!findKind(0));
        QVERIFY(!findKind(22));
        // The opening-balance entry's search window name is empty, yet an empty name still finds
        // nothing.
        QVERIFY(!findKindByWindow(u""));
        // A prefix of "FindGJV" does not match, so the name lookup is exact.
        QVERIFY(!findKindByWindow(u"FindGJ"));
    }
};

// Only lookups and plain structs are tested here, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestVoucherKinds)
#include "tst_voucherkinds.moc"
