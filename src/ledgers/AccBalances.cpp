/*
 * Builds and runs the trial balance window: a choice of accounts (all, a main type with an
 * optional sub type, or a range of codes), a period and a choice of grid. Each action button
 * checks the typed dates and the choice, disables the buttons and recomputes through showBalances,
 * which stores one immutable AccountBalances shared by both grid models, the totals boxes and
 * balances(), then enables the buttons again. Print and export work from a copy of that shared
 * pointer. Moving a grid's current row writes its account code into a hidden box, which a
 * double-click hands to the ledger window through the login state.
 */
#include "ledgers/AccBalances.h"

#include "export/ExcelExport.h"
#include "ledgers/BalancesModel.h"
#include "ledgers/BalancesRows.h"
#include "ledgers/BalancesReport.h"
#include "ledgers/CodeBoxPicker.h"
#include "ledgers/LedgerSheets.h"
#include "report/ReportPreview.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ledgers {

namespace {

// Where the picker's list opens under each code box, in the window's twips.
constexpr int kFromListTopTwips = 1560;
constexpr int kToListTopTwips = 1920;
// The account ledger's right, checked before a row opens its ledger.
constexpr int kLedgerRight = 240;

// The grids' columns in pixels (the name column takes what is left).
constexpr int kSixWidths[] = {96, 220, 120, 60, 110, 110, 120, 60};
constexpr int kTwoWidths[] = {96, 300, 150, 150};

// The titles of the messages passesChecks shows, one per control it sends the focus back to.
const QString kSubTypeTitle = QStringLiteral("Select Sub Account Type");
const QString kMainTypeTitle = QStringLiteral("Select Main Account Type");
const QString kCodeTitle = QStringLiteral("Select Account Code");

// The item of an editable list that its text names, or -1: the chosen entry first, then the first entry
// with exactly that text.
int matchedItem(const QComboBox* list) {
    // An empty text gives -1 at once. The current entry wins when its text matches; otherwise the
    // first exact, case-sensitive match is taken, so "assets" does not find an entry "Assets".
    const QString typed = list->currentText();
    if (typed.isEmpty())
        return -1;
    const int current = list->currentIndex();
    if (current >= 0 && list->itemText(current) == typed)
        return current;
    return list->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// Editable with NoInsert: typed text never becomes a new entry, so a typed name counts only when
// matchedItem finds it among the loaded entries.
QComboBox* choiceList(QWidget* parent, const QString& name, int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(width);
    return list;
}

// Both the index and the edit text are cleared, so neither a chosen entry nor typed text remains
// and matchedItem gives -1.
void emptyList(QComboBox* list) {
    list->setCurrentIndex(-1);
    list->setEditText(QString());
}

QRadioButton* option(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// balances_ starts as an empty AccountBalances, so balances() can be read even if the first
// computation fails.
AccBalances::AccBalances(LoginState& state, ui::WindowHost* host, QWidget* parent, const QDate& today)
    : QWidget(parent), state_(state), host_(host), today_(today),
      balances_(std::make_shared<const AccountBalances>()) {
    setObjectName(QStringLiteral("AccBalances"));
    setWindowTitle(QStringLiteral("Trial Balance"));

    Label5 = new QLabel(QStringLiteral("Trial Balance"), this);
    ui::makeHeading(Label5, 1.4);

    // The choice of accounts.
    auto* choiceBox = new QGroupBox(this);
    AllOpt = option(QStringLiteral("All Accounts"), QStringLiteral("AllOpt"), choiceBox);
    SelectOpt = option(QStringLiteral("Main Account Type"), QStringLiteral("SelectOpt"), choiceBox);
    RangeOpt = option(QStringLiteral("Range"), QStringLiteral("RangeOpt"), choiceBox);
    // The two groups keep each set of options exclusive apart from the other, so choosing a view
    // never unchecks the account choice.
    choiceGroup_ = new QButtonGroup(this);
    choiceGroup_->addButton(AllOpt);
    choiceGroup_->addButton(SelectOpt);
    choiceGroup_->addButton(RangeOpt);
    Acc = choiceList(choiceBox, QStringLiteral("Acc"), 300);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), choiceBox);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubList = choiceList(choiceBox, QStringLiteral("SubList"), 260);
    CodeFrom = new QLineEdit(choiceBox);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeFrom->setFixedWidth(90);
    AccFrom = new QLineEdit(choiceBox);
    AccFrom->setObjectName(QStringLiteral("AccFrom"));
    CodeTo = new QLineEdit(choiceBox);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    CodeTo->setFixedWidth(90);
    AccTo = new QLineEdit(choiceBox);
    AccTo->setObjectName(QStringLiteral("AccTo"));

    auto* choices = new QGridLayout(choiceBox);
    choices->addWidget(AllOpt, 0, 0);
    choices->addWidget(SelectOpt, 1, 0);
    choices->addWidget(Acc, 1, 1, 1, 2);
    choices->addWidget(SubTypeOpt, 1, 3);
    choices->addWidget(SubList, 1, 4, 1, 2);
    choices->addWidget(RangeOpt, 2, 0);
    choices->addWidget(new QLabel(QStringLiteral("From"), choiceBox), 2, 1, Qt::AlignRight);
    choices->addWidget(CodeFrom, 2, 2);
    choices->addWidget(AccFrom, 2, 3, 1, 3);
    choices->addWidget(new QLabel(QStringLiteral("To"), choiceBox), 3, 1, Qt::AlignRight);
    choices->addWidget(CodeTo, 3, 2);
    choices->addWidget(AccTo, 3, 3, 1, 3);
    choices->setColumnStretch(5, 1);

    // The period, the view and the actions.
    BalDt0 = ui::datePicker(this, QStringLiteral("BalDt0"));
    BalDt1 = ui::datePicker(this, QStringLiteral("BalDt1"));
    // Only TrialOpt0 is connected later: toggled fires when it is checked or unchecked, which
    // covers both options.
    TrialOpt0 = option(QStringLiteral("6 Columns"), QStringLiteral("TrialOpt0"), this);
    TrialOpt1 = option(QStringLiteral("2 Columns"), QStringLiteral("TrialOpt1"), this);
    columnsGroup_ = new QButtonGroup(this);
    columnsGroup_->addButton(TrialOpt0);
    columnsGroup_->addButton(TrialOpt1);
    ViewBttn = ui::actionButton(QStringLiteral("Display"), QStringLiteral("ViewBttn"), this);
    ViewBttn->setToolTip(QStringLiteral("View Balances"));
    PrintBttn = ui::actionButton(QStringLiteral("Print"), QStringLiteral("PrintBttn"), this);
    PrintBttn->setToolTip(QStringLiteral("Print Balances"));
    ExcelBttn = ui::actionButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));

    // The six-column grid and its totals under their columns.
    sixModel_ = new BalancesModel(BalanceColumns::Six, this);
    DetailGrid = ui::fixedColumnGrid(this, QStringLiteral("DetailGrid"), sixModel_, kSixWidths,
                                     BalancesModel::NameCol);
    LedgerTotals = new QFrame(this);
    LedgerTotals->setObjectName(QStringLiteral("LedgerTotals"));
    // The currency symbol is read once, when the window is built.
    TtlLbl = new QLabel(QStringLiteral("Totals ") + state_.CurrencySymbol, LedgerTotals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    TtlLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each totals box is as wide as the grid columns it sits under: the opening balance spans
    // columns 2 and 3, 120 + 60 = 180 pixels, and the closing balance spans 6 and 7.
    OpenBalance = ui::totalBox(LedgerTotals, QStringLiteral("OpenBalance"), kSixWidths[2] + kSixWidths[3]);
    TotalDr = ui::totalBox(LedgerTotals, QStringLiteral("TotalDr"), kSixWidths[4]);
    TotalCr = ui::totalBox(LedgerTotals, QStringLiteral("TotalCr"), kSixWidths[5]);
    CloseBalance = ui::totalBox(LedgerTotals, QStringLiteral("CloseBalance"), kSixWidths[6] + kSixWidths[7]);
    {
        auto* row = new QHBoxLayout(LedgerTotals);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(TtlLbl, 1);
        row->addSpacing(8);
        row->addWidget(OpenBalance);
        row->addWidget(TotalDr);
        row->addWidget(TotalCr);
        row->addWidget(CloseBalance);
        // The spacing matches the grid's scroll bar room, so the boxes stay under their columns.
        row->addSpacing(ui::scrollBarRoom(DetailGrid));
    }

    // The two-column grid and its totals.
    twoModel_ = new BalancesModel(BalanceColumns::Two, this);
    DetailGrid2 = ui::fixedColumnGrid(this, QStringLiteral("DetailGrid2"), twoModel_, kTwoWidths,
                                      BalancesModel::NameCol);
    LedgerTotals2 = new QFrame(this);
    LedgerTotals2->setObjectName(QStringLiteral("LedgerTotals2"));
    auto* totals2Lbl = new QLabel(QStringLiteral("Totals"), LedgerTotals2);
    totals2Lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TDr = ui::totalBox(LedgerTotals2, QStringLiteral("TDr"), kTwoWidths[2]);
    TCr = ui::totalBox(LedgerTotals2, QStringLiteral("TCr"), kTwoWidths[3]);
    {
        auto* row = new QHBoxLayout(LedgerTotals2);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(totals2Lbl, 1);
        row->addSpacing(8);
        row->addWidget(TDr);
        row->addWidget(TCr);
        row->addSpacing(ui::scrollBarRoom(DetailGrid2));
    }
    // Hidden boxes holding each grid's current account code; updateCurrentCodes fills them and
    // openLedgerOfCurrentRow reads them.
    BalCode = new QLineEdit(this);
    BalCode->setObjectName(QStringLiteral("BalCode"));
    BalCode->hide();
    BalCode2 = new QLineEdit(this);
    BalCode2->setObjectName(QStringLiteral("BalCode2"));
    BalCode2->hide();

    // Handed to exportToWorkbook while the workbook is written.
    WaitPic = new exporting::WaitPicture(this);

    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(QStringLiteral("For Period From"), this));
    periodRow->addWidget(BalDt0);
    periodRow->addWidget(new QLabel(QStringLiteral("To"), this));
    periodRow->addWidget(BalDt1);
    periodRow->addSpacing(16);
    periodRow->addWidget(TrialOpt0);
    periodRow->addWidget(TrialOpt1);
    periodRow->addStretch(1);
    periodRow->addWidget(ViewBttn);
    periodRow->addWidget(PrintBttn);
    periodRow->addWidget(ExcelBttn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(Label5);
    layout->addWidget(choiceBox);
    layout->addLayout(periodRow);
    layout->addWidget(DetailGrid, 1);
    layout->addWidget(LedgerTotals);
    layout->addWidget(DetailGrid2, 1);
    layout->addWidget(LedgerTotals2);
    resize(980, 600);
    ui::openAtTopLeft(this);

    // The picker serves the two code boxes and fills the name boxes beside them from the shared list.
    picker_ = new CodeBoxPicker(this, state_.db(), state_.AccListRst);
    picker_->addBox(CodeFrom, AccFrom, kFromListTopTwips);
    picker_->addBox(CodeTo, AccTo, kToListTopTwips);
    ui::showStoredTextsFromStart(this);

    // Checking one option also toggles the previous one off; acting only on true runs one handler
    // per change.
    connect(AllOpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseAll();
    });
    connect(SelectOpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseMainType();
    });
    connect(RangeOpt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseRange();
    });
    // SubList's enabled state follows the check box, so unchecking Sub Type also disables the
    // list.
    connect(SubTypeOpt, &QCheckBox::toggled, SubList, &QWidget::setEnabled);
    // Fires on each edit of the editable list as well as on a choice, so a main type typed out in
    // full also brings its sub types.
    connect(Acc, &QComboBox::currentTextChanged, this, [this] { mainTypeTextChanged(); });
    connect(TrialOpt0, &QRadioButton::toggled, this, [this] { showColumns(); });
    connect(ViewBttn, &QPushButton::clicked, this, &AccBalances::display);
    connect(PrintBttn, &QPushButton::clicked, this, &AccBalances::print);
    connect(ExcelBttn, &QPushButton::clicked, this, &AccBalances::exportToExcel);
    // A double-click on empty grid space gives an invalid index and is ignored.
    for (QTableView* grid : {DetailGrid, DetailGrid2}) {
        connect(grid, &QTableView::doubleClicked, this, [this, grid](const QModelIndex& index) {
            if (index.isValid())
                openLedgerOfCurrentRow(grid);
        });
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { updateCurrentCodes(); });
    }

    // Load: the main types, "All Accounts", the period from the year's first day to today (or to the
    // year's last day when today lies outside the year), the two-column view, and both views computed.
    ui::guardDb(this, [this] {
        // Signals are blocked so that adding the types does not query sub types for each one; the
        // list is then emptied so no type is chosen.
        const QSignalBlocker block(Acc);
        for (const ChoiceItem& item : mainTypeChoices(state_.db()))
            Acc->addItem(item.text, item.id);
        emptyList(Acc);
    });
    BalDt0->setDate(state_.FYStart);
    BalDt1->setDate(state_.FYStart <= today_ && today_ <= state_.FYEnd ? today_ : state_.FYEnd);
    AllOpt->setChecked(true);
    // Called directly as well, so the controls' enabled states are set however the toggled signal
    // is delivered.
    chooseAll();
    TrialOpt1->setChecked(true);
    // Needed here because TrialOpt0 was never checked, so checking TrialOpt1 emits no toggled from
    // TrialOpt0.
    showColumns();
    // The first computation runs without passesChecks, since "All Accounts" needs no further
    // choice.
    showBalances();
}

