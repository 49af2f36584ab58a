#pragma once

// A stand-in for the main window and its voucher windows in tests of the windows that open a voucher:
// the host opens the windows it is told exist, and a stand-in voucher window takes the hand-over the way
// the real one does (its load takes a pending hand-over; EditingRecord shows LedgerRef and clears LOpen).

#include "data/Database.h"
#include "data/LoginState.h"
#include "ui/WindowHost.h"
#include "vouchers/VoucherHandOver.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <sqlite3.h>

#include <memory>
#include <vector>

class FakeVoucherWindow : public QWidget, public vouchers::VoucherHandOver {
public:
    FakeVoucherWindow(LoginState& state, const QString& name) : state_(state) {
        setObjectName(name);
        if (state_.LOpen)
            EditingRecord();
    }
    void EditingRecord() override {
        shown.append(state_.LedgerRef);
        state_.LOpen = false;
    }
    QList<qint64> shown; // the vouchers shown, in order

private:
    LoginState& state_;
};

class FakeVoucherHost : public ui::WindowHost {
public:
    explicit FakeVoucherHost(LoginState& state) : state_(state) {}

    // The windows that exist (others open nothing, as in the product before they are built).
    QSet<QString> known;
    // Windows whose load fails with a database error, as a window's load does when the database fails.
    QSet<QString> failing;
    QStringList showCalls;

    QWidget* showWindow(const QString& name) override {
        showCalls.append(name);
        if (QWidget* w = findWindow(name))
            return w;
        if (!known.contains(name))
            return nullptr;
        if (failing.contains(name))
            throw data::DbError(SQLITE_IOERR, QStringLiteral("disk I/O error"));
        std::unique_ptr<QWidget> w;
        if (name == QLatin1String("OpeningBalancesAcc")) {
            w = std::make_unique<QWidget>();
            w->setObjectName(name);
        } else {
            w = std::make_unique<FakeVoucherWindow>(state_, name);
        }
        open_[name] = w.get();
        owned_.push_back(std::move(w));
        return open_[name];
    }
    QWidget* findWindow(const QString& name) override { return open_.value(name).data(); }
    void rearmAccountTimer() override {}

    FakeVoucherWindow* voucherWindow(const QString& name) {
        return dynamic_cast<FakeVoucherWindow*>(findWindow(name));
    }
    // Opens a window as a menu would, before the test's action.
    FakeVoucherWindow* openFirst(const QString& name) {
        known.insert(name);
        showWindow(name);
        showCalls.clear();
        return voucherWindow(name);
    }

private:
    LoginState& state_;
    QMap<QString, QPointer<QWidget>> open_;
    std::vector<std::unique_ptr<QWidget>> owned_;
};
