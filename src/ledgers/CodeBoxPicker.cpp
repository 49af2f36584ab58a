#include "ledgers/CodeBoxPicker.h"

#include "data/Text.h"
#include "ui/SelectAllOnFocus.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace ledgers {

CodeBoxPicker::CodeBoxPicker(QWidget* window, const data::Database& db, const data::AccountList& accountList)
    : QObject(window), window_(window), accounts_(accountList) {
    list_ = new accounts::AccountPicker(window, kHideDelayMs);
    list_->setDatabase(&db);
    list_->installEventFilter(this);
    // A double-click on an account puts it into the box the list serves (the list then returns there).
    connect(list_, &accounts::AccountPicker::accountChosen, this, [this](qint64 code) {
        if (QLineEdit* box = target())
            box->setText(QString::number(code));
    });
    // The list starts with every account, as for an empty box.
    list_->resetToAll();
}

CodeBoxPicker::~CodeBoxPicker() = default;

void CodeBoxPicker::addBox(QLineEdit* codeBox, QLineEdit* nameBox, int listTopTwips) {
    codeBox->setMaxLength(kCodeLength);
    nameBox->setReadOnly(true);
    ui::SelectAllOnFocus::install(codeBox);
    boxes_.push_back({codeBox, nameBox, listTopTwips});
    if (boxes_.size() == 1)
        list_->setOwner(codeBox);
    codeBox->installEventFilter(this);
    connect(codeBox, &QLineEdit::textChanged, this, [this, codeBox] {
        if (Box* b = boxOf(codeBox))
            lookUpName(*b);
    });
}

QLineEdit* CodeBoxPicker::target() const { return boxes_.empty() ? nullptr : boxes_[target_].code; }

bool CodeBoxPicker::hideTimerActive() const { return list_->hideTimer()->isActive(); }

qint64 CodeBoxPicker::currentCode() const {
    const auto c = list_->currentChoice();
    return c ? c->code : 0;
}

void CodeBoxPicker::hideList() { list_->hide(); }

bool CodeBoxPicker::isNumericCode(const QString& text) {
    return data::isPlainDigits(text.trimmed());
}

CodeBoxPicker::Box* CodeBoxPicker::boxOf(QObject* o) {
    for (Box& b : boxes_)
        if (b.code == o)
            return &b;
    return nullptr;
}

bool CodeBoxPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_) {
        if (qobject_cast<accounts::AccountPicker*>(watched))
            return listEvent(event);
        return false;
    }
    // A box being destroyed is a QLineEdit no more (its focus goes as it dies): nothing to do then.
    if (qobject_cast<QLineEdit*>(watched))
        if (Box* b = boxOf(watched))
            return codeBoxEvent(*b, event);
    return QObject::eventFilter(watched, event);
}

bool CodeBoxPicker::codeBoxEvent(Box& box, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        // This box becomes the one the list serves; the list's own focus tracking follows its owner.
        target_ = static_cast<size_t>(&box - boxes_.data());
        list_->setOwner(box.code);
        placeList(box);
        return false;
    case QEvent::FocusOut:
        leave(box);
        return false;
    case QEvent::KeyRelease:
        // A key pressed here that moved the focus away is released elsewhere: that release filters nothing.
        if (box.code->hasFocus())
            filter(box.code->text());
        return false;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (!list_->isVisible())
                return false;
            list_->takeFocus();
            return true;
        case Qt::Key_Escape:
            box.code->clear();
            hideList();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            box.name->setFocus(Qt::OtherFocusReason);
            hideList();
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

bool CodeBoxPicker::listEvent(QEvent* event) {
    if (boxes_.empty())
        return false;
    Box& box = boxes_[target_];
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            // Only an account actually standing in the list is taken; either way the name box gets the focus.
            if (const auto c = list_->currentChoice())
                box.code->setText(QString::number(c->code));
            box.name->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Escape:
            box.code->clear();
            box.code->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            return false;
        }
    case QEvent::MouseButtonDblClick:
        // A double-click on a list without accounts empties the box; on an account, the list chooses it.
        if (list_->accountModel()->rowCount() == 0) {
            box.code->clear();
            box.code->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CodeBoxPicker::filter(const QString& text) {
    list_->filter(text);
    if (text.isEmpty()) {
        hideList();
    } else {
        list_->raise();
        list_->show();
    }
}

void CodeBoxPicker::lookUpName(Box& box) {
    const QString text = box.code->text();
    if (!isNumericCode(text)) {
        box.name->clear();
        return;
    }
    // Until the shared list has been loaded, names are not looked up (the box keeps what it showed).
    if (accounts_.accounts().empty())
        return;
    const data::AccountEntry* found = accounts::checkAccountCode(accounts_, text);
    box.name->setText(found ? found->name : QString());
}

void CodeBoxPicker::leave(Box& box) {
    // After leaving, a box holds an account's code (its name beside it) or nothing; while the shared
    // list is still empty a number is left as typed.
    const QString text = box.code->text();
    if (text.isEmpty())
        return;
    if (!isNumericCode(text) || (!accounts_.accounts().empty() && !accounts::checkAccountCode(accounts_, text)))
        box.code->clear();
}

void CodeBoxPicker::placeList(const Box& box) {
    // At the window's place for the box, but never over the box itself.
    const QPoint boxPos = box.code->mapTo(window_, QPoint(0, 0));
    const int top = std::max(accounts::twipsToPixels(box.listTopTwips), boxPos.y() + box.code->height());
    list_->move(boxPos.x(), top);
}

} // namespace ledgers
