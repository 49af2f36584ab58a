#include "backup/BackUp.h"

#include "backup/BackupNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace backup {

namespace {

const char* const kBackUpNote =
    "It is recommended that you always take back-up after using your application or atleast once everyday. Store "
    "your back-up at some safe location, like some other hard drive or CD. Remember, that your application can be "
    "installed again but your data cannot be restored, if you lose it in any way and don't have the back-up data. It "
    "has become much easier now a days to corrupt or lose data, in presence of various silent computer worms and "
    "viruses, as well as sudden power shut downs.";
const char* const kRestoreNote =
    "This will replace your current data with the data in back-up. If you are having any problems with your current "
    "data then it is recommended that you restore your back-up but if the back-up is not up-to-date then you would "
    "not be able to restore data entered after you last took back-up of your data. It is always advised that you take "
    "back-up of your current data before restoring older one.";
const char* const kCompactNote =
    "Continuous adding, editing or deleting data inflates database size with unnecessary information that's why your "
    "database may require some repairing from time to time. This is also important for stopping the database from "
    "slowing down and encountering errors. It is recommended that you compact and repair your database after atleast "
    "every 2 weeks. Please note, it is always advised that you take back-up of your current data before compacting "
    "your data.";
const char* const kAdvice = "Close the main application, before taking back-up or the back-up may contain errors.";

const char* const kFileExtension = "mdb";
const char* const kFileFilter = "*.mdb";

// Another copy of this program holds the data; `then` is what the user may do once it has finished.
QString inUseByOperation(const QString& then) {
    return QStringLiteral("Another back-up, restore or compact of your data is under way. Please wait until it has "
                          "finished, then %1.")
        .arg(then);
}

// A back-up only reads the data, so only a restore or a compact, which replaces it, keeps one from starting.
const char* const kBackUpWaits =
    "A restore or compact of your data is under way. Please wait until it has finished, then take your back-up.";

// An operation that failed or was refused: what happened, that the data is as it was, what to do about it,
// and the system's or the engine's own words last.
QString textAfter(const QString& happened, const OpResult& result) {
    QString text = QStringLiteral("%1. Your current data has not been changed.").arg(happened);
    if (!result.advice.isEmpty())
        text += u' ' + result.advice;
    if (!result.detail.isEmpty())
        text += QStringLiteral("\n\n") + result.detail;
    return text;
}

// A failed operation: what was attempted and why it failed, and the rest as above.
QString failureText(const QString& attempted, const OpResult& result) {
    return textAfter(QStringLiteral("%1: %2").arg(attempted, result.reason), result);
}

QGroupBox* frame(const QString& title, const char* note, QPushButton* button) {
    auto* box = new QGroupBox(title);
    auto* text = new QLabel(QString::fromUtf8(note));
    text->setWordWrap(true);
    auto* row = new QHBoxLayout(box);
    row->addWidget(text, 1);
    row->addWidget(button, 0, Qt::AlignVCenter);
    return box;
}

} // namespace

