/*
 * Reads and writes the single BusinessInfo row through two tables of specs, one for the nine
 * business details and one for the nine voucher print preferences. Each table holds the column
 * names in the order of its enum or array index, so SELECT results and bound values line up by
 * position. Reads go through businessRow, which fails when no row exists; writes build a numbered
 * SET list and run one UPDATE in its own transaction. The apply functions copy the values into
 * LoginState after a save.
 */
#include "admin/BusinessStore.h"

#include <QStringList>
#include <sqlite3.h>

namespace admin {

namespace {

// The order must match the BusinessField enum: readBusinessDetails and saveBusinessDetails index
// by position, so entry i is the column of field i; the number is the box's character limit.
constexpr BusinessFieldSpec kBusinessFields[BusinessFieldCount] = {
    {u"name", u"Business Name", 100},   {u"address", u"Address", 150},
    {u"telephones", u"Phone(s)", 100},  {u"fax", u"Fax", 100},
    {u"website", u"Website", 100},      {u"email", u"E-Mail", 100},
    {u"ntn", u"N.T.N.", 100},           {u"SalesTaxReg", u"G.S.T. Regn. No.", 100},
    {u"description", u"Deals In", 200},
};

// Each entry pairs a column with the LoginState member that applyPrintPreferences writes, in the
// same order as the PrintPreferences array.
constexpr PrintPreferenceSpec kPrintPreferences[kPrintPreferenceCount] = {
    {u"PV", u"Purchase Voucher", &LoginState::PVType},
    {u"PRV", u"Purchase Return Voucher", &LoginState::PRVType},
    {u"SV", u"Sale Voucher", &LoginState::SVType},
    {u"SRV", u"Sale Return Voucher", &LoginState::SRVType},
    {u"CPV", u"Cash Payment Voucher", &LoginState::CPVType},
    {u"CRV", u"Cash Receipt Voucher", &LoginState::CRVType},
    {u"BPV", u"Bank Payment Voucher", &LoginState::BPVType},
    {u"BRV", u"Bank Receipt Voucher", &LoginState::BRVType},
    {u"GJV", u"General Journal Voucher", &LoginState::GJVType},
};

// "a, b, c" of the columns.
template <typename Spec, std::size_t N> QString columnList(const Spec (&specs)[N]) {
    QStringList columns;
    for (const Spec& s : specs)
        columns << s.column.toString();
    return columns.join(QStringLiteral(", "));
}

// "a = ?1, b = ?2, ..." of the columns.
template <typename Spec, std::size_t N> QString assignmentList(const Spec (&specs)[N]) {
    QStringList assignments;
    for (std::size_t i = 0; i < N; ++i)
        assignments << QStringLiteral("%1 = ?%2").arg(specs[i].column.toString()).arg(i + 1);
    return assignments.join(QStringLiteral(", "));
}

data::Statement businessRow(const data::Database& db, const QString& columns) {
    data::Statement st =
        db.prepare(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM BusinessInfo"));
    // Only the first row is read; an empty table throws with SQLITE_NOTFOUND instead of returning
    // empty values.
    if (!st.next())
        throw data::DbError(SQLITE_NOTFOUND,
                            QStringLiteral("the business details are missing from the database"));
    // The statement comes back already stepped onto that row, so callers read columns straight
    // from it.
    return st;
}

// One UPDATE of the single row, in a transaction of its own.
void updateBusinessRow(const data::Database& db, const QString& assignments, const QVariantList& values) {
    data::Transaction tx(db);
    // The UPDATE has no WHERE clause, so it changes every row of the table.
    db.run(QStringLiteral("UPDATE BusinessInfo SET ") + assignments, values);
    // Commit is reached only when the UPDATE returned without throwing.
    tx.commit();
}

} // namespace

std::span<const BusinessFieldSpec, BusinessFieldCount> businessFields() {
    return kBusinessFields;
}

BusinessDetails readBusinessDetails(const data::Database& db) {
    data::Statement st = businessRow(db, columnList(kBusinessFields));
    BusinessDetails details;
    for (int i = 0; i < BusinessFieldCount; ++i)
        details[i] = st.textAt(i);
    return details;
}

void saveBusinessDetails(const data::Database& db, const BusinessDetails& details) {
    QVariantList values;
    // Converting null text to empty means a box that was never filled binds as "" and not as a
    // Null value.
    for (const QString& value : details)
        values << storedText(value);
    updateBusinessRow(db, assignmentList(kBusinessFields), values);
}

QString businessTelephoneLine(const QString& telephones, const QString& fax) {
    // For telephones "123" and fax "456" this gives "Tel: 123   Fax: 456"; with an empty fax it
    // stays "Tel: 123".
    QString line = QStringLiteral("Tel: ") + telephones;
    if (!fax.isEmpty())
        line += QStringLiteral("   Fax: ") + fax;
    return line;
}

QString businessEmailLine(const QString& email) {
    return QStringLiteral("E-Mail: ") + email;
}

void applyBusinessDetails(LoginState& state, const BusinessDetails& details) {
    // Only name, address, telephones with fax, and e-mail reach the login state; the other five
    // details are stored but not copied.
    state.BizName = details[NameField];
    state.BizAdd = details[AddressField];
    state.BizTel = businessTelephoneLine(details[TelephonesField], details[FaxField]);
    state.BizEMail = businessEmailLine(details[EmailField]);
}

bool readPostingPreference(const data::Database& db) {
    return businessRow(db, QStringLiteral("posting")).boolAt(0);
}

void savePostingPreference(const data::Database& db, bool autoPost) {
    // The flag is bound as the integer 1 or 0.
    updateBusinessRow(db, QStringLiteral("posting = ?1"), {autoPost ? 1 : 0});
}

std::span<const PrintPreferenceSpec, kPrintPreferenceCount> printPreferences() {
    return kPrintPreferences;
}

PrintPreferences readPrintPreferences(const data::Database& db) {
    data::Statement st = businessRow(db, columnList(kPrintPreferences));
    // Value-initialising sets every entry to false before the columns are read.
    PrintPreferences preferences{};
    for (int i = 0; i < kPrintPreferenceCount; ++i)
        preferences[i] = st.boolAt(i);
    return preferences;
}

void savePrintPreferences(const data::Database& db, const PrintPreferences& preferences) {
    QVariantList values;
    for (bool first : preferences)
        values << (first ? 1 : 0);
    updateBusinessRow(db, assignmentList(kPrintPreferences), values);
}

void applyPrintPreferences(LoginState& state, const PrintPreferences& preferences) {
    for (int i = 0; i < kPrintPreferenceCount; ++i)
        state.*(kPrintPreferences[i].member) = preferences[i];
}

} // namespace admin
