#include "shell/Parent.h"

#include "data/AccountList.h"
#include "ui/CheckRight.h"
#include "ui/DbGuard.h"
#include "ui/Delays.h"
#include "ui/MessageService.h"
#include "ui/WindowTable.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using shell::ItemAction;
using shell::MenuId;

namespace {

// The MDI frame of a modeless window. A closed frame is only deleted later, so it reports its close at
// once: until then a request for the same window must open a new one, not bring back the closing one.
class ChildFrame final : public QMdiSubWindow {
public:
    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent* event) override {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && closed)
            closed();
    }
};

} // namespace

Parent::Parent(shell::WindowCatalog catalog, QWidget* parent)
    : QMainWindow(parent), AccTimer(new QTimer(this)), catalog_(std::move(catalog)),
      sterrowLocation_(shell::SterrowLocation::standard()) {
    setObjectName(QStringLiteral("Parent"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // The main window fills the screen, as the windows inside it are laid out for 1024 x 768 or more.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    else
        resize(1024, 768);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    AccTimer->setObjectName(QStringLiteral("AccTimer"));
    AccTimer->setInterval(ui::delays().accountListMs);
    AccTimer->setSingleShot(true);
    connect(AccTimer, &QTimer::timeout, this, &Parent::rebuildAccountList);

    buildMenus();
    buildStatusBar();
}

Parent::~Parent() {
    AccTimer->stop();
    // Child windows go first: they may still hold statements on the shared connection, which closes last.
    qDeleteAll(mdiArea_->subWindowList());
    const auto dialogs = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : dialogs)
        if (w->isWindow())
            delete w;
    AccListRst = data::AccountList();
    VRELconn = nullptr;
    connection_.close();
}

void Parent::buildMenus() {
    for (const shell::MenuRow& m : shell::menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.objectName));
        menus_.insert(static_cast<int>(m.id), menu);
        for (const shell::MenuItemRow& item : shell::menuItems()) {
            if (item.menu != m.id)
                continue;
            QAction* action = item.action == ItemAction::Separator
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(
                QStringLiteral("%1(%2)").arg(QString::fromLatin1(m.itemName)).arg(item.index));
            items_.insert({static_cast<int>(item.menu), item.index}, action);
            if (item.action != ItemAction::Separator)
                connect(action, &QAction::triggered, this, [this, &item] { chooseMenuItem(item); });
        }
    }
}

void Parent::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("VRELStatusBar"));
    bar->setSizeGripEnabled(true);
    panel1_ = new QLabel(QString::fromLatin1(kCaption), bar);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel2_ = new QLabel(QStringLiteral("Financial Year"), bar);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel1_, 1);
    bar->addWidget(panel2_, 2);
}

void Parent::setStatusPanel(int panel, const QString& text) {
    if (panel == 1)
        panel1_->setText(text);
    else if (panel == 2)
        panel2_->setText(text);
}

QString Parent::statusPanel(int panel) const {
    if (panel == 1)
        return panel1_->text();
    if (panel == 2)
        return panel2_->text();
    return {};
}

QMenu* Parent::menu(MenuId id) const {
    return menus_.value(static_cast<int>(id));
}

QAction* Parent::menuItem(MenuId menu, int index) const {
    return items_.value({static_cast<int>(menu), index});
}

void Parent::load(data::Database connection) {
    if (loaded_)
        return;
    loaded_ = true;
    connection_ = std::move(connection);
    VRELconn = &connection_;
    // Reports that group rows run their queries on this same connection, and the rights check reads the
    // user's own column at every check, so nothing else is prepared for either here.

    // The welcome screen loads before right 2 is read, so that it exists (hidden) even when refused.
    showWindow(QStringLiteral("Navigation"));
    VRELWelcome = true;
    if (VRELUser > 1)
        VRELWelcome = CheckRight(kWelcomeRight, /*tell*/ false);
    if (VRELWelcome)
        showWindow(QStringLiteral("Navigation"));
    else if (QMdiSubWindow* welcome = subWindow(QStringLiteral("Navigation")))
        welcome->hide();

    ExitOpt = false;

    if (isScreenTooNarrow(screenWidthPixels()))
        ui::inform(this, QString::fromLatin1(kNarrowScreenTitle), QString::fromLatin1(kNarrowScreenText));

    AccTimer->start();
}

int Parent::screenWidthPixels() const {
    if (screenWidthOverride_ > 0)
        return screenWidthOverride_;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().width();
    return kMinimumScreenTwips / kTwipsPerPixel; // no screen to measure: nothing to warn about
}

void Parent::rebuildAccountList() {
    if (!VRELconn)
        return;
    ui::guardDb(this, [this] { AccListRst = data::AccountList::load(*VRELconn); });
}

void Parent::rearmAccountTimer() {
    AccTimer->start();
}

