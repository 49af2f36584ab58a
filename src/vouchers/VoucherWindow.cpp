#include "vouchers/VoucherWindow.h"

#include "accounts/LineGrid.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/MessageService.h"
#include "ui/NumericKeyFilter.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"
#include "vouchers/AmountInWords.h"
#include "vouchers/VoucherPrint.h"
#include "vouchers/VoucherWindowRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace vouchers {

namespace {

const QString kModifyAccounts = QStringLiteral("ModifyAccounts");
constexpr int kNewAccountRight = 12;

// The picture shown while the voucher is posted.
QPixmap postedStamp() {
    const QSize size(150, 44);
    QPixmap stamp(size);
    stamp.fill(Qt::transparent);
    QPainter p(&stamp);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0, 120, 40);
    p.setPen(QPen(green, 3));
    p.drawRoundedRect(QRectF(2.5, 2.5, size.width() - 5, size.height() - 5), 7, 7);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(24);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("POSTED"));
    return stamp;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Ends a hand-over however the attempt to show its voucher ends, an error included.
class DropHandOver {
public:
    explicit DropHandOver(LoginState& state) : state_(state) {}
    ~DropHandOver() { state_.LOpen = false; }
    DropHandOver(const DropHandOver&) = delete;
    DropHandOver& operator=(const DropHandOver&) = delete;

private:
    LoginState& state_;
};

} // namespace

const QColor VoucherWindow::kCancelledColour(0xFF, 0x00, 0x00);
const QColor VoucherWindow::kNotCancelledColour(0x40, 0x40, 0x40);

VoucherWindow::VoucherWindow(LoginState& state, ui::WindowHost* host, const VoucherKind& kind,
                             QWidget* parent)
    : QWidget(parent), state_(state), host_(host), kind_(kind) {
    setObjectName(kind.windowName.toString());
    setWindowTitle(kind.caption.toString());
    buildWindow();
    ui::showStoredTextsFromStart(this);

    PrintTimer = new QTimer(this);
    PrintTimer->setObjectName(QStringLiteral("PrintTimer"));
    PrintTimer->setSingleShot(true); // one tick per save: the print cannot run twice
    PrintTimer->setInterval(ui::delays().voucherPrintMs);
    connect(PrintTimer, &QTimer::timeout, this, &VoucherWindow::printAfterSave);

    lastSavedTranNo_ = 0;
    prepareNewVoucher();
    if (state_.LOpen) {
        lastSavedTranNo_ = state_.LedgerRef;
        EditingRecord();
    }
}

VoucherWindow::~VoucherWindow() = default;

