#include "vouchers/DailyJournal.h"

#include "data/Dates.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/LongWork.h"
#include "ui/WindowParts.h"
#include "vouchers/DayBookModel.h"
#include "vouchers/GJReport.h"
#include "vouchers/OpenVoucherFromLedger.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vouchers {

namespace {

// The grid's columns in pixels (the description column takes what is left).
constexpr int kColumnWidths[DayBookModel::ColumnCount] = {108, 70, 90, 200, 220, 118, 118};

} // namespace

DailyJournal::DailyJournal(LoginState& state, ui::WindowHost* host, QWidget* parent, const QDate& today)
    : QWidget(parent), state_(state), host_(host) {
    setObjectName(QStringLiteral("DailyJournal"));
    setWindowTitle(QStringLiteral("Journal Report"));

    Label2 = new QLabel(QStringLiteral("Journal Report"), this);
    ui::makeHeading(Label2, 1.4);
    auto* label1 = new QLabel(QStringLiteral("For Period From"), this);
    LedgerDt0 = ui::datePicker(this, QStringLiteral("LedgerDt0"));
    auto* label4 = new QLabel(QStringLiteral("To"), this);
    LedgerDt1 = ui::datePicker(this, QStringLiteral("LedgerDt1"));
    ViewBttn = new QPushButton(QStringLiteral("Display"), this);
    ViewBttn->setObjectName(QStringLiteral("ViewBttn"));
    PrintBttn = new QPushButton(QStringLiteral("Print"), this);
    PrintBttn->setObjectName(QStringLiteral("PrintBttn"));

    model_ = new DayBookModel(this);
    // Fixed row heights and column widths: nothing is measured over the rows, so a year shows at once.
    GJGrid =
        ui::fixedColumnGrid(this, QStringLiteral("GJGrid"), model_, kColumnWidths, DayBookModel::DescCol,
                            {DayBookModel::NameCol});

    TranType = new QLabel(this);
    TranType->setObjectName(QStringLiteral("TranType"));
    LedgerTotals = new QGroupBox(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + state_.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TtlLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalDr = ui::totalBox(LedgerTotals, QStringLiteral("TotalDr"), kColumnWidths[DayBookModel::DebitCol]);
    TotalCr = ui::totalBox(LedgerTotals, QStringLiteral("TotalCr"), kColumnWidths[DayBookModel::CreditCol]);

    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(label1);
    periodRow->addWidget(LedgerDt0);
    periodRow->addWidget(label4);
    periodRow->addWidget(LedgerDt1);
    periodRow->addStretch(1);
    periodRow->addWidget(ViewBttn);
    periodRow->addWidget(PrintBttn);
    // The totals stand under the grid's amount columns.
    const int scrollBarRoom = ui::scrollBarRoom(GJGrid);
    auto* totalsInside = new QHBoxLayout(LedgerTotals);
    totalsInside->setContentsMargins(0, 0, 0, 0);
    totalsInside->setSpacing(0);
    totalsInside->addWidget(TtlLbl);
    totalsInside->addSpacing(8);
    totalsInside->addWidget(TotalDr);
    totalsInside->addWidget(TotalCr);
    LedgerTotals->setFlat(true);
    auto* totalsRow = new QHBoxLayout;
    totalsRow->setSpacing(0);
    totalsRow->addWidget(TranType, 1);
    totalsRow->addWidget(LedgerTotals);
    totalsRow->addSpacing(scrollBarRoom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(Label2);
    layout->addLayout(periodRow);
    layout->addWidget(GJGrid, 1);
    layout->addLayout(totalsRow);
    resize(980, 560);
    // The day book opens in the top left corner of the main window.
    ui::openAtTopLeft(this);

    connect(ViewBttn, &QPushButton::clicked, this, &DailyJournal::display);
    connect(PrintBttn, &QPushButton::clicked, this, &DailyJournal::print);
    connect(GJGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            openCurrentVoucher();
    });
    connect(GJGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateCurrentReference(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateCurrentReference(); });

    // Load: the default period; the grid stays empty until Display or Print. A drill-down hand-over left
    // pending is dropped.
    const data::Period period = data::defaultPeriod(today, state_.FYStart, state_.FYEnd);
    LedgerDt0->setDate(period.from);
    LedgerDt1->setDate(period.to);
    state_.LOpen = false;
}

DailyJournal::~DailyJournal() {
    // The grid and its model go with the child widgets, after this window's own members: no signal of
    // theirs may reach this window by then.
    model_->disconnect(this);
    GJGrid->selectionModel()->disconnect(this);
}

const DayBook& DailyJournal::GJQry() const { return model_->dayBook(); }

qint64 DailyJournal::currentTranNo() const {
    const DayBookRow* row = model_->rowAt(GJGrid->currentIndex().row());
    return row ? row->tranNo : 0;
}

int DailyJournal::currentTranType() const {
    const DayBookRow* row = model_->rowAt(GJGrid->currentIndex().row());
    return row ? row->tranType : 0;
}

void DailyJournal::ShowDayBook() {
    // The rows shown go first, so a new day book never has to share the memory with the last one; a year of
    // them is let go off the window's thread, as the next one is read there.
    DayBook lastShown = model_->takeDayBook();
    const int fyid = state_.FYID;
    const QDate from = LedgerDt0->date();
    const QDate to = LedgerDt1->date();
    DayBookModel::Shown next = ui::runLongWork(this, state_.db(), QString::fromLatin1(kReadingText),
                                              [&](const data::Database& db, const ui::WorkProgress& progress) {
                                                  lastShown = DayBook();
                                                  return DayBookModel::prepare(
                                                      loadDayBook(db, fyid, from, to, progress));
                                              });
    TotalDr->setText(next.book.debitTotal.format(data::fmt::Grid));
    TotalCr->setText(next.book.creditTotal.format(data::fmt::Grid));
    model_->setDayBook(std::move(next));
    ui::standOnFirstRow(GJGrid);
}

void DailyJournal::display() {
    if (!ui::typedDatesTaken(this))
        return;
    ui::guardDb(this, [this] { ShowDayBook(); });
}

void DailyJournal::print() {
    if (!ui::typedDatesTaken(this))
        return;
    // The printed rows are always those of the dates shown at the moment of the click.
    if (!ui::guardDb(this, [this] { ShowDayBook(); }))
        return;
    const GJHeading heading{state_.BizName, LedgerDt0->date(), LedgerDt1->date(), state_.CurrencySymbol,
                            state_.UName};
    report::showPreview(this, gjLayout(heading), gjRows(GJQry()));
}

void DailyJournal::openCurrentVoucher() {
    OpenVoucherFromLedger(this, state_, host_, currentTranNo(), currentTranType());
}

void DailyJournal::updateCurrentReference() {
    const DayBookRow* row = model_->rowAt(GJGrid->currentIndex().row());
    TranType->setText(row ? row->tranRefLong : QString());
}

} // namespace vouchers