bool Parent::CheckRight(int rightId, bool tell) {
    if (isAdministrator())
        return true;
    if (!VRELconn)
        return false;
    bool allowed = false;
    ui::guardDb(this, [&] { allowed = ui::CheckRight(this, *this, rightId, tell); });
    return allowed;
}

QMdiSubWindow* Parent::subWindow(const QString& name) const {
    const QPointer<QMdiSubWindow> sub = modeless_.value(name);
    return sub.data();
}

QWidget* Parent::findWindow(const QString& name) {
    QMdiSubWindow* sub = subWindow(name);
    return sub ? sub->widget() : nullptr;
}

void Parent::bringForward(QMdiSubWindow* sub) {
    if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    mdiArea_->setActiveSubWindow(sub);
    if (QWidget* w = sub->widget())
        w->setFocus();
}

QWidget* Parent::showWindow(const QString& name) {
    if (QMdiSubWindow* open = subWindow(name)) {
        bringForward(open);
        return open->widget();
    }
    const shell::WindowEntry* entry = catalog_.find(name);
    if (!entry || !entry->create)
        return nullptr; // a window that does not exist yet: the caller's rights check has run, nothing opens
    const auto create = entry->create; // the factory may register further windows
    if (entry->mode == shell::WindowMode::Modal) {
        runModal(name, create);
        return nullptr;
    }
    QWidget* window = nullptr;
    if (!ui::guardDb(this, data::Attempt::OpenWindow, [&] { window = create(*this); }) || !window)
        return nullptr;
    // A window that chose its own size keeps it inside the frame.
    const QSize chosen = window->testAttribute(Qt::WA_Resized) ? window->size() : QSize();
    auto* sub = new ChildFrame;
    sub->setWidget(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(name);
    sub->closed = [this, name, sub] {
        if (modeless_.value(name) == sub)
            modeless_.remove(name);
    };
    mdiArea_->addSubWindow(sub);
    if (chosen.isValid()) {
        const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        sub->resize(chosen.width() + 2 * border, chosen.height() + titleBar + border);
    }
    // A window that deletes itself takes its frame with it.
    connect(window, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    modeless_.insert(name, sub);
    bringForward(sub);
    return window;
}

void Parent::runModal(const QString& name, const std::function<QWidget*(Parent&)>& create) {
    if (openModal_.contains(name))
        return;
    QWidget* window = nullptr;
    if (!ui::guardDb(this, data::Attempt::OpenWindow, [&] { window = create(*this); }) || !window)
        return;
    openModal_.insert(name);
    QPointer<QWidget> alive(window);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        if (dialog->parentWidget() != this)
            dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
        dialog->exec();
    } else {
        // A plain widget is framed in a dialog of its own caption, which deletes it on the way out.
        QDialog frame(this);
        frame.setObjectName(name);
        frame.setWindowTitle(window->windowTitle());
        auto* layout = new QVBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(window);
        connect(window, &QObject::destroyed, &frame, &QDialog::accept, Qt::QueuedConnection);
        frame.exec();
    }
    delete alive.data();
    openModal_.remove(name);
}

void Parent::chooseMenuItem(const shell::MenuItemRow& item) {
    const QString window = item.window ? QString::fromLatin1(item.window) : QString();
    switch (item.action) {
    case ItemAction::Separator:
        return;
    case ItemAction::Window: {
        const ui::WindowRow* row = ui::findWindowRow(window);
        if (row && ui::mayOpenWindow(this, *this, *row))
            showWindow(window);
        return;
    }
    case ItemAction::WelcomeScreen:
        if (VRELWelcome)
            showWindow(window);
        else
            ui::inform(this, QStringLiteral("Not Allowed"), QString::fromLatin1(shell::kWelcomeRefusal));
        return;
    case ItemAction::Sterrow:
        // The back-up program is the reason to leave, so the closing question is not asked.
        ExitOpt = true;
        if (startSterrowOrTell())
            close();
        else
            ExitOpt = false; // still running: a later close asks the question again
        return;
    case ItemAction::Exit:
        close();
        return;
    }
}

bool Parent::startSterrowOrTell() {
    if (shell::startSterrow(sterrowLocation_))
        return true;
    ui::inform(this, QString::fromLatin1(kSterrowFailedTitle), QString::fromLatin1(kSterrowFailedText));
    return false;
}

void Parent::closeEvent(QCloseEvent* event) {
    if (!ExitOpt) {
        const ui::Answer answer =
            ui::askYesNoCancel(this, QString::fromLatin1(kBackUpTitle), QString::fromLatin1(kBackUpQuestion));
        if (answer == ui::Answer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == ui::Answer::Yes)
            startSterrowOrTell(); // the window closes whether or not the back-up program started
    }
    // The child windows unload before the main window; one that refuses keeps the program open.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    AccTimer->stop();
    event->accept();
}
