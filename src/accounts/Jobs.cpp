/*
 * Runs the job card dialog: a grid of every job the store returns, above boxes that show the job
 * of the current row. The constructor builds the window, then reads the list and shows its first
 * row. Picking a row in the grid goes through showRow to showJob. Add puts the window into
 * adding_, blanks the boxes, and disables the grid, Add and Job Card until a save succeeds or
 * Cancel is pressed. Save reads the boxes with jobFromBoxes, checks the job, stores it and reads
 * the list again at the saved key. Together, currentRow_ and adding_ decide which key Save writes
 * under and which job Job Card prints.
 */
#include "accounts/Jobs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "accounts/JobCardReport.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WholeFigures.h"
#include "ui/WindowParts.h"

namespace accounts {

namespace {

// Builds a one-line box for a job field. A field whose jobFieldLimit is 0 gets no text limit.
// Every box selects all its text when it takes the focus, so typing replaces the old value.
QLineEdit* makeBox(const QString& name, JobField field, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (const int limit = jobFieldLimit(field))
        ui::TextLimit::install(e, limit);
    ui::SelectAllOnFocus::install(e);
    return e;
}

// Builds a several-line box that always takes the field's limit. Tab moves to the next box instead
// of putting a tab character into the text.
QPlainTextEdit* makeTextBox(const QString& name, JobField field, QWidget* parent) {
    auto* e = new ui::LimitedTextBox(jobFieldLimit(field), parent);
    e->setObjectName(name);
    e->setTabChangesFocus(true);
    ui::SelectAllOnFocus::install(e);
    return e;
}

// The buddy takes the focus when the caption's shortcut is used. In a caption, "&&" shows a single
// "&", as in "Order No. && Date".
QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// buildWindow must run before the list is read, because loading fills the grid and the boxes it
// creates.
Jobs::Jobs(const LoginState& state, QWidget* parent) : QDialog(parent), state_(state), store_(state.db()) {
    setObjectName(QStringLiteral("Jobs"));
    setWindowTitle(QStringLiteral("Job Card"));
    setModal(true);
    buildWindow();
    ui::showStoredTextsFromStart(this);
    // With no key to select, loadJobs shows the first row. If there are no jobs, it shows blank
    // boxes dated today.
    ui::guardDb(this, [this] { loadJobs(std::nullopt); });
    // Browsing mode turns on the grid, Add and Job Card. Save and Cancel are never disabled by
    // setBrowsing.
    setBrowsing(true);
}

void Jobs::buildWindow() {
    Heading = new QLabel(QStringLiteral("JOBS"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.5);
    Heading->setAlignment(Qt::AlignCenter);

    // Holds the key of the shown job, or stays empty when the job has none, such as a blank new
    // job.
    JobID = new QLineEdit(this);
    JobID->setObjectName(QStringLiteral("JobID"));
    JobID->setVisible(false);

    DocNo = makeBox(QStringLiteral("DocNo"), JobField::JobNo, this);
    TrDate = ui::entryDatePicker(this, QStringLiteral("TrDate"));
    TrDate->setDate(QDate::currentDate());
    Desc = makeTextBox(QStringLiteral("Desc"), JobField::JobDesc, this);
    OrderNo = makeBox(QStringLiteral("OrderNo"), JobField::OrderRefDate, this);
    DelDate = makeBox(QStringLiteral("DelDate"), JobField::ExpDeliveryDate, this);
    EstCost = makeBox(QStringLiteral("EstCost"), JobField::EstimatedCost, this);
    JobValue = makeBox(QStringLiteral("JobValue"), JobField::ValueofWork, this);
    JobEmp = makeBox(QStringLiteral("JobEmp"), JobField::JobIncharge, this);
    CompDate = makeBox(QStringLiteral("CompDate"), JobField::CompletionDate, this);
    CompleteOpt = new QCheckBox(QStringLiteral("Job Completed "), this);
    CompleteOpt->setObjectName(QStringLiteral("CompleteOpt"));
    DelRef = makeBox(QStringLiteral("DelRef"), JobField::DeliveryRefDate, this);
    Remarks = makeTextBox(QStringLiteral("Remarks"), JobField::Remarks, this);

    CustomerFrame = new QGroupBox(QStringLiteral("Customer"), this);
    CustomerFrame->setObjectName(QStringLiteral("CustomerFrame"));
    PartyNameTxt = makeBox(QStringLiteral("PartyNameTxt"), JobField::CustomerName, CustomerFrame);
    PartyAddress = makeTextBox(QStringLiteral("PartyAddress"), JobField::Address, CustomerFrame);
    PartyTel = makeBox(QStringLiteral("PartyTel"), JobField::Telephone, CustomerFrame);
    PartyContact = makeBox(QStringLiteral("PartyContact"), JobField::Contact, CustomerFrame);
    // The three several-line boxes keep the same fixed height, so the two columns of the form stay
    // level.
    Desc->setFixedHeight(52);
    PartyAddress->setFixedHeight(52);
    Remarks->setFixedHeight(52);

    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The shared read-only grid: whole rows, one current row, fixed row heights and no row numbers,
    // which are none of the job list's columns.
    ui::setUpRowGrid(Grid, &model_);
    Grid->setAlternatingRowColors(true);
    // Remarks, the last column, takes the width that is left and is never narrower than its width here:
    // the columns fit the grid at the window's opening size, beside a long list's scroll bar too.
    Grid->horizontalHeader()->setStretchLastSection(true);
    // These widths add up to 940 pixels, which leaves room for the scroll bar within the
    // 1000-pixel window. The array needs one entry per model column.
    const int widths[JobsModel::ColumnCount] = {70, 80, 220, 160, 105, 125, 80, 100};
    for (int c = 0; c < JobsModel::ColumnCount; ++c)
        Grid->setColumnWidth(c, widths[c]);
    // The value of work shows whole where it was written as a figure; typed words are cut like the other texts.
    Grid->setItemDelegate(new ui::WholeFiguresDelegate(
        [this](const QModelIndex& index) {
            // Returns true for cells whose text may be cut. A value of work such as 125000 shows
            // whole; the same column holding words is cut like Description.
            switch (index.column()) {
            case JobsModel::ValueCol:
                return !writtenAsFigure(model_.job(index.row()).valueofWork);
            case JobsModel::DescCol:
            case JobsModel::CustomerCol:
            case JobsModel::RemarksCol:
                return true;
            default:
                return false;
            }
        },
        Grid));
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // showRow sets currentRow_ itself, so a change to the row already shown does
                // nothing. While adding, the check keeps a change of the current row from
                // overwriting the new job's boxes.
                if (current.isValid() && current.row() != currentRow_ && !adding_)
                    showRow(current.row());
            });

    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    JobCard = ui::actionButton(QStringLiteral("Job Card"), QStringLiteral("JobCard"), this);
    connect(AddBttn, &QPushButton::clicked, this, &Jobs::addJob);
    connect(SaveBttn, &QPushButton::clicked, this, &Jobs::saveJob);
    connect(CancelBttn, &QPushButton::clicked, this, &Jobs::cancelJob);
    connect(JobCard, &QPushButton::clicked, this, &Jobs::printJobCard);

