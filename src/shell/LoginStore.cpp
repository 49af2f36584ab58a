/*
 * Reads and writes what the login needs from the database and builds the texts it shows.
 * readBusinessRow reads its fields by column position, so the column list and the index reads must
 * stay in step. deleteOrphanedChartRows runs its two deletes inside one transaction and commits
 * them together. handOverLogin copies a user, a year and a business row field by field into the
 * shared login state.
 */
#include "shell/LoginStore.h"

#include "admin/BusinessStore.h"
#include "data/Dates.h"

namespace shell {

// Returns the same rows the administration windows read, unchanged.
std::vector<LoginUser> readLoginUsers(const data::Database& db) {
    return admin::UserStore(db).users();
}

std::vector<LoginYear> readLoginYears(const data::Database& db) {
    return admin::YearStore(db).years();
}

BusinessRow readBusinessRow(const data::Database& db) {
    data::Statement st =
        admin::businessRow(db, QStringLiteral("name, address, telephones, fax, email, userid, "
                                              "fyid, cserial, currencyname, ccode, PV, PRV, "
                                              "SV, SRV, CPV, CRV, BPV, BRV, GJV, posting"));
    BusinessRow b;
    b.name = st.textAt(0);
    b.address = st.textAt(1);
    b.telephones = st.textAt(2);
    b.fax = st.textAt(3);
    b.email = st.textAt(4);
    // The userid and fyid columns hold the login defaults that storeLoginDefaults writes.
    b.defaultUserId = st.intAt(5);
    b.defaultFyid = st.intAt(6);
    b.currencySerial = st.intAt(7);
    b.currencyName = st.textAt(8);
    b.currencySymbol = st.textAt(9);
    b.PV = st.boolAt(10);
    b.PRV = st.boolAt(11);
    b.SV = st.boolAt(12);
    b.SRV = st.boolAt(13);
    b.CPV = st.boolAt(14);
    b.CRV = st.boolAt(15);
    b.BPV = st.boolAt(16);
    b.BRV = st.boolAt(17);
    b.GJV = st.boolAt(18);
    b.posting = st.boolAt(19);
    return b;
}

void deleteOrphanedChartRows(const data::Database& db) {
    // Accounts are removed before sub types, and both deletes commit together at tx.commit().
    data::Transaction tx(db);
    db.run(QStringLiteral("DELETE FROM AccLevel3 WHERE Level2ID IS NULL OR Level1ID IS NULL"));
    db.run(QStringLiteral("DELETE FROM AccLevel2 WHERE TypeID IS NULL"));
    tx.commit();
}

void storeLoginDefaults(const data::Database& db, int userId, int fyid) {
    // There is no WHERE clause: every BusinessInfo row gets the user and the year.
    db.run(QStringLiteral("UPDATE BusinessInfo SET userid = ?1, fyid = ?2"), {userId, fyid});
}

QString businessTelephoneLine(const QString& telephones, const QString& fax) {
    // One rule for the login and the business details window.
    return admin::businessTelephoneLine(telephones, fax);
}

void handOverLogin(LoginState& state, const LoginUser& user, const LoginYear& year,
                   const BusinessRow& business) {
    state.UName = user.userName;
    state.VRELUser = user.userId;
    state.FYID = year.fyid;
    state.FYStart = year.start;
    state.FYEnd = year.end;
    state.BizName = business.name;
    state.BizAdd = business.address;
    // The telephone and email lines are built by the same admin helpers the business details use.
    state.BizTel = businessTelephoneLine(business.telephones, business.fax);
    state.BizEMail = admin::businessEmailLine(business.email);
    state.CurrencySerial = business.currencySerial;
    state.CurrencyName = business.currencyName;
    state.CurrencySymbol = business.currencySymbol;
    state.PVType = business.PV;
    state.PRVType = business.PRV;
    state.SVType = business.SV;
    state.SRVType = business.SRV;
    state.CPVType = business.CPV;
    state.CRVType = business.CRV;
    state.BPVType = business.BPV;
    state.BRVType = business.BRV;
    state.GJVType = business.GJV;
    state.AutoPost = business.posting;
}

QString yearPanelText(const QDate& start, const QDate& end) {
    // Both dates are formatted with the same pattern, giving the form shown in the header's
    // example.
    const QString pattern = QStringLiteral("mmm d, yyyy");
    return QStringLiteral("Financial Year Starting From  ") + data::formatDate(start, pattern) +
           QStringLiteral("  To  ") + data::formatDate(end, pattern);
}

QString mainWindowCaption(const QString& businessName) {
    // The business name is appended as it is; an empty name leaves the caption ending in the
    // separator.
    return QStringLiteral("Quorin General Ledgers - ") + businessName;
}

} // namespace shell
