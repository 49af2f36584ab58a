/*
 * Lists the saved vouchers of one kind in the working year and hands the chosen one to the voucher
 * window. On opening, the dialog loads every voucher of the kind; Find narrows the list. Find
 * copies the six optional criteria into a SearchForm, has checkSearch validate it, and passes
 * searchCriteria of it to findVouchers. Each time the current row changes, who added and last
 * edited that voucher is read from the database. Opening a voucher checks the kind's view right,
 * leaves the voucher number in the login state (LedgerRef, LOpen), calls the hand-over's
 * EditingRecord and closes the dialog with accept.
 */
#include "vouchers/FindVoucher.h"

#include "data/Dates.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/WindowParts.h"
#include "vouchers/VoucherHandOver.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherSearchModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vouchers {

namespace {

// One width per VoucherSearchModel column, in the model's column order.
constexpr int kColumnWidths[VoucherSearchModel::ColumnCount] = {112, 85, 260, 118, 80, 80};
// Added and edited times are shown day-month-year with a 24-hour clock.
const QString kTimeFormat = QStringLiteral("dd-MM-yyyy HH:mm:ss");

QDateEdit* datePicker(QWidget* parent, const QString& name, const QDate& date) {
    QDateEdit* d = ui::datePicker(parent, name);
    d->setDate(date);
    return d;
}

} // namespace

