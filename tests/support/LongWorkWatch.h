#pragma once

#include "ui/Delays.h"

#include <QObject>
#include <QString>

// Notes what long work (ui::runLongWork) showed while it lives: the waiting window's title and text as it came
// up, and whether the busy cursor showed with it. The waiting window comes up at once (its moment made a
// millisecond), so any work that opens its connection is seen.
class LongWorkWatch final : public QObject {
public:
    LongWorkWatch();
    ~LongWorkWatch() override;

    // What came up: how often a waiting window did, the last one's title and text, and whether the busy
    // cursor showed with it. said() is what one waiting window over the busy cursor shows.
    QString seen() const;
    static QString said(const QString& title, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::ScopedDelays delays_;
    int shown_ = 0;
    QString title_;
    QString text_;
    bool busyCursor_ = false;
};