void VoucherWindow::buildWindow() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(6);

    // Heading, with the posted picture at the right.
    auto* top = new QHBoxLayout;
    Label2 = new QLabel(kind_.heading.toString(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    ui::makeHeading(Label2, 1.6);
    Label2->setAlignment(Qt::AlignCenter);
    PostPic = new QLabel(this);
    PostPic->setObjectName(QStringLiteral("PostPic"));
    PostPic->setPixmap(postedStamp());
    QSizePolicy keep = PostPic->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    PostPic->setSizePolicy(keep);
    auto* leftSpace = new QWidget(this);
    leftSpace->setFixedWidth(PostPic->sizeHint().width());
    top->addWidget(leftSpace);
    top->addWidget(Label2, 1);
    top->addWidget(PostPic);
    root->addLayout(top);

    // Number, date, description and job.
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    DocNo = new QLineEdit(this);
    DocNo->setObjectName(QStringLiteral("DocNo"));
    DocNo->setMaxLength(kDocNoLimit);
    DocNo->setFixedWidth(110);
    ui::NumericKeyFilter::install(DocNo, kDocNoLimit);
    ui::SelectAllOnFocus::install(DocNo);
    TrDate = ui::entryDatePicker(this, QStringLiteral("TrDate"));
    TrDate->setFixedWidth(130);
    CancelOption = new QCheckBox(QStringLiteral("Cancel "), this);
    CancelOption->setObjectName(QStringLiteral("CancelOption"));
    PostBttn = ui::actionButton(text::kPostVoucher, QStringLiteral("PostBttn"), this);
    PostBttn->setMinimumWidth(120);
    Desc = new QLineEdit(this);
    Desc->setObjectName(QStringLiteral("Desc"));
    ui::TextLimit::install(Desc, kDescLimit);
    ui::SelectAllOnFocus::install(Desc);
    JobList = new QComboBox(this);
    JobList->setObjectName(QStringLiteral("JobList"));
    JobList->setEditable(true);
    JobList->setInsertPolicy(QComboBox::NoInsert);
    JobList->setMinimumWidth(360);

    auto* serialLbl = caption(QStringLiteral("Serial No"), this);
    auto* dateLbl = caption(QStringLiteral("Date"), this);
    auto* descLbl = caption(QStringLiteral("Description"), this);
    // Stored as "Job No && Description ": the doubled ampersand shows as one.
    auto* jobLbl = new QLabel(QStringLiteral("Job No && Description "), this);
    jobLbl->setObjectName(QStringLiteral("JobLbl"));
    jobLbl->setBuddy(JobList);
    form->addWidget(serialLbl, 0, 0);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(DocNo);
    numberRow->addSpacing(16);
    numberRow->addWidget(dateLbl);
    numberRow->addSpacing(form->horizontalSpacing()); // as between the other captions and their boxes
    numberRow->addWidget(TrDate);
    numberRow->addStretch(1);
    numberRow->addWidget(CancelOption);
    numberRow->addSpacing(12);
    numberRow->addWidget(PostBttn);
    form->addLayout(numberRow, 0, 1);
    form->addWidget(descLbl, 1, 0);
    form->addWidget(Desc, 1, 1);
    form->addWidget(jobLbl, 2, 0);
    auto* jobRow = new QHBoxLayout;
    jobRow->addWidget(JobList);
    jobRow->addStretch(1);
    form->addLayout(jobRow, 2, 1);
    form->setColumnStretch(1, 1);
    root->addLayout(form);
    // A voucher is typed from the top down: Tab leaves the date for the description and the job, never for
    // the Cancel box beside it, where a stray key would cancel the voucher.
    setTabOrder(TrDate, Desc);
    setTabOrder(Desc, JobList);

    // The lines.
    Grid = new accounts::LineGrid(accounts::LineGridConfig::voucher(), this);
    Grid->setDatabase(&state_.db());
    Grid->setAccountList(&state_.AccListRst);
    Grid->setPickerHost(this);
    Grid->setMinimumHeight(260);
    root->addWidget(Grid, 1);

    // Totals under the amount columns, the difference notice beside them. The amount columns are the
    // grid's last two, at its right edge whatever the window's width.
    auto* totals = new QHBoxLayout;
    totals->setSpacing(0);
    Grid->DiffLbl()->setParent(this);
    totals->addWidget(Grid->DiffLbl(), 1);
    TFrame = new QFrame(this);
    TFrame->setObjectName(QStringLiteral("TFrame"));
    auto* tf = new QHBoxLayout(TFrame);
    tf->setContentsMargins(0, 0, 0, 0);
    tf->setSpacing(0);
    TLbl = caption(QStringLiteral("Totals"), TFrame);
    TLbl->setObjectName(QStringLiteral("TLbl"));
    QFont bold = TLbl->font();
    bold.setBold(true);
    TLbl->setFont(bold);
    Grid->DTot()->setParent(TFrame);
    Grid->CTot()->setParent(TFrame);
    Grid->DTot()->setFixedWidth(Grid->columnWidth(accounts::LineGridModel::DebitCol));
    Grid->CTot()->setFixedWidth(Grid->columnWidth(accounts::LineGridModel::CreditCol));
    tf->addWidget(TLbl);
    tf->addSpacing(8);
    tf->addWidget(Grid->DTot());
    tf->addWidget(Grid->CTot());
    totals->addWidget(TFrame);
    totals->addSpacing(ui::scrollBarRoom(Grid));
    root->addLayout(totals);

    auto* words = new QHBoxLayout;
    auto* wordsLbl = caption(QStringLiteral("Amount in Words:"), this);
    wordsLbl->setFont(bold);
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    AmtWords->setTextFormat(Qt::PlainText);
    words->addWidget(wordsLbl, 0, Qt::AlignTop);
    words->addWidget(AmtWords, 1);
    root->addLayout(words);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    PrevBttn = ui::actionButton(QStringLiteral("<<"), QStringLiteral("PrevBttn"), this);
    PrevBttn->setToolTip(QStringLiteral("Previous Record"));
    NextBttn = ui::actionButton(QStringLiteral(">>"), QStringLiteral("NextBttn"), this);
    NextBttn->setToolTip(QStringLiteral("Next Record"));
    for (QPushButton* b : {PrevBttn, NextBttn}) {
        b->setFixedWidth(44);
        buttons->addWidget(b);
    }
    buttons->addSpacing(12);
    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), this);
    SaveBttn = ui::actionButton(QStringLiteral("Save (Ctrl+S)"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    DelBttn = ui::actionButton(QStringLiteral("Delete"), QStringLiteral("DelBttn"), this);
    EditBttn = ui::actionButton(QStringLiteral("Find"), QStringLiteral("EditBttn"), this);
    RetBttn = ui::actionButton(QStringLiteral("Retrieve Last Saved"), QStringLiteral("RetBttn"), this);
    PrintBill = ui::actionButton(QStringLiteral("Print"), QStringLiteral("PrintBill"), this);
    CA = ui::actionButton(QStringLiteral("New Account"), QStringLiteral("CA"), this);
    for (QPushButton* b : {AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill, CA})
        buttons->addWidget(b);
    buttons->addStretch(1);
    root->addLayout(buttons);

    // Not shown: the posted flag and the key of the shown voucher.
    PostOpt = new QCheckBox(QStringLiteral("Posted "), this);
    PostOpt->setObjectName(QStringLiteral("PostOpt"));
    PostOpt->hide();
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->hide();

    connect(PostOpt, &QCheckBox::toggled, this, [this](bool posted) {
        PostBttn->setText(posted ? text::kUnpostVoucher : text::kPostVoucher);
        PostPic->setVisible(posted);
    });
    connect(CancelOption, &QCheckBox::toggled, this, [this](bool cancelled) { setCancelled(cancelled); });
    connect(Grid, &accounts::LineGrid::totalsChanged, this, &VoucherWindow::showTotals);
    connect(Grid, &accounts::LineGrid::saveRequested, this, &VoucherWindow::saveVoucher);
    // Ctrl+S anywhere in the window; the lines grid keeps the key for itself and asks through
    // saveRequested, so one press saves once wherever the focus is.
    SaveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    SaveKey->setContext(Qt::WidgetWithChildrenShortcut);
    SaveKey->setAutoRepeat(false);
    connect(SaveKey, &QShortcut::activated, this, &VoucherWindow::saveVoucher);

    connect(PrevBttn, &QPushButton::clicked, this, &VoucherWindow::previousVoucher);
    connect(NextBttn, &QPushButton::clicked, this, &VoucherWindow::nextVoucher);
    connect(AddBttn, &QPushButton::clicked, this, &VoucherWindow::addVoucher);
    connect(SaveBttn, &QPushButton::clicked, this, &VoucherWindow::saveVoucher);
    connect(CancelBttn, &QPushButton::clicked, this, &VoucherWindow::cancelChanges);
    connect(DelBttn, &QPushButton::clicked, this, &VoucherWindow::deleteVoucher);
    connect(EditBttn, &QPushButton::clicked, this, &VoucherWindow::openSearch);
    connect(RetBttn, &QPushButton::clicked, this, &VoucherWindow::retrieveLastSaved);
    connect(PrintBill, &QPushButton::clicked, this, &VoucherWindow::printVoucher);
    connect(CA, &QPushButton::clicked, this, &VoucherWindow::newAccount);
    connect(PostBttn, &QPushButton::clicked, this, &VoucherWindow::togglePosted);

    setCancelled(false);
    // With its frame it fits the work area of the smallest screen (1024 x 768), its buttons in view.
    resize(910, 600);
    // The window opens at the top left corner of the main window's work area.
    ui::openAtTopLeft(this);
}

void VoucherWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        DocNo->setFocus();
        sayWhenNoNumber();
    }
}

void VoucherWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes are dropped without a question. A print still waiting for its second is dropped with
    // the window; the voucher itself is stored.
    PrintTimer->stop();
    state_.LedgerRef = 0;
    QWidget::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------
// New voucher, showing a saved one, totals and marks

void VoucherWindow::NewVoucher() {
    if (ui::guardDb(this, [this] { prepareNewVoucher(); }))
        sayWhenNoNumber();
}

void VoucherWindow::sayWhenNoNumber() {
    if (adding_ && noNumber_ && isVisible())
        ui::inform(this, text::kNoVoucherNumber, text::kNumbersUsedUp);
}

void VoucherWindow::prepareNewVoucher() {
    // Everything is read before anything on the screen changes, so that an error leaves the window as it was.
    const std::optional<qint64> number = proposedDocNo(state_.db(), kind_.tranType, state_.FYID);
    const std::vector<JobChoice> jobs = voucherJobChoices(state_.db());
    const bool mayPost = ui::CheckRight(this, state_, kind_.postRight, false);

    fillJobs(jobs);
    mayPost_ = mayPost;
    noNumber_ = !number;
    showBlankVoucher(number ? QString::number(*number) : QString());
}

void VoucherWindow::showBlankVoucher(const QString& docNo) {
    adding_ = true;
    shown_.reset();
    written_.reset();
    TranNo->clear();
    Grid->setLines({});
    DocNo->setText(docNo);
    TrDate->setDate(QDate::currentDate());
    ui::anotherRecordShown(this);
    Desc->clear();
    setJob(0);
    setCancelled(false);
    setPosted(state_.AutoPost);
    Grid->TotalValue();
    saving_ = false;
    setButtonsEnabled(true);
    newFace_ = face();
}

