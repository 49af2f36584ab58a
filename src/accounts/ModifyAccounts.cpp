/*
 * Edits a three-level chart of accounts in one modal dialog: main account types, the sub types
 * under the current main type, and the accounts under the current sub type. Each level has its own
 * frame, list, code box, name box and Add/Save/Cancel/Delete buttons. Choosing a row reads the
 * level below from ChartStore, so loadMainTypes, loadSubTypes and loadAccounts run in a chain down
 * the levels, and updateFrames then enables each frame from the three adding flags and the two
 * unread flags. Saves and deletes go to the store inside ui::guardDb. A refusal is shown and
 * focuses the refused field; success either rereads the level or rebuilds the cached vectors from
 * what was written. Ctrl+N, Ctrl+S and Esc for the account frame are caught by an event filter on
 * the dialog's own child widgets.
 */
#include "accounts/ModifyAccounts.h"

#include "accounts/AccListReport.h"
#include "accounts/ChartofAccounts.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/NumericKeyFilter.h"
#include "ui/SelectAllOnFocus.h"
#include "ui/TextLimit.h"
#include "ui/WindowHost.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace accounts {

namespace {

// Main type codes have at most three digits, and this one value caps both the code box's length
// and its numeric key filter.
constexpr int kMainCodeLimit = 3;
// Length cap shared by the name boxes of all three levels.
constexpr int kNameLimit = 255;

const QString kWindowTitle = QStringLiteral("Chart of Accounts");
const QString kDeleteConfirmation = QStringLiteral("Delete Confirmation");

// Creates a named line edit whose length ui::TextLimit caps at maxLength; callers decide whether
// it is read-only.
QLineEdit* makeBox(const QString& name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    ui::TextLimit::install(e, maxLength);
    return e;
}

// Single selection keeps exactly one current row per list, which mainRow_, subRow_ and accRow_
// mirror.
QListWidget* makeList(const QString& name, QWidget* parent) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    return l;
}

// A level's list: the names of its rows, `current` chosen without counting as the user's choice.
template <class Row>
void fillList(QListWidget* list, const std::vector<Row>& rows, int current) {
    // With signals blocked, clear() and setCurrentRow emit no currentRowChanged, so showMainType
    // or showSubType don't run and reread lower levels; callers show the chosen row themselves.
    const QSignalBlocker block(list);
    list->clear();
    for (const Row& r : rows)
        list->addItem(r.name);
    list->setCurrentRow(current);
}

// The row a save wrote, put in its place among the rows of its level (kept in the order of their codes, as the
// chart store lists them) in place of the one with its code; returns its position.
template <class Row, class Code>
int keepSaved(std::vector<Row>& rows, const Row& saved, Code Row::*code) {
    // Any row with the saved code is removed first, so a rename replaces its old entry instead of
    // doubling it; an added row finds none to remove.
    std::erase_if(rows, [&](const Row& r) { return r.*code == saved.*code; });
    // The saved row goes before the first larger code; for example, with codes 101, 103 and 105
    // and a saved 104, the search stops at 105, so the row goes in at position 2. A code larger
    // than all of them goes to the end.
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*code > saved.*code; });
    const auto row = at - rows.begin();
    rows.insert(at, saved);
    return static_cast<int>(row);
}

// Removes each row whose code equals the deleted one; a code not in the list leaves the rows
// unchanged.
template <class Row, class Code>
void dropDeleted(std::vector<Row>& rows, Code deleted, Code Row::*code) {
    std::erase_if(rows, [&](const Row& r) { return r.*code == deleted; });
}

} // namespace

// Builds every widget first, then reads the natures and main types inside ui::guardDb, so a failed
// read leaves the lists empty while the window still opens.
ModifyAccounts::ModifyAccounts(LoginState& state, ui::WindowHost* host, QWidget* parent)
    : QDialog(parent), state_(state), host_(host), store_(state.db()) {
    setObjectName(QStringLiteral("ModifyAccounts"));
    setWindowTitle(kWindowTitle);
    setModal(true);
    buildWindow();
    ui::showStoredTextsFromStart(this);

    ui::guardDb(this, [this] {
        natures_ = store_.natures();
        {
            // Blocked so that filling the box sends no currentTextChanged to natureChanged; index
            // -1 leaves no nature chosen until a main type row is shown.
            const QSignalBlocker block(FSList);
            for (const Nature& n : natures_)
                FSList->addItem(n.title, n.natureId);
            FSList->setCurrentIndex(-1);
        }
        // No id to select, so the first main type is chosen, and its sub types and accounts are
        // read in turn.
        loadMainTypes(std::nullopt);
    });
    // Widths are fixed only after the natures are read, because the width of the range label is
    // measured from them.
    fixFrameWidths();
    updateFrames();
    L1List->setFocus();
}

void ModifyAccounts::fixFrameWidths() {
    // The range of codes shows only while a main type is added; its room is kept from the start, with
    // two characters more so that the widest range stops short of the column's edge.
    const QFontMetrics metrics = ValueLbl->fontMetrics();
    int rangeWidth = 0;
    for (const Nature& n : natures_)
        rangeWidth = std::max(rangeWidth, metrics.horizontalAdvance(ChartStore::rangeLabel(n)));
    ValueLbl->setMinimumWidth(rangeWidth + 2 * metrics.averageCharWidth());
    // The frames share the window's width by their fixed minimums alone, not by what they show: text
    // appearing in one (the range, the key help) must not widen it and push the others while the user works.
    for (QGroupBox* frame : {L1Frame, L2Frame, L3Frame}) {
        frame->setMinimumWidth(frame->minimumSizeHint().width());
        QSizePolicy policy = frame->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        frame->setSizePolicy(policy);
    }
}

