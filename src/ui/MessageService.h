#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical };
enum class Answer { Yes, No, Cancel };

// A question in full. Its default answer is the button Enter presses: Yes for every question but those
// that delete, where Enter must never delete.
struct Question {
    QString title;
    QString text;
    bool withCancel = false;
    Icon icon = Icon::None;
    Answer defaultAnswer = Answer::Yes;
};

// Every message box of the product goes through this service, so that tests can install a scripted
// fake that records what would be shown and answers the questions.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void inform(QWidget* parent, const QString& title, const QString& text, Icon icon) = 0;
    // A question whose default answer is Yes.
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text, bool withCancel, Icon icon) = 0;
    // A question with its own default answer. A service that does not show one asks as above.
    virtual Answer askQuestion(QWidget* parent, const Question& question) {
        return ask(parent, question.title, question.text, question.withCancel, question.icon);
    }
};

// The service in use: message boxes on the screen unless another one was installed.
MessageService& messages();
// Installs a service (nullptr restores the message boxes). The caller keeps ownership.
void setMessageService(MessageService* service);

// A refusal or notice: a short title and the information icon.
void inform(QWidget* parent, const QString& title, const QString& text);
// A confirmation: Yes or No without an icon.
bool confirm(QWidget* parent, const QString& title, const QString& text);
// The confirmation of a delete: Yes or No without an icon, No the default, so that Enter never deletes.
bool confirmDelete(QWidget* parent, const QString& title, const QString& text);
// Yes, No or Cancel without an icon (only the closing back-up question asks this way).
Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text);

} // namespace ui
