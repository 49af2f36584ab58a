#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "data/Database.h"

namespace data {

// One account of the chart (an AccLevel3 row) as the look-ups need it.
struct AccountEntry {
    qint64 code = 0;   // eight digits
    QString name;
    int level2Id = 0;  // sub type
    int typeId = 0;    // main type
};

// The shared account list: every account by code, held in memory, with look-up by code.
// It is a snapshot; the main window rebuilds it after the chart changes.
class AccountList {
public:
    AccountList() = default;
    static AccountList load(const Database& db);

    bool isLoaded() const { return loaded_; }
    const std::vector<AccountEntry>& accounts() const { return accounts_; }
    const AccountEntry* find(qint64 code) const;
    // A typed code: the text must be a whole number naming an existing account.
    const AccountEntry* findText(const QString& codeText) const;

private:
    std::vector<AccountEntry> accounts_; // ordered by code
    bool loaded_ = false;
};

} // namespace data
