/*
 * Builds the pieces shared by the administration windows: a heading label, invisible value boxes,
 * a right-aligned row of buttons, and the whole page of a small settings window.
 * layOutSettingsWindow wires Save to the caller's function and Cancel to reject; that save
 * function usually ends in storeAndClose. storeAndClose writes through ui::guardDb and only on
 * success updates the login state and accepts.
 */
#include "admin/AdminParts.h"

#include "ui/DbGuard.h"
#include "ui/WindowParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace admin {

QLabel* windowHeading(const QString& text, QWidget* parent, double scale, bool centred) {
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(heading, scale);
    if (centred)
        heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QLineEdit* hiddenBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setVisible(false);
    return box;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons, int minWidth) {
    auto* row = new QHBoxLayout;
    // The leading stretch takes all the spare width, so the buttons sit together at the right end.
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        // Taking the larger value keeps any minimum width the button already had; with the default
        // 0 the button keeps its own.
        b->setMinimumWidth(std::max(minWidth, b->minimumWidth()));
        row->addWidget(b);
    }
    return row;
}

SettingsButtons layOutSettingsWindow(QDialog* window, QLabel* heading, QLayout* boxes,
                                     std::function<void()> save, std::initializer_list<QWidget*> hidden) {
    SettingsButtons b;
    b.save = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), window);
    b.cancel = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), window);
    // The window is the context of the connection, so the connection goes away with the window.
    QObject::connect(b.save, &QPushButton::clicked, window, std::move(save));
    QObject::connect(b.cancel, &QPushButton::clicked, window, &QDialog::reject);

    auto* page = new QVBoxLayout(window);
    page->addWidget(heading);
    page->addSpacing(8);
    page->addLayout(boxes);
    page->addSpacing(8);
    page->addLayout(buttonRow({b.save, b.cancel}));
    // The hidden boxes are added after the buttons and are never shown.
    for (QWidget* h : hidden)
        page->addWidget(h);
    return b;
}

void storeAndClose(QDialog* window, const std::function<void()>& write, const std::function<void()>& apply) {
    // A failed write returns here, before apply and accept, so the login state and the window are
    // left as they were.
    if (!ui::guardDb(window, data::Attempt::Save, write))
        return;
    apply();
    window->accept();
}

} // namespace admin
