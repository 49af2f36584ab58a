/*
 * A window showing one account's ledger in a grid, with the brought-forward line above it and the
 * totals and closing balance below. The constructor builds and wires the controls, fills in the
 * default period and, on a hand-over from the balances window, computes at once. Display, Print
 * and Excel first check the typed dates and then go through showChosenLedger. It refuses when no
 * account is named, and otherwise recomputes through computeLedger. computeLedger writes the
 * labels and totals before moving the ledger into model_, so Print and Excel read figures from one
 * computation. Moving the grid's current row updates TranType, and a double-click opens that row's
 * voucher.
 */
#include "ledgers/AccLedgers.h"

#include "export/ExcelExport.h"
#include "ledgers/AccLedgerReport.h"
#include "ledgers/CodeBoxPicker.h"
#include "ledgers/LedgerModel.h"
#include "ledgers/LedgerSheets.h"
#include "report/ReportPreview.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowHost.h"
#include "ui/WholeFigures.h"
#include "ui/WindowParts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ledgers {

namespace {

// Where the picker's list opens, in the window's twips.
constexpr int kListTopTwips = 1080;
// The grid's columns in pixels (the description column takes what is left).
constexpr int kColumnWidths[LedgerModel::ColumnCount] = {72, 108, 240, 118, 118, 118, 64};

// Display and Excel refuse with kViewRefusal; Print refuses with kPrintRefusal.
const QString kSelectAccountTitle = QStringLiteral("Select Account");
const QString kViewRefusal = QStringLiteral("Select a valid account to view ledger.");
const QString kPrintRefusal = QStringLiteral("Select a valid account to print ledger.");

// The period's date boxes wait for "Period From".
QDateEdit* periodDate(QWidget* parent, const QString& name) {
    // The box starts disabled, and the DateOpt toggle handler below enables both date boxes
    // together.
    QDateEdit* d = ui::datePicker(parent, name);
    d->setEnabled(false);
    return d;
}

} // namespace

