#pragma once

#include "data/LoginState.h"

#include <QWidget>
#include <span>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class WindowHost;
}

namespace admin {

// A link of the welcome screen to another window, opened after the right of the window's row
// (ui/WindowTable).
struct WindowLink {
    const char* caption;
    const char* window; // the name of the window's row
};

// A link of the welcome screen to a troubleshooting topic.
struct HelpLink {
    const char* caption;
    int helpId;
};

// The nine voucher links ("Record New ..."), the four report links ("View ...") and the seven help links
// (" Troubleshooting"), top to bottom.
std::span<const WindowLink> voucherLinks();
std::span<const WindowLink> reportLinks();
std::span<const HelpLink> helpLinks();

// The welcome screen "Welcome <user>": a modeless child of the main window, loaded at start. It shows
// the business name and today's date, keeps the user's own notes and the company notice board (each
// saved or dropped with its own buttons; an operator refused right 4 may only read the notice board),
// and links to the voucher windows, four reports and the help topics. Edits stay in the boxes until
// their Save or Cancel; closing the window drops them.
class Navigation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNoticeBoardRight = 4;

    Navigation(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr);

    bool noticeBoardLocked() const { return noticeBoardLocked_; }

public Q_SLOTS:
    void saveNotes();
    void cancelNotes();
    void saveNoticeBoard();
    void cancelNoticeBoard();
    // The rights check (telling) of the link's window, then the window.
    void openLink(const admin::WindowLink& link);
    // The topic becomes the help window's, which then opens.
    void openHelp(int helpId);

private:
    void buildWindow();
    void applyNoticeBoardRight();

    LoginState& state_;
    ui::WindowHost* host_;
    bool noticeBoardLocked_ = false;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QLineEdit* CoTxt = nullptr;
    QLabel* DtLbl = nullptr;
    QPlainTextEdit* NotesTxt = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPlainTextEdit* MemoTxt = nullptr;
    QPushButton* SaveBttn2 = nullptr;
    QPushButton* CancelBttn2 = nullptr;
};

} // namespace admin
