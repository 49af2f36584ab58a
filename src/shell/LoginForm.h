#pragma once

#include "data/Database.h"
#include "shell/LoginStore.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class Parent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The first window of Corvane: the user picks a login and a financial year, types the password and
// continues into the main window. Its load removes orphaned chart rows, at every start.
//
// The controls carry the product's names as object names: `UserCombo`, `FYear`, `PWD`, `OkBttn`,
// `SetDefault`, `ExitBttn`, `Picture1`.
class LoginForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Qurin General Ledgers";
    static constexpr const char* kWrongPasswordTitle = "Wrong Password";
    static constexpr const char* kWrongPasswordText = "The password provided is incorrect! Please try again!";
    static constexpr int kPasswordLimit = 20;
    static constexpr const char* kListsUnreadHeading =
        "The logins and financial years could not be read from the books.";
    static constexpr const char* kListsUnreadQuestion = "Try to read them again now? No closes Corvane.";

    // Takes the open database connection; after a successful login it becomes the main window's shared one.
    explicit LoginForm(data::Database connection, QWidget* parent = nullptr);
    ~LoginForm() override;

    // How the main window is made at login; by default a top-level Parent that deletes itself on close.
    using MainWindowFactory = std::function<Parent*()>;
    void setMainWindowFactory(MainWindowFactory factory) { makeMainWindow_ = std::move(factory); }
    // The main window after a successful "Continue", else nullptr.
    Parent* mainWindow() const;
    // True when the logins and years could not be read and the user chose not to try again: the window is
    // not to be shown, and the program ends.
    bool leftAtLoad() const { return leftAtLoad_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void continueClicked();
    void setDefaultClicked();

    data::Database connection_;
    std::vector<shell::LoginUser> users_;
    std::vector<shell::LoginYear> years_;
    MainWindowFactory makeMainWindow_;
    QPointer<Parent> mainWindow_;
    bool handedOver_ = false;
    bool leftAtLoad_ = false;

    QComboBox* UserCombo = nullptr;
    QComboBox* FYear = nullptr;
    QLineEdit* PWD = nullptr;
    QPushButton* OkBttn = nullptr;
    QPushButton* SetDefault = nullptr;
    QPushButton* ExitBttn = nullptr;
    QLabel* Picture1 = nullptr;
};