bool VoucherWindow::showSaved(qint64 tranNo) {
    std::optional<Voucher> v = loadVoucher(state_.db(), tranNo, kind_.tranType, state_.FYID);
    if (!v) {
        ui::inform(this, text::kRecordNotFound, text::kLastSavedNotFound);
        return false;
    }
    // The list keeps the voucher's own job even when it has been completed since.
    const std::vector<JobChoice> jobs = voucherJobChoices(state_.db(), v->header.jobId);

    fillJobs(jobs);
    showStored(*v);
    return true;
}

void VoucherWindow::showStored(const Voucher& v) {
    adding_ = false;
    shown_ = v.header;
    TranNo->setText(QString::number(v.header.tranNo));
    Grid->setLines(v.lines);
    DocNo->setText(QString::number(v.header.docNo));
    TrDate->setDate(v.header.tranDate);
    ui::anotherRecordShown(this);
    Desc->setText(v.header.desc);
    setJob(v.header.jobId);
    setCancelled(v.header.cancel);
    setPosted(v.header.posted);
    Grid->TotalValue();
}

void VoucherWindow::showWritten() {
    // The job list is the one the voucher's job was chosen from, so it still holds that job.
    showStored(*written_);
    saving_ = false;
    setButtonsEnabled(true);
}

void VoucherWindow::EditingRecord() {
    // The hand-over is taken whether or not its voucher can be shown: left pending, a voucher deleted
    // since would surface as "Record Not Found" in the next voucher window opened from a menu.
    const DropHandOver drop(state_);
    ui::guardDb(this, [this] {
        if (hasVouchersOfKind())
            showSaved(state_.LedgerRef);
    });
}

