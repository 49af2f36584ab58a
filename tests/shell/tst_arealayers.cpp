#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

// The areas of src/ depend on one another one way only: no area includes a header of an area that
// (directly or through others) includes one of its own. A loop would tie the two areas into one, and
// the lower one could no longer be built or tested without the higher.
namespace {

// area -> area it includes -> the files that do so, for reporting.
using Edges = QMap<QString, QMap<QString, QStringList>>;

Edges areaIncludes(const QString& srcDir) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z]+)/[^\"]+\""),
                                            QRegularExpression::MultilineOption);
    Edges edges;
    QDirIterator it(srcDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(srcDir).relativeFilePath(path);
        const QString area = relative.section(u'/', 0, 0);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target != area && QDir(srcDir).exists(target) && !edges[area][target].contains(relative))
                edges[area][target] << relative;
        }
    }
    return edges;
}

// A loop through `area`, as "a -> b -> a", or empty when there is none.
QStringList findLoop(const Edges& edges, const QString& area, QStringList& path, QSet<QString>& done) {
    if (path.contains(area))
        return path.mid(path.indexOf(area)) << area;
    if (done.contains(area))
        return {};
    path << area;
    for (const QString& next : edges.value(area).keys()) {
        const QStringList loop = findLoop(edges, next, path, done);
        if (!loop.isEmpty())
            return loop;
    }
    path.removeLast();
    done.insert(area);
    return {};
}

} // namespace

class TestAreaLayers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noAreaIncludesItsWayBack() {
        const QString srcDir = QStringLiteral(CORVANE_SOURCE_DIR "/src");
        const Edges edges = areaIncludes(srcDir);
        // The scan sees the areas' includes at all: the main window includes the windows it opens.
        QVERIFY(edges.value(QStringLiteral("shell")).contains(QStringLiteral("admin")));
        QSet<QString> done;
        for (const QString& area : edges.keys()) {
            QStringList path;
            const QStringList loop = findLoop(edges, area, path, done);
            if (loop.isEmpty())
                continue;
            QStringList why;
            for (int i = 0; i + 1 < loop.size(); ++i)
                why << loop[i] + QStringLiteral(" -> ") + loop[i + 1] + QStringLiteral(" in ") +
                           edges[loop[i]][loop[i + 1]].join(QStringLiteral(", "));
            QFAIL(qPrintable(QStringLiteral("areas include each other: ") + why.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(TestAreaLayers)
#include "tst_arealayers.moc"
