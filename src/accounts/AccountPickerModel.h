#pragma once

#include <QAbstractListModel>

#include <vector>

#include "accounts/AccountSearch.h"

namespace accounts {

// The rows of the account picker's list, shown as "code  name".
class AccountPickerModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole };

    using QAbstractListModel::QAbstractListModel;

    void setChoices(std::vector<AccountChoice> choices);
    const std::vector<AccountChoice>& choices() const { return choices_; }
    const AccountChoice* choiceAt(int row) const;
    // The row of an account code, or -1.
    int rowOfCode(qint64 code) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<AccountChoice> choices_;
};

} // namespace accounts
