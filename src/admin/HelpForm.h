#pragma once

#include "data/LoginState.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace admin {

// The help window "Troubleshooting": the topic the welcome screen chose (`HelpID`), its title and its
// body with the body's formatting. A number without a topic shows an empty window.
class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(const LoginState& state, QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    QTextBrowser* RichTextBox1 = nullptr;
    QLineEdit* EmpID = nullptr; // hidden: the topic's number
};

} // namespace admin
