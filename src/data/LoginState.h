#pragma once

#include <QDate>
#include <QString>

#include <memory>

#include "data/AccountList.h"
#include "data/Database.h"

// The login state of Corvane: who is logged in, for which financial year, and the business details,
// currency and preferences read at login. The main window carries it; every window reads it, and only
// the login and the administration windows change it. The names are the product's own.
struct LoginState {
    data::Database* VRELconn = nullptr; // the shared connection, owned by the main window
    int FYID = 0;
    QDate FYStart;
    QDate FYEnd;
    QString BizName;
    QString BizAdd;
    QString BizTel;    // "Tel: ..." with "   Fax: ..." when a fax is stored
    QString BizEMail;  // "E-Mail: ..."
    int CurrencySerial = 0;
    QString CurrencyName;
    QString CurrencySymbol;
    QString UName;
    int VRELUser = 0;  // 1 = administrator, 2..10 operators
    bool VRELWelcome = true;
    bool AutoPost = false;
    bool ExitOpt = false;
    // Print preference per voucher kind: true prints with a description for every line.
    bool PVType = false, PRVType = false, SVType = false, SRVType = false, CPVType = false, CRVType = false,
         BPVType = false, BRVType = false, GJVType = false;

    // Hand-over between windows.
    int HelpID = 0;
    bool LOpen = false;
    qint64 LedgerRef = 0;
    bool BOpen = false;
    QString AccCodeRef;
    int DocType = 0;

    // The shared account list, rebuilt by the main window one second after it loads and after the chart changes.
    data::AccountList AccListRst;

    bool isAdministrator() const { return VRELUser == 1; }
    const data::Database& db() const { return *VRELconn; }
};