// ---------------------------------------------------------------------------------------------------
// The window

void ModifyAccounts::buildWindow() {
    Heading = new QLabel(QStringLiteral("CHART OF ACCOUNTS"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    ui::makeHeading(Heading, 1.5);
    Heading->setAlignment(Qt::AlignCenter);

    // Main account types
    L1Frame = new QGroupBox(QStringLiteral("Main Account Types"), this);
    L1Frame->setObjectName(QStringLiteral("L1Frame"));
    FSList = new QComboBox(L1Frame);
    FSList->setObjectName(QStringLiteral("FSList"));
    // Editable so a nature title can be typed; NoInsert stops typed text from becoming a new item,
    // and natureChanged matches the text against the read natures by title.
    FSList->setEditable(true);
    FSList->setInsertPolicy(QComboBox::NoInsert);
    MainCode = makeBox(QStringLiteral("MainCode"), kMainCodeLimit, L1Frame);
    // Writable only while a main type is being added, where updateFrames switches it; the sub type
    // and account code boxes are never made writable here, and their codes come from the store.
    MainCode->setReadOnly(true);
    // Only digits, at most three, reach the main code box.
    ui::NumericKeyFilter::install(MainCode, kMainCodeLimit);
    ValueLbl = new QLabel(L1Frame);
    ValueLbl->setObjectName(QStringLiteral("ValueLbl"));
    CatCodeTxt = makeBox(QStringLiteral("CatCodeTxt"), kNameLimit, L1Frame);
    L1List = makeList(QStringLiteral("L1List"), L1Frame);
    AddBttn = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn"), L1Frame);
    SaveBttn = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn"), L1Frame);
    CancelBttn = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn"), L1Frame);
    DelBttn = ui::actionButton(QStringLiteral("Delete"), QStringLiteral("DelBttn"), L1Frame);
    // One chart report button per level; each prints the selection of the level it sits in.
    PrintBttn[0] = ui::actionButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn0"), L1Frame);
    {
        auto* codeRow = new QHBoxLayout;
        codeRow->addWidget(MainCode);
        codeRow->addWidget(ValueLbl, 1);
        MainCode->setFixedWidth(60); // the code's three digits clear of the box's edges
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Nature of Account Type"), FSList);
        form->addRow(QStringLiteral("Main Type Code"), codeRow);
        form->addRow(QStringLiteral("Main Account Type"), CatCodeTxt);
        auto* buttons = new QGridLayout;
        buttons->addWidget(AddBttn, 0, 0);
        buttons->addWidget(SaveBttn, 0, 1);
        buttons->addWidget(CancelBttn, 0, 2);
        buttons->addWidget(DelBttn, 1, 0);
        buttons->addWidget(PrintBttn[0], 1, 2);
        auto* box = new QVBoxLayout(L1Frame);
        box->addLayout(form);
        box->addWidget(L1List, 1);
        box->addLayout(buttons);
    }

    // Sub account types
    L2Frame = new QGroupBox(QStringLiteral("Sub Account Types"), this);
    L2Frame->setObjectName(QStringLiteral("L2Frame"));
    SubCode = makeBox(QStringLiteral("SubCode"), 5, L2Frame);
    SubCode->setReadOnly(true);
    SubCatCodeTxt = makeBox(QStringLiteral("SubCatCodeTxt"), kNameLimit, L2Frame);
    L2List = makeList(QStringLiteral("L2List"), L2Frame);
    AddBttn2 = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn2"), L2Frame);
    SaveBttn2 = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn2"), L2Frame);
    CancelBttn2 = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn2"), L2Frame);
    DelBttn2 = ui::actionButton(QStringLiteral("Delete"), QStringLiteral("DelBttn2"), L2Frame);
    PrintBttn[1] = ui::actionButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn1"), L2Frame);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Sub Account Code"), SubCode);
        form->addRow(QStringLiteral("Sub Account Type"), SubCatCodeTxt);
        auto* buttons = new QGridLayout;
        buttons->addWidget(AddBttn2, 0, 0);
        buttons->addWidget(SaveBttn2, 0, 1);
        buttons->addWidget(CancelBttn2, 0, 2);
        buttons->addWidget(DelBttn2, 1, 0);
        buttons->addWidget(PrintBttn[1], 1, 2);
        auto* box = new QVBoxLayout(L2Frame);
        box->addLayout(form);
        box->addWidget(L2List, 1);
        box->addLayout(buttons);
    }

    // Accounts
    L3Frame = new QGroupBox(QStringLiteral("List of Accounts"), this);
    L3Frame->setObjectName(QStringLiteral("L3Frame"));
    AccCode = makeBox(QStringLiteral("AccCode"), 8, L3Frame);
    AccCode->setReadOnly(true);
    AccCodeTxt = makeBox(QStringLiteral("AccCodeTxt"), kNameLimit, L3Frame);
    L3List = makeList(QStringLiteral("L3List"), L3Frame);
    AddBttn3 = ui::actionButton(QStringLiteral("Add"), QStringLiteral("AddBttn3"), L3Frame);
    SaveBttn3 = ui::actionButton(QStringLiteral("Save"), QStringLiteral("SaveBttn3"), L3Frame);
    CancelBttn3 = ui::actionButton(QStringLiteral("Cancel"), QStringLiteral("CancelBttn3"), L3Frame);
    DelBttn3 = ui::actionButton(QStringLiteral("Delete"), QStringLiteral("DelBttn3"), L3Frame);
    FindBttn = ui::actionButton(QStringLiteral("Find"), QStringLiteral("FindBttn"), L3Frame);
    PrintBttn[2] = ui::actionButton(QStringLiteral("Chart"), QStringLiteral("PrintBttn2"), L3Frame);
    SCFrame = new QLabel(
        QStringLiteral("Press:  Ctrl+N to add new account, Ctrl+S to save changes and ESC to cancel changes"), L3Frame);
    SCFrame->setObjectName(QStringLiteral("SCFrame"));
    SCFrame->setWordWrap(true);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Account Code"), AccCode);
        form->addRow(QStringLiteral("Account Name"), AccCodeTxt);
        auto* buttons = new QGridLayout;
        buttons->addWidget(AddBttn3, 0, 0);
        buttons->addWidget(SaveBttn3, 0, 1);
        buttons->addWidget(CancelBttn3, 0, 2);
        buttons->addWidget(DelBttn3, 1, 0);
        buttons->addWidget(FindBttn, 1, 1);
        buttons->addWidget(PrintBttn[2], 1, 2);
        auto* box = new QVBoxLayout(L3Frame);
        box->addLayout(form);
        box->addWidget(L3List, 1);
        box->addLayout(buttons);
        box->addWidget(SCFrame);
    }

    // The chart report: the whole chart, the current main type, the current sub type.
    connect(PrintBttn[0], &QPushButton::clicked, this, [this] { printAccList(this, state_, ChartSelection::wholeChart()); });
    connect(PrintBttn[1], &QPushButton::clicked, this,
            [this] { printAccList(this, state_, ChartSelection::mainType(currentTypeId())); });
    connect(PrintBttn[2], &QPushButton::clicked, this,
            [this] { printAccList(this, state_, ChartSelection::subType(currentTypeId(), currentLevel2Id())); });

    // The code and name boxes that the user types into select their text on focus, so typing
    // replaces the shown value.
    for (QLineEdit* e : {MainCode, CatCodeTxt, SubCatCodeTxt, AccCodeTxt})
        ui::SelectAllOnFocus::install(e);

    auto* frames = new QHBoxLayout;
    frames->addWidget(L1Frame, 1);
    frames->addWidget(L2Frame, 1);
    frames->addWidget(L3Frame, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(frames, 1);
    // Starting size only; the frames then share the width equally through their stretch factors.
    resize(1000, 560);

    connect(AddBttn, &QPushButton::clicked, this, &ModifyAccounts::addMainType);
    connect(SaveBttn, &QPushButton::clicked, this, &ModifyAccounts::saveMainType);
    connect(CancelBttn, &QPushButton::clicked, this, &ModifyAccounts::cancelMainType);
    connect(DelBttn, &QPushButton::clicked, this, &ModifyAccounts::deleteMainType);
    connect(AddBttn2, &QPushButton::clicked, this, &ModifyAccounts::addSubType);
    connect(SaveBttn2, &QPushButton::clicked, this, &ModifyAccounts::saveSubType);
    connect(CancelBttn2, &QPushButton::clicked, this, &ModifyAccounts::cancelSubType);
    connect(DelBttn2, &QPushButton::clicked, this, &ModifyAccounts::deleteSubType);
    connect(AddBttn3, &QPushButton::clicked, this, &ModifyAccounts::addAccount);
    connect(SaveBttn3, &QPushButton::clicked, this, &ModifyAccounts::saveAccount);
    connect(CancelBttn3, &QPushButton::clicked, this, &ModifyAccounts::cancelAccount);
    connect(DelBttn3, &QPushButton::clicked, this, &ModifyAccounts::deleteAccount);
    connect(FindBttn, &QPushButton::clicked, this, &ModifyAccounts::openBrowser);
    // Row changes reread the level below inside guardDb; programmatic row changes never arrive
    // here because fillList and the add methods block the list's signals.
    connect(L1List, &QListWidget::currentRowChanged, this, [this](int row) {
        ui::guardDb(this, [this, row] { showMainType(row); });
    });
    connect(L2List, &QListWidget::currentRowChanged, this, [this](int row) {
        ui::guardDb(this, [this, row] { showSubType(row); });
    });
    // Accounts have no level below, so showing a row reads nothing and needs no guard.
    connect(L3List, &QListWidget::currentRowChanged, this, &ModifyAccounts::showAccountRow);
    // The rows below a chosen row that could not be read are read when it is chosen again.
    connect(L1List, &QListWidget::itemClicked, this, [this] {
        // itemClicked fires even when the clicked row is already current, which currentRowChanged
        // does not, so clicking the same row again retries the read that failed.
        if (subTypesUnread_)
            ui::guardDb(this, [this] { showMainType(L1List->currentRow()); });
        updateFrames();
    });
    connect(L2List, &QListWidget::itemClicked, this, [this] {
        if (accountsUnread_)
            ui::guardDb(this, [this] { showSubType(L2List->currentRow()); });
        updateFrames();
    });
    // natureChanged and mainCodeChanged both return at once unless a main type is being added.
    connect(FSList, &QComboBox::currentTextChanged, this, [this] { ui::guardDb(this, [this] { natureChanged(); }); });
    connect(MainCode, &QLineEdit::textChanged, this, [this] { ui::guardDb(this, [this] { mainCodeChanged(); }); });

    // The window sees the keys before its controls do (Ctrl+N, Ctrl+S and Esc of the account frame).
    for (QWidget* w : findChildren<QWidget*>()) {
        // Only widgets whose window is this dialog get the filter; a child that is a window of its
        // own keeps its keys.
        if (w->window() == this)
            w->installEventFilter(this);
    }
}

