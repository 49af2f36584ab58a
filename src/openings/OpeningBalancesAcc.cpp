#include "openings/OpeningBalancesAcc.h"

#include "accounts/LineGrid.h"
#include "export/ExcelExport.h"
#include "openings/AccOBReport.h"
#include "openings/LineSearch.h"
#include "openings/OpeningBalanceStore.h"
#include "openings/OpeningBalancesSheet.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/MessageService.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"
#include "vouchers/VoucherStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace openings {

namespace {

const QString kModifyAccounts = QStringLiteral("ModifyAccounts");
const QString kImportWindow = QStringLiteral("OpeningFYAcc");
constexpr int kNewAccountRight = 12;
constexpr int kCodeWidth = 155;   // pixels
constexpr int kAmountWidth = 145; // pixels
constexpr int kTotalsGap = 8;     // pixels between the notice, "Totals" and the debit total

} // namespace

OpeningBalancesAcc::OpeningBalancesAcc(LoginState& state, ui::WindowHost* host, QWidget* parent)
    : QWidget(parent), state_(state), host_(host) {
    setObjectName(QStringLiteral("OpeningBalancesAcc"));
    setWindowTitle(QStringLiteral("Accounts Opening Balances"));

    // Everything is read before the window is built, so that an error opens nothing.
    const qint64 voucher = ensureOpeningVoucher(state_.db(), state_.FYID, state_.FYStart, state_.VRELUser);
    std::vector<accounts::GridLine> lines = loadOpeningLines(state_.db(), voucher);
    noofAcc_ = chartAccountCount(state_.db());

    buildWindow();
    ui::showStoredTextsFromStart(this);
    TranNo->setText(QString::number(voucher));
    Grid->setLines(std::move(lines));
    moveFirst();

    PrintTimer = new QTimer(this);
    PrintTimer->setObjectName(QStringLiteral("PrintTimer"));
    PrintTimer->setSingleShot(true); // one report per press; it cannot fire again while the report shows
    PrintTimer->setInterval(ui::delays().openingBalancesMs);
    connect(PrintTimer, &QTimer::timeout, this, &OpeningBalancesAcc::runPrint);
    ExportTimer = new QTimer(this);
    ExportTimer->setObjectName(QStringLiteral("ExportTimer"));
    ExportTimer->setSingleShot(true);
    ExportTimer->setInterval(ui::delays().openingBalancesMs);
    connect(ExportTimer, &QTimer::timeout, this, &OpeningBalancesAcc::runExport);
}

OpeningBalancesAcc::~OpeningBalancesAcc() = default;

