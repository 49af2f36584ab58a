#include "TestHelpers.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <cstdio>

int rowOf(const QAbstractItemModel* model, int column, const QString& text) {
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, column).data().toString() == text)
            return r;
    return -1;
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
