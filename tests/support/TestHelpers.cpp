#include "TestHelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cstdio>

int captionSideRoom(const QPushButton* button) {
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    return (button->width() - caption) / 2;
}

int rowOf(const QAbstractItemModel* model, int column, const QString& text) {
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, column).data().toString() == text)
            return r;
    return -1;
}

QStringList rowTexts(const QAbstractItemModel* model, int row) {
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->index(row, c).data().toString();
    return texts;
}

int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

void saveScreenShot(const QString& folder, const QString& name) {
    QTest::qWait(250);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QDir(folder).filePath(name);
    std::printf("%s %s\n", screen.save(path) ? "saved" : "could not save", qPrintable(path));
}

QString screenShotFolder(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);
    return folder;
}

namespace screenkeys {

QWidget* keyTarget() {
    if (QWidget* w = QApplication::focusWidget())
        return w;
    std::printf("nothing has the focus; keys go to the active window\n");
    return QApplication::activeWindow();
}

void type(const QString& text) {
    for (QChar c : text) {
        QTest::keyClick(keyTarget(), c.toLatin1());
        QTest::qWait(15);
    }
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyTarget(), k, modifiers);
    QTest::qWait(30);
}

void focusOn(QWidget* w) {
    if (!w->window()->isActiveWindow()) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(w->window()))
            std::printf("the window did not become active\n");
    }
    w->setFocus();
    QTest::qWait(30);
}

void typeLine(QAbstractItemView* grid, int row, const QString& code, const QString& desc,
              const QString& debit, const QString& credit) {
    focusOn(grid);
    grid->setCurrentIndex(grid->model()->index(row, 0));
    type(code);
    key(Qt::Key_Return); // accepts the code
    key(Qt::Key_Return); // over the name
    if (!desc.isEmpty())
        type(desc);
    key(Qt::Key_Return);
    if (!debit.isEmpty())
        type(debit);
    key(Qt::Key_Return);
    if (!credit.isEmpty())
        type(credit);
    key(Qt::Key_Return);
}

} // namespace screenkeys
