/*
 * Checks the message functions twice: once with the real boxes on the screen, where a keyboard
 * Enter must press each question's default button and return that answer, and once with a service
 * that overrides only inform and ask. Each test sets the global message service first, and the
 * second puts it back to none at the end.
 */
#include "TestHelpers.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// The message boxes on the screen: the button Enter presses is the question's default, which is No for
// a question that deletes and Yes for every other question.
class TestMessageService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAnswersTheDefault_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("defaultButton"); // QMessageBox::StandardButton
        QTest::addColumn<int>("enterAnswers");  // ui::Answer
        QTest::newRow("confirmation") << "confirm" << int(QMessageBox::Yes) << int(ui::Answer::Yes);
        QTest::newRow("delete confirmation") << "delete" << int(QMessageBox::No) << int(ui::Answer::No);
        QTest::newRow("yes, no or cancel") << "cancel" << int(QMessageBox::Yes) << int(ui::Answer::Yes);
        QTest::newRow("question asked in full") << "full" << int(QMessageBox::No) << int(ui::Answer::No);
    }
    void enterAnswersTheDefault() {
        QFETCH(QString, kind);
        QFETCH(int, defaultButton);
        QFETCH(int, enterAnswers);
        ui::setMessageService(nullptr); // the screen's boxes
        // Stays -1 if no box ever came, so a missing box fails the compare; 0 means the box came
        // but had no default button.
        int seenDefault = -1;
        QString seenText;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A modal window other than a message box is closed, so the asking call can return
            // instead of waiting on it.
            if (!box) {
                modal->close();
                return;
            }
            // standardButton turns the default button into its enum value, so it can be compared
            // with the data column.
            seenDefault = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
            seenText = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        ui::Answer answer = ui::Answer::Cancel;
        // The "full" row builds the Question itself with Answer::No as its last member, which the
        // data expects to become the box's default.
        if (kind == "confirm")
            answer = ui::confirm(nullptr, "Save Confirmation", "Go on?") ? ui::Answer::Yes : ui::Answer::No;
        else if (kind == "delete")
            answer = ui::confirmDelete(nullptr, "Delete Confirmation", "Go on?") ? ui::Answer::Yes : ui::Answer::No;
        else if (kind == "cancel")
            answer = ui::askYesNoCancel(nullptr, "Back-Up", "Go on?");
        else
            answer = ui::messages().askQuestion(
                nullptr, ui::Question{"Delete Confirmation", "Go on?", true, ui::Icon::Warning, ui::Answer::No});
        QCOMPARE(seenText, QStringLiteral("Go on?"));
        QCOMPARE(seenDefault, defaultButton);
        QCOMPARE(int(answer), enterAnswers);
    }

    // A service written before questions carried their default still answers them all, through ask().
    void anOlderServiceStillAnswers() {
        // Older does not override askQuestion, so both confirmations must reach ask; the count of
        // 2 checks that each one did.
        struct Older final : ui::MessageService {
            int asked = 0;
            void inform(QWidget*, const QString&, const QString&, ui::Icon) override {}
            ui::Answer ask(QWidget*, const QString&, const QString&, bool, ui::Icon) override {
                ++asked;
                return ui::Answer::Yes;
            }
        } older;
        ui::setMessageService(&older);
        // Yes comes back even for a delete, whose default is No: the service's answer decides, not
        // the default.
        QVERIFY(ui::confirmDelete(nullptr, "Delete Confirmation", "Go on?"));
        QVERIFY(ui::confirm(nullptr, "Save Confirmation", "Go on?"));
        QCOMPARE(older.asked, 2);
        // older is a local, so the global service must not still point at it once this function
        // returns.
        ui::setMessageService(nullptr);
    }
};

QTEST_MAIN(TestMessageService)
#include "tst_messageservice.moc"
