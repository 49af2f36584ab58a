/*
 * Builds the Financial Years dialog and drives it through a RecordBrowser. The list is filled from
 * YearStore, choosing an entry fills the date boxes, and any date change marks an edit. Add asks
 * the store for a proposed new year and shows it unsaved. Save checks the dates, writes through
 * the store inside a guarded database attempt, then reloads the list with the saved year chosen.
 * Cancel ends the change and closes the dialog.
 */
#include "admin/FinancialYears.h"

#include "admin/AdminParts.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace admin {

namespace {

// Both date boxes share one range, from kFirstYearDate to kLastYearDate, so a date outside it
// cannot be picked.
QDateEdit* yearDatePicker(QWidget* parent, const QString& name) {
    QDateEdit* d = ui::datePicker(parent, name);
    d->setDateRange(kFirstYearDate, kLastYearDate);
    return d;
}

} // namespace

// The clock defaults to the current date; setClock can replace it before Add is used.
FinancialYears::FinancialYears(const LoginState& state, QWidget* parent)
    : QDialog(parent), state_(state), store_(state.db()), today_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("FinancialYears"));
    setWindowTitle(QStringLiteral("Financial Years"));
    setModal(true);
    buildWindow();
    ui::showStoredTextsFromStart(this);
    ui::guardDb(this, [this] { loadYears(0); });
}

void FinancialYears::buildWindow() {
    Heading = windowHeading(QStringLiteral("Financial Years"), this);

    FYList = new QListWidget(this);
    FYList->setObjectName(QStringLiteral("FYList"));
    FYDate0 = yearDatePicker(this, QStringLiteral("FYDate0"));
    FYDate1 = yearDatePicker(this, QStringLiteral("FYDate1"));
    FYAbbreviation = ui::readOnlyBox(this, QStringLiteral("FYAbbreviation"));
    FYAbbreviation->setAlignment(Qt::AlignCenter);
    FID = hiddenBox(QStringLiteral("FID"), this);

    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    AddBttn->setToolTip(QStringLiteral("Add New Financial Year"));
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(AddBttn, &QPushButton::clicked, this, &FinancialYears::addYear);
    connect(SaveBttn, &QPushButton::clicked, this, &FinancialYears::saveYear);
    connect(CancelBttn, &QPushButton::clicked, this, &FinancialYears::cancelYear);

    // A changed date must be saved or cancelled before another year is chosen or added.
    browser_ = new RecordBrowser(
        FYList, [this](int row) { showRow(row); }, {AddBttn}, this);
    connect(FYDate0, &QDateEdit::dateChanged, browser_, &RecordBrowser::noteEdit);
    connect(FYDate1, &QDateEdit::dateChanged, browser_, &RecordBrowser::noteEdit);

    auto* form = new QFormLayout;
    auto* startLabel = new QLabel(QStringLiteral("Starting Date"), this);
    startLabel->setBuddy(FYDate0);
    auto* endLabel = new QLabel(QStringLiteral("Ending Date"), this);
    endLabel->setBuddy(FYDate1);
    form->addRow(startLabel, FYDate0);
    form->addRow(endLabel, FYDate1);
    form->addRow(new QLabel(QStringLiteral("Abbreviation"), this), FYAbbreviation);

    layOutRecordWindow(this, Heading, FYList, 120, form, {AddBttn, SaveBttn, CancelBttn}, FID);
    resize(480, 260);
}

// QString::toInt gives 0 for the empty text that showRow leaves after clearing FID, which is how
// "none shown" reads as 0.
int FinancialYears::shownFyid() const {
    return FID->text().toInt();
}

void FinancialYears::loadYears(int select) {
    years_ = store_.years();
    browser_->load(listEntries(), select);
}

// When byNumber_ is set, years_ itself is sorted by fyid, so row i of the list keeps matching
// years_[i] and showRow can index it directly. stable_sort keeps equal numbers in the store's
// order. For example, numbers 3, 1, 2 become entries 1, 2, 3.
std::vector<ListEntry> FinancialYears::listEntries() {
    if (byNumber_)
        std::stable_sort(
            years_.begin(), years_.end(),
            [](const FinancialYearRow& a, const FinancialYearRow& b) { return a.fyid < b.fyid; });
    std::vector<ListEntry> entries;
    for (const FinancialYearRow& y : years_)
        entries.push_back({y.abbreviation, y.fyid});
    return entries;
}

// A row outside years_, such as -1 when nothing is chosen, clears the label and number but leaves
// the dates as they were; shownFyid then returns 0.
void FinancialYears::showRow(int row) {
    if (row >= 0 && row < static_cast<int>(years_.size())) {
        const FinancialYearRow& y = years_[static_cast<std::size_t>(row)];
        FYDate0->setDate(y.start);
        FYDate1->setDate(y.end);
        FYAbbreviation->setText(y.abbreviation);
        FID->setText(QString::number(y.fyid));
    } else {
        FYAbbreviation->clear();
        FID->clear();
    }
    ui::anotherRecordShown(this);
}

void FinancialYears::addYear() {
    // A second Add while one is pending does nothing.
    if (browser_->adding())
        return;
    std::optional<NewYearProposal> proposal;
    YearRefusal refusal;
    if (!ui::guardDb(this, [&] { proposal = store_.proposeNewYear(today_(), &refusal); }))
        return;
    // With no proposal, the store has refused and filled refusal with the title and text shown to
    // the user.
    if (!proposal) {
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    browser_->beginAdding();
    // Add numbers the new year after the highest number, and the list follows the numbers from now on;
    // the new year is not in it yet, so no entry is chosen.
    byNumber_ = true;
    browser_->relist(listEntries());
    // The new year gets the proposed day as both its start and its end, and the proposed number in
    // FID, so shownFyid returns that number until Save.
    browser_->showing([&] {
        FYDate0->setDate(proposal->day);
        FYDate1->setDate(proposal->day);
        ui::anotherRecordShown(this);
        FYAbbreviation->clear();
        FID->setText(QString::number(proposal->fyid));
    });
}

void FinancialYears::saveYear() {
    if (!ui::typedDatesTaken(this))
        return;
    const bool adding = browser_->adding();
    if (!adding && shownFyid() == 0)
        return; // no year is shown
    const QDate start = FYDate0->date();
    const QDate end = FYDate1->date();
    if (const auto refusal = checkYearDates(start, end)) {
        ui::inform(this, refusal->title, refusal->text);
        return;
    }
    // Kept as it is for a change. When adding, it is replaced by addYear's returned number, so the
    // reload below chooses the year just written.
    int fyid = shownFyid();
    const bool saved = ui::guardDb(this, data::Attempt::Save, [&] {
        if (adding)
            fyid = store_.addYear(start, end, state_.VRELUser);
        else
            store_.changeYear(fyid, start, end, state_.VRELUser);
    });
    if (!saved)
        return; // nothing was written; the change stays in the boxes to be saved again or cancelled
    // The change ends only after a successful write; the list is then read again in its own
    // guarded attempt.
    browser_->endChange();
    ui::guardDb(this, data::Attempt::AfterChange, [&] { loadYears(fyid); });
}

void FinancialYears::cancelYear() {
    browser_->endChange();
    reject();
}

} // namespace admin
