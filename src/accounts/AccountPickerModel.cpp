/*
 * Holds the picker's accounts as a flat list model. setChoices replaces all rows in one reset;
 * choiceAt and rowOfCode find a row by position or by code. data gives the display text, plus the
 * code and name under the custom roles.
 */
#include "accounts/AccountPickerModel.h"

#include <algorithm>

namespace accounts {

void AccountPickerModel::setChoices(std::vector<AccountChoice> choices) {
    beginResetModel();
    choices_ = std::move(choices);
    endResetModel();
}

const AccountChoice* AccountPickerModel::choiceAt(int row) const {
    if (row < 0 || row >= static_cast<int>(choices_.size()))
        return nullptr;
    return &choices_[static_cast<size_t>(row)];
}

// The binary search depends on rows in code order. Example: codes 100, 205, 310. Code 205 gives
// row 1, while code 200 lands on 205 and gives -1.
int AccountPickerModel::rowOfCode(qint64 code) const {
    // The rows come in code order.
    auto it = std::lower_bound(choices_.begin(), choices_.end(), code,
                               [](const AccountChoice& c, qint64 v) { return c.code < v; });
    if (it == choices_.end() || it->code != code)
        return -1;
    return static_cast<int>(it - choices_.begin());
}

int AccountPickerModel::rowCount(const QModelIndex& parent) const {
    // A valid parent gets 0 rows, which keeps the model flat.
    return parent.isValid() ? 0 : static_cast<int>(choices_.size());
}

QVariant AccountPickerModel::data(const QModelIndex& index, int role) const {
    const AccountChoice* c = index.isValid() ? choiceAt(index.row()) : nullptr;
    if (!c)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return c->display();
    case CodeRole:
        return c->code;
    case NameRole:
        return c->name;
    default:
        return {};
    }
}

} // namespace accounts