void OpeningBalancesAcc::buildWindow() {
    auto* root = new QVBoxLayout(this);
    root->setSpacing(6);

    Label1 = new QLabel(QStringLiteral("ACCOUNTS OPENING BALANCES"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::makeHeading(Label1, 1.6);
    Label1->setAlignment(Qt::AlignCenter);
    root->addWidget(Label1);

    auto* search = new QHBoxLayout;
    auto* searchLbl = new QLabel(QStringLiteral("Search Account"), this);
    searchLbl->setObjectName(QStringLiteral("SearchLbl"));
    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    ui::TextLimit::install(SearchBox, kSearchLimit);
    SearchBox->setFixedWidth(320);
    searchLbl->setBuddy(SearchBox);
    ui::SelectAllOnFocus::install(SearchBox);
    SearchBox->installEventFilter(this);
    connect(SearchBox, &QLineEdit::textEdited, this, [this] { searchEdited_ = true; });
    FindBttn = ui::actionButton(QStringLiteral("Find Next"), QStringLiteral("FindBttn"), this);
    search->addWidget(searchLbl);
    search->addWidget(SearchBox);
    search->addWidget(FindBttn);
    search->addStretch(1);
    root->addLayout(search);

    Grid = new accounts::LineGrid(accounts::LineGridConfig::openingBalances(noofAcc_), this);
    Grid->setDatabase(&state_.db());
    Grid->setAccountList(&state_.AccListRst);
    Grid->setPickerHost(this);
    Grid->setMinimumHeight(300);
    // The captions of this grid carry more leading blanks than the voucher's: wider columns show them whole.
    Grid->setColumnWidth(accounts::LineGridModel::AccCodeCol, kCodeWidth);
    for (int column : {accounts::LineGridModel::DebitCol, accounts::LineGridModel::CreditCol})
        Grid->setColumnWidth(column, kAmountWidth);
    // The description takes the room the window gives, so the amounts end at the grid's right edge.
    Grid->horizontalHeader()->setSectionResizeMode(accounts::LineGridModel::DescCol, QHeaderView::Stretch);
    root->addWidget(Grid, 1);

    // Totals under the amount columns, wherever these are, the difference notice beside them.
    TotalsBar = new QWidget(this);
    TotalsBar->setObjectName(QStringLiteral("TotalsBar"));
    Grid->DiffLbl()->setParent(TotalsBar);
    TLbl = new QLabel(QStringLiteral("Totals"), TotalsBar);
    TLbl->setObjectName(QStringLiteral("TLbl"));
    QFont bold = TLbl->font();
    bold.setBold(true);
    TLbl->setFont(bold);
    Grid->DTot()->setParent(TotalsBar);
    Grid->CTot()->setParent(TotalsBar);
    TotalsBar->setFixedHeight(Grid->DTot()->sizeHint().height());
    root->addWidget(TotalsBar);
    TotalsBar->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            &OpeningBalancesAcc::placeTotalsSoon);
    connect(Grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &OpeningBalancesAcc::placeTotalsSoon);

    auto* buttons = new QHBoxLayout;
    SaveBttn = ui::actionButton(QStringLiteral("Save (Ctrl+S)"), QStringLiteral("SaveBttn"), this);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), this);
    PrintBill = ui::actionButton(QStringLiteral("Print"), QStringLiteral("PrintBill"), this);
    ExcelBttn = ui::actionButton(QStringLiteral("Excel"), QStringLiteral("ExcelBttn"), this);
    ExcelBttn->setToolTip(QStringLiteral("Export to Excel"));
    ImportBal = ui::actionButton(QStringLiteral("Import Balances"), QStringLiteral("ImportBal"), this);
    CA = ui::actionButton(QStringLiteral("New Account"), QStringLiteral("CA"), this);
    for (QPushButton* b : {SaveBttn, CancelBttn, PrintBill, ExcelBttn, ImportBal, CA})
        buttons->addWidget(b);
    buttons->addStretch(1);
    root->addLayout(buttons);

    // Not shown: the key of the voucher; shown only while exporting: the wait picture.
    TranNo = new QLineEdit(this);
    TranNo->setObjectName(QStringLiteral("TranNo"));
    TranNo->hide();
    WaitPic = new exporting::WaitPicture(this);

    connect(Grid, &accounts::LineGrid::saveRequested, this, &OpeningBalancesAcc::SaveOpeningBalances);
    // Ctrl+S anywhere in the window; the lines grid keeps the key for itself and asks through
    // saveRequested, so one press saves once wherever the focus is.
    SaveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    SaveKey->setContext(Qt::WidgetWithChildrenShortcut);
    SaveKey->setAutoRepeat(false);
    connect(SaveKey, &QShortcut::activated, this, &OpeningBalancesAcc::SaveOpeningBalances);
    // A line chosen by hand is the current line again: the next Find Next starts after it.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    pastEnd_ = false;
            });

    connect(SaveBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::SaveOpeningBalances);
    connect(CancelBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::cancelChanges);
    connect(PrintBill, &QPushButton::clicked, this, &OpeningBalancesAcc::print);
    connect(ExcelBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::exportToExcel);
    connect(ImportBal, &QPushButton::clicked, this, &OpeningBalancesAcc::importBalances);
    connect(CA, &QPushButton::clicked, this, &OpeningBalancesAcc::newAccount);
    connect(FindBttn, &QPushButton::clicked, this, &OpeningBalancesAcc::findNext);

    // With its frame it fits the work area of the smallest screen (1024 x 768), its buttons in view.
    resize(970, 600);
    // The window opens at the top left corner of the main window's work area.
    ui::openAtTopLeft(this);
}

qint64 OpeningBalancesAcc::tranNo() const {
    return TranNo->text().toLongLong();
}

void OpeningBalancesAcc::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstShowDone_) {
        firstShowDone_ = true;
        Grid->setFocus();
    }
}

void OpeningBalancesAcc::closeEvent(QCloseEvent* event) {
    // Unsaved changes are dropped without a question; a report or export still waiting for its second
    // goes with the window (the lines are saved).
    PrintTimer->stop();
    ExportTimer->stop();
    QWidget::closeEvent(event);
}