AccBalances::~AccBalances() {
    // The grids and their models go with the child widgets, after this window's own members: no signal
    // of theirs may reach this window by then.
    DetailGrid->selectionModel()->disconnect(this);
    DetailGrid2->selectionModel()->disconnect(this);
    Acc->disconnect(this);
}

// -------------------------------------------------------------------------------------------------------
// The choice

void AccBalances::chooseAll() {
    leaveTypeChoice(false);
}

// The sub type list stays disabled until Sub Type is checked; the code boxes are disabled for this
// choice.
void AccBalances::chooseMainType() {
    Acc->setEnabled(true);
    SubTypeOpt->setEnabled(true);
    SubList->setEnabled(false);
    setCodeBoxesEnabled(false);
}

void AccBalances::chooseRange() {
    leaveTypeChoice(true);
}

void AccBalances::leaveTypeChoice(bool rangeChosen) {
    // The type lists are emptied; the code boxes keep their texts either way.
    Acc->setEnabled(false);
    // Emptying Acc fires currentTextChanged, and mainTypeTextChanged then empties SubList as well.
    emptyList(Acc);
    SubTypeOpt->setChecked(false);
    SubTypeOpt->setEnabled(false);
    SubList->setEnabled(false);
    emptyList(SubList);
    setCodeBoxesEnabled(rangeChosen);
}

