#include "admin/CompanyInfo.h"

#include "ui/DbGuard.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/WindowParts.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace admin {

CompanyInfo::CompanyInfo(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("CompanyInfo"));
    setWindowTitle(QStringLiteral("Company Setup"));
    setModal(true);

    Heading = new QLabel(QStringLiteral("My Company"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.5);

    auto* form = new QFormLayout;
    for (int i = 0; i < BusinessFieldCount; ++i) {
        const BusinessFieldSpec& field = businessFields()[i];
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Info(%1)").arg(i));
        box->setMaxLength(field.limit);
        box->setMinimumWidth(420);
        ui::SelectAllOnFocus::install(box);
        auto* label = new QLabel(field.label.toString(), this);
        label->setBuddy(box);
        form->addRow(label, box);
        Info[i] = box;
    }

    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &CompanyInfo::save);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(form);
    page->addSpacing(8);
    page->addLayout(buttons);

    ui::guardDb(this, [this] {
        const BusinessDetails stored = readBusinessDetails(state_.db());
        for (int i = 0; i < BusinessFieldCount; ++i)
            Info[i]->setText(stored[i]);
    });
}

void CompanyInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    const QScreen* screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                       : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().topLeft());
}

BusinessDetails CompanyInfo::detailsFromBoxes() const {
    BusinessDetails details;
    for (int i = 0; i < BusinessFieldCount; ++i)
        details[i] = Info[i]->text();
    return details;
}

void CompanyInfo::save() {
    const BusinessDetails details = detailsFromBoxes();
    if (!ui::guardDb(this, [&] { saveBusinessDetails(state_.db(), details); }))
        return;
    applyBusinessDetails(state_, details);
    accept();
}

} // namespace admin