// today_ only sets the default period at load. The printing date comes from clock_ when Print or
// Excel runs.
AccLedgers::AccLedgers(LoginState& state, ui::WindowHost* host, QWidget* parent, const QDate& today)
    : QWidget(parent), state_(state), host_(host), today_(today) {
    setObjectName(QStringLiteral("AccLedgers"));
    setWindowTitle(QStringLiteral("Accounts Ledgers"));

    Label5 = new QLabel(QStringLiteral("Account Ledgers"), this);
    ui::makeHeading(Label5, 1.4);
    Label1 = new QLabel(QStringLiteral("Select Account"), this);
    ACodeTxt = new QLineEdit(this);
    ACodeTxt->setObjectName(QStringLiteral("ACodeTxt"));
    ACodeTxt->setFixedWidth(90);
    Acc = new QLineEdit(this);
    Acc->setObjectName(QStringLiteral("Acc"));

    DateOpt = new QCheckBox(QStringLiteral("Period From"), this);
    DateOpt->setObjectName(QStringLiteral("DateOpt"));
    LedgerDt0 = periodDate(this, QStringLiteral("LedgerDt0"));
    LedgerDt1 = periodDate(this, QStringLiteral("LedgerDt1"));
    auto* label4 = new QLabel(QStringLiteral("To"), this);

    ViewBttn = new QPushButton(QStringLiteral("Display"), this);
    ViewBttn->setToolTip(QStringLiteral("View Ledger"));
    PrintBttn = new QPushButton(QStringLiteral("Print"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));
    ExcelBttn = new QPushButton(QStringLiteral("Excel"), this);
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));
    MultiBttn = new QPushButton(QStringLiteral("Print Multiple Ledgers"), this);

    OBLbl1 = new QLabel(this);
    OBLbl2 = new QLabel(this);
    OBLbl3 = new QLabel(this);
    OBLbl2->setObjectName(QStringLiteral("OBLbl2"));
    OBLbl1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OBLbl2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The brought-forward amount and side take the balance and status column widths, so they stand
    // over those grid columns.
    OBLbl2->setFixedWidth(kColumnWidths[LedgerModel::BalanceCol]);
    ui::keepWhole(OBLbl2);
    OBLbl3->setFixedWidth(kColumnWidths[LedgerModel::StatusCol]);
    OBLbl3->setIndent(4);

    model_ = new LedgerModel(this);
    // The amount columns keep the widths of the totals boxes under them; the description takes the rest.
    LedgerGrid =
        ui::fixedColumnGrid(this, QStringLiteral("LedgerGrid"), model_, kColumnWidths, LedgerModel::DescCol);

    TranType = new QLabel(this);
    TranType->setObjectName(QStringLiteral("TranType"));
    TtlLbl = new QLabel(QStringLiteral("Totals ") + state_.CurrencySymbol, this);
    TtlLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each totals box takes its grid column's width, so the sums line up under debit, credit,
    // balance and status.
    TotalDr = ui::totalBox(this, QStringLiteral("TotalDr"), kColumnWidths[LedgerModel::DebitCol]);
    TotalCr = ui::totalBox(this, QStringLiteral("TotalCr"), kColumnWidths[LedgerModel::CreditCol]);
    Balance = ui::totalBox(this, QStringLiteral("Balance"), kColumnWidths[LedgerModel::BalanceCol]);
    Status = ui::totalBox(this, QStringLiteral("Status"), kColumnWidths[LedgerModel::StatusCol]);
    Status->setAlignment(Qt::AlignLeft);

    WaitPic = new exporting::WaitPicture(this);

    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(Label1);
    accountRow->addWidget(ACodeTxt);
    accountRow->addWidget(Acc, 1);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(DateOpt);
    periodRow->addWidget(LedgerDt0);
    periodRow->addWidget(label4);
    periodRow->addWidget(LedgerDt1);
    periodRow->addStretch(1);
    periodRow->addWidget(ViewBttn);
    periodRow->addWidget(PrintBttn);
    periodRow->addWidget(ExcelBttn);
    periodRow->addWidget(MultiBttn);
    // The brought-forward line and the totals stand under and over the grid's columns.
    const int scrollBarRoom = ui::scrollBarRoom(LedgerGrid);
    auto* broughtRow = new QHBoxLayout;
    broughtRow->setSpacing(0);
    // The caption stretches over everything left of the amount, with an 8 px gap before it.
    broughtRow->addWidget(OBLbl1, 1);
    broughtRow->addSpacing(8);
    broughtRow->addWidget(OBLbl2);
    broughtRow->addWidget(OBLbl3);
    broughtRow->addSpacing(scrollBarRoom);
    auto* totalsRow = new QHBoxLayout;
    totalsRow->setSpacing(0);
    totalsRow->addWidget(TranType, 1);
    totalsRow->addWidget(TtlLbl);
    totalsRow->addSpacing(8);
    totalsRow->addWidget(TotalDr);
    totalsRow->addWidget(TotalCr);
    totalsRow->addWidget(Balance);
    totalsRow->addWidget(Status);
    totalsRow->addSpacing(scrollBarRoom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(Label5);
    layout->addLayout(accountRow);
    layout->addLayout(periodRow);
    layout->addLayout(broughtRow);
    layout->addWidget(LedgerGrid, 1);
    layout->addLayout(totalsRow);
    resize(900, 560);
    // The ledger opens in the top left corner of the main window.
    ui::openAtTopLeft(this);

    // The picker serves the code box and fills the name box beside it from the shared account list.
    picker_ = new CodeBoxPicker(this, state_.db(), state_.AccListRst);
    picker_->addBox(ACodeTxt, Acc, kListTopTwips);

    connect(DateOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt0->setEnabled(on);
        LedgerDt1->setEnabled(on);
    });
    connect(ViewBttn, &QPushButton::clicked, this, &AccLedgers::display);
    connect(PrintBttn, &QPushButton::clicked, this, &AccLedgers::print);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccLedgers::exportToExcel);
    connect(MultiBttn, &QPushButton::clicked, this, &AccLedgers::printMultiple);
    // The first callback opens the voucher of the current row, and the second refreshes TranType
    // whenever the current row moves.
    connectLedgerGrid(
        LedgerGrid, this, [this] { openCurrentVoucher(); }, [this] { updateCurrentReference(); });

    ui::showStoredTextsFromStart(this);

    // Load: the default period, "Period From" clear; a hand-over from the balances window shows the
    // handed account's whole year at once.
    const data::Period period = defaultLedgerPeriod(today_, state_.FYStart, state_.FYEnd);
    // The boxes take the default period even while DateOpt stays clear, so ticking it later starts
    // from that period.
    LedgerDt0->setDate(period.from);
    LedgerDt1->setDate(period.to);
    // The hand-over calls computeLedger directly rather than showChosenLedger, so it computes even
    // when the name box is empty. Clearing DateOpt gives the whole year, and clearing BOpen keeps
    // a later opening from repeating the hand-over.
    if (state_.BOpen) {
        ACodeTxt->setText(state_.AccCodeRef);
        DateOpt->setChecked(false);
        ui::guardDb(this, [this] { computeLedger(); });
        state_.BOpen = false;
    }
    state_.LOpen = false;
}

AccLedgers::~AccLedgers() {
    // The grid and its model go with the child widgets, after this window's own members: no signal of
    // theirs may reach this window by then.
    model_->disconnect(this);
    LedgerGrid->selectionModel()->disconnect(this);
}

const Ledger& AccLedgers::LedgerQry() const { return model_->ledger(); }

qint64 AccLedgers::currentTranNo() const {
    // Yields 0 whenever lineAt finds no line for the current row.
    const LedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    return line ? line->tranNo : 0;
}

int AccLedgers::currentTranType() const {
    const LedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    return line ? line->tranType : 0;
}

