#pragma once

#include "data/Database.h"
#include "data/LoginState.h"
#include "shell/MenuTable.h"
#include "shell/SterrowLauncher.h"
#include "shell/WindowCatalog.h"
#include "ui/WindowHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;
class QTimer;

// The MDI main window of Corvane. It carries the login state as its public members (the login writes
// them, every window reads them: `parent.FYID`, `parent.VRELUser`, `parent.db()`...), owns the shared
// connection and the shared account list, offers every window through its menus, and is the window host
// through which windows open one another by name.
class Parent : public QMainWindow, public ui::WindowHost, public LoginState {
    Q_OBJECT
public:
    // The screen must be at least this many twips wide (15 twips a pixel), else the user is warned.
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kMinimumScreenTwips = 15000;
    static constexpr int kWelcomeRight = 2;
    static bool isScreenTooNarrow(int widthPixels) {
        return widthPixels * kTwipsPerPixel < kMinimumScreenTwips;
    }

    static constexpr const char* kCaption = "Quorin General Ledgers";
    static constexpr const char* kNarrowScreenTitle = "Screen Display Resolution";
    static constexpr const char* kNarrowScreenText =
        "It has been detected that your screen resolution has been set lesser than the minimum "
        "requirement for Quorin General Ledgers. The minimum screen display settings requirement for "
        "this software is 1024 X 768 . Kindly reset your display settings for proper visibility.";
    static constexpr const char* kBackUpTitle = "Back-Up Confirmation";
    static constexpr const char* kBackUpQuestion = "Do you want to save back-up of your data?";
    static constexpr const char* kSterrowFailedTitle = "Cannot Start";
    static constexpr const char* kSterrowFailedText =
        "The back-up program Sterrow could not be found or started.";

    explicit Parent(shell::WindowCatalog catalog = shell::productWindows(), QWidget* parent = nullptr);
    ~Parent() override;

    // The load, run once by the login after it has set the login members: takes the connection as the
    // shared `VRELconn`, shows the welcome screen (hidden when right 2 is refused), warns about a narrow
    // screen and arms `AccTimer`.
    void load(data::Database connection);
    bool isLoaded() const { return loaded_; }

    // ui::WindowHost: windows by their product names, through catalog().
    QWidget* showWindow(const QString& name) override;
    QWidget* findWindow(const QString& name) override;
    void rearmAccountTimer() override;

    // The rights check of every guarded action (see ui::CheckRight). A database error is shown and
    // counts as a refusal.
    bool CheckRight(int rightId, bool tell = true);

    // Status bar `VRELStatusBar`: panel 1 a fixed text, panel 2 the working year.
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;

    // Menus and their items by the product's indexes.
    QMenu* menu(shell::MenuId id) const;
    QAction* menuItem(shell::MenuId menu, int index) const;

    // The windows this main window can open. Windows are registered in ProductWindows.cpp; a test may add
    // stand-ins before it opens them.
    shell::WindowCatalog& catalog() { return catalog_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    // The MDI frame of an open modeless window, or nullptr.
    QMdiSubWindow* subWindow(const QString& name) const;

    // Where the back-up program is looked for (beside Corvane, then on the PATH unless set otherwise).
    void setSterrowLocation(const shell::SterrowLocation& where) { sterrowLocation_ = where; }
    // The screen width the load checks; 0 asks the primary screen.
    void setScreenWidthPixels(int pixels) { screenWidthOverride_ = pixels; }

    // Rebuilds `AccListRst` once, ui::Delays::accountListMs after it is started.
    QTimer* const AccTimer;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void chooseMenuItem(const shell::MenuItemRow& item);
    void runModal(const QString& name, const std::function<QWidget*(Parent&)>& create);
    void bringForward(QMdiSubWindow* sub);
    void rebuildAccountList();
    bool startSterrowOrTell();
    int screenWidthPixels() const;

    shell::WindowCatalog catalog_;
    data::Database connection_;
    QMdiArea* mdiArea_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QHash<QString, QPointer<QMdiSubWindow>> modeless_;
    QSet<QString> openModal_;
    QHash<int, QMenu*> menus_;
    QHash<QPair<int, int>, QAction*> items_;
    shell::SterrowLocation sterrowLocation_;
    int screenWidthOverride_ = 0;
    bool loaded_ = false;
};
