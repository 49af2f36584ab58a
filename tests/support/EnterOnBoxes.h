#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>

// The message boxes on the screen, each answered with Enter as soon as it shows, as a user who presses
// Enter does; notes what each box showed. Works while it lives; the real boxes must be in use (no fake
// message service installed).
class EnterOnBoxes {
public:
    struct Seen {
        QString title;
        QString text;
        int defaultButton = 0; // QMessageBox::StandardButton; 0 without one
    };

    EnterOnBoxes() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == answered_)
                return;
            answered_ = box;
            seen << Seen{box->windowTitle(), box->text(),
                         box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0};
            QTest::keyClick(box, Qt::Key_Return);
        });
        timer_.start();
    }
    EnterOnBoxes(const EnterOnBoxes&) = delete;
    EnterOnBoxes& operator=(const EnterOnBoxes&) = delete;

    QList<Seen> seen;

private:
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};
