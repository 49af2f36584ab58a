#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QDialog;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace admin {

// One entry of a record list: what it shows and the number of its record.
struct ListEntry {
    QString label;
    int id = 0;
};

// The cycle that the financial years and the user logins windows share. A list names the records and a
// click in it shows that record in the window's boxes. Add begins a new record, and the user's own edit of
// the shown one begins a change; either way the list and the buttons that would begin another change stay
// locked until Save or Cancel ends it. Filling the boxes to show a record never counts as an edit.
class RecordBrowser : public QObject {
    Q_OBJECT
public:
    // `show(row)` fills the boxes with the record of that row of the last `load`, or empties them for -1;
    // `locked` are the list's companions that wait for Save or Cancel (the list itself always does).
    RecordBrowser(QListWidget* list, std::function<void(int row)> show, std::vector<QWidget*> locked,
                  QObject* parent);

    // Fills the list and shows the entry whose number is `select`, or the first when it is not there.
    void load(const std::vector<ListEntry>& entries, int select);
    // Fills the list again without showing anything: no entry is chosen (the new record is not listed).
    void relist(const std::vector<ListEntry>& entries);

    bool adding() const { return adding_; }
    bool edited() const { return edited_; }
    // Begins a new record: the list and its companions lock. False when one is already being added.
    bool beginAdding();
    // The user changed the shown record; ignored while the boxes are only being filled.
    void noteEdit();
    // Save stored the change or Cancel dropped it: the list and its companions are free again.
    void endChange();
    // Runs `fill` as the showing of a record: what it changes in the boxes is no edit.
    void showing(const std::function<void()>& fill);

private:
    void showRow(int row);
    void setLocked(bool locked);

    QListWidget* list_;
    std::function<void(int)> show_;
    std::vector<QWidget*> locked_;
    bool adding_ = false;
    bool edited_ = false;
    bool showing_ = false;
};

// The page of such a window: its heading on top, the list on the left at a fixed width, the boxes on the
// right with the buttons at their foot (at least 80 pixels wide each), and the hidden boxes that hold the
// shown record's number.
void layOutRecordWindow(QDialog* window, QLabel* heading, QListWidget* list, int listWidth,
                        QFormLayout* boxes, std::initializer_list<QPushButton*> buttons, QWidget* hidden);

} // namespace admin