BackUp::BackUp(const BackUpSettings& settings, QWidget* parent)
    : QWidget(parent),
      ops_(settings.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : settings.programFolder, settings.clock),
      runner_(this),
      dialogFolder_(settings.dialogFolder.isEmpty() ? QDir::homePath() : settings.dialogFolder) {
    if (!settings.dialogs)
        ownDialogs_ = std::make_unique<QtFileDialogs>();
    if (!settings.messages)
        ownMessages_ = std::make_unique<MessageBoxes>();
    dialogs_ = settings.dialogs ? settings.dialogs : ownDialogs_.get();
    messages_ = settings.messages ? settings.messages : ownMessages_.get();

    setWindowTitle(QString::fromLatin1(kProductName));
    auto* heading = new QLabel(QString::fromLatin1(kProductName));
    heading->setObjectName(QStringLiteral("HeadingLbl"));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    heading->setFont(font);

    const QString captions[3] = {QStringLiteral("Back-Up Data"), QStringLiteral("Restore Back-up"),
                                 QStringLiteral("Compact and Repair Data")};
    for (int i = 0; i < 3; ++i) {
        buttons_[static_cast<std::size_t>(i)] = new QPushButton(captions[i]);
        buttons_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Op1_%1").arg(i));
    }
    int buttonWidth = 0;
    for (QPushButton* button : buttons_)
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton* button : buttons_)
        button->setMinimumWidth(buttonWidth);
    auto* advice = new QLabel(QString::fromUtf8(kAdvice));
    advice->setObjectName(QStringLiteral("AdviceLbl"));
    advice->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(frame(QStringLiteral("Back-Up Data"), kBackUpNote, buttons_[0]));
    layout->addWidget(frame(QStringLiteral("Restore Back-Up"), kRestoreNote, buttons_[1]));
    layout->addWidget(frame(QStringLiteral("Compact and Repair Data"), kCompactNote, buttons_[2]));
    layout->addWidget(advice);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    // Its room is kept while it is hidden, so that the window does not jump when an operation starts.
    QSizePolicy keepRoom = progress_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keepRoom);
    progress_->hide();
    layout->addWidget(progress_);
    setMinimumWidth(640);

    // A run killed in the middle of an operation leaves its temporary copies, each as large as the data.
    ops_.removeLeftTemporaries();

    connect(buttons_[0], &QPushButton::clicked, this, &BackUp::backUpData);
    connect(buttons_[1], &QPushButton::clicked, this, &BackUp::restoreBackUp);
    connect(buttons_[2], &QPushButton::clicked, this, &BackUp::compactAndRepair);
    ops_.setProgress(runner_.progressReport());
    connect(&runner_, &OperationRunner::progressed, this, &BackUp::showProgress);
    connect(&runner_, &OperationRunner::finished, this, &BackUp::operationEnded);
}

BackUp::~BackUp() = default;

FileDialogRequest BackUp::dialogRequest(const QString& title) const {
    FileDialogRequest request;
    request.title = title;
    request.folder = dialogFolder_;
    request.defaultSuffix = QString::fromLatin1(kFileExtension);
    request.filter = QString::fromLatin1(kFileFilter);
    return request;
}

void BackUp::run(std::function<OpResult()> operation, Report report) {
    report_ = report;
    showWorking(true);
    runner_.start(std::move(operation));
}

void BackUp::operationEnded(const OpResult& result) {
    // The hourglass is gone before the message shows.
    showWorking(false);
    if (waitNoticeOpen_) {
        endedUnderNotice_ = result;
        return;
    }
    reportEnd(result);
}

void BackUp::reportEnd(const OpResult& result) { (this->*std::exchange(report_, nullptr))(result); }

void BackUp::showWorking(bool working) {
    for (QPushButton* button : buttons_)
        button->setEnabled(!working);
    // Busy until the operation tells how far it has come.
    progress_->setRange(0, 0);
    progress_->setVisible(working);
    if (working)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void BackUp::showProgress(int percent) {
    // Busy again once the measured part is over: a full bar would say the operation had ended.
    if (percent == OperationRunner::kUnmeasured) {
        progress_->setRange(0, 0);
        return;
    }
    progress_->setRange(0, 100);
    progress_->setValue(percent);
}

void BackUp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The notes wrap: the narrower the window, the more lines they take. A window never keeps less height
    // than its notes need at its width, so that no line of them is cut off at the top or the bottom.
    const int needed = heightForWidth(width());
    if (needed > 0 && needed != minimumHeight())
        setMinimumHeight(needed);
}

void BackUp::closeEvent(QCloseEvent* event) {
    // Closing ends the program, which would end the operation half way.
    if (runner_.isRunning()) {
        event->ignore();
        waitNoticeOpen_ = true;
        messages_->inform(this, QStringLiteral("Please Wait"),
                          QStringLiteral("A back-up, restore or compact of your data is under way. Please wait until it "
                                         "has finished, then close the window."));
        waitNoticeOpen_ = false;
        if (endedUnderNotice_)
            reportEnd(*std::exchange(endedUnderNotice_, std::nullopt));
        return;
    }
    QWidget::closeEvent(event);
}

void BackUp::backUpData() {
    if (runner_.isRunning())
        return;
    // Told before the user chooses where, not once the choice is made.
    if (ops_.restoreOrCompactUnderWay()) {
        messages_->inform(this, QStringLiteral("Data In Use"), QString::fromLatin1(kBackUpWaits));
        return;
    }
    FileDialogRequest request = dialogRequest(QStringLiteral("Save Back-Up As"));
    request.proposedName = ops_.proposedBackupName();
    const QString target = dialogs_->saveFileName(this, request);
    if (target.isEmpty())
        return;
    run([this, target] { return ops_.backUpTo(target); }, &BackUp::reportBackUp);
}

