#pragma once

// Finding a line of the opening balances grid by its account name, as "Search Account" and "Find Next"
// do. The typed text is matched as it is, without wildcards: a quote, "%", "_" or "*" is just a
// character; letters match in either case.

#include <QString>

namespace accounts {
class LineGridModel;
}

namespace openings {

// True when the account name contains the typed text (in either case).
bool nameMatches(const QString& accName, const QString& typed);

// The first row from `fromRow` on whose line's account name contains the text; blank rows never match.
// -1 when no row does.
int findLineRow(const accounts::LineGridModel& model, const QString& typed, int fromRow);

} // namespace openings