// ---------------------------------------------------------------------------------------------------
// Current rows and the frame rules

std::optional<int> ModifyAccounts::currentTypeId() const {
    // Gives no id while a main type is being added, since the boxes then hold an unsaved type, and
    // none when mainRow_ is -1 or past the end, as on an empty list.
    if (addingMain_ || mainRow_ < 0 || mainRow_ >= static_cast<int>(mains_.size()))
        return std::nullopt;
    return mains_[mainRow_].typeId;
}

std::optional<int> ModifyAccounts::currentLevel2Id() const {
    if (addingSub_ || subRow_ < 0 || subRow_ >= static_cast<int>(subs_.size()))
        return std::nullopt;
    return subs_[subRow_].level2Id;
}

std::optional<qint64> ModifyAccounts::currentAccCode() const {
    if (addingAcc_ || accRow_ < 0 || accRow_ >= static_cast<int>(accs_.size()))
        return std::nullopt;
    return accs_[accRow_].accCode;
}

// Decides whether the account frame is open and whether the account shortcuts act at all.
bool ModifyAccounts::accountFrameEnabled() const {
    return !addingMain_ && !addingSub_ && !subs_.empty() && !accountsUnread_;
}

void ModifyAccounts::updateFrames() {
    // Main frame: the nature and the code are typed only while a main type is being added.
    L1Frame->setEnabled(!addingSub_ && !addingAcc_);
    FSList->setEnabled(addingMain_);
    MainCode->setReadOnly(!addingMain_);
    // The list is disabled while adding, because choosing a row would run showMainType and
    // overwrite the boxes holding the new type.
    L1List->setEnabled(!addingMain_);
    AddBttn->setEnabled(!addingMain_);
    DelBttn->setEnabled(!addingMain_);

    // Sub type frame: open when there is a main type to hold sub types and no other level is adding.
    L2Frame->setEnabled(!addingMain_ && !addingAcc_ && !mains_.empty() && !subTypesUnread_);
    L2List->setEnabled(!addingSub_);
    AddBttn2->setEnabled(!addingSub_);
    DelBttn2->setEnabled(!addingSub_);

    // Account frame: open when the main type shows a sub type and no other level is adding.
    L3Frame->setEnabled(accountFrameEnabled());
    // The shortcut help shows whenever there is a sub type, or while one is being added.
    SCFrame->setVisible(!subs_.empty() || addingSub_);
    L3List->setEnabled(!addingAcc_);
    AddBttn3->setEnabled(!addingAcc_);
    DelBttn3->setEnabled(!addingAcc_);
    FindBttn->setEnabled(!addingAcc_);
}

