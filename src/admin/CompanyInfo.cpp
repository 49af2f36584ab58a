/*
 * Edits the business details in one text box per spec from businessFields, read from the database
 * when the window is built. The boxes are named Info(0) to Info(8) in field order, and each has
 * the field's character limit. Save reads the boxes into a BusinessDetails array, stores it, then
 * updates the login state's business lines and closes. The window moves itself on its first show.
 */
#include "admin/CompanyInfo.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace admin {

CompanyInfo::CompanyInfo(LoginState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("CompanyInfo"));
    setWindowTitle(QStringLiteral("Company Setup"));
    setModal(true);

    Heading = windowHeading(QStringLiteral("My Company"), this, 1.5, false);

    auto* form = new QFormLayout;
    // Box i is Info[i] and is built from spec i, so the box order is the field order that
    // detailsFromBoxes and the store rely on.
    for (int i = 0; i < BusinessFieldCount; ++i) {
        const BusinessFieldSpec& field = businessFields()[i];
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Info(%1)").arg(i));
        ui::TextLimit::install(box, field.limit);
        box->setMinimumWidth(420);
        ui::SelectAllOnFocus::install(box);
        auto* label = new QLabel(field.label.toString(), this);
        // The buddy lets the label's shortcut key move focus to its box.
        label->setBuddy(box);
        form->addRow(label, box);
        Info[i] = box;
    }

    const SettingsButtons buttons = layOutSettingsWindow(this, Heading, form, [this] { save(); });
    SaveBttn = buttons.save;
    CancelBttn = buttons.cancel;

    ui::showStoredTextsFromStart(this);
    // If this read fails the boxes stay empty, and a Save would then store empty details.
    ui::guardDb(this, [this] {
        const BusinessDetails stored = readBusinessDetails(state_.db());
        for (int i = 0; i < BusinessFieldCount; ++i)
            Info[i]->setText(stored[i]);
    });
}

// The business details open at the top-left corner of the screen's work area, where the product has always
// put them, rather than centred over the main window as the other modal windows open.
void CompanyInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // placed_ makes the move happen only on the first show, so a later show keeps wherever the
    // user dragged the window.
    if (placed_)
        return;
    placed_ = true;
    // The window's own screen is preferred; the primary screen is the fallback, and with neither
    // nothing is moved.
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
    // The details are taken once, before the write, so the store and the login state get the same
    // values.
    const BusinessDetails details = detailsFromBoxes();
    storeAndClose(
        this, [&] { saveBusinessDetails(state_.db(), details); },
        [&] { applyBusinessDetails(state_, details); });
}

} // namespace admin