FindVoucher::FindVoucher(const VoucherKind& kind, LoginState& state, VoucherHandOver* voucherWindow, QWidget* parent,
                         const QDate& today)
    : QDialog(parent), kind_(kind), state_(state), voucherWindow_(voucherWindow) {
    setObjectName(kind_.searchWindowName.toString());
    setWindowTitle(kind_.searchCaption.toString());

    Label2 = new QLabel(kind_.searchHeading.toString(), this);
    ui::makeHeading(Label2, 1.4);

    // Indexed by criterion, ByNumber to ByAmount. The same index names each check box (SelectOpt0
    // to SelectOpt5) and is used to place them in the layout and in enableCriterion, so the order
    // must match.
    const QString captions[CriterionCount] = {QStringLiteral("Voucher No."),   QStringLiteral("Period From"),
                                              QStringLiteral("Description"),   QStringLiteral("Posted Status"),
                                              QStringLiteral("Cancel Status"), QStringLiteral("Amount")};
    for (int k = 0; k < CriterionCount; ++k) {
        SelectOpt[size_t(k)] = new QCheckBox(captions[k], this);
        SelectOpt[size_t(k)]->setObjectName(QStringLiteral("SelectOpt%1").arg(k));
    }
    VoucherNo = new QLineEdit(this);
    VoucherNo->setObjectName(QStringLiteral("VoucherNo"));
    Dt0 = datePicker(this, QStringLiteral("Dt0"), today);
    Dt1 = datePicker(this, QStringLiteral("Dt1"), today);
    Desc = new QLineEdit(this);
    Desc->setObjectName(QStringLiteral("Desc"));
    PostList = new QComboBox(this);
    PostList->setObjectName(QStringLiteral("PostList"));
    PostList->addItems({QStringLiteral("Posted"), QStringLiteral("Un-Posted!")});
    // form() takes index 0 as "posted", so a posted-status search asks for unposted vouchers
    // unless the user changes it.
    PostList->setCurrentIndex(1);
    CancelList = new QComboBox(this);
    CancelList->setObjectName(QStringLiteral("CancelList"));
    CancelList->addItems({QStringLiteral("Valid"), QStringLiteral("Cancelled!")});
    // form() takes index 1 as "cancelled", so this default asks for cancelled vouchers.
    CancelList->setCurrentIndex(1);
    AmtBox = new QLineEdit(this);
    AmtBox->setObjectName(QStringLiteral("AmtBox"));
    FindBttn = new QPushButton(QStringLiteral("FInd"), this);
    FindBttn->setObjectName(QStringLiteral("FindBttn"));
    // Every box starts unchecked, so every input starts disabled. The toggled connections are made
    // only further down, so this first state is set directly.
    for (int k = 0; k < CriterionCount; ++k)
        enableCriterion(k, false);

    model_ = new VoucherSearchModel(this);
    TranGrid = new QTableView(this);
    TranGrid->setObjectName(QStringLiteral("TranGrid"));
    ui::setUpRowGrid(TranGrid, model_);
    ui::setFixedColumns(TranGrid, kColumnWidths, VoucherSearchModel::DescCol);
    // Header clicks drive sortBy.
    TranGrid->horizontalHeader()->setSectionsClickable(true);
    // Lets eventFilter see Enter before the dialog does.
    TranGrid->installEventFilter(this);

    ChqBank = ui::readOnlyBox(this, QStringLiteral("ChqBank"));
    Text2 = ui::readOnlyBox(this, QStringLiteral("Text2"));
    Text1 = ui::readOnlyBox(this, QStringLiteral("Text1"));
    Text3 = ui::readOnlyBox(this, QStringLiteral("Text3"));
    Label3 = new QLabel(QStringLiteral("Click on column header to sort by voucher no. or date."), this);

    auto* criteria = new QGridLayout;
    criteria->addWidget(SelectOpt[ByNumber], 0, 0);
    criteria->addWidget(VoucherNo, 0, 1);
    criteria->addWidget(SelectOpt[ByPeriod], 1, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(Dt0);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(Dt1);
    period->addStretch(1);
    criteria->addLayout(period, 1, 1);
    criteria->addWidget(SelectOpt[ByDescription], 2, 0);
    criteria->addWidget(Desc, 2, 1);
    criteria->addWidget(SelectOpt[ByPosted], 0, 2);
    criteria->addWidget(PostList, 0, 3);
    criteria->addWidget(SelectOpt[ByCancel], 1, 2);
    criteria->addWidget(CancelList, 1, 3);
    criteria->addWidget(SelectOpt[ByAmount], 2, 2);
    criteria->addWidget(AmtBox, 2, 3);
    criteria->addWidget(FindBttn, 2, 4);
    criteria->setColumnStretch(1, 1);

    auto* who = new QGridLayout;
    who->addWidget(new QLabel(QStringLiteral("Added By User"), this), 0, 0);
    who->addWidget(ChqBank, 0, 1);
    who->addWidget(new QLabel(QStringLiteral("On "), this), 0, 2);
    who->addWidget(Text2, 0, 3);
    who->addWidget(new QLabel(QStringLiteral("Edited By User"), this), 1, 0);
    who->addWidget(Text1, 1, 1);
    who->addWidget(new QLabel(QStringLiteral("On "), this), 1, 2);
    who->addWidget(Text3, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(criteria);
    layout->addWidget(TranGrid, 1);
    layout->addWidget(Label3);
    layout->addLayout(who);
    resize(760, 520);

    // Each check box switches only its own input, or both dates for the period.
    for (int k = 0; k < CriterionCount; ++k)
        connect(SelectOpt[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) { enableCriterion(k, on); });
    connect(FindBttn, &QPushButton::clicked, this, &FindVoucher::find);
    connect(TranGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            openCurrentVoucher();
    });
    connect(TranGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FindVoucher::sortBy);
    connect(TranGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateCurrentVoucher(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updateCurrentVoucher(); });

    // Load: every voucher of the kind in the year, by number.
    ui::guardDb(this, [this] { showFound(findVouchers(state_.db(), kind_.tranType, state_.FYID)); });
}

// The model and the grid's selection model are destroyed as children after this body has run.
// Cutting their connections first keeps a late modelReset or currentRowChanged from calling
// updateCurrentVoucher on a half-destroyed dialog.
FindVoucher::~FindVoucher() {
    model_->disconnect(this);
    TranGrid->selectionModel()->disconnect(this);
}

// An unknown criterion changes nothing.
void FindVoucher::enableCriterion(int criterion, bool on) {
    switch (criterion) {
    case ByNumber: VoucherNo->setEnabled(on); break;
    case ByPeriod:
        Dt0->setEnabled(on);
        Dt1->setEnabled(on);
        break;
    case ByDescription: Desc->setEnabled(on); break;
    case ByPosted: PostList->setEnabled(on); break;
    case ByCancel: CancelList->setEnabled(on); break;
    case ByAmount: AmtBox->setEnabled(on); break;
    default: break;
    }
}

// Every input is copied whether its box is ticked or not; which of them count is decided by
// checkSearch and searchCriteria.
SearchForm FindVoucher::form() const {
    SearchForm f;
    f.byNumber = SelectOpt[ByNumber]->isChecked();
    f.numberText = VoucherNo->text();
    f.byPeriod = SelectOpt[ByPeriod]->isChecked();
    f.from = Dt0->date();
    f.to = Dt1->date();
    f.byDescription = SelectOpt[ByDescription]->isChecked();
    f.descriptionText = Desc->text();
    f.byPosted = SelectOpt[ByPosted]->isChecked();
    f.postedChosen = PostList->currentIndex() == 0;
    f.byCancel = SelectOpt[ByCancel]->isChecked();
    f.cancelledChosen = CancelList->currentIndex() == 1;
    f.byAmount = SelectOpt[ByAmount]->isChecked();
    f.amountText = AmtBox->text();
    return f;
}

// Typed dates must pass ui::typedDatesTaken before anything is read.
void FindVoucher::find() {
    if (!ui::typedDatesTaken(this))
        return;
    const SearchForm f = form();
    const SearchCheck check = checkSearch(f);
    if (check != SearchCheck::Passed) {
        ui::inform(this, kCannotFindTitle, searchCheckMessage(check));
        // Focus goes to the box at fault: a number that is not numeric goes to VoucherNo, an empty
        // description goes to Desc, and any other failed check goes to AmtBox.
        QWidget* box = check == SearchCheck::NumberNotNumeric   ? static_cast<QWidget*>(VoucherNo)
                       : check == SearchCheck::DescriptionEmpty ? static_cast<QWidget*>(Desc)
                                                                : static_cast<QWidget*>(AmtBox);
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui::guardDb(this, [&] { showFound(findVouchers(state_.db(), kind_.tranType, state_.FYID, searchCriteria(f))); });
}

void FindVoucher::showFound(std::vector<FoundVoucher> found) {
    // The grid then stands on the first row, which resets the added and edited details.
    model_->setVouchers(std::move(found));
    ui::standOnFirstRow(TranGrid);
}

void FindVoucher::sortBy(int column) {
    // Only the number and date columns sort; clicks on other headers are ignored.
    if (column != VoucherSearchModel::NumberCol && column != VoucherSearchModel::DateCol)
        return;
    // Taken before sorting, because sorting moves the rows under the current index.
    const qint64 current = currentTranNo();
    if (column == VoucherSearchModel::NumberCol)
        model_->sortByNumber();
    else
        model_->sortByDate();
    // The current voucher stays current.
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->voucherAt(row)->tranNo == current) {
            TranGrid->setCurrentIndex(model_->index(row, 0));
            break;
        }
    }
}

