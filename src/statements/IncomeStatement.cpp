/*
 * Builds the income statement window, with three period options and their date pickers, and runs
 * its View in one call. periodChanged enables only the pickers that the checked option uses. View
 * reads choice(), rejects a backwards period, builds the heading line, reads the figures into
 * PLSRst under the database guard, and shows the preview. It then drops PLSRst and enables "View"
 * again whether or not the read succeeded. Nothing is written to the database on the way.
 */
#include "statements/IncomeStatement.h"

#include "data/Dates.h"
#include "report/ReportPreview.h"
#include "statements/IncStatementReport.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace statements {

IncomeStatement::IncomeStatement(LoginState& state, QWidget* parent, const QDate& today)
    : QDialog(parent), state_(state), today_(today) {
    setObjectName(QStringLiteral("IncomeStatement"));
    setWindowTitle(QStringLiteral("Income Statement"));

    Label2 = new QLabel(QStringLiteral("Income Statement"), this);
    ui::makeHeading(Label2, 1.4);
    Label2->setAlignment(Qt::AlignCenter);
    Period0 = new QRadioButton(QStringLiteral("To &date"), this);
    Period0->setObjectName(QStringLiteral("Period0"));
    Period1 = new QRadioButton(QStringLiteral("&Upto"), this);
    Period1->setObjectName(QStringLiteral("Period1"));
    Period2 = new QRadioButton(QStringLiteral("For Period &From"), this);
    Period2->setObjectName(QStringLiteral("Period2"));
    DateUpto = ui::entryDatePicker(this, QStringLiteral("DateUpto"));
    DateFrom = ui::entryDatePicker(this, QStringLiteral("DateFrom"));
    Label1 = new QLabel(QStringLiteral("To"), this);
    DateTo = ui::entryDatePicker(this, QStringLiteral("DateTo"));
    PreviewBttn = ui::actionButton(QStringLiteral("View"), QStringLiteral("PreviewBttn"), this);
    PreviewBttn->setToolTip(QStringLiteral("Preview Income Statement"));

    auto* choices = new QGridLayout;
    choices->addWidget(Period0, 0, 0);
    choices->addWidget(Period1, 1, 0);
    choices->addWidget(DateUpto, 1, 1);
    choices->addWidget(Period2, 2, 0);
    choices->addWidget(DateFrom, 2, 1);
    choices->addWidget(Label1, 2, 2);
    choices->addWidget(DateTo, 2, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(choices);
    layout->addWidget(PreviewBttn, 0, Qt::AlignRight);

    // Each picker shows today when today lies within the year; else the year's end, or its whole span.
    const data::Period period = data::defaultPeriod(today_, state_.FYStart, state_.FYEnd);
    DateUpto->setDate(period.to);
    DateFrom->setDate(period.from);
    DateTo->setDate(period.to);
    // The default choice ignores the dates, so they wait for an option that uses them.
    Period0->setChecked(true);
    // The options are connected only below, so setChecked emits nothing here; this call sets the
    // pickers' first state.
    periodChanged();

    for (QRadioButton* option : {Period0, Period1, Period2})
        connect(option, &QRadioButton::toggled, this, [this] { periodChanged(); });
    connect(PreviewBttn, &QPushButton::clicked, this, &IncomeStatement::view);
}

void IncomeStatement::periodChanged() {
    DateUpto->setEnabled(Period1->isChecked());
    DateFrom->setEnabled(Period2->isChecked());
    DateTo->setEnabled(Period2->isChecked());
}

IncomePeriodChoice IncomeStatement::choice() const {
    IncomePeriodChoice c;
    // Falls back to "To &date" when neither of the other options is checked.
    c.period = Period1->isChecked()   ? IncomePeriod::Upto
               : Period2->isChecked() ? IncomePeriod::FromTo
                                      : IncomePeriod::ToDate;
    // All three dates are read whatever the option; limitsOf uses only those the period needs.
    c.upto = DateUpto->date();
    c.from = DateFrom->date();
    c.to = DateTo->date();
    return c;
}

void IncomeStatement::view() {
    // Ignores clicks that arrive while a View is running.
    if (!PreviewBttn->isEnabled())
        return;
    if (!ui::typedDatesTaken(this))
        return;
    const IncomePeriodChoice c = choice();
    // For example, From 10 March To 1 March is rejected here and the button stays enabled; the
    // same day at both ends passes.
    if (!isValidPeriod(c)) {
        ui::inform(this, kInvalidDateTitle, kInvalidDateText);
        return;
    }
    PreviewBttn->setEnabled(false);
    // Set before the read, so the heading always matches the choice being read.
    PLSPeriod = incomePeriodCaption(c, today_);
    const bool read =
        ui::guardDb(this, [&] { PLSRst = incomeStatementFigures(state_.db(), state_.FYID, limitsOf(c)); });
    // On a failed read guardDb has already shown the error, so no preview opens.
    if (read) {
        IncStatementHeading heading;
        heading.businessName = state_.BizName;
        heading.period = PLSPeriod;
        heading.currencySymbol = state_.CurrencySymbol;
        heading.userName = state_.UName;
        const report::ReportRow rows = incStatementRows(*PLSRst);
        report::showPreview(this, incStatementLayout(heading), rows, report::ReportContext{today_});
    }
    // Cleared whether or not the read succeeded, so no figures outlive the View.
    PLSRst.reset();
    PreviewBttn->setEnabled(true);
}

} // namespace statements