    // The job on the left, the customer and the rest on the right, the list under them.
    auto* jobForm = new QFormLayout;
    jobForm->addRow(captionFor(QStringLiteral("Job No"), DocNo, this), DocNo);
    jobForm->addRow(captionFor(QStringLiteral("Date"), TrDate, this), TrDate);
    jobForm->addRow(captionFor(QStringLiteral("Job Description"), Desc, this), Desc);
    jobForm->addRow(captionFor(QStringLiteral("Order No. && Date"), OrderNo, this), OrderNo);
    jobForm->addRow(captionFor(QStringLiteral("Exp. Delivery Date"), DelDate, this), DelDate);
    jobForm->addRow(captionFor(QStringLiteral("Job Incharge"), JobEmp, this), JobEmp);
    jobForm->addRow(captionFor(QStringLiteral("Estimated Cost"), EstCost, this), EstCost);
    jobForm->addRow(captionFor(QStringLiteral("Value of Job"), JobValue, this), JobValue);

    auto* customerForm = new QFormLayout(CustomerFrame);
    customerForm->addRow(captionFor(QStringLiteral("Name"), PartyNameTxt, CustomerFrame), PartyNameTxt);
    customerForm->addRow(captionFor(QStringLiteral("Address"), PartyAddress, CustomerFrame), PartyAddress);
    customerForm->addRow(captionFor(QStringLiteral("Telephone"), PartyTel, CustomerFrame), PartyTel);
    customerForm->addRow(captionFor(QStringLiteral("Contact"), PartyContact, CustomerFrame), PartyContact);