void ModifyAccounts::loadMainTypes(std::optional<int> select) {
    mains_ = store_.mainTypes();
    // Defaults to the first row, or -1 when empty; a select id that is no longer stored also falls
    // back to the first row.
    int row = mains_.empty() ? -1 : 0;
    if (select) {
        for (std::size_t i = 0; i < mains_.size(); ++i) {
            if (mains_[i].typeId == *select)
                row = static_cast<int>(i);
        }
    }
    fillList(L1List, mains_, row);
    // Showing the row also reads its sub types, and through them its accounts.
    showMainType(row);
}

void ModifyAccounts::showMainType(int row) {
    const MainType* m = showMainTypeBoxes(row);
    // No row passes typeId 0, which loadSubTypes never asks the store for, so the lower lists end
    // up empty.
    loadSubTypes(m ? m->typeId : 0, std::nullopt);
}

const MainType* ModifyAccounts::showMainTypeBoxes(int row) {
    mainRow_ = row;
    // Out-of-range rows, including -1, show empty boxes.
    const MainType* m = row >= 0 && row < static_cast<int>(mains_.size()) ? &mains_[row] : nullptr;
    {
        // Blocked so that showing a stored row does not run natureChanged or mainCodeChanged.
        const QSignalBlocker blockNature(FSList);
        const QSignalBlocker blockCode(MainCode);
        FSList->setCurrentIndex(m ? FSList->findData(m->natureId) : -1);
        // When there is no row, or the row's nature id is not among the read natures, no item is
        // chosen, and the edit text is cleared so the editable box does not keep the last title.
        if (FSList->currentIndex() < 0)
            FSList->setEditText(QString());
        MainCode->setText(m ? QString::number(m->typeId) : QString());
        CatCodeTxt->setText(m ? m->name : QString());
    }
    return m;
}

void ModifyAccounts::loadSubTypes(int typeId, std::optional<int> select) {
    // Ids of 0 or less read nothing and give an empty level.
    subs_ = typeId > 0 ? store_.subTypes(typeId) : std::vector<SubType>{};
    // Cleared only after the read returned, so a read that fails inside guardDb leaves the flag as
    // it was.
    subTypesUnread_ = false;
    int row = subs_.empty() ? -1 : 0;
    if (select) {
        for (std::size_t i = 0; i < subs_.size(); ++i) {
            if (subs_[i].level2Id == *select)
                row = static_cast<int>(i);
        }
    }
    fillList(L2List, subs_, row);
    showSubType(row);
}

