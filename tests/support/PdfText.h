#pragma once

// A PDF's text read back as a reader of the file gets it, by poppler's pdftotext (Debian's poppler-utils,
// which ./test.sh installs): what a report wrote, not what the layout meant to write.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

#include <vector>

struct PdfWord {
    int page = 0;    // 1-based
    QString text;
    QRectF box;      // points, from the page's top left corner
};

struct PdfText {
    QString problem; // why the file could not be read; empty when it was
    QSizeF pageSize; // points, of the first page
    std::vector<PdfWord> words;

    // The words of a page, in the order they were written.
    QStringList wordsOf(int page) const {
        QStringList out;
        for (const PdfWord& w : words)
            if (w.page == page)
                out << w.text;
        return out;
    }
};

// The words' boxes are in points; report layouts measure in millimetres.
inline constexpr double kPointsPerMm = 72.0 / 25.4;

// The text without its blanks and line breaks: how a name broken into lines, on a page or in the words read
// back, still compares whole.
inline QString unbroken(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// The text of pdftotext's HTML output.
inline QString unescapeHtml(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// What one of poppler's programs writes about a file; `problem` says why it could not, and is empty when it did.
inline QString popplerOutput(const QString& program, const QStringList& arguments, QString& problem) {
    QProcess reader;
    reader.start(program, arguments);
    if (!reader.waitForStarted()) {
        problem = QStringLiteral("%1 (poppler-utils) cannot be started: %2").arg(program, reader.errorString());
        return {};
    }
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        problem = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(reader.readAllStandardError()));
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput());
}

inline PdfText readPdfText(const QString& path) {
    PdfText out;
    // -raw keeps the order the texts were drawn in; -bbox gives each word with its box.
    const QString html = popplerOutput(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-raw"), QStringLiteral("-bbox"), path, QStringLiteral("-")},
                                       out.problem);
    if (!out.problem.isEmpty())
        return out;
    static const QRegularExpression tag(QString::fromLatin1(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            if (++page == 1)
                out.pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        PdfWord w;
        w.page = page;
        w.text = unescapeHtml(m.captured(7));
        w.box = QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
        out.words.push_back(std::move(w));
    }
    return out;
}

// The fonts a PDF uses, as poppler's pdffonts lists them: the name without its subset tag ("DejaVuSans-Bold",
// "WenQuanYiMicroHei") and whether the file embeds it.
struct PdfFont {
    QString name;
    bool embedded = false;
};

struct PdfFonts {
    QString problem; // why the file could not be read; empty when it was
    std::vector<PdfFont> fonts;
};

inline PdfFonts readPdfFonts(const QString& path) {
    PdfFonts out;
    const QString listing = popplerOutput(QStringLiteral("pdffonts"), {path}, out.problem);
    if (!out.problem.isEmpty())
        return out;
    // Two heading lines, then one line a font: name, type (of one or two words), encoding, and "yes"/"no" for
    // embedded, subset and unicode, then the object's number and generation.
    static const QRegularExpression row(
        QStringLiteral("^(?:[A-Z]{6}\\+)?(\\S+)\\s+.*\\s(yes|no)\\s+(?:yes|no)\\s+(?:yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    const QStringList lines = listing.split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            out.fonts.push_back({m.captured(1), m.captured(2) == QLatin1String("yes")});
    }
    return out;
}