    auto* restForm = new QFormLayout;
    restForm->addRow(captionFor(QStringLiteral("Completion Date"), CompDate, this), CompDate);
    // The empty caption lines the check box up with the boxes above and below it.
    restForm->addRow(QString(), CompleteOpt);
    restForm->addRow(captionFor(QStringLiteral("Delivery Ref. && Dt"), DelRef, this), DelRef);
    restForm->addRow(captionFor(QStringLiteral("Remarks"), Remarks, this), Remarks);

    auto* right = new QVBoxLayout;
    right->addWidget(CustomerFrame);
    right->addLayout(restForm);
    right->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(jobForm, 1);
    top->addSpacing(16);
    top->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, JobCard}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }

    auto* page = new QVBoxLayout(this);
    page->addWidget(Heading);
    page->addLayout(top);
    page->addLayout(buttons);
    page->addWidget(Grid, 1);
    // JobID is in the layout only so that the dialog owns it; it stays hidden.
    page->addWidget(JobID);

    // Within the smallest screen (1024 x 768) under its title bar, the buttons in view; the list shows
    // fewer rows.
    resize(1000, 630);
}

// ---------------------------------------------------------------------------------------------------
// The list and the shown job

std::optional<qint64> Jobs::currentJobId() const {
    // When currentRow_ is out of range, there is no job. An example is -1 after the list was read
    // empty.
    if (adding_ || currentRow_ < 0 || currentRow_ >= model_.rowCount())
        return std::nullopt;
    return model_.job(currentRow_).jobId;
}

// Picks the row of the given key. If there is no key, or the key is no longer in the list, it
// falls back to row 0; when the list is empty, it uses -1.
void Jobs::loadJobs(std::optional<qint64> select) {
    model_.setJobs(store_.jobs());
    int row = select ? model_.rowOf(*select) : -1;
    if (row < 0 && model_.rowCount() > 0)
        row = 0;
    showRow(row);
}

// currentRow_ is set first, so currentJobId already names the new row when showJob runs.
void Jobs::showRow(int row) {
    currentRow_ = row;
    {
        // Blocking the selection model stops currentRowChanged from calling showRow again. It also
        // keeps the view from hearing about the change, so the viewport is repainted by hand
        // below.
        const QSignalBlocker block(Grid->selectionModel());
        if (row >= 0) {
            const QModelIndex index = model_.index(row, 0);
            Grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
            Grid->scrollTo(index);
        } else {
            Grid->selectionModel()->clearSelection();
        }
    }
    Grid->viewport()->update();
    if (row >= 0) {
        showJob(model_.job(row));
    } else {
        // With no row to show, the boxes are cleared and the date is set to today, just as Add
        // does.
        Job empty;
        empty.jobDate = QDate::currentDate();
        showJob(empty);
    }
}

void Jobs::showJob(const Job& job) {
    // A key of 0 leaves JobID empty. A job with no valid date shows today's date.
    JobID->setText(job.jobId ? QString::number(job.jobId) : QString());
    DocNo->setText(job.jobNo);
    TrDate->setDate(job.jobDate.isValid() ? job.jobDate : QDate::currentDate());
    ui::anotherRecordShown(this);
    Desc->setPlainText(job.jobDesc);
    OrderNo->setText(job.orderRefDate);
    DelDate->setText(job.expDeliveryDate);
    PartyNameTxt->setText(job.customerName);
    PartyAddress->setPlainText(job.address);
    PartyTel->setText(job.telephone);
    PartyContact->setText(job.contact);
    EstCost->setText(job.estimatedCost);
    JobValue->setText(job.valueofWork);
    JobEmp->setText(job.jobIncharge);
    CompDate->setText(job.completionDate);
    CompleteOpt->setChecked(job.completed);
    DelRef->setText(job.deliveryRefDate);
    Remarks->setPlainText(job.remarks);
}

Job Jobs::jobFromBoxes() const {
    Job j;
    // A new job always carries key 0. When browsing with no current row, the key is also 0;
    // saveJob refuses that case before it gets here.
    j.jobId = adding_ ? 0 : currentJobId().value_or(0);
    j.jobNo = DocNo->text();
    j.jobDate = TrDate->date();
    j.jobDesc = Desc->toPlainText();
    j.orderRefDate = OrderNo->text();
    j.expDeliveryDate = DelDate->text();
    j.customerName = PartyNameTxt->text();
    j.address = PartyAddress->toPlainText();
    j.telephone = PartyTel->text();
    j.contact = PartyContact->text();
    j.estimatedCost = EstCost->text();
    j.valueofWork = JobValue->text();
    j.jobIncharge = JobEmp->text();
    j.completionDate = CompDate->text();
    j.completed = CompleteOpt->isChecked();
    j.deliveryRefDate = DelRef->text();
    j.remarks = Remarks->toPlainText();
    return j;
}

