#include "backup/BackUp.h"

#include "backup/BackupNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

// The hourglass while an operation runs; gone before any message shows.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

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
    setMinimumWidth(640);

    // A run killed in the middle of an operation leaves its temporary copies, each as large as the data.
    ops_.removeLeftTemporaries();

    connect(buttons_[0], &QPushButton::clicked, this, &BackUp::backUpData);
    connect(buttons_[1], &QPushButton::clicked, this, &BackUp::restoreBackUp);
    connect(buttons_[2], &QPushButton::clicked, this, &BackUp::compactAndRepair);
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

void BackUp::backUpData() {
    FileDialogRequest request = dialogRequest(QStringLiteral("Save Back-Up As"));
    request.proposedName = ops_.proposedBackupName();
    const QString target = dialogs_->saveFileName(this, request);
    if (target.isEmpty())
        return;
    OpResult result;
    {
        const WaitCursor wait;
        result = ops_.backUpTo(target);
    }
    switch (result.outcome) {
    case Outcome::Done:
        messages_->inform(this, QStringLiteral("Back-Up Saved"), QStringLiteral("Your back-up has been saved at the selected location."));
        break;
    case Outcome::SameAsLive:
        messages_->inform(this, QStringLiteral("Cannot Back-Up"),
                          QStringLiteral("Your back-up cannot be saved over your current data. Please select another location."));
        break;
    default:
        messages_->inform(this, QStringLiteral("Back-Up Failed"), QStringLiteral("Your back-up could not be saved: %1.").arg(result.reason));
        break;
    }
}

void BackUp::restoreBackUp() {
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
    OpResult result;
    {
        const WaitCursor wait;
        result = ops_.restoreFrom(source);
    }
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
        messages_->inform(this, QStringLiteral("Cannot Restore"),
                          QStringLiteral("The selected file is not a back-up of your data: %1. Your current data has not been changed.")
                              .arg(result.reason));
        break;
    case Outcome::InUse:
        messages_->inform(this, QStringLiteral("Data In Use"),
                          QStringLiteral("Your data is in use by the main application. Please close the main application, then "
                                         "restore your back-up."));
        break;
    case Outcome::Failed:
        messages_->inform(this, QStringLiteral("Restore Failed"),
                          QStringLiteral("Your back-up could not be restored: %1. Your current data has not been changed.").arg(result.reason));
        break;
    }
}

void BackUp::compactAndRepair() {
    // A compacted copy holds the same rows as the live data, so Enter may answer Yes.
    if (!messages_->confirm(this, QStringLiteral("Compact and Repair Data"),
                            QStringLiteral("Are you sure you want to compact and repair your data?"),
                            Messages::Default::Yes))
        return;
    OpResult result;
    {
        const WaitCursor wait;
        result = ops_.compactAndRepair();
    }
    switch (result.outcome) {
    case Outcome::Done:
        messages_->inform(this, QStringLiteral("Data Compacted"), QStringLiteral("Your data has been compacted and repaired."));
        break;
    case Outcome::InUse:
        messages_->inform(this, QStringLiteral("Data In Use"),
                          QStringLiteral("Your data is in use by the main application. Please close the main application, then "
                                         "compact and repair your data."));
        break;
    default:
        messages_->inform(this, QStringLiteral("Compact Failed"),
                          QStringLiteral("Your data could not be compacted and repaired: %1. Your current data has not been changed.")
                              .arg(result.reason));
        break;
    }
}

} // namespace backup
