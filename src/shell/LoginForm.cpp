/*
 * The login window: the constructor builds the controls and then calls load(), which reads the
 * business row, the financial years and the users in one retried step and fills the two lists,
 * keeping users_ and years_ in the same order as the list entries. Continue checks the password
 * and re-reads the business row in one guarded step. It then makes the main window through the
 * factory, copies the login state into it and moves the connection into it before closing this
 * form. From that point connection_ is moved-from, so handedOver_ makes both buttons do nothing.
 */
#include "shell/LoginForm.h"

#include "data/PasswordHash.h"
#include "shell/Parent.h"
#include "ui/DbGuard.h"
#include "ui/MessageService.h"
#include "ui/TextLimit.h"
#include "ui/WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>

namespace {

// The password box shows every typed character as "x".
class PasswordStyle final : public QProxyStyle {
public:
    // Only the password-character hint is replaced; every other hint is answered by the wrapped
    // base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'x';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Paints a 150 x 170 pixmap with a vertical gradient, a large bold heading near the top and a
// smaller word-wrapped line below it. fillRect covers the whole pixmap, so its uninitialised
// contents never show.
QPixmap loginPicture() {
    QPixmap pixmap(150, 170);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(0x1f, 0x3c, 0x88));
    gradient.setColorAt(1, QColor(0x4a, 0x90, 0xd9));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(Qt::white);
    QFont big = painter.font();
    big.setPointSize(30);
    big.setBold(true);
    painter.setFont(big);
    painter.drawText(QRect(0, 20, pixmap.width(), 70), Qt::AlignCenter, QStringLiteral("QGL"));
    QFont small = painter.font();
    small.setPointSize(9);
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRect(0, 95, pixmap.width(), 60), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Quorin\nGeneral Ledgers"));
    return pixmap;
}

// The default factory: WA_DeleteOnClose deletes the main window when it closes, and mainWindow_,
// being a QPointer, then reads nullptr.
Parent* standardMainWindow() {
    auto* parent = new Parent;
    parent->setAttribute(Qt::WA_DeleteOnClose);
    return parent;
}

} // namespace

LoginForm::LoginForm(data::Database connection, QWidget* parent)
    : QWidget(parent), connection_(std::move(connection)), makeMainWindow_(standardMainWindow) {
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QString::fromLatin1(kCaption));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(loginPicture());

    UserCombo = new QComboBox(this);
    UserCombo->setObjectName(QStringLiteral("UserCombo"));
    FYear = new QComboBox(this);
    FYear->setObjectName(QStringLiteral("FYear"));
    PWD = new QLineEdit(this);
    PWD->setObjectName(QStringLiteral("PWD"));
    PWD->setEchoMode(QLineEdit::Password);
    ui::TextLimit::install(PWD, kPasswordLimit);
    auto* style = new PasswordStyle;
    // QWidget::setStyle does not take ownership, so the style is parented to the box and is
    // deleted with it.
    style->setParent(PWD);
    PWD->setStyle(style);

    OkBttn = new QPushButton(QStringLiteral("Continue"), this);
    OkBttn->setObjectName(QStringLiteral("OkBttn"));
    OkBttn->setToolTip(QStringLiteral("Continue"));
    OkBttn->setDefault(true);
    SetDefault = new QPushButton(QStringLiteral("Set as Default"), this);
    SetDefault->setObjectName(QStringLiteral("SetDefault"));
    SetDefault->setToolTip(QStringLiteral("Set as Defualt Financial Year"));
    ExitBttn = new QPushButton(QStringLiteral("Exit"), this);
    ExitBttn->setObjectName(QStringLiteral("ExitBttn"));
    // A focused button answers Enter itself; Enter anywhere else continues (keyPressEvent).
    for (QPushButton* b : {OkBttn, SetDefault, ExitBttn}) {
        b->setAutoDefault(true);
        ui::fitCaption(b);
    }

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Login"), this), 0, 0);
    fields->addWidget(UserCombo, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 1, 0);
    fields->addWidget(FYear, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Password"), this), 2, 0);
    fields->addWidget(PWD, 2, 1);
    // Row 3 takes the spare height, which pushes the button row in row 4 to the bottom.
    fields->setColumnMinimumWidth(1, 200);
    fields->setRowStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBttn);
    buttons->addWidget(SetDefault);
    buttons->addWidget(ExitBttn);
    fields->addLayout(buttons, 4, 0, 1, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Picture1, 0, Qt::AlignTop);
    layout->addLayout(fields, 1);
    // The size hint, widened to at least 480 x 200 in each direction: for example, a hint of 430 x
    // 230 gives a fixed size of 480 x 230.
    setFixedSize(sizeHint().expandedTo(QSize(480, 200)));

    // Tab starts at the password box, where focus is set after load, and moves on to Continue,
    // then the two lists, then Set as Default and Exit.
    setTabOrder(PWD, OkBttn);
    setTabOrder(OkBttn, UserCombo);
    setTabOrder(UserCombo, FYear);
    setTabOrder(FYear, SetDefault);
    setTabOrder(SetDefault, ExitBttn);

    connect(OkBttn, &QPushButton::clicked, this, &LoginForm::continueClicked);
    connect(SetDefault, &QPushButton::clicked, this, &LoginForm::setDefaultClicked);
    // Exit only closes the form: nothing is handed over, so mainWindow() stays nullptr.
    connect(ExitBttn, &QPushButton::clicked, this, &QWidget::close);

    load();
    PWD->setFocus();
}

