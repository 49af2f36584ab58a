#pragma once

// The account picker in its code-box form: one account code box (or a from-to pair) with a read-only
// name box beside each, served by the account list that narrows while the user types. The list, its
// query, its contains-filter, its focus tracking and its hide timer are the grid-cell picker's
// (accounts::AccountPicker over accounts::AccountSearch); this class adds only the reactions of code boxes:
//
//  - a key released in a code box filters the list (shown while the box holds text, hidden when empty);
//  - Down or Up moves into the visible list on the account the list stands on; Esc empties the box and
//    hides the list; Enter moves to the name box and hides the list;
//  - every change of a box's text looks the code up in the shared account list and shows its name, or
//    empties the name when it is no account's code (while the shared list is still empty nothing is
//    looked up);
//  - leaving a box empties it unless it holds an account's code; 200 ms after the focus left both the
//    boxes and the list, the list hides;
//  - in the list, Enter or Tab (or a double-click) puts the chosen code into the box the list serves
//    (the target: the box that last had the focus), Esc empties that box.
//
// No message is ever shown: a failing filter query is passed over.

#include <QObject>

#include <vector>

#include "accounts/AccountPicker.h"
#include "accounts/AccountPickerRules.h"
#include "data/AccountList.h"
#include "data/Database.h"

class QLineEdit;
class QWidget;

namespace ledgers {

class CodeBoxPicker : public QObject {
    Q_OBJECT
public:
    static constexpr int kHideDelayMs = accounts::kCodeBoxHideDelayMs;
    static constexpr int kCodeLength = 8;

    // The list floats over `window`'s controls. `accountList` is the shared account list; it is read at
    // each look-up, so a rebuilt list is seen at once.
    CodeBoxPicker(QWidget* window, const data::Database& db, const data::AccountList& accountList);
    ~CodeBoxPicker() override;

    // Adds a code box and its name box. The list opens at listTopTwips (window coordinates) under the box
    // that has the focus; the first box added is the target until another one gets the focus.
    void addBox(QLineEdit* codeBox, QLineEdit* nameBox, int listTopTwips);

    accounts::AccountPicker* list() const { return list_; }
    accounts::AccountPickerModel* model() const { return list_->accountModel(); }
    QLineEdit* target() const;
    bool pickerFocus() const { return list_->pickerFocus(); }
    bool hideTimerActive() const;
    // The account the list stands on (the first one after a filter), or 0 when it lists none.
    qint64 currentCode() const;
    void hideList();

    // True when the text is a whole number (what a code box may hold).
    static bool isNumericCode(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QLineEdit* code;
        QLineEdit* name;
        int listTopTwips;
    };
    Box* boxOf(QObject* o);
    bool codeBoxEvent(Box& box, QEvent* event);
    bool listEvent(QEvent* event);
    void filter(const QString& text);
    void lookUpName(Box& box);
    void leave(Box& box);
    void placeList(const Box& box);

    QWidget* window_;
    const data::AccountList& accounts_;
    accounts::AccountPicker* list_;
    std::vector<Box> boxes_;
    size_t target_ = 0;
};

} // namespace ledgers