void ModifyAccounts::showSubType(int row) {
    const SubType* s = showSubTypeBoxes(row);
    loadAccounts(s ? s->level2Id : 0, std::nullopt);
}

const SubType* ModifyAccounts::showSubTypeBoxes(int row) {
    subRow_ = row;
    const SubType* s = row >= 0 && row < static_cast<int>(subs_.size()) ? &subs_[row] : nullptr;
    SubCode->setText(s ? QString::number(s->level2Id) : QString());
    SubCatCodeTxt->setText(s ? s->name : QString());
    return s;
}

void ModifyAccounts::loadAccounts(int level2Id, std::optional<qint64> select) {
    // Same rule as the sub types: level2Id 0 means no sub type and no read.
    accs_ = level2Id > 0 ? store_.accounts(level2Id) : std::vector<ChartAccount>{};
    accountsUnread_ = false;
    int row = accs_.empty() ? -1 : 0;
    if (select) {
        for (std::size_t i = 0; i < accs_.size(); ++i) {
            if (accs_[i].accCode == *select)
                row = static_cast<int>(i);
        }
    }
    fillList(L3List, accs_, row);
    showAccountRow(row);
    // Last step of the chain of reads, so the frames are set once every level holds its new rows.
    updateFrames();
}

void ModifyAccounts::showAccountRow(int row) {
    accRow_ = row;
    const ChartAccount* a = row >= 0 && row < static_cast<int>(accs_.size()) ? &accs_[row] : nullptr;
    AccCode->setText(a ? QString::number(a->accCode) : QString());
    AccCodeTxt->setText(a ? a->name : QString());
}

void ModifyAccounts::natureChanged() {
    // Outside adding, the nature box only shows the chosen row, and its changes must not touch the
    // code.
    if (!addingMain_)
        return;
    // Text that matches no nature title clears both the code and the range.
    const std::optional<Nature> nature = ChartStore::natureByTitle(natures_, FSList->currentText());
    if (!nature) {
        MainCode->clear();
        ValueLbl->clear();
        return;
    }
    ValueLbl->setText(ChartStore::rangeLabel(*nature));
    // The store proposes a code for the chosen nature; when it proposes none, the box is left
    // empty for the user to type one.
    const std::optional<int> code = store_.proposeMainTypeCode(*nature);
    MainCode->setText(code ? QString::number(*code) : QString());
}

void ModifyAccounts::mainCodeChanged() {
    // While a main type is being added, the other frames follow the typed code but stay disabled.
    if (!addingMain_)
        return;
    bool ok = false;
    // Text that is not a number reads as typeId 0 and empties the lower lists; a typed 101 shows
    // whatever is stored under 101 in the disabled frames.
    const int typeId = MainCode->text().toInt(&ok);
    loadSubTypes(ok ? typeId : 0, std::nullopt);
}

// ---------------------------------------------------------------------------------------------------
// After a save or a delete that went through, when the books cannot be read: what the change left, from
// what the window wrote. A new row has no children yet, so a level of none is shown below it; a renamed
// one keeps those shown. A deleted row leaves its list and the first row left is chosen, as after any delete;
// the rows below it cannot be read, so their frames stay closed until it is chosen again.

void ModifyAccounts::showSavedMainType(const MainType& saved, bool added) {
    // keepSaved returns the saved row's new position, and fillList makes it the current row.
    fillList(L1List, mains_, keepSaved(mains_, saved, &MainType::typeId));
    // Only the boxes are refreshed; the sub types below are not read again, since reading is what
    // failed.
    showMainTypeBoxes(L1List->currentRow());
    if (added)
        loadSubTypes(0, std::nullopt);
}

void ModifyAccounts::showSavedSubType(const SubType& saved, bool added) {
    fillList(L2List, subs_, keepSaved(subs_, saved, &SubType::level2Id));
    showSubTypeBoxes(L2List->currentRow());
    if (added)
        loadAccounts(0, std::nullopt);
}

void ModifyAccounts::showSavedAccount(const ChartAccount& saved) {
    fillList(L3List, accs_, keepSaved(accs_, saved, &ChartAccount::accCode));
    showAccountRow(L3List->currentRow());
}

// The vector shrinks before the list is refilled, so the first row shown is the first survivor, or
// -1 when none is left.
void ModifyAccounts::dropMainType(int typeId) {
    dropDeleted(mains_, typeId, &MainType::typeId);
    const int first = mains_.empty() ? -1 : 0;
    fillList(L1List, mains_, first);
    showMainTypeBoxes(first);
    // The lower levels are emptied rather than read.
    showSubTypesUnread();
    // Set after the lower levels are emptied, and only when a row survives, so L2Frame stays
    // closed until that row is clicked again and itemClicked retries the read.
    subTypesUnread_ = first >= 0;
}

void ModifyAccounts::dropSubType(int level2Id) {
    dropDeleted(subs_, level2Id, &SubType::level2Id);
    const int first = subs_.empty() ? -1 : 0;
    fillList(L2List, subs_, first);
    showSubTypeBoxes(first);
    // Accounts under the surviving sub type are not read; the flag below keeps the account frame
    // closed until the row is clicked again.
    showAccountsUnread();
    accountsUnread_ = first >= 0;
}