void Jobs::setBrowsing(bool browsing) {
    AddBttn->setEnabled(browsing);
    Grid->setEnabled(browsing);
    JobCard->setEnabled(browsing);
}

// Moves the focus to the box a refusal names. JobField::None leaves the focus where it is.
void Jobs::focusField(JobField field) {
    QWidget* target = nullptr;
    switch (field) {
    case JobField::JobNo: target = DocNo; break;
    case JobField::JobDate: target = TrDate; break;
    case JobField::JobDesc: target = Desc; break;
    case JobField::OrderRefDate: target = OrderNo; break;
    case JobField::ExpDeliveryDate: target = DelDate; break;
    case JobField::CustomerName: target = PartyNameTxt; break;
    case JobField::Address: target = PartyAddress; break;
    case JobField::Telephone: target = PartyTel; break;
    case JobField::Contact: target = PartyContact; break;
    case JobField::EstimatedCost: target = EstCost; break;
    case JobField::ValueofWork: target = JobValue; break;
    case JobField::JobIncharge: target = JobEmp; break;
    case JobField::CompletionDate: target = CompDate; break;
    case JobField::DeliveryRefDate: target = DelRef; break;
    case JobField::Remarks: target = Remarks; break;
    case JobField::None: break;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------------
// Actions

void Jobs::addJob() {
    // A second Add while one is open does nothing, so text already typed into the boxes is kept.
    if (adding_)
        return;
    adding_ = true;
    setBrowsing(false);
    Job blank;
    blank.jobDate = QDate::currentDate();
    showJob(blank);
    DocNo->setFocus(Qt::OtherFocusReason);
}

void Jobs::saveJob() {
    // Nothing is saved while a typed date has not been taken.
    if (!ui::typedDatesTaken(this))
        return;
    // Outside adding, there must be a current job to update. An empty list reaches this refusal.
    if (!adding_ && !currentJobId()) {
        ui::inform(this, kCannotSave, QStringLiteral("Click on Add Button before adding record."));
        return;
    }
    const Job job = jobFromBoxes();
    // A refusal brings its own title, message and the field to focus, so the user lands on the box
    // to correct.
    if (const auto refusal = checkJob(job)) {
        ui::inform(this, refusal->title, refusal->message);
        focusField(refusal->focus);
        return;
    }
    JobSaveResult result;
    // If the store cannot be reached, the window stays in its mode and the boxes keep their text,
    // so Save can be tried again.
    if (!ui::guardDb(this, data::Attempt::Save, [&] { result = store_.save(job); }))
        return;
    if (!result.ok()) {
        ui::inform(this, result.refusal->title, result.refusal->message);
        focusField(result.refusal->focus);
        return;
    }
    // adding_ is cleared before the list is shown again. Otherwise the grid's row handler would
    // skip the new row, and currentJobId would stay empty.
    adding_ = false;
    setBrowsing(true);
    // Should the list not be read, the saved job is shown from what was written, so that Save changes it
    // rather than the job shown before Add.
    Job saved = job;
    saved.jobId = result.jobId;
    // The first step reads the list and selects the saved key. The second step is used only when
    // that read fails: keep places the saved job in list order, and showRow shows it.
    ui::followChange(this, kJobShownAsStored, [&] { loadJobs(result.jobId); },
                     [&] { showRow(model_.keep(saved)); });
}

void Jobs::cancelJob() {
    // Cancel drops whatever the boxes hold and reads the list again, showing the first job.
    adding_ = false;
    setBrowsing(true);
    ui::guardDb(this, [this] { loadJobs(std::nullopt); });
}

void Jobs::printJobCard() {
    // The job card prints a stored job; a job being added has none yet.
    if (!AddBttn->isEnabled())
        return;
    if (!ui::typedDatesTaken(this))
        return;
    // When the list is empty, the key passed on is empty.
    accounts::printJobCard(this, state_, currentJobId());
}

void Jobs::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the window: it would drop a job being typed without a word.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a plain Esc is swallowed. Esc with a modifier, and every other key, go to QDialog
        // as usual.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace accounts