void BackUp::reportBackUp(const OpResult& result) {
    switch (result.outcome) {
    case Outcome::Done:
        messages_->inform(this, QStringLiteral("Back-Up Saved"), QStringLiteral("Your back-up has been saved at the selected location."));
        break;
    case Outcome::SameAsLive:
        messages_->inform(this, QStringLiteral("Cannot Back-Up"),
                          QStringLiteral("Your back-up cannot be saved over your current data. Please select another location."));
        break;
    case Outcome::InUseByOperation:
        // Begun between the question above and the end of the save dialog.
        messages_->inform(this, QStringLiteral("Data In Use"), QString::fromLatin1(kBackUpWaits));
        break;
    default:
        messages_->inform(this, QStringLiteral("Back-Up Failed"),
                          failureText(QStringLiteral("Your back-up could not be saved"), result));
        break;
    }
}

void BackUp::restoreBackUp() {
    if (runner_.isRunning())
        return;
    // Yes replaces the live data with the back-up's: Enter answers No.
    if (!messages_->confirm(
            this, QStringLiteral("Restore Back-Up"),
            QStringLiteral(
                "Are you sure you want to restore your back-up data? It is always advised that you "
                "take back-up of your current data before restoring older one."),
            Messages::Default::No))
        return;
    const QString source = dialogs_->openFileName(this, dialogRequest(QStringLiteral("Restore Back-Up")));
    if (source.isEmpty())
        return;
    run([this, source] { return ops_.restoreFrom(source); }, &BackUp::reportRestore);
}

void BackUp::reportRestore(const OpResult& result) {
    switch (result.outcome) {
    case Outcome::Done:
        messages_->inform(this, QStringLiteral("Back-Up Restored"), QStringLiteral("Your selected back-up has been restored."));
        close();
        break;
    case Outcome::SameAsLive:
        messages_->inform(this, QStringLiteral("Cannot Restore"),
                          QStringLiteral("The selected file is your current data itself. Please select a back-up file to restore."));
        break;
    case Outcome::NotProductDatabase:
        messages_->inform(this, QStringLiteral("Cannot Restore"), textAfter(result.reason, result));
        break;
    case Outcome::InUse:
        messages_->inform(this, QStringLiteral("Data In Use"),
                          QStringLiteral("Your data is in use by the main application. Please close the main application, then "
                                         "restore your back-up."));
        break;
    case Outcome::InUseByOperation:
        messages_->inform(this, QStringLiteral("Data In Use"), inUseByOperation(QStringLiteral("restore your back-up")));
        break;
    case Outcome::Failed:
        messages_->inform(this, QStringLiteral("Restore Failed"),
                          failureText(QStringLiteral("Your back-up could not be restored"), result));
        break;
    }
}

void BackUp::compactAndRepair() {
    if (runner_.isRunning())
        return;
    // A compacted copy holds the same rows as the live data, so Enter may answer Yes.
    if (!messages_->confirm(this, QStringLiteral("Compact and Repair Data"),
                            QStringLiteral("Are you sure you want to compact and repair your data?"),
                            Messages::Default::Yes))
        return;
    run([this] { return ops_.compactAndRepair(); }, &BackUp::reportCompact);
}

void BackUp::reportCompact(const OpResult& result) {
    switch (result.outcome) {
    case Outcome::Done:
        messages_->inform(this, QStringLiteral("Data Compacted"), QStringLiteral("Your data has been compacted and repaired."));
        break;
    case Outcome::InUse:
        messages_->inform(this, QStringLiteral("Data In Use"),
                          QStringLiteral("Your data is in use by the main application. Please close the main application, then "
                                         "compact and repair your data."));
        break;
    case Outcome::InUseByOperation:
        messages_->inform(this, QStringLiteral("Data In Use"), inUseByOperation(QStringLiteral("compact and repair your data")));
        break;
    default:
        messages_->inform(this, QStringLiteral("Compact Failed"),
                          failureText(QStringLiteral("Your data could not be compacted and repaired"), result));
        break;
    }
}

} // namespace backup