void ModifyAccounts::dropAccount(qint64 accCode) {
    dropDeleted(accs_, accCode, &ChartAccount::accCode);
    const int first = accs_.empty() ? -1 : 0;
    fillList(L3List, accs_, first);
    // Accounts have no level below, so choosing the first survivor needs no unread flag.
    showAccountRow(first);
}

// Empties sub types and accounts together, since accounts hang under a sub type.
void ModifyAccounts::showSubTypesUnread() {
    subs_.clear();
    fillList(L2List, subs_, -1);
    showSubTypeBoxes(-1);
    showAccountsUnread();
}

void ModifyAccounts::showAccountsUnread() {
    accs_.clear();
    fillList(L3List, accs_, -1);
    showAccountRow(-1);
}

// ---------------------------------------------------------------------------------------------------
// Refusals

void ModifyAccounts::refuse(const ChartRefusal& refusal) {
    // Shows the store's message first, then puts focus on the field it names.
    ui::inform(this, refusal.title, refusal.message);
    focusField(refusal.focus);
}

void ModifyAccounts::focusField(ChartField field) {
    // The refused value is selected, so that typing replaces it rather than adds to it.
    switch (field) {
    case ChartField::Nature:
        ui::focusWithTextSelected(FSList);
        break;
    case ChartField::MainCode:
        ui::focusWithTextSelected(MainCode);
        break;
    case ChartField::MainName:
        ui::focusWithTextSelected(CatCodeTxt);
        break;
    case ChartField::SubName:
        ui::focusWithTextSelected(SubCatCodeTxt);
        break;
    case ChartField::AccountName:
        ui::focusWithTextSelected(AccCodeTxt);
        break;
    case ChartField::Unchanged:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Main account types

void ModifyAccounts::addMainType() {
    // A second Add while adding keeps the pending entry as it is.
    if (addingMain_)
        return;
    addingMain_ = true;
    // With mainRow_ at -1, showing a row or reading an id cannot refer to a stored type while the
    // new one is typed.
    mainRow_ = -1;
    {
        const QSignalBlocker blockList(L1List);
        // Blocked so that deselecting does not run showMainType, which would refill the boxes and
        // read sub types.
        L1List->setCurrentRow(-1);
    }
    {
        const QSignalBlocker blockNature(FSList);
        FSList->setCurrentIndex(-1);
        FSList->setEditText(QString());
    }
    MainCode->clear();
    CatCodeTxt->clear();
    // The new main type has no sub types and no accounts yet.
    ui::guardDb(this, [this] { loadSubTypes(0, std::nullopt); });
    updateFrames();
    // Focus starts on the nature, because choosing it proposes the code.
    FSList->setFocus();
}

void ModifyAccounts::saveMainType() {
    // Gathers exactly what the boxes hold; checking and any refusal come back from the store in
    // result.
    MainTypeEdit edit;
    edit.adding = addingMain_;
    edit.currentTypeId = currentTypeId();
    edit.natureText = FSList->currentText();
    edit.codeText = MainCode->text();
    edit.name = CatCodeTxt->text();
    ChartSaveResult result;
    // When guardDb returns false the method stops here, keeping the adding flag and the boxes, so
    // the user can try again.
    if (!ui::guardDb(this, data::Attempt::Save, [&] { result = store_.saveMainType(edit); }))
        return;
    // A refusal keeps the edit open and focuses the field the store named.
    if (!result.ok()) {
        refuse(*result.refusal);
        return;
    }
    const std::optional<Nature> nature = ChartStore::natureByTitle(natures_, edit.natureText);
    // The row is rebuilt from the store's code and the typed name; nature text that matches no
    // nature gives natureId 0.
    const MainType saved{static_cast<int>(result.code), edit.name, nature ? nature->natureId : 0};
    // Cleared before the reload, because updateFrames at the end of loadAccounts reads the flag.
    addingMain_ = false;
    // The first callable rereads the chart and selects the saved id; the second rebuilds the list
    // from saved, as the section above describes.
    ui::followChange(this, kMainTypeShownAsStored, [&] { loadMainTypes(saved.typeId); },
                     [&] { showSavedMainType(saved, edit.adding); });
    updateFrames();
    L1List->setFocus();
}

void ModifyAccounts::cancelMainType() {
    // Nothing to cancel when no type is being added and the list is empty.
    if (!addingMain_ && mains_.empty())
        return;
    // While adding, keep is nullopt and the reload shows the first row; otherwise the current row
    // is reread, and unsaved edits in its boxes are dropped.
    const std::optional<int> keep = currentTypeId();
    addingMain_ = false;
    ui::guardDb(this, [&] { loadMainTypes(keep); });
    updateFrames();
    L1List->setFocus();
}

void ModifyAccounts::deleteMainType() {
    // The check gets the optional as it is, and *typeId is used only after the check returned no
    // refusal.
    const std::optional<int> typeId = currentTypeId();
    std::optional<ChartRefusal> refusal;
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.checkDeleteMainType(typeId); }))
        return;
    if (refusal) {
        refuse(*refusal);
        return;
    }
    // Declining the prompt leaves everything unchanged.
    if (!ui::confirmDelete(this, kDeleteConfirmation,
                           QStringLiteral("Are you sure, you want to delete this selected main account type?")))
        return;
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.deleteMainType(*typeId); }))
        return;
    // A refusal from the delete itself means the stored rows may differ from the shown ones, so
    // the level is read again.
    if (refusal) {
        refuse(*refusal);
        ui::guardDb(this, [&] { loadMainTypes(std::nullopt); });
    } else {
        // mains_.size() > 1 is evaluated before dropMainType shrinks the vector, and tells whether
        // a main type will still be left to show.
        ui::followChange(this, mainTypeDeletedNotShown(mains_.size() > 1), [&] { loadMainTypes(std::nullopt); },
                         [&] { dropMainType(*typeId); });
    }
    updateFrames();
}