void VoucherWindow::showTotals(const accounts::LineTotals& totals) {
    // A total past the largest amount has no figure to put in words; the grid's notice tells of it.
    AmtWords->setText(totals.pastLargest ? QString()
                                         : state_.CurrencyName + u' ' + AmountInWords(totals.debit) +
                                               QStringLiteral(" only."));
}

void VoucherWindow::setPosted(bool posted) {
    const QSignalBlocker block(PostOpt);
    PostOpt->setChecked(posted);
    PostBttn->setText(posted ? text::kUnpostVoucher : text::kPostVoucher);
    PostPic->setVisible(posted);
}

void VoucherWindow::setCancelled(bool cancelled) {
    if (CancelOption->isChecked() != cancelled) {
        const QSignalBlocker block(CancelOption);
        CancelOption->setChecked(cancelled);
    }
    // The caption turns red and bold while the voucher is cancelled.
    QPalette pal = CancelOption->palette();
    pal.setColor(QPalette::WindowText, cancelled ? kCancelledColour : kNotCancelledColour);
    pal.setColor(QPalette::ButtonText, cancelled ? kCancelledColour : kNotCancelledColour);
    CancelOption->setPalette(pal);
    QFont f = CancelOption->font();
    f.setBold(cancelled);
    CancelOption->setFont(f);
}

void VoucherWindow::togglePosted() {
    setPosted(!PostOpt->isChecked());
}

void VoucherWindow::setButtonsEnabled(bool enabled) {
    for (QPushButton* b : {CA, AddBttn, SaveBttn, CancelBttn, DelBttn, EditBttn, RetBttn, PrintBill})
        b->setEnabled(enabled);
    PostBttn->setEnabled(enabled && mayPost_);
}

// ---------------------------------------------------------------------------------------------------------
// Jobs

void VoucherWindow::fillJobs(const std::vector<JobChoice>& jobs) {
    const QSignalBlocker block(JobList);
    JobList->clear();
    for (const JobChoice& j : jobs)
        JobList->addItem(j.text, j.jobId);
}

void VoucherWindow::setJob(qint64 jobId) {
    const int index = jobId != 0 ? JobList->findData(jobId) : -1;
    JobList->setCurrentIndex(index);
    if (index < 0)
        JobList->setEditText(QString());
}

std::optional<qint64> VoucherWindow::chosenJob() const {
    const QString typed = JobList->currentText();
    if (typed.isEmpty())
        return 0;
    // Jobs may share a number and a description: the entry chosen in the list wins over the first with its
    // text.
    int index = JobList->currentIndex();
    if (index < 0 || JobList->itemText(index) != typed)
        index = JobList->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return std::nullopt;
    return JobList->itemData(index).toLongLong();
}

// ---------------------------------------------------------------------------------------------------------
// Save, print after save, delete

void VoucherWindow::saveVoucher() {
    startSave(AfterSave::NewVoucher);
}

void VoucherWindow::printVoucher() {
    startSave(AfterSave::Print);
}

void VoucherWindow::startSave(AfterSave after) {
    // From a save until the next new voucher nothing is saved again, whichever way it is asked for.
    if (saving_)
        return;
    if (!ui::typedDatesTaken(this))
        return;
    if (Grid->tellRefusedAmount())
        return;
    // A press that reaches a new voucher nothing has been typed into (the second of a double click, the
    // first having saved the voucher before it) stores nothing and takes no number.
    if (adding_ && newFace_ && face() == *newFace_)
        return;
    if (saveCase(adding_, PostOpt->isChecked(), mayPost_, state_.AutoPost) == SaveCase::ConfirmUnpost) {
        if (!ui::confirm(this, text::kSaveConfirmation, text::kUnpostQuestion)) {
            // Print cannot print the changes without storing them: the stored voucher comes back instead.
            if (after == AfterSave::Print && shown_)
                ui::guardDb(this, [this] { showSaved(shown_->tranNo); });
            return;
        }
        setPosted(false);
    }
    afterSave_ = after;
    runSave();
}