void AccBalances::setCodeBoxesEnabled(bool on) {
    for (QLineEdit* box : {CodeFrom, CodeTo, AccFrom, AccTo})
        box->setEnabled(on);
}

void AccBalances::mainTypeTextChanged() {
    // A main type named in full brings its sub types; whatever was typed, the sub type is chosen afresh.
    const int index = matchedItem(Acc);
    if (index >= 0) {
        // The item data is the id stored with each main type at load.
        const qint64 typeId = Acc->itemData(index).toLongLong();
        ui::guardDb(this, [&] {
            const std::vector<ChoiceItem> subTypes = subTypeChoices(state_.db(), typeId);
            // Blocked so that refilling SubList fires none of its signals.
            const QSignalBlocker block(SubList);
            SubList->clear();
            for (const ChoiceItem& item : subTypes)
                SubList->addItem(item.text, item.id);
        });
    }
    emptyList(SubList);
}

// Only visibility changes: both models always hold the same computation, so switching needs no
// recompute.
void AccBalances::showColumns() {
    const bool six = TrialOpt0->isChecked();
    DetailGrid->setVisible(six);
    LedgerTotals->setVisible(six);
    DetailGrid2->setVisible(!six);
    LedgerTotals2->setVisible(!six);
}

BalanceFilter AccBalances::chosenFilter() const {
    // "All Accounts" leaves the default filter. An unmatched type gives id 0, which the buttons'
    // passesChecks keeps from being reached.
    BalanceFilter filter;
    if (SelectOpt->isChecked()) {
        if (SubTypeOpt->isChecked()) {
            filter.choice = BalanceChoice::SubType;
            const int index = matchedItem(SubList);
            filter.level2Id = index >= 0 ? SubList->itemData(index).toLongLong() : 0;
        } else {
            filter.choice = BalanceChoice::MainType;
            const int index = matchedItem(Acc);
            filter.typeId = index >= 0 ? Acc->itemData(index).toLongLong() : 0;
        }
    } else if (RangeOpt->isChecked()) {
        // Both name boxes show an account, so both boxes hold an account's code.
        filter.choice = BalanceChoice::Range;
        // Trimmed before conversion, so " 1200 " gives 1200.
        filter.codeFrom = CodeFrom->text().trimmed().toLongLong();
        filter.codeTo = CodeTo->text().trimmed().toLongLong();
    }
    return filter;
}