// ---------------------------------------------------------------------------------------------------
// Sub account types

void ModifyAccounts::addSubType() {
    // Needs a stored main type to hold the new sub type; while a main type is being added
    // currentTypeId is empty, so this returns.
    if (addingSub_ || !currentTypeId())
        return;
    std::optional<int> code;
    // The code is proposed before any state changes, so a failed read leaves the frame as it was.
    if (!ui::guardDb(this, [&] { code = store_.proposeSubTypeCode(*currentTypeId()); }))
        return;
    addingSub_ = true;
    subRow_ = -1;
    {
        const QSignalBlocker block(L2List);
        L2List->setCurrentRow(-1);
    }
    // A proposal of none leaves the read-only code box empty, and the save gets that empty text.
    SubCode->setText(code ? QString::number(*code) : QString());
    SubCatCodeTxt->clear();
    // The new sub type has no accounts yet.
    ui::guardDb(this, [&] { loadAccounts(0, std::nullopt); });
    updateFrames();
    SubCatCodeTxt->setFocus();
}

void ModifyAccounts::saveSubType() {
    SubTypeEdit edit;
    edit.adding = addingSub_;
    edit.currentLevel2Id = currentLevel2Id();
    // No current main type gives typeId 0, which the store receives with the edit.
    edit.typeId = currentTypeId().value_or(0);
    edit.codeText = SubCode->text();
    edit.name = SubCatCodeTxt->text();
    ChartSaveResult result;
    if (!ui::guardDb(this, data::Attempt::Save, [&] { result = store_.saveSubType(edit); }))
        return;
    if (!result.ok()) {
        refuse(*result.refusal);
        return;
    }
    // Built from the store's returned code, so a new sub type keeps the id it was stored under.
    const SubType saved{static_cast<int>(result.code), edit.name, edit.typeId};
    addingSub_ = false;
    // The reload selects the saved sub type under its main type; the fallback rebuilds the list
    // from saved.
    ui::followChange(this, kSubTypeShownAsStored, [&] { loadSubTypes(edit.typeId, saved.level2Id); },
                     [&] { showSavedSubType(saved, edit.adding); });
    updateFrames();
    L2List->setFocus();
}

void ModifyAccounts::cancelSubType() {
    if (!addingSub_ && subs_.empty())
        return;
    // As with the main types: while adding there is no row to keep, so the first sub type is
    // shown.
    const std::optional<int> keep = currentLevel2Id();
    addingSub_ = false;
    ui::guardDb(this, [&] { loadSubTypes(currentTypeId().value_or(0), keep); });
    updateFrames();
    L2List->setFocus();
}

void ModifyAccounts::deleteSubType() {
    const std::optional<int> level2Id = currentLevel2Id();
    std::optional<ChartRefusal> refusal;
    // The check is given the id as it is, and *level2Id is used only after it returned no refusal.
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.checkDeleteSubType(level2Id); }))
        return;
    if (refusal) {
        refuse(*refusal);
        return;
    }
    if (!ui::confirmDelete(this, kDeleteConfirmation,
                           QStringLiteral("Are you sure, you want to delete this selected sub account type?")))
        return;
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.deleteSubType(*level2Id); }))
        return;
    if (refusal) {
        refuse(*refusal);
        ui::guardDb(this, [&] { loadSubTypes(currentTypeId().value_or(0), std::nullopt); });
    } else {
        // The size is read before dropSubType removes the row, and tells whether a sub type is
        // left to show.
        ui::followChange(this, subTypeDeletedNotShown(subs_.size() > 1),
                         [&] { loadSubTypes(currentTypeId().value_or(0), std::nullopt); },
                         [&] { dropSubType(*level2Id); });
    }
    updateFrames();
}

// ---------------------------------------------------------------------------------------------------
// Accounts

void ModifyAccounts::addAccount() {
    // Ctrl+N while an account is already being added keeps the pending one as it is.
    if (addingAcc_ || !accountFrameEnabled())
        return;
    const int level2Id = *currentLevel2Id();
    std::optional<qint64> code;
    // The code is proposed before the adding state starts, so a failed read changes nothing.
    if (!ui::guardDb(this, [&] { code = store_.proposeAccountCode(level2Id); }))
        return;
    addingAcc_ = true;
    accRow_ = -1;
    {
        const QSignalBlocker block(L3List);
        L3List->setCurrentRow(-1);
    }
    // The proposed code fills the read-only box, and saveAccount sends its text as codeText.
    AccCode->setText(code ? QString::number(*code) : QString());
    AccCodeTxt->clear();
    updateFrames();
    AccCodeTxt->setFocus();
}

