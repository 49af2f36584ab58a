/*
 * Builds the balance sheet window and runs its View in two steps. View reads the chosen day,
 * rebuilds TempBS through BalanceSheetStore under the database guard, and keeps the read-back
 * sides in BSRptRst with their heading in BalOnDate. The single-shot Timer2 then calls showReport,
 * which builds the report rows from those sides, opens the preview and drops them. PreviewBttn
 * stays disabled from a View that passes the date check until showReport has run or the rebuild
 * has failed.
 */
#include "statements/BalanceSheet.h"

#include "data/Dates.h"
#include "report/ReportFrame.h"
#include "report/ReportPreview.h"
#include "statements/BalSheetReport.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/WindowParts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace statements {

BalanceSheet::BalanceSheet(LoginState& state, QWidget* parent, const QDate& today)
    : QDialog(parent), state_(state), today_(today) {
    setObjectName(QStringLiteral("BalanceSheet"));
    setWindowTitle(QStringLiteral("Balance Sheet"));

    Label2 = new QLabel(QStringLiteral("Balance Sheet"), this);
    ui::makeHeading(Label2, 1.4);
    Label2->setAlignment(Qt::AlignCenter);
    Period0 = new QRadioButton(QStringLiteral("&To date"), this);
    Period0->setObjectName(QStringLiteral("Period0"));
    Period1 = new QRadioButton(QStringLiteral("On &Date"), this);
    Period1->setObjectName(QStringLiteral("Period1"));
    DateOn = ui::entryDatePicker(this, QStringLiteral("DateOn"));
    PreviewBttn = ui::actionButton(QStringLiteral("View"), QStringLiteral("PreviewBttn"), this);
    PreviewBttn->setToolTip(QStringLiteral("Preview Balance Sheet"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Single-shot, so each View that gets through leads to exactly one showReport.
    Timer2->setSingleShot(true);
    Timer2->setInterval(ui::delays().balanceSheetMs);

    auto* choices = new QGridLayout;
    choices->addWidget(Period0, 0, 0);
    choices->addWidget(Period1, 1, 0);
    choices->addWidget(DateOn, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(choices);
    layout->addWidget(PreviewBttn, 0, Qt::AlignRight);

    // The default choice ignores the date, so the date waits for "On &Date".
    Period0->setChecked(true);
    DateOn->setEnabled(false);
    // Today when today lies within the year, else the year's end.
    DateOn->setDate(data::defaultPeriod(today_, state_.FYStart, state_.FYEnd).to);

    // toggled carries the checked state, so the picker is enabled exactly while "On &Date" is
    // checked.
    connect(Period1, &QRadioButton::toggled, DateOn, &QWidget::setEnabled);
    connect(PreviewBttn, &QPushButton::clicked, this, &BalanceSheet::view);
    connect(Timer2, &QTimer::timeout, this, &BalanceSheet::showReport);
}

void BalanceSheet::view() {
    // A second click while the timer is pending would replace BSRptRst before the first rows are
    // printed, so it is ignored.
    if (!PreviewBttn->isEnabled() || Timer2->isActive())
        return;
    if (!ui::typedDatesTaken(this))
        return;
    PreviewBttn->setEnabled(false);
    const bool onDate = Period1->isChecked();
    BalOnDate = report::frame::asOn(onDate ? DateOn->date() : today_);
    // "&To date" passes no day, so the whole year counts; "On &Date" counts the vouchers up to and
    // including the picker's day.
    const std::optional<QDate> on = onDate ? std::optional<QDate>(DateOn->date()) : std::nullopt;
    std::vector<BalanceSheetSide> rows;
    const bool written =
        ui::guardDb(this, [&] { rows = BalanceSheetStore(state_.db()).rebuild(state_.FYID, on); });
    if (!written) {
        // The error has been shown; nothing was written, and the user may try again.
        PreviewBttn->setEnabled(true);
        return;
    }
    // Held until the timer fires; showReport reads them from here.
    BSRptRst = std::move(rows);
    Timer2->start();
}

void BalanceSheet::showReport() {
    // Stopped here too, so a direct call leaves no timeout pending to print again.
    Timer2->stop();
    // Without held rows (no successful View) nothing is printed, but the button is still enabled
    // again below.
    if (BSRptRst) {
        BalSheetHeading heading;
        heading.businessName = state_.BizName;
        heading.balOnDate = BalOnDate;
        heading.currencySymbol = state_.CurrencySymbol;
        heading.userName = state_.UName;
        const report::ReportRow rows = balSheetRows(*BSRptRst);
        report::showPreview(this, balSheetLayout(heading), rows, report::ReportContext{today_});
        // The rows are dropped once the preview returns, so a later showReport without a View
        // prints nothing.
        BSRptRst.reset();
    }
    PreviewBttn->setEnabled(true);
}

} // namespace statements
