/*
 * The job ledger window builds its controls once in the constructor, fills the job list, and then
 * reacts to signals. A change in the list refreshes the four job boxes. Display and Print both go
 * through computeChosenLedger, which refuses when no job is picked and otherwise runs
 * computeJobLedger under ui::guardDb. computeJobLedger fills the totals boxes and then hands the
 * ledger to the model. Print reads Balance and the list's text only after that recompute, so the
 * report heading matches what the window shows. jobs_ and the list's rows are filled in one order,
 * so an index into the list also indexes jobs_.
 */
#include "ledgers/JobLedgers.h"

#include "ledgers/JobLedgerModel.h"
#include "ledgers/JobLedgerReport.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ledgers {

namespace {

// The grid's columns in pixels (the description column takes what is left).
constexpr int kColumnWidths[JobLedgerModel::ColumnCount] = {72, 108, 100, 160, 200, 118, 118, 124};

// Shown by computeChosenLedger whenever chosenJobId gives 0.
const QString kSelectJobTitle = QStringLiteral("Select Job");
const QString kSelectJobText = QStringLiteral("Select a valid job to view ledger.");

// The list shows a job as its number with the description in parentheses.
QString jobText(const accounts::Job& job) {
    // For example, a job numbered J12 described as Roof shows as "J12 (Roof)"; Print later passes
    // this same text to the report caption.
    return job.jobNo + QStringLiteral(" (") + job.jobDesc + u')';
}

} // namespace

