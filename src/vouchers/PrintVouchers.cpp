/*
 * Builds and runs the Print Vouchers dialog. Nine radio buttons, one per voucher kind and
 * identified by its TranType, pick the kind; three more pick all records, a date period or a
 * number range, and only the boxes that selection uses are enabled. Print reads the controls into
 * a PrintVouchersForm, checks the number range, then previews the matching vouchers of the working
 * year inside the database guard. The chosen kind is tracked in chosenKind_ from button clicks,
 * starting at 21, the option checked at load.
 */
#include "vouchers/PrintVouchers.h"

#include "data/Dates.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/NumericKeyFilter.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/WindowParts.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrint.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vouchers {

namespace {

// The number boxes hold at most 8 characters; their key filter is set at 10, so its limit is never reached.
constexpr int kSerialLength = 8;
constexpr int kSerialKeyLimit = 10;

// The kind options in two columns, top to bottom.
constexpr int kLeftColumn[] = {21, 31, 27, 28, 41};
// Nine kinds, five on the left and four on the right; row i of each column holds entry i, and 21,
// the first left entry, is the one checked at load.
constexpr int kRightColumn[] = {25, 35, 37, 38};

QDateEdit* datePicker(QWidget* parent, const QString& name, const QDate& date) {
    QDateEdit* d = ui::entryDatePicker(parent, name);
    d->setDate(date);
    return d;
}

QLineEdit* serialBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kSerialLength);
    ui::NumericKeyFilter::install(box, kSerialKeyLimit);
    ui::SelectAllOnFocus::install(box);
    return box;
}

} // namespace

PrintVouchers::PrintVouchers(LoginState& state, QWidget* parent, const QDate& today)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("PrintVouchers"));
    setWindowTitle(QStringLiteral("Print Vouchers"));

    Label2 = new QLabel(QStringLiteral("Print Vouchers"), this);
    ui::makeHeading(Label2, 1.4);

    auto* typeBox = new QGroupBox(QStringLiteral("Voucher Type"), this);
    auto* typeGrid = new QGridLayout(typeBox);
    auto* types = new QButtonGroup(this);
    // Every number passed must be a kind findKind knows, as the result is dereferenced without a
    // check. The button's group id is the TranType, which idClicked later reports.
    auto addKind = [&](int tranType, int row, int column) {
        const VoucherKind* kind = findKind(tranType);
        auto* option = new QRadioButton(kind->printOption.toString(), typeBox);
        option->setObjectName(QStringLiteral("TypeOpt%1").arg(tranType));
        types->addButton(option, tranType);
        typeGrid->addWidget(option, row, column);
        TypeOpt.insert(tranType, option);
    };
    for (int row = 0; row < int(std::size(kLeftColumn)); ++row)
        addKind(kLeftColumn[row], row, 0);
    for (int row = 0; row < int(std::size(kRightColumn)); ++row)
        addKind(kRightColumn[row], row, 1);
    // Checking it here sends no idClicked, so chosenKind_ relies on its own initial 21 to agree.
    TypeOpt.value(21)->setChecked(true);

    auto* selectionBox = new QGroupBox(QStringLiteral("Selection Criteria"), this);
    auto* selectionGrid = new QGridLayout(selectionBox);
    const QString captions[3] = {QStringLiteral("All Records"), QStringLiteral("Date From"),
                                 QStringLiteral("Serial From")};
    auto* selections = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        Selection[size_t(i)] = new QRadioButton(captions[i], selectionBox);
        Selection[size_t(i)]->setObjectName(QStringLiteral("Selection%1").arg(i));
        selections->addButton(Selection[size_t(i)], i);
        selectionGrid->addWidget(Selection[size_t(i)], i, 0);
    }
    // Checked before the toggled connection exists, so no signal fires; the call to
    // selectionChanged at the end of the constructor sets the boxes' enabled state instead.
    Selection[0]->setChecked(true);
    // The date pickers start on the default period computed from today and the working year's
    // FYStart and FYEnd.
    const data::Period period = data::defaultPeriod(today, state_.FYStart, state_.FYEnd);
    DateFrom = datePicker(selectionBox, QStringLiteral("DateFrom"), period.from);
    DateTo = datePicker(selectionBox, QStringLiteral("DateTo"), period.to);
    SerialFrom = serialBox(selectionBox, QStringLiteral("SerialFrom"));
    SerialTo = serialBox(selectionBox, QStringLiteral("SerialTo"));
    selectionGrid->addWidget(DateFrom, 1, 1);
    selectionGrid->addWidget(new QLabel(QStringLiteral("To"), selectionBox), 1, 2);
    selectionGrid->addWidget(DateTo, 1, 3);
    selectionGrid->addWidget(SerialFrom, 2, 1);
    selectionGrid->addWidget(new QLabel(QStringLiteral("To"), selectionBox), 2, 2);
    selectionGrid->addWidget(SerialTo, 2, 3);

    PreviewBttn = new QPushButton(QStringLiteral("Print "), this);
    PreviewBttn->setObjectName(QStringLiteral("PreviewBttn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PreviewBttn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(typeBox);
    layout->addWidget(selectionBox);
    layout->addLayout(buttons);

    connect(types, &QButtonGroup::idClicked, this, [this](int tranType) { chosenKind_ = tranType; });
    // idToggled fires for the button turned off as well as the one turned on; reacting only to the
    // latter runs selectionChanged once per change.
    connect(selections, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            selectionChanged();
    });
    connect(PreviewBttn, &QPushButton::clicked, this, &PrintVouchers::print);
    selectionChanged();
}

void PrintVouchers::selectionChanged() {
    // Only the boxes of the checked selection are enabled; with All Records checked, all four are
    // disabled.
    const bool dates = Selection[1]->isChecked();
    const bool serials = Selection[2]->isChecked();
    DateFrom->setEnabled(dates);
    DateTo->setEnabled(dates);
    SerialFrom->setEnabled(serials);
    SerialTo->setEnabled(serials);
}

PrintVouchersForm PrintVouchers::form() const {
    PrintVouchersForm f;
    f.tranType = chosenKind_;
    // When neither of the other two is checked, the selection is All Records, the group's only
    // remaining button.
    f.selection = Selection[1]->isChecked()   ? PrintSelection::DateFrom
                  : Selection[2]->isChecked() ? PrintSelection::SerialFrom
                                              : PrintSelection::AllRecords;
    f.dateFrom = DateFrom->date();
    f.dateTo = DateTo->date();
    f.serialFrom = SerialFrom->text();
    f.serialTo = SerialTo->text();
    return f;
}

void PrintVouchers::print() {
    // Runs first; a false result stops the print before the form is read.
    if (!ui::typedDatesTaken(this))
        return;
    const PrintVouchersForm f = form();
    const PrintVouchersCheck check = checkPrintVouchers(f);
    if (check != PrintVouchersCheck::Passed) {
        ui::inform(this, kInvalidDocNoTitle, printVouchersCheckMessage(check));
        // Both failing checks concern the number range, so the focus goes back to its start box.
        SerialFrom->setFocus(Qt::OtherFocusReason);
        return;
    }
    const VoucherKind* kind = findKind(f.tranType);
    if (!kind)
        return;
    // The preview runs inside the database guard, limited to the working year state_.FYID.
    ui::guardDb(this, [&] { printVouchers(this, state_, *kind, printVouchersCriteria(f, state_.FYID)); });
}

} // namespace vouchers