// -------------------------------------------------------------------------------------------------------
// Display, Print, Excel

bool AccBalances::passesChecks(Action action) {
    // The verb fills the type messages, "Select main account type to print balances." for a print.
    const QString verb = action == Action::View    ? QStringLiteral("view")
                         : action == Action::Print ? QStringLiteral("print")
                                                   : QStringLiteral("export");
    // Shows the message, moves the focus to the control at fault and gives false, so each check
    // returns through it.
    auto refuse = [this](const QString& title, const QString& text, QWidget* focus) {
        ui::inform(this, title, text);
        focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // Checks run in a fixed order and only the first failing one is reported.
    if (SelectOpt->isChecked() && SubTypeOpt->isChecked() && matchedItem(SubList) < 0)
        return refuse(kSubTypeTitle, QStringLiteral("Select sub account type to %1 balances.").arg(verb),
                      SubList);
    if (SelectOpt->isChecked() && !SubTypeOpt->isChecked() && matchedItem(Acc) < 0)
        return refuse(kMainTypeTitle, QStringLiteral("Select main account type to %1 balances.").arg(verb),
                      Acc);
    // The name boxes are checked, not the codes: they hold a name only when the code beside them
    // names an account.
    if (RangeOpt->isChecked() && AccFrom->text().isEmpty())
        return refuse(kCodeTitle, QStringLiteral("Select account code to start from."), CodeFrom);
    if (RangeOpt->isChecked() && AccTo->text().isEmpty())
        return refuse(kCodeTitle, QStringLiteral("Select account code to end at."), CodeTo);
    return true;
}

void AccBalances::setButtonsEnabled(bool on) {
    ViewBttn->setEnabled(on);
    PrintBttn->setEnabled(on);
    ExcelBttn->setEnabled(on);
}

bool AccBalances::showBalances() {
    // The request carries the working year, the two dates and the filter as chosen now, and is
    // kept in the result, where print reads it back.
    BalancesRequest request;
    request.fyid = state_.FYID;
    request.from = BalDt0->date();
    request.to = BalDt1->date();
    request.filter = chosenFilter();
    const bool computed = ui::guardDb(this, [&] {
        // A new const object each time: print and export keep their own pointer, so a later
        // computation never changes data they are using.
        auto balances = std::make_shared<const AccountBalances>(computeBalances(state_.db(), request));
        // The stored result, both models and all six totals boxes are set from the same object; on
        // failure all keep the previous computation.
        balances_ = balances;
        sixModel_->setBalances(balances);
        twoModel_->setBalances(balances);
        OpenBalance->setText(balanceTotalText(balances->openingTotal));
        TotalDr->setText(amountTotalText(balances->debitTotal));
        TotalCr->setText(amountTotalText(balances->creditTotal));
        CloseBalance->setText(balanceTotalText(balances->closingTotal));
        TDr->setText(amountTotalText(balances->trialDebitTotal));
        TCr->setText(amountTotalText(balances->trialCreditTotal));
        // As freshly bound grids, both stand on their first row.
        for (QTableView* grid : {DetailGrid, DetailGrid2})
            ui::standOnFirstRow(grid);
        // Called directly so the hidden codes match the first rows whether or not the selection
        // model signals the move.
        updateCurrentCodes();
    });
    // The buttons come back whatever happened, so that a failed computation can be tried again.
    setButtonsEnabled(true);
    return computed;
}

void AccBalances::updateCurrentCodes() {
    // rowAt gives null when there is no current row, and the code box is then emptied, so a
    // double-click does nothing.
    const AccountBalance* six = sixModel_->rowAt(DetailGrid->currentIndex().row());
    BalCode->setText(six ? QString::number(six->accCode) : QString());
    const AccountBalance* two = twoModel_->rowAt(DetailGrid2->currentIndex().row());
    BalCode2->setText(two ? QString::number(two->accCode) : QString());
}

void AccBalances::display() {
    // Typed dates are taken first, then the choice is checked; a refusal leaves the buttons
    // enabled.
    if (!ui::typedDatesTaken(this))
        return;
    if (!passesChecks(Action::View))
        return;
    setButtonsEnabled(false);
    // showBalances enables the buttons again and reports any failure itself.
    showBalances();
    // The picker's open list is closed once the balances are shown.
    picker_->hideList();
}

void AccBalances::print() {
    if (!ui::typedDatesTaken(this))
        return;
    if (!passesChecks(Action::Print))
        return;
    setButtonsEnabled(false);
    // A failed computation has shown its error and enabled the buttons again, so nothing is
    // printed.
    if (!showBalances())
        return;
    picker_->hideList();
    // A copy of the pointer keeps this computation alive for the whole preview.
    const std::shared_ptr<const AccountBalances> balances = balances_;
    // The range case is read from the request that was computed, not from the options now shown.
    const bool range = balances->request.filter.choice == BalanceChoice::Range;
    const BalanceColumns columns = TrialOpt0->isChecked() ? BalanceColumns::Six : BalanceColumns::Two;
    report::ReportRow rows;
    // Range reports list accounts by code; the other choices group them. Both take the computed
    // line sums, and a database failure ends the print.
    if (!ui::guardDb(this, [&] {
            rows =
                range
                    ? rangeBalanceRows(
                          rangeBalances(state_.db(), balances->request, columns, balances->lineSums), columns)
                    : groupedBalanceRows(groupedBalances(state_.db(), balances->request, balances->lineSums),
                                         columns);
        }))
        return;
    BalancesReportHeading heading;
    heading.businessName = state_.BizName;
    heading.allAccounts = AllOpt->isChecked();
    heading.from = BalDt0->date();
    heading.to = BalDt1->date();
    // The heading takes the totals texts just written by showBalances, so the report and the
    // window agree.
    heading.openBalance = OpenBalance->text();
    heading.closeBalance = CloseBalance->text();
    heading.currencySymbol = state_.CurrencySymbol;
    heading.userName = state_.UName;
    // A test clock, when set, fixes the printed date.
    const QDate printed = clock_ ? clock_() : QDate::currentDate();
    report::showPreview(this, balancesLayout(range, columns, heading), rows, report::ReportContext{printed});
}

void AccBalances::exportToExcel() {
    if (!ui::typedDatesTaken(this))
        return;
    if (!passesChecks(Action::Export))
        return;
    setButtonsEnabled(false);
    if (!showBalances())
        return;
    picker_->hideList();
    // The sheet takes the totals as the boxes show them, so the export matches the window's texts.
    BalancesSheetTexts texts;
    texts.sixColumns = TrialOpt0->isChecked();
    texts.from = BalDt0->date();
    texts.to = BalDt1->date();
    texts.openBalance = OpenBalance->text();
    texts.totalDebit = TotalDr->text();
    texts.totalCredit = TotalCr->text();
    texts.closeBalance = CloseBalance->text();
    texts.trialDebit = TDr->text();
    texts.trialCredit = TCr->text();
    // The local pointer keeps the computation alive while the lambda, which captures by reference,
    // writes the sheet.
    const std::shared_ptr<const AccountBalances> balances = balances_;
    exporting::exportToWorkbook(this, WaitPic, [&](exporting::SheetDescription& sheet) {
        describeBalancesSheet(sheet, *balances, texts);
    });
}

// -------------------------------------------------------------------------------------------------------
// The ledger of a row

void AccBalances::openLedgerOfCurrentRow(QTableView* grid) {
    // Each grid has its own hidden code box, filled from its current row.
    const QString code = (grid == DetailGrid ? BalCode : BalCode2)->text();
    if (code.isEmpty())
        return;
    // The right is checked before any state is set, so a refusal leaves the login state unchanged.
    if (!ui::CheckRight(this, state_, kLedgerRight))
        return;
    // The ledger window reads this account code and the open flag as it loads.
    state_.AccCodeRef = code;
    state_.BOpen = true;
    // Without a host the state is set but no ledger window opens.
    if (!host_)
        return;
    // The ledger window takes a handed account only as it loads: an open one is closed first.
    if (QWidget* open = host_->findWindow(QStringLiteral("AccLedgers"))) {
        // A window inside an MDI frame is closed through its frame, so the frame goes with it.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
            frame->close();
        else
            open->close();
    }
    host_->showWindow(QStringLiteral("AccLedgers"));
}

} // namespace ledgers
