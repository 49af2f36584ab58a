#include "admin/FinancialYears.h"

#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace admin {

namespace {

constexpr int kFyidRole = Qt::UserRole;

QDateEdit* yearDatePicker(QWidget* parent, const QString& name) {
    QDateEdit* d = ui::datePicker(parent, name);
    d->setDateRange(kFirstYearDate, kLastYearDate);
    return d;
}

} // namespace

FinancialYears::FinancialYears(const LoginState& state, QWidget* parent)
    : QDialog(parent), state_(state), store_(state.db()), today_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("FinancialYears"));
    setWindowTitle(QStringLiteral("Financial Years"));
    setModal(true);
    buildWindow();
    ui::guardDb(this, [this] { loadYears(0); });
    setBrowsing(true);
}

void FinancialYears::buildWindow() {
    Heading = new QLabel(QStringLiteral("Financial Years"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.5);
    Heading->setAlignment(Qt::AlignCenter);

    FYList = new QListWidget(this);
    FYList->setObjectName(QStringLiteral("FYList"));
    FYList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FYList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_ && row >= 0)
            showRow(row);
    });

    FYDate0 = yearDatePicker(this, QStringLiteral("FYDate0"));
    FYDate1 = yearDatePicker(this, QStringLiteral("FYDate1"));
    connect(FYDate0, &QDateEdit::dateChanged, this, &FinancialYears::datesEdited);
    connect(FYDate1, &QDateEdit::dateChanged, this, &FinancialYears::datesEdited);

    FYAbbreviation = ui::readOnlyBox(this, QStringLiteral("FYAbbreviation"));
    FYAbbreviation->setAlignment(Qt::AlignCenter);

    FID = new QLineEdit(this);
    FID->setObjectName(QStringLiteral("FID"));
    FID->setVisible(false);

    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    AddBttn->setToolTip(QStringLiteral("Add New Financial Year"));
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    connect(AddBttn, &QPushButton::clicked, this, &FinancialYears::addYear);
    connect(SaveBttn, &QPushButton::clicked, this, &FinancialYears::saveYear);
    connect(CancelBttn, &QPushButton::clicked, this, &FinancialYears::cancelYear);

    auto* form = new QFormLayout;
    auto* startLabel = new QLabel(QStringLiteral("Starting Date"), this);
    startLabel->setBuddy(FYDate0);
    auto* endLabel = new QLabel(QStringLiteral("Ending Date"), this);
    endLabel->setBuddy(FYDate1);
    auto* abbreviationLabel = new QLabel(QStringLiteral("Abbreviation"), this);
    form->addRow(startLabel, FYDate0);
    form->addRow(endLabel, FYDate1);
    form->addRow(abbreviationLabel, FYAbbreviation);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    right->addLayout(buttons);

    auto* body = new QHBoxLayout;
    FYList->setFixedWidth(120);
    body->addWidget(FYList);
    body->addSpacing(12);
    body->addLayout(right, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(body, 1);
    page->addWidget(FID);
    resize(480, 260);
}

int FinancialYears::shownFyid() const {
    return FID->text().toInt();
}

void FinancialYears::loadYears(int select) {
    years_ = store_.years();
    int row = 0;
    {
        const QSignalBlocker block(FYList);
        FYList->clear();
        for (std::size_t i = 0; i < years_.size(); ++i) {
            auto* item = new QListWidgetItem(years_[i].abbreviation, FYList);
            item->setData(kFyidRole, years_[i].fyid);
            if (years_[i].fyid == select)
                row = static_cast<int>(i);
        }
    }
    showRow(years_.empty() ? -1 : row);
}

void FinancialYears::showRow(int row) {
    showing_ = true;
    {
        const QSignalBlocker block(FYList);
        FYList->setCurrentRow(row);
    }
    if (row >= 0 && row < static_cast<int>(years_.size())) {
        const FinancialYearRow& y = years_[static_cast<std::size_t>(row)];
        showDates(y.start, y.end);
        FYAbbreviation->setText(y.abbreviation);
        FID->setText(QString::number(y.fyid));
    } else {
        FYAbbreviation->clear();
        FID->clear();
    }
    showing_ = false;
}

void FinancialYears::showDates(const QDate& start, const QDate& end) {
    const bool wasShowing = showing_;
    showing_ = true;
    FYDate0->setDate(start);
    FYDate1->setDate(end);
    showing_ = wasShowing;
}

void FinancialYears::datesEdited() {
    if (showing_)
        return;
    // A changed date must be saved or cancelled before another year is chosen or added.
    editing_ = true;
    setBrowsing(false);
}

void FinancialYears::setBrowsing(bool browsing) {
    FYList->setEnabled(browsing);
    AddBttn->setEnabled(browsing);
}

void FinancialYears::addYear() {
    if (adding_)
        return;
    std::optional<NewYearProposal> proposal;
    YearRefusal refusal;
    if (!ui::guardDb(this, [&] { proposal = store_.proposeNewYear(today_(), &refusal); }))
        return;
    if (!proposal) {
        ui::inform(this, refusal.title, refusal.text);
        return;
    }
    setBrowsing(false);
    adding_ = true;
    showing_ = true;
    showDates(proposal->day, proposal->day);
    FYAbbreviation->clear();
    FID->setText(QString::number(proposal->fyid));
    showing_ = false;
}

void FinancialYears::saveYear() {
    if (!adding_ && shownFyid() == 0)
        return; // no year is shown
    const QDate start = FYDate0->date();
    const QDate end = FYDate1->date();
    if (const auto refusal = checkYearDates(start, end)) {
        ui::inform(this, refusal->title, refusal->text);
        return;
    }
    int fyid = shownFyid();
    const bool saved = ui::guardDb(this, [&] {
        if (adding_)
            fyid = store_.addYear(start, end, state_.VRELUser);
        else
            store_.changeYear(fyid, start, end, state_.VRELUser);
    });
    if (!saved)
        return; // nothing was written; the change stays in the boxes to be saved again or cancelled
    adding_ = false;
    editing_ = false;
    setBrowsing(true);
    ui::guardDb(this, [&] { loadYears(fyid); });
}

void FinancialYears::cancelYear() {
    adding_ = false;
    editing_ = false;
    setBrowsing(true);
    reject();
}

} // namespace admin
