/*
 * Ties a list widget to a record window's boxes. Row changes in the list call the window's show
 * callback, a showing_ flag tells fill-ins from the user's edits, and adding_ and edited_ track
 * the open change while the list and its companion widgets are locked. load and relist refill the
 * list under a signal blocker, showRow sets the row and calls the callback inside showing, and
 * beginAdding, noteEdit and endChange lock and unlock. layOutRecordWindow arranges the page that
 * both record windows use.
 */
#include "admin/RecordBrowser.h"

#include "admin/AdminParts.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace admin {

RecordBrowser::RecordBrowser(QListWidget* list, std::function<void(int row)> show,
                             std::vector<QWidget*> locked, QObject* parent)
    : QObject(parent), list_(list), show_(std::move(show)), locked_(std::move(locked)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows that change while a record is being shown are ignored, and so is the -1 that an emptied
    // list reports.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            showRow(row);
    });
}

void RecordBrowser::load(const std::vector<ListEntry>& entries, int select) {
    int row = 0;
    {
        // Without the blocker, clearing and adding items would fire currentRowChanged in the
        // middle of the fill and show rows of a half-built list.
        const QSignalBlocker block(list_);
        list_->clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* item = new QListWidgetItem(entries[i].label, list_);
            item->setData(Qt::UserRole, entries[i].id);
            // With no match, row stays 0 and the first entry is shown; for example, select 0 with
            // ids 1, 2 and 3 shows id 1. If several entries share the number, the last one wins.
            if (entries[i].id == select)
                row = static_cast<int>(i);
        }
    }
    // An empty list passes -1, so the callback empties the boxes.
    showRow(entries.empty() ? -1 : row);
}

void RecordBrowser::relist(const std::vector<ListEntry>& entries) {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const ListEntry& e : entries)
        (new QListWidgetItem(e.label, list_))->setData(Qt::UserRole, e.id);
    // Row -1 is set under the blocker, so no handler runs and the boxes keep the record being
    // added.
    list_->setCurrentRow(-1);
}

void RecordBrowser::showRow(int row) {
    showing([&] {
        {
            // The blocker keeps currentRowChanged from firing for the row set here.
            const QSignalBlocker block(list_);
            list_->setCurrentRow(row);
        }
        show_(row);
    });
}

void RecordBrowser::showing(const std::function<void()>& fill) {
    // The earlier value is restored rather than cleared, so a nested showing call leaves the flag
    // set until the outer one ends.
    const bool was = showing_;
    showing_ = true;
    fill();
    showing_ = was;
}

bool RecordBrowser::beginAdding() {
    // A second Add while one is open is refused and changes nothing.
    if (adding_)
        return false;
    adding_ = true;
    setLocked(true);
    return true;
}

void RecordBrowser::noteEdit() {
    // Changes made while filling the boxes do not lock anything.
    if (showing_)
        return;
    edited_ = true;
    setLocked(true);
}

void RecordBrowser::endChange() {
    adding_ = false;
    edited_ = false;
    setLocked(false);
}

void RecordBrowser::setLocked(bool locked) {
    list_->setEnabled(!locked);
    for (QWidget* w : locked_)
        w->setEnabled(!locked);
}

void layOutRecordWindow(QDialog* window, QLabel* heading, QListWidget* list, int listWidth,
                        QFormLayout* boxes, std::initializer_list<QPushButton*> buttons, QWidget* hidden) {
    auto* right = new QVBoxLayout;
    right->addLayout(boxes);
    right->addStretch(1);
    right->addLayout(buttonRow(buttons, 80));

    auto* body = new QHBoxLayout;
    list->setFixedWidth(listWidth);
    body->addWidget(list);
    body->addSpacing(12);
    body->addLayout(right, 1);

    auto* page = new QVBoxLayout(window);
    page->addWidget(heading);
    page->addLayout(body, 1);
    page->addWidget(hidden);
}

} // namespace admin
