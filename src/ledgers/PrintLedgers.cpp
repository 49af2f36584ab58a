#include "ledgers/PrintLedgers.h"

#include "data/DatabaseFile.h"
#include "ledgers/AccLedgerMultiReport.h"
#include "ledgers/CodeBoxPicker.h"
#include "ledgers/LedgerRule.h"
#include "report/LazyPages.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/LongWork.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace ledgers {

namespace {

// Where the picker's list opens under each code box, in the window's twips.
constexpr int kFromListTopTwips = 2280;
constexpr int kToListTopTwips = 3000;

const QString kAccountTypeTitle = QStringLiteral("Select Account Type");
// What the waiting window says while Print reads the lines and lays the report out.
const QString kPreparingText = QStringLiteral("Preparing Ledgers, Please Wait ......");

// What Print makes off the window's thread: the rows, and the pages laid out over them.
struct PrintedLedgers {
    std::unique_ptr<report::ReportRow> rows;
    std::unique_ptr<report::LazyPages> pages;
};
const QString kAccountCodeTitle = QStringLiteral("Select Account Code");

QComboBox* choiceList(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    box->setMinimumWidth(260);
    return box;
}

void fill(QComboBox* box, const std::vector<ChoiceItem>& items) {
    const QSignalBlocker block(box);
    box->clear();
    for (const ChoiceItem& item : items)
        box->addItem(item.text, item.id);
    box->setCurrentIndex(-1);
    box->clearEditText();
}

} // namespace

PrintLedgers::PrintLedgers(LoginState& state, QWidget* parent, const QDate& today)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("PrintLedgers"));
    setWindowTitle(QStringLiteral("Print Accounts Ledgers"));

    Label1 = new QLabel(QStringLiteral("Print Accounts Ledgers"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::makeHeading(Label1, 1.4);
    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    ui::makeHeading(WaitLbl, 1.1);
    WaitLbl->setAlignment(Qt::AlignCenter);
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));
    WaitLbl2->setAlignment(Qt::AlignCenter);

    LFrame = new QFrame(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    LFrame->setFrameShape(QFrame::StyledPanel);

    auto* options = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("All Accounts"), QStringLiteral("Main Account Type"),
                                 QStringLiteral("Range")};
    for (int i = 0; i < 3; ++i) {
        LedgerOpt[size_t(i)] = new QRadioButton(captions[i], LFrame);
        LedgerOpt[size_t(i)]->setObjectName(QStringLiteral("LedgerOpt%1").arg(i));
        options->addButton(LedgerOpt[size_t(i)], i);
    }
    LedgerOpt[0]->setChecked(true);

    MainList = choiceList(LFrame, QStringLiteral("MainList"));
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), LFrame);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = choiceList(LFrame, QStringLiteral("SubList"));

    Label3 = new QLabel(QStringLiteral("From"), LFrame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("To"), LFrame);
    Label2->setObjectName(QStringLiteral("Label2"));
    CodeFrom = new QLineEdit(LFrame);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeFrom->setFixedWidth(90);
    AccFrom = ui::readOnlyBox(LFrame, QStringLiteral("AccFrom"));
    CodeTo = new QLineEdit(LFrame);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    CodeTo->setFixedWidth(90);
    AccTo = ui::readOnlyBox(LFrame, QStringLiteral("AccTo"));

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    LedgerDt0 = ui::datePicker(LFrame, QStringLiteral("LedgerDt0"));
    LedgerDt1 = ui::datePicker(LFrame, QStringLiteral("LedgerDt1"));
    auto* label4 = new QLabel(QStringLiteral("To"), LFrame);
    label4->setObjectName(QStringLiteral("Label4"));
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = ui::actionButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), LFrame);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));

    auto* grid = new QGridLayout(LFrame);
    grid->setColumnStretch(3, 1);
    grid->addWidget(LedgerOpt[0], 0, 0, 1, 2);
    grid->addWidget(LedgerOpt[1], 1, 0, 1, 2);
    grid->addWidget(MainList, 1, 2, 1, 2);
    grid->addWidget(SubTypeOpt, 2, 1);
    grid->addWidget(SubList, 2, 2, 1, 2);
    grid->addWidget(LedgerOpt[2], 3, 0, 1, 2);
    grid->addWidget(Label3, 4, 1, Qt::AlignRight);
    grid->addWidget(CodeFrom, 4, 2);
    grid->addWidget(AccFrom, 4, 3);
    grid->addWidget(Label2, 5, 1, Qt::AlignRight);
    grid->addWidget(CodeTo, 5, 2);
    grid->addWidget(AccTo, 5, 3);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(PeriodOpt);
    periodRow->addWidget(LedgerDt0);
    periodRow->addWidget(label4);
    periodRow->addWidget(LedgerDt1);
    periodRow->addStretch(1);
    grid->addLayout(periodRow, 6, 0, 1, 4);
    grid->addWidget(NewPageOpt, 7, 0, 1, 4);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(PrintBttn);
    grid->addLayout(buttonRow, 8, 0, 1, 4);
    grid->setColumnMinimumWidth(0, 16);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addStretch(1);
    layout->addWidget(WaitLbl);
    layout->addWidget(WaitLbl2);
    layout->addWidget(LFrame);
    layout->addStretch(1);
    resize(620, 420);

    try {
        mainTypes_ = mainTypeChoices(state_.db());
    } catch (const std::exception&) {
        loadFailure_ = std::current_exception();
    }
    fill(MainList, mainTypes_);

    // The picker serves the two code boxes; the list opens under the box that has the focus. It reads its
    // list as it is made: after the main types could not be read it would only wait for the same lock once
    // more before the window closes, so a user would wait twice for one box.
    if (!loadFailure_) {
        picker_ = new CodeBoxPicker(this, state_.db(), state_.AccListRst);
        picker_->addBox(CodeFrom, AccFrom, kFromListTopTwips);
        picker_->addBox(CodeTo, AccTo, kToListTopTwips);
    }

    connect(options, &QButtonGroup::idClicked, this, [this] { choiceChanged(); });
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    connect(MainList, &QComboBox::editTextChanged, this, &PrintLedgers::mainTypeEdited);
    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt0->setEnabled(on);
        LedgerDt1->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintLedgers::print);

    // Load: the default period of the ledgers (dates off until "For Period From" is ticked), the state that
    // "All Accounts" gives, the wait labels instead of the choices, and the update 200 ms later.
    const data::Period period = defaultLedgerPeriod(today, state_.FYStart, state_.FYEnd);
    LedgerDt0->setDate(period.from);
    LedgerDt1->setDate(period.to);
    LedgerDt0->setEnabled(false);
    LedgerDt1->setEnabled(false);
    choiceChanged();
    LFrame->hide();
    ui::showStoredTextsFromStart(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(ui::delays().ledgerUpdateMs);
    connect(Timer1, &QTimer::timeout, this, &PrintLedgers::startUpdate);
    Timer1->start();
}

