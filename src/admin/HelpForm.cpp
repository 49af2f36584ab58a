/*
 * Builds the modal Troubleshooting dialog and, in its constructor, reads the topic numbered by the
 * login state's HelpID. It puts the topic's heading in a label, its body in a rich-text browser
 * and its number in a hidden box.
 */
#include "admin/HelpForm.h"

#include "admin/HelpStore.h"
#include "ui/DbGuard.h"
#include "ui/WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace admin {

HelpForm::HelpForm(const LoginState& state, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Troubleshooting"));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // The heading is shown literally, while the body below is rendered as HTML by setHtml.
    Label1->setTextFormat(Qt::PlainText);
    ui::makeHeading(Label1, 1.3);

    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // The topics are the program's own text: nothing in them is followed outside the window.
    RichTextBox1->setOpenLinks(false);

    EmpID = new QLineEdit(this);
    EmpID->setObjectName(QStringLiteral("EmpID"));
    EmpID->setVisible(false);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label1);
    page->addWidget(RichTextBox1, 1);
    page->addWidget(EmpID);
    resize(640, 480);

    // The whole read runs inside ui::guardDb; when no row matches, none of the three controls is
    // set.
    ui::guardDb(this, [&] {
        if (const std::optional<HelpTopic> topic = readHelpTopic(state.db(), state.HelpID)) {
            Label1->setText(topic->heading);
            RichTextBox1->setHtml(topic->matter);
            EmpID->setText(QString::number(topic->id));
        }
    });
}

} // namespace admin
