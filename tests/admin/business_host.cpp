// Drives the welcome screen, the help topics, the preferences, the business details and the currency
// settings inside the real main window over a fresh database, for looking at them on a screen (e.g. under
// Xvfb); not a test and not part of Corvane's menus.
// Run: business_host <folder>
// It saves a picture of the screen at each step into the folder.
#include "../shell/ShellFixture.h"
#include "ScreenShots.h"
#include "TestDb.h"
#include "TestHelpers.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

template <typename T> T* find(QWidget* w, const char* name) {
    T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        std::printf("no control %s\n", name);
    return c;
}

void press(QWidget* w, const char* button) {
    if (auto* b = find<QPushButton>(w, button))
        QTest::mouseClick(b, Qt::LeftButton);
}

void clickLink(QWidget* welcome, const QString& name) {
    if (auto* l = find<QLabel>(welcome, qPrintable(name)))
        QTest::mouseClick(l, Qt::LeftButton);
}

void printVoucher(Parent& parent, qint64 tranNo, const QString& picture) {
    whenModal(800, [picture](QWidget* preview) {
        shot(picture);
        preview->close();
    });
    vouchers::printVouchers(&parent, parent, *vouchers::findKind(41),
                            vouchers::VoucherPrintCriteria::oneVoucher(tranNo));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    screenShotFolder(argc, argv);

    TestDb t(QDate::currentDate());
    t.addAccountWithParents(20101001, QStringLiteral("Cash in hand"), 20);
    t.addAccountWithParents(75101001, QStringLiteral("Rent"), 55);
    t.db().run(QStringLiteral("UPDATE BusinessInfo SET posting = 0"));
    const qint64 rent = t.addVoucher(41, 1, QDate::currentDate(),
                                     {{75101001, 1250000, std::nullopt, QStringLiteral("Rent for the month")},
                                      {20101001, std::nullopt, 1250000, QStringLiteral("Paid in cash")}});
    const int clerk = t.addOperator(QStringLiteral("Clerk"), QStringLiteral("pw"));
    t.setRefused(clerk, 4, true);

    // The administrator writes notes and the notice board.
    std::unique_ptr<Parent> parent = loggedInParent(t, 1);
    parent->resize(1280, 880);
    parent->show();
    QTest::qWait(1500);
    shot(QStringLiteral("01-welcome-administrator.png"));
    QWidget* welcome = parent->findWindow(QStringLiteral("Navigation"));
    find<QPlainTextEdit>(welcome, "NotesTxt")
        ->setPlainText(QStringLiteral("Administrator: check the bank statement."));
    press(welcome, "SaveBttn");
    find<QPlainTextEdit>(welcome, "MemoTxt")->setPlainText(QStringLiteral("Stock count on Friday at 4 pm."));
    press(welcome, "SaveBttn2");
    shot(QStringLiteral("02-administrator-saved-notes-and-notice.png"));

    // Another user: only the clerk's own notes; the notice board locked by right 4.
    {
        std::unique_ptr<Parent> other = loggedInParent(t, clerk);
        other->resize(1280, 880);
        other->show();
        QTest::qWait(800);
        QWidget* hers = other->findWindow(QStringLiteral("Navigation"));
        shot(QStringLiteral("03-welcome-clerk.png"));
        std::printf("clerk's notes: '%s', notice board read-only: %d, its Save enabled: %d\n",
                    qPrintable(find<QPlainTextEdit>(hers, "NotesTxt")->toPlainText()),
                    find<QPlainTextEdit>(hers, "MemoTxt")->isReadOnly(),
                    find<QPushButton>(hers, "SaveBttn2")->isEnabled());
        find<QPlainTextEdit>(hers, "NotesTxt")
            ->setPlainText(QStringLiteral("Clerk: file the purchase bills."));
        press(hers, "SaveBttn");
        shot(QStringLiteral("04-clerk-saved-own-notes.png"));
        other->hide();
    }
    parent->activateWindow();
    QTest::qWait(300);

    // Each help topic from its link.
    for (int i = 0; i < 7; ++i) {
        const QString picture = QStringLiteral("05-help-link-%1.png").arg(i);
        whenModal(500, [picture](QWidget* help) {
            shot(picture);
            help->close();
        });
        clickLink(welcome, QStringLiteral("Trouble(%1)").arg(i));
        std::printf("help link %d showed topic %d\n", i, parent->HelpID);
    }

    // Posting preference: on; the next new voucher starts posted.
    whenModal(500, [](QWidget* posting) {
        shot(QStringLiteral("06-posting-preference-before.png"));
        find<QCheckBox>(posting, "OptCheck")->setChecked(true);
        shot(QStringLiteral("07-posting-preference-checked.png"));
        press(posting, "SaveBttn");
    });
    parent->menuItem(shell::MenuId::Main, 50)->trigger();
    clickLink(welcome, QStringLiteral("RecordNew(8)"));
    QTest::qWait(500);
    if (QWidget* journal = parent->findWindow(QStringLiteral("GeneralJournal")))
        std::printf("new journal voucher starts posted: %d\n",
                    find<QCheckBox>(journal, "PostOpt")->isChecked());
    shot(QStringLiteral("08-new-voucher-starts-posted.png"));
    if (auto* sub = parent->subWindow(QStringLiteral("GeneralJournal")))
        sub->close();
    QTest::qWait(300);

    // Print preference: the journal voucher prints with the other layout.
    printVoucher(*parent, rent, QStringLiteral("09-voucher-first-layout.png"));
    whenModal(500, [](QWidget* printing) {
        find<QCheckBox>(printing, "OptCheck(8)")->setChecked(false);
        shot(QStringLiteral("10-printing-preference-journal-cleared.png"));
        press(printing, "SaveBttn");
    });
    parent->menuItem(shell::MenuId::Main, 60)->trigger();
    printVoucher(*parent, rent, QStringLiteral("11-voucher-second-layout.png"));

    // Business details: the next report prints the new name.
    whenModal(500, [](QWidget* company) {
        find<QLineEdit>(company, "Info(0)")->setText(QStringLiteral("Harbour Traders' Co."));
        find<QLineEdit>(company, "Info(2)")->setText(QStringLiteral("021 555 0100"));
        find<QLineEdit>(company, "Info(3)")->clear();
        shot(QStringLiteral("12-company-setup.png"));
        press(company, "SaveBttn");
    });
    parent->menuItem(shell::MenuId::General, 20)->trigger();
    printVoucher(*parent, rent, QStringLiteral("13-report-with-new-business.png"));

    // Currency: the next windows and reports show the new symbol.
    whenModal(500, [](QWidget* currency) {
        shot(QStringLiteral("14-currency-before.png"));
        auto* list = find<QComboBox>(currency, "CountryList");
        list->setCurrentIndex(list->findText(QStringLiteral("United Kingdom")));
        shot(QStringLiteral("15-currency-proposed.png"));
        find<QLineEdit>(currency, "CSymbol")->setText(QStringLiteral("GB£"));
        press(currency, "SaveBttn");
    });
    parent->menuItem(shell::MenuId::General, 100)->trigger();
    std::printf("currency now: '%s' '%s'\n", qPrintable(parent->CurrencyName),
                qPrintable(parent->CurrencySymbol));
    parent->menuItem(shell::MenuId::Report, 10)->trigger();
    QTest::qWait(500);
    shot(QStringLiteral("16-day-book-with-new-symbol.png"));
    if (auto* sub = parent->subWindow(QStringLiteral("DailyJournal")))
        sub->close();
    // The saved journal voucher handed to the voucher window as a drill-down does.
    parent->LedgerRef = rent;
    parent->LOpen = true;
    clickLink(welcome, QStringLiteral("RecordNew(8)"));
    QTest::qWait(500);
    if (QWidget* journal = parent->findWindow(QStringLiteral("GeneralJournal"))) {
        std::printf("voucher window words: '%s'\n", qPrintable(find<QLabel>(journal, "AmtWords")->text()));
    }
    shot(QStringLiteral("17-voucher-window-new-currency.png"));
    if (auto* sub = parent->subWindow(QStringLiteral("GeneralJournal")))
        sub->close();
    printVoucher(*parent, rent, QStringLiteral("18-voucher-with-new-currency.png"));

    // The report links open the statements that exist, after their rights.
    whenModal(800, [](QWidget* statement) {
        shot(QStringLiteral("19-income-statement-from-its-link.png"));
        statement->close();
    });
    clickLink(welcome, QStringLiteral("ViewRep(3)"));

    whenModal(500, [](QWidget* about) {
        shot(QStringLiteral("20-about.png"));
        about->close();
    });
    parent->menuItem(shell::MenuId::Help, 10)->trigger();
    parent->ExitOpt = true; // no closing question
    return 0;
}