VoucherFace VoucherWindow::face() const {
    return {DocNo->text(),          TrDate->date(),          Desc->text(),
            JobList->currentText(), CancelOption->isChecked(), PostOpt->isChecked(),
            Grid->lineModel()->lineCount()};
}

SaveForm VoucherWindow::saveForm() const {
    SaveForm form;
    form.tranType = kind_.tranType;
    form.fyid = state_.FYID;
    form.yearStart = state_.FYStart;
    form.yearEnd = state_.FYEnd;
    form.shownTranNo = adding_ || !shown_ ? 0 : shown_->tranNo;
    form.docNoText = DocNo->text();
    form.tranDate = TrDate->date();
    form.jobText = JobList->currentText();
    form.jobListed = chosenJob().has_value();
    // The lines' own totals: the grid's hold the largest amount in place of a total past it.
    const std::vector<VoucherLine> lines = Grid->lines();
    form.debitTotal = debitTotal(lines);
    form.creditTotal = creditTotal(lines);
    return form;
}

void VoucherWindow::runSave() {
    SaveCheck check = SaveCheck::Passed;
    if (!ui::guardDb(this, data::Attempt::Save, [&] { check = checkSave(state_.db(), saveForm()); }))
        return;
    if (check != SaveCheck::Passed) {
        ui::inform(this, text::kCannotSave, saveCheckMessage(check));
        if (check == SaveCheck::NumberInUse)
            ui::focusWithTextSelected(DocNo);
        return;
    }
    if (!writeShownVoucher())
        return;
    if (afterSave_ == AfterSave::NewVoucher)
        newVoucherAfterSave();
    else
        PrintTimer->start();
}

void VoucherWindow::newVoucherAfterSave() {
    if (ui::followChange(this, text::kSavedShownAsStored, [this] { prepareNewVoucher(); }, [this] { showWritten(); }))
        sayWhenNoNumber();
}

bool VoucherWindow::writeShownVoucher() {
    saving_ = true;
    setButtonsEnabled(false);

    VoucherHeader h;
    h.tranNo = adding_ || !shown_ ? 0 : shown_->tranNo;
    h.docNo = parseDocNo(DocNo->text()).value_or(0);
    h.tranDate = TrDate->date();
    h.desc = Desc->text();
    h.tranType = kind_.tranType;
    h.jobId = static_cast<int>(chosenJob().value_or(0));
    h.fyid = state_.FYID;
    h.cancel = CancelOption->isChecked();
    h.posted = PostOpt->isChecked();

    const std::vector<VoucherLine> lines = Grid->lines();
    qint64 tranNo = 0;
    bool written = false;
    ui::guardDb(this, data::Attempt::Save, [&] {
        try {
            tranNo = writeVoucher(state_.db(), h, lines, state_.VRELUser);
            written = true;
        } catch (const DuplicateVoucherNumber&) {
            ui::inform(this, text::kCannotSave, text::kDuplicateNumber);
            ui::focusWithTextSelected(DocNo);
        } catch (const VoucherMissing&) {
            ui::inform(this, text::kCannotSave, text::kVoucherGone);
        } catch (const VoucherTotalPastLargest&) {
            ui::inform(this, text::kCannotSave, text::kTotalPastLargest);
        }
    });
    if (!written) {
        // Nothing was stored (one transaction): the window stays as it was, ready to try again.
        saving_ = false;
        setButtonsEnabled(true);
        return false;
    }
    lastSavedTranNo_ = tranNo;
    printTranNo_ = tranNo;
    TranNo->setText(QString::number(tranNo));
    h.tranNo = tranNo;
    written_ = Voucher{h, linesAsStored(lines, h.desc)};
    return true;
}

void VoucherWindow::printAfterSave() {
    // A print that fails leaves the saved voucher on the screen, where Print prints it.
    const auto print = [this] {
        printVouchers(this, state_, kind_, VoucherPrintCriteria::oneVoucher(printTranNo_));
    };
    if (ui::followChange(this, text::kSavedNotPrinted, print, [this] { showWritten(); }))
        newVoucherAfterSave();
}

