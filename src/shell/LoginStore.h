#pragma once

#include "admin/UserStore.h"
#include "admin/YearStore.h"
#include "data/Database.h"
#include "data/LoginState.h"

#include <QDate>
#include <QString>
#include <vector>

namespace shell {

// The database side of the login window: no widgets, so it is tested without a screen.

// The users and years the login lists are the rows the administration windows keep.
using LoginUser = admin::UserRow;
using LoginYear = admin::FinancialYearRow;

// The single BusinessInfo row, as far as the login reads it.
struct BusinessRow {
    QString name;
    QString address;
    QString telephones; // may be Null in the table: read as empty
    QString fax;        // may be Null or empty
    QString email;
    int defaultUserId = 0;
    int defaultFyid = 0;
    int currencySerial = 0;
    QString currencyName;
    QString currencySymbol;
    bool PV = false, PRV = false, SV = false, SRV = false, CPV = false, CRV = false, BPV = false, BRV = false,
         GJV = false;
    bool posting = false;
};

// Users in the order of their numbers; the stored password never leaves the database layer.
std::vector<LoginUser> readLoginUsers(const data::Database& db);
// Financial years ordered by their label.
std::vector<LoginYear> readLoginYears(const data::Database& db);
// Throws DbError when the row is missing.
BusinessRow readBusinessRow(const data::Database& db);

// Removes accounts without a sub type or a main type, then sub types without a main type. Runs at every
// start, before anyone logs in, so that a chart broken by an interrupted edit never reaches a window.
void deleteOrphanedChartRows(const data::Database& db);

// Stores the user and year the login proposes from now on.
void storeLoginDefaults(const data::Database& db, int userId, int fyid);

// "Tel: " and the telephones, then "   Fax: " and the fax when one is stored.
QString businessTelephoneLine(const QString& telephones, const QString& fax);

// Copies the login state into the main window's members, in the order the main window expects them.
void handOverLogin(LoginState& state, const LoginUser& user, const LoginYear& year,
                   const BusinessRow& business);

// The status bar's year panel: "Financial Year Starting From  Jul 1, 2023  To  Jun 30, 2024".
QString yearPanelText(const QDate& start, const QDate& end);

// The main window's caption after the login.
QString mainWindowCaption(const QString& businessName);

} // namespace shell