JobLedgers::JobLedgers(LoginState& state, ui::WindowHost* host, QWidget* parent)
    : QWidget(parent), state_(state), host_(host) {
    setObjectName(QStringLiteral("JobLedgers"));
    setWindowTitle(QStringLiteral("Job Ledgers"));

    Label5 = new QLabel(QStringLiteral("Job Ledgers"), this);
    ui::makeHeading(Label5, 1.4);
    JobList = new QComboBox(this);
    JobList->setObjectName(QStringLiteral("JobList"));
    JobList->setEditable(false);
    JobList->setMinimumWidth(320);
    // The doubled ampersand shows one; the list is the label's buddy.
    Label1 = new QLabel(QStringLiteral("Job No. && Description"), this);
    Label1->setBuddy(JobList);

    // The captions' order matches the JobTxt indices, which showChosenJob fills in the same order:
    // customer name, incharge, estimated cost, value of work.
    const QString boxCaptions[4] = {QStringLiteral("Customer Name"), QStringLiteral("Job Incharge"),
                                    QStringLiteral("Estimated Cost of Job"), QStringLiteral("Value of Job")};
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        JobTxt[i] = ui::readOnlyBox(this, QStringLiteral("JobTxt%1").arg(i));
        boxes->addWidget(new QLabel(boxCaptions[i], this), 0, i);
        boxes->addWidget(JobTxt[i], 1, i);
    }

    ViewBttn = ui::actionButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Ledger"));
    PrintBttn = ui::actionButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));

    model_ = new JobLedgerModel(this);
    LedgerGrid = ui::fixedColumnGrid(this, QStringLiteral("LedgerGrid"), model_, kColumnWidths,
                                     JobLedgerModel::DescCol, {JobLedgerModel::AccNameCol});

    TranType = new QLabel(this);
    TranType->setObjectName(QStringLiteral("TranType"));
    LedgerTotals = new QFrame(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    TtlLbl = new QLabel(QStringLiteral("Totals"), LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TtlLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each total box is given the pixel width of the grid column it stands under, so a sum lines
    // up with its Debit, Credit or Profit column.
    TotalDr = ui::totalBox(LedgerTotals, QStringLiteral("TotalDr"), kColumnWidths[JobLedgerModel::DebitCol]);
    TotalCr = ui::totalBox(LedgerTotals, QStringLiteral("TotalCr"), kColumnWidths[JobLedgerModel::CreditCol]);
    Balance = ui::totalBox(LedgerTotals, QStringLiteral("Balance"), kColumnWidths[JobLedgerModel::ProfitCol]);
    // The totals stand under the amount columns of the grid.
    auto* totalsRow = new QHBoxLayout(LedgerTotals);
    totalsRow->setContentsMargins(0, 0, 0, 0);
    totalsRow->setSpacing(0);
    totalsRow->addWidget(TtlLbl);
    totalsRow->addSpacing(8);
    totalsRow->addWidget(TotalDr);
    totalsRow->addWidget(TotalCr);
    totalsRow->addWidget(Balance);

    auto* jobRow = new QHBoxLayout;
    jobRow->addWidget(Label1);
    jobRow->addWidget(JobList, 1);
    jobRow->addSpacing(16);
    jobRow->addWidget(ViewBttn);
    jobRow->addWidget(PrintBttn);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(0);
    bottomRow->addWidget(TranType, 1);
    bottomRow->addWidget(LedgerTotals);
    // The row ends with the room ui::scrollBarRoom reports for the grid, so the totals are not
    // pushed out from under their columns by the grid's scroll bar.
    bottomRow->addSpacing(ui::scrollBarRoom(LedgerGrid));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(Label5);
    layout->addLayout(jobRow);
    layout->addLayout(boxes);
    layout->addWidget(LedgerGrid, 1);
    layout->addLayout(bottomRow);
    resize(1000, 560);
    // The ledger opens in the top left corner of the main window.
    ui::openAtTopLeft(this);

    connect(JobList, &QComboBox::currentIndexChanged, this, [this] { showChosenJob(); });
    connect(ViewBttn, &QPushButton::clicked, this, &JobLedgers::display);
    connect(PrintBttn, &QPushButton::clicked, this, &JobLedgers::print);
    connectLedgerGrid(
        LedgerGrid, this, [this] { openCurrentVoucher(); }, [this] { updateCurrentReference(); });

    ui::showStoredTextsFromStart(this);
    // loadJobs runs after the connections, but its signal blocker keeps the clearing, filling and
    // reset of the list from calling showChosenJob.
    loadJobs();
}

JobLedgers::~JobLedgers() {
    // The grid and its model go with the child widgets, after this window's own members: no signal of
    // theirs may reach this window by then.
    model_->disconnect(this);
    // The selection model is an object apart from the grid, and connectLedgerGrid connected to it,
    // so it needs its own disconnect.
    LedgerGrid->selectionModel()->disconnect(this);
    JobList->disconnect(this);
}

void JobLedgers::loadJobs() {
    // Every job, completed ones too; none is picked until the user picks one. The window's factory runs
    // under the database guard, so an error here is shown and the window does not open.
    jobs_ = accounts::JobStore(state_.db()).jobs();
    // Blocks currentIndexChanged while the list is cleared, filled and reset, so showChosenJob
    // does not run partway through the fill.
    const QSignalBlocker blocker(JobList);
    JobList->clear();
    for (const accounts::Job& job : jobs_)
        JobList->addItem(jobText(job), job.jobId);
    // Index -1 leaves no job picked, so chosenJobId gives 0 and Display or Print refuse until the
    // user picks one.
    JobList->setCurrentIndex(-1);
}

const JobLedger& JobLedgers::JobLedgerQry() const {
    // The model's ledger is replaced only by computeJobLedger, so after the list changes it still
    // holds the job of the last Display or Print.
    return model_->ledger();
}

qint64 JobLedgers::chosenJobId() const {
    const int i = JobList->currentIndex();
    // Index -1 or an index past jobs_ gives 0, the value computeChosenLedger takes as no job
    // picked.
    return i >= 0 && i < static_cast<int>(jobs_.size()) ? jobs_[static_cast<size_t>(i)].jobId : 0;
}

qint64 JobLedgers::currentTranNo() const {
    // With no current index the row is -1; when lineAt yields no line the result is 0.
    const JobLedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    return line ? line->tranNo : 0;
}

int JobLedgers::currentTranType() const {
    const JobLedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    return line ? line->tranType : 0;
}

void JobLedgers::showChosenJob() {
    const int i = JobList->currentIndex();
    const accounts::Job* job =
        i >= 0 && i < static_cast<int>(jobs_.size()) ? &jobs_[static_cast<size_t>(i)] : nullptr;
    JobTxt[0]->setText(job ? job->customerName : QString());
    JobTxt[1]->setText(job ? job->jobIncharge : QString());
    JobTxt[2]->setText(job ? job->estimatedCost : QString());
    JobTxt[3]->setText(job ? job->valueofWork : QString());
}

bool JobLedgers::computeChosenLedger() {
    const qint64 jobId = chosenJobId();
    if (jobId == 0) {
        ui::inform(this, kSelectJobTitle, kSelectJobText);
        JobList->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The guard's result is passed back, and Print goes on to the preview only when it is true.
    return ui::guardDb(this, [this, jobId] { computeJobLedger(jobId); });
}

void JobLedgers::computeJobLedger(qint64 jobId) {
    JobLedger ledger = ledgers::computeJobLedger(state_.db(), jobId, state_.FYID);
    // The totals are read before the ledger is moved into the model, because after the move the
    // local ledger may no longer hold them.
    TotalDr->setText(ledger.totalDebit.format(data::fmt::Grid));
    TotalCr->setText(ledger.totalCredit.format(data::fmt::Grid));
    Balance->setText(ledger.profit().format(data::fmt::Grid));
    model_->setLedger(std::move(ledger));
    // Standing on the first row and then updating the label makes the long reference follow the
    // new ledger's current row.
    ui::standOnFirstRow(LedgerGrid);
    updateCurrentReference();
}

void JobLedgers::updateCurrentReference() {
    const JobLedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    TranType->setText(line ? line->tranRefLong : QString());
}

void JobLedgers::display() {
    // The result is not needed here, because a refusal has already been shown to the user.
    computeChosenLedger();
}

void JobLedgers::print() {
    if (!computeChosenLedger())
        return;
    JobLedgerHeading heading;
    heading.businessName = state_.BizName;
    // The list's text is the jobText form, which jobLedgerCaption appends to "Job Ledger -- ".
    heading.job = JobList->currentText();
    heading.currencySymbol = state_.CurrencySymbol;
    // Balance was just set by computeJobLedger, so the printed final profit is the freshly
    // computed one in the grid's format.
    heading.finalProfit = Balance->text();
    heading.userName = state_.UName;
    // The rows come from the model's ledger, the same one whose totals the boxes were filled from.
    report::showPreview(this, jobLedgerLayout(heading), jobLedgerRows(model_->ledger()));
}

void JobLedgers::openCurrentVoucher() {
    const JobLedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    // When the grid has no current row there is no line, and nothing opens.
    if (!line)
        return;
    // voucherOpener_ stays empty unless a test sets it, so the normal path is
    // OpenVoucherFromLedger.
    openLedgerVoucher(voucherOpener_, this, state_, host_, line->tranNo, line->tranType);
}

} // namespace ledgers