void VoucherWindow::deleteVoucher() {
    bool deleted = false;
    ui::guardDb(this, data::Attempt::Delete, [&] {
        if (!ui::CheckRight(this, state_, kind_.deleteRight))
            return;
        if (adding_ || !shown_) {
            ui::inform(this, text::kNoRecordFound, text::kSelectToDelete);
            return;
        }
        if (!hasVouchersOfKind()) {
            ui::inform(this, text::kNoRecordFound, text::kNothingToDelete);
            return;
        }
        if (!ui::confirmDelete(this, text::kDeleteConfirmation, text::deleteQuestion(shown_->docNo)))
            return;
        vouchers::deleteVoucher(state_.db(), shown_->tranNo);
        deleted = true;
    });
    if (!deleted)
        return;
    // The voucher is gone whatever follows: should no new voucher be ready, the window shows a blank one
    // without the number, which needs the books, and the box says the delete went through, not that nothing
    // was deleted.
    const auto showBlank = [this] {
        noNumber_ = false;
        showBlankVoucher(QString());
    };
    if (ui::followChange(this, text::kDeletedNotShown, [this] { prepareNewVoucher(); }, showBlank))
        sayWhenNoNumber();
}

// ---------------------------------------------------------------------------------------------------------
// Browsing and the other buttons

bool VoucherWindow::hasVouchersOfKind() const {
    return hasVouchers(state_.db(), kind_.tranType, state_.FYID);
}

void VoucherWindow::showRef(const std::optional<VoucherRef>& ref) {
    if (!ref)
        return;
    state_.LedgerRef = ref->tranNo;
    state_.LOpen = true;
    const DropHandOver drop(state_);
    showSaved(state_.LedgerRef);
}

void VoucherWindow::previousVoucher() {
    ui::guardDb(this, [this] {
        if (!hasVouchersOfKind() || !ui::CheckRight(this, state_, kind_.viewSavedRight))
            return;
        const std::optional<qint64> shown = adding_ || !shown_ ? std::nullopt : std::optional(shown_->docNo);
        showRef(vouchers::previousVoucher(state_.db(), kind_.tranType, state_.FYID, shown));
    });
}

void VoucherWindow::nextVoucher() {
    ui::guardDb(this, [this] {
        if (!hasVouchersOfKind() || !ui::CheckRight(this, state_, kind_.viewSavedRight))
            return;
        if (adding_ || !shown_) {
            ui::inform(this, text::kLastRecord, text::kAlreadyOnLast);
            return;
        }
        showRef(vouchers::nextVoucher(state_.db(), kind_.tranType, state_.FYID, shown_->docNo));
    });
}

void VoucherWindow::retrieveLastSaved() {
    ui::guardDb(this, [this] {
        if (!hasVouchersOfKind())
            return;
        state_.LedgerRef = lastSavedTranNo_;
        if (showSaved(state_.LedgerRef))
            state_.LOpen = false;
    });
}

void VoucherWindow::addVoucher() {
    if (adding_) {
        ui::inform(this, text::kCannotAdd, text::kAlreadyAdding);
        return;
    }
    NewVoucher();
}

void VoucherWindow::cancelChanges() {
    if (adding_ || !shown_) {
        NewVoucher();
        return;
    }
    ui::guardDb(this, [this] { showSaved(shown_->tranNo); });
}

void VoucherWindow::newAccount() {
    bool allowed = false;
    ui::guardDb(this, [&] { allowed = ui::CheckRight(this, state_, kNewAccountRight); });
    if (allowed && host_)
        host_->showWindow(kModifyAccounts);
}

void VoucherWindow::openSearch() {
    if (host_ && !kind_.searchWindowName.isEmpty())
        host_->showWindow(kind_.searchWindowName.toString());
}

} // namespace vouchers