bool AccLedgers::showChosenLedger(const QString& refusal) {
    // The name box is tested, not the code box, so a typed code that names no account is refused.
    if (Acc->text().isEmpty()) {
        ui::inform(this, kSelectAccountTitle, refusal);
        ACodeTxt->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // guardDb's result is returned, while the picker's list closes whether or not the computation
    // succeeded.
    const bool computed = ui::guardDb(this, [this] { computeLedger(); });
    picker_->hideList();
    return computed;
}

void AccLedgers::computeLedger() {
    LedgerRequest request;
    request.fyid = state_.FYID;
    // A code that is not a number (possible only through a hand-over) is no account's: an empty ledger.
    const QString codeText = ACodeTxt->text().trimmed();
    request.accCode = CodeBoxPicker::isNumericCode(codeText) ? codeText.toLongLong() : -1;
    // Without DateOpt the request's period stays unset, and the ledger covers the year of FYID.
    if (DateOpt->isChecked())
        request.period = data::Period{LedgerDt0->date(), LedgerDt1->date()};

    Ledger ledger = ledgers::computeLedger(state_.db(), request);

    // The brought-forward amount shows unsigned in Plain format, while the totals use Grid. Excel
    // copies these texts exactly as shown.
    if (ledger.broughtForward) {
        OBLbl1->setText(kBroughtForwardCaption);
        OBLbl2->setText(ledger.broughtForward->abs().format(data::fmt::Plain));
        OBLbl3->setText(sideText(*ledger.broughtForward));
    } else {
        OBLbl1->clear();
        OBLbl2->clear();
        OBLbl3->clear();
    }
    TotalDr->setText(ledger.totalDebit.format(data::fmt::Grid));
    TotalCr->setText(ledger.totalCredit.format(data::fmt::Grid));
    Balance->setText(ledger.closingBalance().format(data::fmt::Grid));
    Status->setText(ledger.closingStatus());

    // The ledger moves into the model only after its figures are read above; the local copy must
    // not be used after this.
    model_->setLedger(std::move(ledger));
    // Standing on the first row and refreshing the reference keeps TranType in step with the new
    // rows.
    ui::standOnFirstRow(LedgerGrid);
    updateCurrentReference();
}

void AccLedgers::updateCurrentReference() {
    const LedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    TranType->setText(line ? line->tranRefLong : QString());
}

void AccLedgers::display() {
    if (!ui::typedDatesTaken(this))
        return;
    showChosenLedger(kViewRefusal);
}

void AccLedgers::print() {
    if (!ui::typedDatesTaken(this))
        return;
    if (!showChosenLedger(kPrintRefusal))
        return;
    AccLedgerHeading heading;
    heading.businessName = state_.BizName;
    heading.accCode = ACodeTxt->text();
    heading.accName = Acc->text();
    heading.periodOn = DateOpt->isChecked();
    heading.from = LedgerDt0->date();
    heading.to = LedgerDt1->date();
    // The date is read at each print, so a window left open since an earlier day still prints
    // today. The same date goes to the report context.
    const QDate printed = clock_ ? clock_() : QDate::currentDate();
    heading.today = printed;
    heading.currencySymbol = state_.CurrencySymbol;
    heading.userName = state_.UName;
    // The preview reads the ledger that showChosenLedger has just computed into the model.
    const Ledger& ledger = model_->ledger();
    report::showPreview(this, accLedgerLayout(ledger, heading), accLedgerRows(ledger), report::ReportContext{printed});
}

void AccLedgers::exportToExcel() {
    if (!ui::typedDatesTaken(this))
        return;
    if (!showChosenLedger(kViewRefusal))
        return;
    LedgerSheetTexts texts;
    texts.accName = Acc->text();
    texts.periodOn = DateOpt->isChecked();
    texts.from = LedgerDt0->date();
    texts.to = LedgerDt1->date();
    texts.today = clock_ ? clock_() : QDate::currentDate();
    // The sheet takes the window's own texts rather than formatting the figures again, so it shows
    // what the window shows.
    texts.broughtForwardCaption = OBLbl1->text();
    texts.broughtForwardAmount = OBLbl2->text();
    texts.broughtForwardSide = OBLbl3->text();
    texts.totalDebit = TotalDr->text();
    texts.totalCredit = TotalCr->text();
    texts.balance = Balance->text();
    texts.status = Status->text();
    const Ledger& ledger = model_->ledger();
    exporting::exportToWorkbook(this, WaitPic, [&](exporting::SheetDescription& sheet) {
        describeLedgerSheet(sheet, ledger, texts);
    });
}

void AccLedgers::printMultiple() {
    // The window that prints several ledgers, modal, without a rights check.
    if (host_)
        host_->showWindow(QStringLiteral("PrintLedgers"));
}

void AccLedgers::openCurrentVoucher() {
    const LedgerLine* line = model_->lineAt(LedgerGrid->currentIndex().row());
    // With no current row, a double-click opens nothing.
    if (!line)
        return;
    // The row's TranNo and TranType go to openLedgerVoucher together with the opener set by
    // setVoucherOpener.
    openLedgerVoucher(voucherOpener_, this, state_, host_, line->tranNo, line->tranType);
}

} // namespace ledgers
