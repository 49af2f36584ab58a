/*
 * Builds the welcome screen: a banner, the business name and today's date, then three columns. The
 * columns hold the user's notes and the notice board, links to voucher windows and reports, and
 * links to help topics. Notes and notice board are read at construction and again only through
 * their Cancel buttons; Save writes the box's text. Window links pass the window table and its
 * rights check before the host shows the window. Help links set HelpID and ask the host for the
 * help window.
 */
#include "admin/Navigation.h"

#include "admin/AdminParts.h"
#include "admin/WelcomeStore.h"
#include "data/Dates.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"
#include "ui/WindowTable.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace admin {

namespace {

// Caption and window-row name of each "Record New ..." link; the position in this array becomes
// the object name, RecordNew(0) to RecordNew(8).
constexpr WindowLink kVoucherLinks[] = {
    {"Purchase Voucher", "PurchaseVoucher"},
    {"Purchase Return Voucher", "PurchaseReturnVoucher"},
    {"Sale Voucher", "SaleVoucher"},
    {"Sale Return Voucher", "SaleReturnVoucher"},
    {"Cash Payment Voucher", "CashPaymentVoucher"},
    {"Cash Receipt Voucher", "CashReceiptVoucher"},
    {"Bank Payment Voucher", "BankPaymentVoucher"},
    {"Bank Receipt Voucher", "BankReceiptVoucher"},
    {"General Journal Voucher", "GeneralJournal"},
};

// ViewRep(1) .. ViewRep(4).
constexpr WindowLink kReportLinks[] = {
    {"Accounts' Ledgers", "AccLedgers"},
    {"Trial Balance", "AccBalances"},
    {"Income Statement", "IncomeStatement"},
    {"Balance Sheet", "BalanceSheet"},
};

// The screen order differs from the topic numbers, so the third link opens topic 7. Object names
// follow position, so that link is Trouble(2) while HelpID becomes 7.
constexpr HelpLink kHelpLinks[] = {
    {"How can I change the date format being displayed in the software?", 1},
    {"What are the steps to be followed to start working in this software?", 2},
    {"What is a Chart of Accounts and how can I develop it?", 7},
    {"How to move focus within controls of a form?", 3},
    {"When I try to print some report, it displays the message \"Report width is larger than the paper "
     "width.\" What should I do to correct this issue?",
     4},
    {"When I try to save a transaction, it displays the message \"Transaction date cannot be before starting "
     "date of financial year.\" or \"Transaction date cannot be after ending date of financial year.\"",
     5},
    {"How and when should I take back-up of my data?", 6},
};

// Shared by the top banner and every section band, so they match.
constexpr const char* kBannerColour = "#1f4e79";

// A caption that acts when clicked, as the links of the welcome screen do.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& caption, const QString& name, std::function<void()> action, QWidget* parent)
        : QLabel(caption, parent), action_(std::move(action)) {
        setObjectName(name);
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
        // Plain text, so a caption containing quotes or angle brackets is shown as written and
        // never read as markup.
        setTextFormat(Qt::PlainText);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
        setStyleSheet(QStringLiteral("color: #0645ad;"));
    }

protected:
    // Acts only on a left-button release that is still inside the label, so pressing and then
    // dragging off the label cancels. The base handler runs in every case.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            action_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> action_;
};

// The heading over a group of the window, on a band of the banner's colour.
QLabel* sectionHeading(const QString& text, const QString& name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: bold; padding: 3px;")
                         .arg(QLatin1String(kBannerColour)));
    return l;
}

