#pragma once

#include "ui/MessageService.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <utility>

// A scripted message service: records every box and answers questions from a queue
// (No when the queue is empty). Installed for its lifetime.
class FakeMessages final : public ui::MessageService {
public:
    struct Shown {
        QString title;
        QString text;
        bool question = false;
        bool withCancel = false;
        ui::Icon icon = ui::Icon::None;
        ui::Answer defaultAnswer = ui::Answer::Yes; // of a question: what Enter answers
    };

    FakeMessages() { ui::setMessageService(this); }
    ~FakeMessages() override { ui::setMessageService(nullptr); }

    void answer(ui::Answer a) { answers_.push_back(a); }
    // Runs once, when the next question is asked and before it is answered: what the user does while the
    // box is open.
    void whileAsking(std::function<void()> act) { whileAsking_ = std::move(act); }
    const QList<Shown>& shown() const { return shown_; }
    Shown last() const { return shown_.isEmpty() ? Shown{} : shown_.last(); }
    QString lastText() const { return last().text; }
    QString lastTitle() const { return last().title; }
    int count() const { return static_cast<int>(shown_.size()); }
    void clear() { shown_.clear(); }

    void inform(QWidget*, const QString& title, const QString& text, ui::Icon icon) override {
        shown_.append({title, text, false, false, icon});
    }
    ui::Answer ask(QWidget* parent, const QString& title, const QString& text, bool withCancel, ui::Icon icon) override {
        return askQuestion(parent, ui::Question{title, text, withCancel, icon, ui::Answer::Yes});
    }
    ui::Answer askQuestion(QWidget*, const ui::Question& q) override {
        shown_.append({q.title, q.text, true, q.withCancel, q.icon, q.defaultAnswer});
        if (whileAsking_)
            std::exchange(whileAsking_, {})();
        if (answers_.empty())
            return ui::Answer::No;
        const ui::Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }

private:
    QList<Shown> shown_;
    std::deque<ui::Answer> answers_;
    std::function<void()> whileAsking_;
};