void ModifyAccounts::saveAccount() {
    AccountEdit edit;
    edit.adding = addingAcc_;
    edit.currentAccCode = currentAccCode();
    edit.typeId = currentTypeId().value_or(0);
    edit.level2Id = currentLevel2Id().value_or(0);
    edit.codeText = AccCode->text();
    edit.name = AccCodeTxt->text();
    ChartSaveResult result;
    if (!ui::guardDb(this, data::Attempt::Save, [&] { result = store_.saveAccount(edit); }))
        return;
    if (!result.ok()) {
        refuse(*result.refusal);
        return;
    }
    // The account keeps both its main type and its sub type, taken from the rows current when
    // saving.
    const ChartAccount saved{result.code, edit.name, edit.typeId, edit.level2Id};
    addingAcc_ = false;
    // The reload selects the saved code in its sub type; the fallback places saved among the
    // cached rows.
    ui::followChange(this, kAccountShownAsStored, [&] { loadAccounts(edit.level2Id, saved.accCode); },
                     [&] { showSavedAccount(saved); });
    updateFrames();
    AddBttn3->setFocus();
}

void ModifyAccounts::cancelAccount() {
    if (!addingAcc_ && accs_.empty())
        return;
    // While adding, keep is nullopt and the first account is shown after the reload.
    const std::optional<qint64> keep = currentAccCode();
    addingAcc_ = false;
    ui::guardDb(this, [&] { loadAccounts(currentLevel2Id().value_or(0), keep); });
    updateFrames();
    L3List->setFocus();
}

void ModifyAccounts::deleteAccount() {
    const std::optional<qint64> accCode = currentAccCode();
    std::optional<ChartRefusal> refusal;
    // The check receives the optional code, and *accCode is used only once the check has passed.
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.checkDeleteAccount(accCode); }))
        return;
    if (refusal) {
        refuse(*refusal);
        return;
    }
    // The prompt names the account at the current row, the same row whose code was checked.
    const QString name = accs_[accRow_].name;
    if (!ui::confirmDelete(this, kDeleteConfirmation,
                           QStringLiteral("Are you sure, you want to delete this selected account, ") + name +
                               QStringLiteral("?")))
        return;
    if (!ui::guardDb(this, data::Attempt::Delete, [&] { refusal = store_.deleteAccount(*accCode); }))
        return;
    if (refusal) {
        refuse(*refusal);
        ui::guardDb(this, [&] { loadAccounts(currentLevel2Id().value_or(0), std::nullopt); });
    } else {
        // The size is read before dropAccount shrinks the vector, and tells whether an account
        // stays to be shown.
        ui::followChange(this, accountDeletedNotShown(accs_.size() > 1),
                         [&] { loadAccounts(currentLevel2Id().value_or(0), std::nullopt); },
                         [&] { dropAccount(*accCode); });
    }
    updateFrames();
}

// ---------------------------------------------------------------------------------------------------
// The chart browser

void ModifyAccounts::openBrowser() {
    // Not while any level is adding, because showAccount clears the adding flags and would drop
    // the pending entry.
    if (addingMain_ || addingSub_ || addingAcc_)
        return;
    // exec runs the browser modally; accountChosen may arrive during exec, and showAccount then
    // runs before the browser closes.
    ChartofAccounts browser(state_, this);
    connect(&browser, &ChartofAccounts::accountChosen, this, &ModifyAccounts::showAccount);
    browser.exec();
}

void ModifyAccounts::showAccount(int typeId, int level2Id, qint64 accCode) {
    // Any pending add is dropped, since the chosen account replaces what all three frames show.
    addingMain_ = addingSub_ = addingAcc_ = false;
    ui::guardDb(this, [&] {
        loadMainTypes(typeId);
        // Each level is read only when the level above selected the wanted id; a typeId no longer
        // stored leaves the first main type shown, with its own first sub type and accounts.
        if (currentTypeId() == typeId) {
            loadSubTypes(typeId, level2Id);
            if (currentLevel2Id() == level2Id)
                loadAccounts(level2Id, accCode);
        }
    });
    updateFrames();
}

// ---------------------------------------------------------------------------------------------------
// Keys and closing

bool ModifyAccounts::handleShortcut(QKeyEvent* event) {
    // When the account frame is closed, the keys pass on to the focused control or the dialog.
    if (!accountFrameEnabled())
        return false;
    // KeypadModifier is removed so that Ctrl is compared as the only modifier.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Esc cancels with any modifiers held, and cancelAccount returns at once when there is nothing
    // to cancel.
    if (event->key() == Qt::Key_Escape) {
        cancelAccount();
        return true;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_N) {
        addAccount();
        return true;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_S) {
        saveAccount();
        return true;
    }
    return false;
}

bool ModifyAccounts::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the focused child, such as a line edit, does not act on
    // it as well.
    if (event->type() == QEvent::KeyPress && handleShortcut(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void ModifyAccounts::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the dialog itself get the same shortcuts as keys seen through the filter.
    if (handleShortcut(event))
        return;
    // Esc never closes this window: it belongs to the account frame.
    if (event->key() == Qt::Key_Escape) {
        // Accepted so that QDialog's own handling never sees Esc, since that would reject the
        // dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModifyAccounts::done(int result) {
    // Other windows learn of new and renamed accounts when the shared list is rebuilt.
    if (host_)
        host_->rearmAccountTimer();
    // Every way of closing the dialog passes through done, so the timer is rearmed once per close.
    QDialog::done(result);
}

} // namespace accounts