QPlainTextEdit* noteBox(const QString& name, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    // Tab moves focus out of the box instead of typing a tab character.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

// Each span views a namespace-scope constant array, so it stays valid for the whole program.
std::span<const WindowLink> voucherLinks() {
    return kVoucherLinks;
}
std::span<const WindowLink> reportLinks() {
    return kReportLinks;
}
std::span<const HelpLink> helpLinks() {
    return kHelpLinks;
}

Navigation::Navigation(LoginState& state, ui::WindowHost* host, QWidget* parent)
    : QWidget(parent), state_(state), host_(host) {
    setObjectName(QStringLiteral("Navigation"));
    setWindowTitle(QStringLiteral("Welcome ") + state_.UName);
    buildWindow();
    ui::openAtTopLeft(this);
    ui::showStoredTextsFromStart(this);

    CoTxt->setText(state_.BizName);
    DtLbl->setText(data::formatDate(QDate::currentDate(), QStringLiteral("mmmm dd, yyyy")));
    // Both reads share one guarded attempt: if the notice board read throws, the notes read after
    // it does not run.
    ui::guardDb(this, [this] {
        MemoTxt->setPlainText(readNoticeBoard(state_.db()));
        NotesTxt->setPlainText(readNotes(state_.db(), state_.VRELUser));
    });
    applyNoticeBoardRight();
    resize(930, 600);
}

void Navigation::buildWindow() {
    Heading = new QLabel(QStringLiteral("QUORIN GENERAL LEDGERS"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.8);
    Heading->setAlignment(Qt::AlignCenter);
    Heading->setStyleSheet(
        QStringLiteral("background: %1; color: white; padding: 8px;").arg(QLatin1String(kBannerColour)));

    CoTxt = ui::readOnlyBox(this, QStringLiteral("CoTxt"));
    QFont bold = CoTxt->font();
    bold.setBold(true);
    CoTxt->setFont(bold);
    DtLbl = new QLabel(this);
    DtLbl->setObjectName(QStringLiteral("DtLbl"));
    DtLbl->setFont(bold);
    DtLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    NotesTxt = noteBox(QStringLiteral("NotesTxt"), this);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    MemoTxt = noteBox(QStringLiteral("MemoTxt"), this);
    SaveBttn2 = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn2"), this);
    CancelBttn2 = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn2"), this);
    connect(SaveBttn, &QPushButton::clicked, this, &Navigation::saveNotes);
    connect(CancelBttn, &QPushButton::clicked, this, &Navigation::cancelNotes);
    connect(SaveBttn2, &QPushButton::clicked, this, &Navigation::saveNoticeBoard);
    connect(CancelBttn2, &QPushButton::clicked, this, &Navigation::cancelNoticeBoard);

    auto* left = new QVBoxLayout;
    left->addWidget(sectionHeading(QStringLiteral(" My Notes"), QStringLiteral("NotesHeading"), this));
    left->addWidget(NotesTxt, 1);
    left->addLayout(buttonRow({SaveBttn, CancelBttn}));
    left->addSpacing(6);
    left->addWidget(
        sectionHeading(QStringLiteral(" Company Notice Board"), QStringLiteral("MemoHeading"), this));
    left->addWidget(MemoTxt, 1);
    left->addLayout(buttonRow({SaveBttn2, CancelBttn2}));

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(
        sectionHeading(QStringLiteral("Record New ..."), QStringLiteral("RecordHeading"), this));
    for (std::size_t i = 0; i < std::size(kVoucherLinks); ++i) {
        const WindowLink& link = kVoucherLinks[i];
        // The lambda holds a reference into the static array, which outlives every label, so link
        // stays valid after the loop ends.
        middle->addWidget(new LinkLabel(
            QString::fromUtf8(link.caption), QStringLiteral("RecordNew(%1)").arg(i),
            [this, &link] { openLink(link); }, this));
    }
    middle->addSpacing(10);
    middle->addWidget(sectionHeading(QStringLiteral("View ..."), QStringLiteral("ViewHeading"), this));
    for (std::size_t i = 0; i < std::size(kReportLinks); ++i) {
        const WindowLink& link = kReportLinks[i];
        // Only these names are offset by one; the RecordNew and Trouble names start at 0.
        middle->addWidget(new LinkLabel(
            QString::fromUtf8(link.caption), QStringLiteral("ViewRep(%1)").arg(i + 1),
            [this, &link] { openLink(link); }, this));
    }
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(
        sectionHeading(QStringLiteral(" Troubleshooting"), QStringLiteral("TroubleHeading"), this));
    for (std::size_t i = 0; i < std::size(kHelpLinks); ++i) {
        const HelpLink& link = kHelpLinks[i];
        right->addWidget(new LinkLabel(
            QString::fromUtf8(link.caption), QStringLiteral("Trouble(%1)").arg(i),
            [this, &link] { openHelp(link.helpId); }, this));
    }
    right->addStretch(1);

    auto* business = new QHBoxLayout;
    business->addWidget(CoTxt, 3);
    business->addWidget(DtLbl, 1);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    // The columns share width in the ratio 4:3:4, notes and help wider than the links.
    columns->addLayout(left, 4);
    columns->addLayout(middle, 3);
    columns->addLayout(right, 4);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(business);
    page->addLayout(columns, 1);
}

void Navigation::applyNoticeBoardRight() {
    // The administrator may always edit the notice board; an operator only with right 4, read once here.
    bool locked = false;
    if (!state_.isAdministrator()) {
        // The board is locked before the check runs. If the guarded check throws, the assignment
        // never happens and an operator's board stays locked.
        locked = true;
        ui::guardDb(this, [&] { locked = !ui::CheckRight(this, state_, kNoticeBoardRight, /*tell*/ false); });
    }
    // Kept so the notice board slots refuse even when called directly, not only through the
    // disabled buttons.
    noticeBoardLocked_ = locked;
    MemoTxt->setReadOnly(locked);
    SaveBttn2->setEnabled(!locked);
    CancelBttn2->setEnabled(!locked);
}

void Navigation::saveNotes() {
    // Writes the whole box for the logged-in user's VRELUser as a Save attempt.
    ui::guardDb(this, data::Attempt::Save, [this] { admin::saveNotes(state_.db(), state_.VRELUser, NotesTxt->toPlainText()); });
}

void Navigation::cancelNotes() {
    // Rereads the stored notes, dropping whatever was typed since the last save.
    ui::guardDb(this, [this] { NotesTxt->setPlainText(readNotes(state_.db(), state_.VRELUser)); });
}

void Navigation::saveNoticeBoard() {
    // A locked board ignores the call without a message.
    if (noticeBoardLocked_)
        return;
    ui::guardDb(this, data::Attempt::Save, [this] { admin::saveNoticeBoard(state_.db(), MemoTxt->toPlainText()); });
}

void Navigation::cancelNoticeBoard() {
    if (noticeBoardLocked_)
        return;
    ui::guardDb(this, [this] { MemoTxt->setPlainText(readNoticeBoard(state_.db())); });
}

void Navigation::openLink(const WindowLink& link) {
    const QString window = QString::fromLatin1(link.window);
    const ui::WindowRow* row = ui::findWindowRow(window);
    // An unknown row name does nothing. The rights check runs before host_ is tested, so it still
    // runs when there is no host.
    if (row && ui::mayOpenWindow(this, state_, *row) && host_)
        host_->showWindow(window);
}

void Navigation::openHelp(int helpId) {
    // HelpForm reads HelpID in its constructor, so it is set before the window is asked for.
    state_.HelpID = helpId;
    if (host_)
        host_->showWindow(QStringLiteral("HelpForm"));
}

} // namespace admin