PrintLedgers::~PrintLedgers() {
    stopUpdate();
}

bool PrintLedgers::isUpdating() const {
    return worker_ != nullptr;
}

void PrintLedgers::startUpdate() {
    if (worker_ || ready_)
        return;
    // Without its main types the window is no more use than without its running balances.
    if (loadFailure_) {
        closeAfter(loadFailure_);
        return;
    }
    // The worker has a connection of its own: a connection serves one thread. The window's connection is
    // not used meanwhile, and the window is modal, so nothing else writes to the lines while it runs.
    const QString path = state_.db().path();
    const int fyid = state_.FYID;
    stop_ = false;
    workerFailure_ = nullptr;
    worker_ = QThread::create([this, path, fyid] {
        try {
            data::Database db = data::openProductDatabase(path);
            result_ = updateRunningBalances(db, fyid, &stop_);
        } catch (const std::exception&) {
            workerFailure_ = std::current_exception();
        }
    });
    connect(worker_, &QThread::finished, this, &PrintLedgers::finishUpdate);
    worker_->start();
}

void PrintLedgers::finishUpdate() {
    if (!worker_)
        return;
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    if (workerFailure_) {
        // Without fresh running balances the ledgers would print stale ones: the window closes.
        closeAfter(workerFailure_);
        return;
    }
    if (!result_.stopped) {
        WaitLbl->hide();
        WaitLbl2->hide();
        LFrame->show();
        // Nothing could take the focus while the choices were hidden: the chosen option takes it now.
        for (QRadioButton* option : LedgerOpt)
            if (option->isChecked())
                option->setFocus(Qt::OtherFocusReason);
        ready_ = true;
    }
    emit updateFinished();
}

void PrintLedgers::closeAfter(const std::exception_ptr& failure) {
    // Whatever failed (a lock held past the wait, a full disk, damage), the window goes the same way and the
    // box says so: opening it again runs the update again.
    ui::guardDb(this, data::Attempt::PrepareWindow, [&] { std::rethrow_exception(failure); });
    emit updateFinished();
    reject();
}

void PrintLedgers::stopUpdate() {
    Timer1->stop();
    if (!worker_)
        return;
    stop_ = true;
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
}

void PrintLedgers::done(int result) {
    stopUpdate();
    QDialog::done(result);
}

void PrintLedgers::choiceChanged() {
    const bool mainType = LedgerOpt[1]->isChecked();
    const bool range = LedgerOpt[2]->isChecked();
    MainList->setEnabled(mainType);
    if (!mainType) {
        MainList->clearEditText();
        SubTypeOpt->setChecked(false);
        SubList->clearEditText();
    }
    SubTypeOpt->setEnabled(mainType);
    // The sub-type list waits for a click on "Sub Type".
    SubList->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(CodeFrom), static_cast<QWidget*>(CodeTo),
                       static_cast<QWidget*>(AccFrom), static_cast<QWidget*>(AccTo)})
        w->setEnabled(range);
}