bool OpeningBalancesAcc::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == TotalsBar || watched == Grid->viewport()) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeTotalsSoon();
    if (watched == SearchBox && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (searchKey(*key))
            searchWhileTyping();
    }
    return QWidget::eventFilter(watched, event);
}

bool OpeningBalancesAcc::searchKey(const QKeyEvent& key) {
    // An empty box reads the stored lines again and drops unsaved changes, so only a key that typed or
    // erased counts: the release of the Tab that brought the focus here, of Shift or of an arrow key must
    // not throw away the user's entries. Keys held with Ctrl are commands (Ctrl+S saves) unless they
    // changed the text (Ctrl+V).
    const bool edited = searchEdited_;
    searchEdited_ = false;
    if (edited || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    const QString text = key.text();
    return !(key.modifiers() & Qt::ControlModifier) && !text.isEmpty() && text.at(0).isPrint();
}

// ---------------------------------------------------------------------------------------------------------
// Lines, totals, rows

void OpeningBalancesAcc::placeTotalsSoon() {
    // The grid moves its columns after the resize that announces it (the description column stretches
    // once the scroll bar comes or goes): the boxes follow when it has done so, once for many events.
    if (totalsPending_)
        return;
    totalsPending_ = true;
    QMetaObject::invokeMethod(this, &OpeningBalancesAcc::placeTotals, Qt::QueuedConnection);
}

void OpeningBalancesAcc::placeTotals() {
    totalsPending_ = false;
    using accounts::LineGridModel;
    const auto columnLeft = [this](int column) {
        const QPoint inGrid(Grid->columnViewportPosition(column), 0);
        return TotalsBar->mapFromGlobal(Grid->viewport()->mapToGlobal(inGrid)).x();
    };
    const int h = TotalsBar->height();
    const int debitLeft = columnLeft(LineGridModel::DebitCol);
    Grid->DTot()->setGeometry(debitLeft, 0, Grid->columnWidth(LineGridModel::DebitCol), h);
    Grid->CTot()->setGeometry(columnLeft(LineGridModel::CreditCol), 0,
                              Grid->columnWidth(LineGridModel::CreditCol), h);
    const int labelWidth = TLbl->sizeHint().width();
    TLbl->setGeometry(debitLeft - kTotalsGap - labelWidth, 0, labelWidth, h);
    Grid->DiffLbl()->setGeometry(0, 0, std::max(0, TLbl->x() - kTotalsGap), h);
}

void OpeningBalancesAcc::TotalValue() {
    Grid->TotalValue();
}

void OpeningBalancesAcc::showStoredLines(bool withBlankRows) {
    std::vector<accounts::GridLine> lines = loadOpeningLines(state_.db(), tranNo());
    Grid->lineModel()->setRowTarget(withBlankRows ? openingRowTarget(noofAcc_) : 0);
    Grid->setLines(std::move(lines));
}

void OpeningBalancesAcc::moveFirst() {
    moveToRow(0);
}

void OpeningBalancesAcc::moveToRow(int row) {
    if (row < 0 || row >= Grid->lineModel()->rowCount())
        return;
    pastEnd_ = false;
    const int column = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : 0;
    const QModelIndex index = Grid->lineModel()->index(row, column);
    Grid->setCurrentIndex(index);
    Grid->scrollTo(index);
}

void OpeningBalancesAcc::setSaveButtonsEnabled(bool enabled) {
    for (QPushButton* b : {CA, SaveBttn, CancelBttn, PrintBill, ExcelBttn})
        b->setEnabled(enabled);
}

void OpeningBalancesAcc::setImportButtonsEnabled(bool enabled) {
    for (QPushButton* b : {CA, SaveBttn, CancelBttn, PrintBill, ImportBal})
        b->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------------------
// Save, Cancel, Print, Excel

bool OpeningBalancesAcc::save() {
    // An amount a cell did not take is told before the lines are stored without it.
    if (Grid->tellRefusedAmount())
        return false;
    setSaveButtonsEnabled(false);
    bool voucherGone = false;
    const bool ran = ui::guardDb(this, data::Attempt::Save, [&] {
        try {
            saveOpeningBalances(state_.db(), tranNo(), Grid->lines());
        } catch (const vouchers::VoucherMissing&) {
            voucherGone = true;
        }
    });
    // The stored lines, now with their keys, and the blank rows after them. A failure here comes after
    // the save went through, and says so; the print or export that waits for the save is not started.
    const bool saved = ran && !voucherGone &&
                       ui::guardDb(this, data::Attempt::AfterChange, [this] { showStoredLines(true); });
    if (saved)
        moveFirst();
    if (voucherGone) {
        // The lines on the screen are kept for the year's new voucher; they are stored there only when the
        // user, told of the clear, saves again.
        followYearsNewVoucher();
        ui::inform(this, QString::fromLatin1(kVoucherClearedTitle), QString::fromLatin1(kVoucherClearedText));
    }
    setSaveButtonsEnabled(true);
    return saved;
}

void OpeningBalancesAcc::followYearsNewVoucher() {
    ui::guardDb(this, [this] {
        const qint64 voucher =
            ensureOpeningVoucher(state_.db(), state_.FYID, state_.FYStart, state_.VRELUser);
        TranNo->setText(QString::number(voucher));
    });
}

void OpeningBalancesAcc::SaveOpeningBalances() {
    // A save that is already running (a message box of its own is open) is not started twice.
    if (!SaveBttn->isEnabled())
        return;
    save();
}

void OpeningBalancesAcc::cancelChanges() {
    ui::guardDb(this, [this] {
        showStoredLines(true);
        moveFirst();
    });
}

void OpeningBalancesAcc::print() {
    if (save())
        PrintTimer->start();
}

void OpeningBalancesAcc::exportToExcel() {
    if (save())
        ExportTimer->start();
}

void OpeningBalancesAcc::runPrint() {
    printAccOB(this, state_, tranNo());
}

void OpeningBalancesAcc::runExport() {
    const qint64 voucher = tranNo();
    exporting::exportToWorkbook(this, WaitPic, [this, voucher](exporting::SheetDescription& sheet) {
        describeOpeningBalances(sheet, loadOpeningLines(state_.db(), voucher), state_.FYStart);
    });
}

// ---------------------------------------------------------------------------------------------------------
// The other windows

void OpeningBalancesAcc::importBalances() {
    if (host_)
        host_->showWindow(kImportWindow);
}

void OpeningBalancesAcc::newAccount() {
    bool allowed = false;
    ui::guardDb(this, [&] { allowed = ui::CheckRight(this, state_, kNewAccountRight); });
    if (allowed && host_)
        host_->showWindow(kModifyAccounts);
}

void OpeningBalancesAcc::beginImport() {
    setImportButtonsEnabled(false);
    Grid->setEnabled(false);
}

void OpeningBalancesAcc::refreshAfterImport(const std::vector<accounts::GridLine>& imported) {
    const auto refresh = [this] {
        showStoredLines(false);
        moveFirst();
    };
    // Without them the grid would hold the lines from before the import, and a Save would delete the
    // imported ones from the books.
    const auto showImported = [this, &imported] {
        std::vector<accounts::GridLine> lines = Grid->lines();
        lines.insert(lines.end(), imported.begin(), imported.end());
        Grid->lineModel()->setRowTarget(0);
        Grid->setLines(std::move(lines));
        moveFirst();
    };
    ui::followChange(this, kImportShownUnderTheLines, refresh, showImported);
    Grid->setEnabled(true);
    TotalValue();
    setImportButtonsEnabled(true);
}

void OpeningBalancesAcc::endImportUnchanged() {
    Grid->setEnabled(true);
    setImportButtonsEnabled(true);
}

// ---------------------------------------------------------------------------------------------------------
// Searching

void OpeningBalancesAcc::rereadStoredLines() {
    ui::guardDb(this, [this] {
        showStoredLines(false);
        moveFirst();
    });
    SearchBox->clear();
}

void OpeningBalancesAcc::findNext() {
    searchLines(true);
}

void OpeningBalancesAcc::searchWhileTyping() {
    searchLines(false);
}

void OpeningBalancesAcc::searchLines(bool fromNextLine) {
    if (Grid->lineModel()->rowCount() == 0)
        return;
    const QString text = SearchBox->text();
    if (text.isEmpty()) {
        rereadStoredLines();
        return;
    }
    int from = 0;
    if (fromNextLine) {
        // After a search that found nothing the search starts again at the top, and, as from any line,
        // with the line after it.
        if (!pastEnd_ && Grid->currentIndex().isValid())
            from = Grid->currentIndex().row();
        ++from;
        Grid->setFocus();
    }
    const int found = findLineRow(*Grid->lineModel(), text, from);
    if (found < 0) {
        Grid->setCurrentIndex(QModelIndex());
        pastEnd_ = true;
        return;
    }
    moveToRow(found);
}

} // namespace openings
