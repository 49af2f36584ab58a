/*
 * Builds the fixed About window: a standard style icon on the left and, beside it, a bold heading
 * over a few lines of plain text. It keeps no state and has no handlers, so everything happens in
 * the constructor.
 */
#include "admin/About.h"

#include "ui/WindowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace admin {

About::About(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Quorin General Ledgers"));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    // The picture is the style's own detailed-view icon drawn at 64 by 64 pixels, so it follows
    // the platform style.
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* title = new QLabel(QStringLiteral("Quorin General Ledgers"), this);
    title->setObjectName(QStringLiteral("Title"));
    ui::makeHeading(title, 1.5);
    auto* lines = new QLabel(QStringLiteral("Corvane: double-entry bookkeeping for one business.\n"
                                            "Chart of accounts, vouchers, ledgers, trial balance,\n"
                                            "balance sheet and income statement.\n\n"
                                            "Back-ups with Sterrow, the back-up program that comes with it."),
                             this);
    lines->setObjectName(QStringLiteral("Lines"));

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(lines);
    // The stretch keeps the title and the lines at the top when the window is taller than they
    // need.
    text->addStretch(1);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(20, 20, 20, 20);
    page->setSpacing(20);
    page->addWidget(picture);
    // A stretch factor of 1 gives the text column any spare width, while the picture keeps its
    // own.
    page->addLayout(text, 1);
}

} // namespace admin