qint64 FindVoucher::currentTranNo() const {
    // 0 when there is no current row.
    const FoundVoucher* v = model_->voucherAt(TranGrid->currentIndex().row());
    return v ? v->tranNo : 0;
}

void FindVoucher::updateCurrentVoucher() {
    const FoundVoucher* v = model_->voucherAt(TranGrid->currentIndex().row());
    // who stays empty when there is no current voucher or the read fails in ui::guardDb, and then
    // all four boxes are cleared.
    std::optional<VoucherAuthors> who;
    if (v)
        ui::guardDb(this, [&] { who = voucherAuthors(state_.db(), v->tranNo); });
    ChqBank->setText(who ? who->addedBy : QString());
    // Times are stored as ISO text and shown in kTimeFormat.
    Text2->setText(who ? data::fromIsoDateTime(who->timeAdded).toString(kTimeFormat) : QString());
    Text1->setText(who ? who->editedBy : QString());
    Text3->setText(who ? data::fromIsoDateTime(who->timeEdited).toString(kTimeFormat) : QString());
}

void FindVoucher::openCurrentVoucher() {
    const qint64 tranNo = currentTranNo();
    if (tranNo == 0)
        return;
    // opened is set only when the view right was granted. It is true even when there is no voucher
    // window, so the dialog still closes.
    bool opened = false;
    ui::guardDb(this, [&] {
        if (!ui::CheckRight(this, state_, kind_.viewSavedRight))
            return;
        // The voucher number is left in the login state before EditingRecord runs, so the voucher
        // window can read it there.
        state_.LedgerRef = tranNo;
        state_.LOpen = true;
        if (voucherWindow_)
            voucherWindow_->EditingRecord();
        else
            state_.LOpen = false; // nobody to take the hand-over
        opened = true;
    });
    if (opened)
        accept();
}

bool FindVoucher::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list opens the voucher; it must not also reach the dialog's default button.
    if (watched == TranGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            openCurrentVoucher();
            // Consumed here, so Enter does not also press the dialog's default button. All other
            // events go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vouchers
