#pragma once

#include <QDialog>

#include <optional>
#include <vector>

#include "accounts/ChartStore.h"
#include "data/LoginState.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class WindowHost;
}

namespace accounts {

// What the user can do when a save or a delete went through and the list that follows could not be read:
// the box's advice, in place of "try again", which would repeat the change. The frame shows what the change
// left in the books, from what the window wrote.
inline QString rowShownAsStored(const QString& row) {
    return QStringLiteral("The %1 is shown as it is stored: Save stores any change to its name, and Add starts a "
                          "new one.")
        .arg(row);
}
// After a delete, the first row left in the list is chosen, as after any delete; when the books cannot be read
// then, the rows below it (`rowsBelow`) wait until it is chosen again.
inline QString deletedRowNotShown(const QString& row, const QString& rowsBelow, bool rowsLeft) {
    if (!rowsLeft)
        return QStringLiteral("The deleted %1 is no longer shown. Press Add to start a new one.").arg(row);
    const QString chosen = QStringLiteral("The deleted %1 is no longer shown; the first %1 of the list is chosen.").arg(row);
    if (rowsBelow.isEmpty())
        return chosen;
    return chosen + QStringLiteral(" Click it to show its %1.").arg(rowsBelow);
}
inline const QString kMainTypeShownAsStored = rowShownAsStored(QStringLiteral("main account type"));
inline const QString kSubTypeShownAsStored = rowShownAsStored(QStringLiteral("sub account type"));
inline const QString kAccountShownAsStored = rowShownAsStored(QStringLiteral("account"));
inline QString mainTypeDeletedNotShown(bool rowsLeft) {
    return deletedRowNotShown(QStringLiteral("main account type"), QStringLiteral("sub account types"), rowsLeft);
}
inline QString subTypeDeletedNotShown(bool rowsLeft) {
    return deletedRowNotShown(QStringLiteral("sub account type"), QStringLiteral("accounts"), rowsLeft);
}
inline QString accountDeletedNotShown(bool rowsLeft) {
    return deletedRowNotShown(QStringLiteral("account"), QString(), rowsLeft);
}

// The chart of accounts window "Chart of Accounts": one frame per level (main account types, sub
// account types, accounts), each with its list, code and name boxes and Add, Save, Cancel and Delete.
// Work goes on one level at a time: while a row is being added the other frames are disabled. Codes are
// proposed by the chart store; nothing is written before a level's save checks pass. Closing the window
// asks the main window to rebuild the shared account list.
class ModifyAccounts : public QDialog {
    Q_OBJECT
public:
    ModifyAccounts(LoginState& state, ui::WindowHost* host, QWidget* parent = nullptr);

    bool addingMain() const { return addingMain_; }
    bool addingSub() const { return addingSub_; }
    bool addingAccount() const { return addingAcc_; }

    // The rows shown in the three frames (empty while the level shows none).
    std::optional<int> currentTypeId() const;
    std::optional<int> currentLevel2Id() const;
    std::optional<qint64> currentAccCode() const;

    // Whether the account frame takes Ctrl+N, Ctrl+S and Esc.
    bool accountFrameEnabled() const;

public Q_SLOTS:
    // Makes an account, its sub type and its main type current (the chart browser's double-click).
    // Unsaved changes in the frames are dropped.
    void showAccount(int typeId, int level2Id, qint64 accCode);

    void addMainType();
    void saveMainType();
    void cancelMainType();
    void deleteMainType();
    void addSubType();
    void saveSubType();
    void cancelSubType();
    void deleteSubType();
    void addAccount();
    void saveAccount();
    void cancelAccount();
    void deleteAccount();
    void openBrowser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void buildWindow();
    void fixFrameWidths();
    bool handleShortcut(QKeyEvent* event);

    void loadMainTypes(std::optional<int> select);
    void showMainType(int row);
    // A row's boxes, without its children; reads nothing.
    const MainType* showMainTypeBoxes(int row);
    void loadSubTypes(int typeId, std::optional<int> select);
    void showSubType(int row);
    const SubType* showSubTypeBoxes(int row);
    void loadAccounts(int level2Id, std::optional<qint64> select);
    void showAccountRow(int row);
    // What a save or a delete that went through left in the books, shown without reading them.
    void showSavedMainType(const MainType& saved, bool added);
    void showSavedSubType(const SubType& saved, bool added);
    void showSavedAccount(const ChartAccount& saved);
    void dropMainType(int typeId);
    void dropSubType(int level2Id);
    void dropAccount(qint64 accCode);
    // The rows below a chosen row that could not be read: their frames stay closed, and empty, until it is
    // chosen again.
    void showSubTypesUnread();
    void showAccountsUnread();
    void natureChanged();
    void mainCodeChanged();
    void updateFrames();
    void refuse(const ChartRefusal& refusal);
    void focusField(ChartField field);

    LoginState& state_;
    ui::WindowHost* host_;
    ChartStore store_;

    std::vector<Nature> natures_;
    std::vector<MainType> mains_;
    std::vector<SubType> subs_;
    std::vector<ChartAccount> accs_;
    int mainRow_ = -1;
    int subRow_ = -1;
    int accRow_ = -1;
    bool addingMain_ = false;
    bool addingSub_ = false;
    bool addingAcc_ = false;
    bool subTypesUnread_ = false;
    bool accountsUnread_ = false;

    // Controls, named as the product names them.
    QLabel* Heading = nullptr;
    QGroupBox* L1Frame = nullptr;
    QComboBox* FSList = nullptr;
    QLineEdit* MainCode = nullptr;
    QLabel* ValueLbl = nullptr;
    QLineEdit* CatCodeTxt = nullptr;
    QListWidget* L1List = nullptr;
    QPushButton* AddBttn = nullptr;
    QPushButton* SaveBttn = nullptr;
    QPushButton* CancelBttn = nullptr;
    QPushButton* DelBttn = nullptr;
    QGroupBox* L2Frame = nullptr;
    QLineEdit* SubCode = nullptr;
    QLineEdit* SubCatCodeTxt = nullptr;
    QListWidget* L2List = nullptr;
    QPushButton* AddBttn2 = nullptr;
    QPushButton* SaveBttn2 = nullptr;
    QPushButton* CancelBttn2 = nullptr;
    QPushButton* DelBttn2 = nullptr;
    QGroupBox* L3Frame = nullptr;
    QLineEdit* AccCode = nullptr;
    QLineEdit* AccCodeTxt = nullptr;
    QListWidget* L3List = nullptr;
    QPushButton* AddBttn3 = nullptr;
    QPushButton* SaveBttn3 = nullptr;
    QPushButton* CancelBttn3 = nullptr;
    QPushButton* DelBttn3 = nullptr;
    QPushButton* FindBttn = nullptr;
    QPushButton* PrintBttn[3] = {nullptr, nullptr, nullptr};
    QLabel* SCFrame = nullptr;
};

} // namespace accounts
