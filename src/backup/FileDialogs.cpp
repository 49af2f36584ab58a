#include "backup/FileDialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace backup {

namespace {

// Qt's own file dialog reads a typed name holding a double quote as a list of quoted names, each
// quote opening or closing one, and keeps the first: `/data/say "hi" now` would come back as "hi"
// in the folder on show. A name is one name here, so a typed name with a quote is taken whole, as
// the user typed it; every other name, and every click on a file, stays with Qt.
class WholeNameFileDialog final : public QFileDialog {
public:
    WholeNameFileDialog(QWidget* parent, const FileDialogRequest& request, AcceptMode mode)
        : QFileDialog(parent, request.title, request.folder) {
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
        setDefaultSuffix(request.defaultSuffix);
        setNameFilter(request.filter);
        if (!request.proposedName.isEmpty())
            selectFile(request.proposedName);
    }

    // The chosen file's full path once the dialog was accepted.
    QString chosenFile() const {
        if (!wholeName_.isEmpty())
            return wholeName_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    void accept() override {
        wholeName_.clear();
        QLineEdit* edit = nameEdit();
        if (!edit || !edit->isVisible() || !holdsQuote(edit->text())) {
            QFileDialog::accept();
            return;
        }
        const QString path = typedPath(edit->text());
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        // The same questions and refusals as Qt's own dialog gives for any other name, in its words.
        if (acceptMode() == AcceptOpen && !info.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                     .arg(info.fileName()));
            return;
        }
        if (acceptMode() == AcceptSave && info.exists() &&
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        wholeName_ = path;
        QDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        // Qt enables its button for the first quoted name alone; connected after Qt's own check, this
        // one has the last word. The dialog's own widgets exist only once it shows (a native dialog
        // has none, and takes names whole itself).
        QLineEdit* edit = nameEdit();
        if (!edit || buttonWatched_)
            return;
        buttonWatched_ = true;
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (QPushButton* button = acceptButton(); button && holdsQuote(text))
                button->setEnabled(!text.trimmed().isEmpty());
        });
    }

private:
    static bool holdsQuote(const QString& text) { return text.contains(u'"'); }

    QLineEdit* nameEdit() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    QPushButton* acceptButton() const {
        auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!buttons)
            return nullptr;
        return buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    }

    // The typed text as a full path, as Qt makes one of any other name: a name without a folder is in the
    // folder on show, "~" is the home folder, and a file name without any dot gets the default extension.
    QString typedPath(const QString& typed) const {
        QString path = typed;
        if (path == u'~' || path.startsWith(QStringLiteral("~/")))
            path = QDir::homePath() + path.mid(1);
        path = directory().absoluteFilePath(path);
        const QFileInfo info(path);
        if (!defaultSuffix().isEmpty() && !info.isDir() && !info.fileName().contains(u'.'))
            path += u'.' + defaultSuffix();
        return path;
    }

    bool buttonWatched_ = false;
    QString wholeName_;
};

QString run(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    WholeNameFileDialog dialog(parent, request, mode);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenFile();
}

} // namespace

QString QtFileDialogs::saveFileName(QWidget* parent, const FileDialogRequest& request) {
    return run(parent, request, QFileDialog::AcceptSave);
}

QString QtFileDialogs::openFileName(QWidget* parent, const FileDialogRequest& request) {
    return run(parent, request, QFileDialog::AcceptOpen);
}

} // namespace backup