void PrintLedgers::mainTypeEdited(const QString& text) {
    if (const ChoiceItem* item = matched(mainTypes_, text)) {
        const qint64 id = item->id;
        ui::guardDb(this, [&] { subTypes_ = subTypeChoices(state_.db(), id); });
        fill(SubList, subTypes_);
    }
    SubList->clearEditText();
}

const ChoiceItem* PrintLedgers::matched(const std::vector<ChoiceItem>& items, const QString& text) {
    for (const ChoiceItem& item : items)
        if (item.text.compare(text, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

const report::ReportRow& PrintLedgers::MultiLedgersQry() const {
    static const report::ReportRow kNoRows;
    return rows_ ? *rows_ : kNoRows;
}

MultiLedgerRequest PrintLedgers::request() const {
    MultiLedgerRequest r;
    r.fyid = state_.FYID;
    r.periodOn = PeriodOpt->isChecked();
    r.from = LedgerDt0->date();
    r.to = LedgerDt1->date();
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            r.accounts.kind = LedgerAccountChoice::Kind::SubType;
            if (const ChoiceItem* sub = matched(subTypes_, SubList->currentText()))
                r.accounts.id = sub->id;
        } else {
            r.accounts.kind = LedgerAccountChoice::Kind::MainType;
            if (const ChoiceItem* main = matched(mainTypes_, MainList->currentText()))
                r.accounts.id = main->id;
        }
    } else if (LedgerOpt[2]->isChecked()) {
        r.accounts.kind = LedgerAccountChoice::Kind::Range;
        r.accounts.codeFrom = CodeFrom->text().trimmed().toLongLong();
        r.accounts.codeTo = CodeTo->text().trimmed().toLongLong();
    }
    return r;
}

void PrintLedgers::print() {
    if (!ui::typedDatesTaken(this))
        return;
    if (LedgerOpt[1]->isChecked()) {
        if (SubTypeOpt->isChecked() && !matched(subTypes_, SubList->currentText())) {
            ui::inform(this, kAccountTypeTitle,
                       QStringLiteral("Select correct sub account type to print ledgers."));
            return;
        }
        if (!SubTypeOpt->isChecked() && !matched(mainTypes_, MainList->currentText())) {
            ui::inform(this, kAccountTypeTitle,
                       QStringLiteral("Select correct main account type to print ledgers."));
            return;
        }
    }
    if (LedgerOpt[2]->isChecked()) {
        if (AccFrom->text().isEmpty()) {
            ui::inform(this, kAccountCodeTitle, QStringLiteral("Select account code to start from."));
            CodeFrom->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (AccTo->text().isEmpty()) {
            ui::inform(this, kAccountCodeTitle, QStringLiteral("Select account code to end at."));
            CodeTo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const MultiLedgerRequest r = request();
    AccLedgerMultiHeading heading;
    heading.businessName = state_.BizName;
    heading.periodOn = r.periodOn;
    heading.from = r.from;
    heading.to = r.to;
    const QDate printed = clock_ ? clock_() : QDate::currentDate();
    heading.today = printed;
    heading.newPage = NewPageOpt->isChecked();
    heading.currencySymbol = state_.CurrencySymbol;
    heading.userName = state_.UName;
    const report::ReportLayout layout = accLedgerMultiLayout(heading);
    const report::ReportContext context{printed};
    // The year's lines the update read: what reading the rows is measured against. A choice of fewer accounts
    // or a period reads fewer, and the bar moves on from reading when it is done.
    const qint64 yearLines = std::max<qint64>(1, result_.lines);
    ui::guardDb(this, [&] {
        PrintedLedgers made = ui::runLongWork(
            this, state_.db(), kPreparingText, [&](const data::Database& db, const ui::WorkProgress& progress) {
                // Reading the lines takes about as long as laying them out on pages.
                const qint64 whole = 2 * yearLines;
                PrintedLedgers p;
                p.rows = std::make_unique<report::ReportRow>(accLedgerMultiRows(multiLedgerRows(
                    db, r, [&](qint64 lines) { progress(std::min(lines, yearLines), whole); })));
                p.pages = std::make_unique<report::LazyPages>(
                    layout, *p.rows, context, [&](qint64 rows, qint64 total) {
                        progress(yearLines + (total > 0 ? rows * yearLines / total : 0), whole);
                    });
                return p;
            });
        rows_ = std::move(made.rows);
        report::showPreview(this, *made.pages);
        // The rows live for this one report: the next print reads them afresh.
        made.pages.reset();
        rows_.reset();
        report::releaseFreedMemory();
    });
    rows_.reset();
}

} // namespace ledgers