LoginForm::~LoginForm() = default;

Parent* LoginForm::mainWindow() const {
    return mainWindow_.data();
}

void LoginForm::load() {
    shell::BusinessRow business;
    // Empty lists would look like books without users: they are shown whole, or the user is told why they
    // could not be read and tries again or leaves.
    const bool read = ui::retryDb(this, QString::fromLatin1(kListsUnreadHeading),
                                  QString::fromLatin1(kListsUnreadQuestion), [&] {
                                      // All three reads sit in one retried step, so the lists are
                                      // filled only when every read succeeded.
                                      business = shell::readBusinessRow(connection_);
                                      years_ = shell::readLoginYears(connection_);
                                      users_ = shell::readLoginUsers(connection_);
                                  });
    if (!read) {
        // The lists stay empty; the caller is expected to check leftAtLoad() and not show the
        // window.
        leftAtLoad_ = true;
        return;
    }
    for (const shell::LoginYear& y : years_)
        FYear->addItem(y.abbreviation, y.fyid);
    for (const shell::LoginUser& u : users_)
        UserCombo->addItem(u.userName, u.userId);
    // A stored default without its row (a year or user since removed by hand) falls back to the first.
    FYear->setCurrentIndex(std::max(0, FYear->findData(business.defaultFyid)));
    UserCombo->setCurrentIndex(std::max(0, UserCombo->findData(business.defaultUserId)));
    // The clean-up runs at every start, whether or not anyone logs in.
    ui::guardDb(this, [this] { shell::deleteOrphanedChartRows(connection_); });
}

void LoginForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is consumed here and never reaches the base class.
        OkBttn->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LoginForm::setDefaultClicked() {
    const int user = UserCombo->currentIndex();
    const int year = FYear->currentIndex();
    // A negative index means an empty list. After the handover the connection belongs to the main
    // window, so nothing is stored.
    if (handedOver_ || user < 0 || year < 0)
        return;
    ui::guardDb(this, data::Attempt::Save, [&] {
        // The list indices index users_ and years_ directly, because load filled each list from
        // its vector in order.
        shell::storeLoginDefaults(connection_, users_[static_cast<size_t>(user)].userId,
                                  years_[static_cast<size_t>(year)].fyid);
    });
}

void LoginForm::continueClicked() {
    if (handedOver_)
        return;
    const int userIndex = UserCombo->currentIndex();
    const int yearIndex = FYear->currentIndex();
    // The user list is checked first, so with both lists empty the message names the missing user.
    if (userIndex < 0 || yearIndex < 0) {
        ui::inform(this, QStringLiteral("Cannot Continue"),
                   userIndex < 0 ? QStringLiteral("There is no user in the database.")
                                 : QStringLiteral("There is no financial year in the database."));
        return;
    }
    // The rows are copied, so they stay valid after this form closes.
    const shell::LoginUser user = users_[static_cast<size_t>(userIndex)];
    const shell::LoginYear year = years_[static_cast<size_t>(yearIndex)];

    bool matches = false;
    shell::BusinessRow business;
    // The business row is read again here rather than reused from load, and only when the password
    // matches.
    const bool read = ui::guardDb(this, [&] {
        matches = data::passwordMatches(connection_, user.userId, PWD->text());
        if (matches)
            business = shell::readBusinessRow(connection_);
    });
    // A failed read changes nothing: the form stays open with its password.
    if (!read)
        return;
    if (!matches) {
        // A wrong password empties the box and puts focus back in it before the message is shown.
        PWD->clear();
        PWD->setFocus();
        ui::inform(this, QString::fromLatin1(kWrongPasswordTitle), QString::fromLatin1(kWrongPasswordText));
        return;
    }

    Parent* main = makeMainWindow_();
    // The login state is in place before the main window loads: its load reads the user and the year.
    shell::handOverLogin(*main, user, year, business);
    // After this move connection_ is empty, which is why handedOver_ must be set before anything
    // can call back in.
    main->load(std::move(connection_));
    main->setStatusPanel(2, shell::yearPanelText(year.start, year.end));
    main->setWindowTitle(shell::mainWindowCaption(business.name));
    // The voucher and report windows are laid out for a screen of 1024 x 768 or more: the main window
    // takes the whole screen.
    main->showMaximized();
    mainWindow_ = main;
    // Both flags are set before close(), so a second Continue or Set as Default after the handover
    // returns at once.
    handedOver_ = true;
    close();
}
