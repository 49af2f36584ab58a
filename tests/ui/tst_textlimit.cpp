#include "TypedText.h"

#include "data/Text.h"
#include "ui/TextLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

const QString kBank = QStringLiteral("\U0001F3E6");                // 🏦, two UTF-16 units
const QString kFlag = QStringLiteral("\U0001F1F5\U0001F1F0");      // the flag of Pakistan, four units
const QString kAccented = QStringLiteral("e\u0301");               // e and a combining acute accent
const QString kRupee = QStringLiteral("\u20A8");                   // ₨, in the basic plane
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 👨‍👩‍👧, joined
const QString kThumbsUpDark = QStringLiteral("\U0001F44D\U0001F3FD");                  // 👍🏽, with its skin tone
const QString kRainbowFlag = QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308");        // 🏳️‍🌈
const QString kNamaste = QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947");       // नमस्ते: न, म, स्ते
const QString kMyanmar = QStringLiteral("\u1019\u103C");                                // မြ, a letter and its medial

// The boxes a limit is put on: a one-line box, a password box and a several-line box.
enum class Kind { Line, Password, Lines };

const QList<std::pair<Kind, QByteArray>> kKinds = {
    {Kind::Line, "box: "}, {Kind::Password, "password: "}, {Kind::Lines, "several lines: "}};

std::unique_ptr<QWidget> limitedBox(Kind kind, int limit) {
    if (kind == Kind::Lines)
        return std::make_unique<ui::LimitedTextBox>(limit, nullptr);
    auto box = std::make_unique<QLineEdit>();
    if (kind == Kind::Password)
        box->setEchoMode(QLineEdit::Password);
    ui::TextLimit::install(box.get(), limit);
    return box;
}

// A text the window puts in the box, the cursor after it.
void setText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

void setCursor(QWidget* box, int position) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setCursorPosition(position);
    } else {
        auto* lines = static_cast<QPlainTextEdit*>(box);
        QTextCursor cursor = lines->textCursor();
        cursor.setPosition(position);
        lines->setTextCursor(cursor);
    }
}

int cursorOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->cursorPosition();
    return static_cast<const QPlainTextEdit*>(box)->textCursor().position();
}

void paste(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestTextLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void characters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("letters") << "abc" << 3;
        QTest::newRow("emoji outside the basic plane") << kBank + u'a' << 2;
        QTest::newRow("flag of two code points") << kFlag << 1;
        QTest::newRow("letter and its accent") << kAccented + kAccented << 2;
        QTest::newRow("rupee sign") << kRupee + kBank + u'\'' + u'X' << 4;
        QTest::newRow("flag after an emoji") << u'R' + kBank + kFlag << 3;
        QTest::newRow("two flags after an emoji") << kBank + kFlag + kFlag << 3;
        QTest::newRow("three letters of flags after an emoji") << kBank + kFlag + kFlag + kFlag.left(2) << 4;
        QTest::newRow("flag after a letter") << u'R' + kFlag + kFlag << 3;
        QTest::newRow("family joined") << kFamily + u'x' << 2;
        QTest::newRow("skin tone") << kThumbsUpDark + kThumbsUpDark << 2;
        QTest::newRow("rainbow flag") << kRainbowFlag + kFlag << 2;
        QTest::newRow("Hindi") << kNamaste << 3;
        QTest::newRow("Hindi and a skin tone") << kNamaste + u' ' + kThumbsUpDark << 5;
        QTest::newRow("Hindi and a family") << kNamaste + kFamily << 4;
        QTest::newRow("Myanmar letter and its medial") << kMyanmar + kMyanmar << 2;
    }
    void characters() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(data::characterCount(text), qsizetype(count));
        QCOMPARE(data::afterCharacters(text, count), text.size());
    }

    // A limit keeps the characters that fit and drops the others whole: no text is cut inside a flag, an
    // emoji with its skin tone or joined to others, or a letter with its marks, whatever stands before it.
    void limitKeepsWholeCharacters_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        for (const auto& [kind, name] : kKinds) {
            QTest::newRow(name + "currency symbol: flag after an emoji")
                << kind << 3 << u'R' + kBank + kFlag + kFlag << u'R' + kBank + kFlag;
            QTest::newRow(name + "flag after an emoji at the limit")
                << kind << 250 << QString(248, u'a') + kBank + kFlag << QString(248, u'a') + kBank + kFlag;
            QTest::newRow(name + "flag after an emoji past the limit")
                << kind << 250 << QString(249, u'a') + kBank + kFlag << QString(249, u'a') + kBank;
            QTest::newRow(name + "second flag after an emoji")
                << kind << 3 << kBank + kFlag + kFlag + kFlag << kBank + kFlag + kFlag;
            QTest::newRow(name + "family") << kind << 2 << u'a' + kFamily + u'b' << u'a' + kFamily;
            QTest::newRow(name + "family past the limit") << kind << 1 << u'a' + kFamily << QStringLiteral("a");
            QTest::newRow(name + "skin tone")
                << kind << 2 << kThumbsUpDark + kThumbsUpDark + kThumbsUpDark << kThumbsUpDark + kThumbsUpDark;
            QTest::newRow(name + "rainbow flag") << kind << 1 << kRainbowFlag + kFlag << kRainbowFlag;
            QTest::newRow(name + "letter and accent")
                << kind << 2 << kAccented + kAccented + kAccented << kAccented + kAccented;
            QTest::newRow(name + "Hindi with a skin tone")
                << kind << 5 << kNamaste + u' ' + kThumbsUpDark + u'x' << kNamaste + u' ' + kThumbsUpDark;
            QTest::newRow(name + "Hindi with a family") << kind << 4 << kNamaste + kFamily + kFamily << kNamaste + kFamily;
            QTest::newRow(name + "Myanmar") << kind << 1 << kMyanmar + kMyanmar << kMyanmar;
        }
    }
    void limitKeepsWholeCharacters() {
        QFETCH(Kind, kind);
        QFETCH(int, limit);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        const std::unique_ptr<QWidget> box = limitedBox(kind, limit);
        paste(box.get(), pasted);
        QCOMPARE(boxText(box.get()), kept);
        QCOMPARE(data::characterCount(boxText(box.get())), qsizetype(limit));
        setText(box.get(), QString());
        setText(box.get(), pasted);
        QCOMPARE(boxText(box.get()), kept);
    }

    // Keys typed one by one into a box of a limit: the characters past it type nothing, however many UTF-16
    // units each one takes.
    void typing_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("kept");
        const QStringList name(19, QStringLiteral("a"));
        for (const auto& [kind, box] : kKinds) {
            QTest::newRow(box + "login name: 21 typed, one an emoji")
                << kind << 20 << (QStringList(name) << kBank << QStringLiteral("b")) << QString(19, u'a') + kBank;
            QTest::newRow(box + "currency symbol")
                << kind << 3 << QStringList{kRupee, kBank, QStringLiteral("'"), QStringLiteral("X")}
                << kRupee + kBank + u'\'';
            QTest::newRow(box + "emoji at the limit")
                << kind << 3 << QStringList{kBank, kBank, kBank, kBank} << kBank + kBank + kBank;
            QTest::newRow(box + "flag")
                << kind << 3 << QStringList{kFlag, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                << kFlag + QStringLiteral("ab");
            QTest::newRow(box + "accent joins its letter")
                << kind << 2
                << QStringList{QStringLiteral("e"), QStringLiteral("\u0301"), QStringLiteral("x"), QStringLiteral("y")}
                << kAccented + u'x';
            QTest::newRow(box + "basic plane as before") << kind << 3 << QStringList{"a", "b", "c", "d"} << "abc";
        }
    }
    void typing() {
        QFETCH(Kind, kind);
        QFETCH(int, limit);
        QFETCH(QStringList, keys);
        QFETCH(QString, kept);
        const std::unique_ptr<QWidget> box = limitedBox(kind, limit);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        for (const QString& key : keys)
            typeCodePoints(box.get(), key);
        QCOMPARE(boxText(box.get()), kept);
        QCOMPARE(cursorOf(box.get()), kept.size());
    }

    // A character typed one code point per key into a box without room for it is refused whole: its first
    // code point, and the marks, joiners and skin tones typed after it, which would otherwise join the last
    // letter. A mark typed after a letter that was taken joins that letter, at the limit too.
    void typedCharacterIsRefusedWhole_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("inputMethod"); // each code point committed by the input method, not a key
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString full(250, u'a');
        const QString roomForOne(249, u'a');
        for (const auto& [kind, box] : kKinds) {
            for (const bool im : {false, true}) {
                const QByteArray row = box + (im ? "input method: " : "");
                for (const CodePointsCharacter& character : charactersOfSeveralCodePoints()) {
                    QTest::newRow(row + character.name) << kind << im << 250 << full << character.text << full;
                    QTest::newRow(row + character.name + " and a letter")
                        << kind << im << 3 << QStringLiteral("ab") << character.text + u'x' << "ab" + character.text;
                }
                QTest::newRow(row + "mark after a letter taken at the limit")
                    << kind << im << 250 << roomForOne << kAccented << roomForOne + kAccented;
                QTest::newRow(row + "skin tone after an emoji taken at the limit")
                    << kind << im << 250 << roomForOne << kThumbsUpDark << roomForOne + kThumbsUpDark;
                QTest::newRow(row + "mark after a letter, under the limit")
                    << kind << im << 250 << QStringLiteral("caf") << kAccented << QStringLiteral("caf") + kAccented;
            }
        }
    }
    void typedCharacterIsRefusedWhole() {
        QFETCH(Kind, kind);
        QFETCH(bool, inputMethod);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const std::unique_ptr<QWidget> box = limitedBox(kind, limit);
        setText(box.get(), before);
        setCursor(box.get(), static_cast<int>(before.size()));
        if (inputMethod)
            commitCodePoints(box.get(), typed);
        else
            typeCodePoints(box.get(), typed);
        QCOMPARE(boxText(box.get()), kept);
    }

    // The refusal lasts until the cursor moves: a mark typed then joins the letter before the cursor, as
    // any mark does.
    void refusalEndsWhenTheCursorMoves_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, box] : kKinds)
            QTest::newRow(box.chopped(2).constData()) << kind;
    }
    void refusalEndsWhenTheCursorMoves() {
        QFETCH(Kind, kind);
        const std::unique_ptr<QWidget> box = limitedBox(kind, 3);
        setText(box.get(), QStringLiteral("abc"));
        setCursor(box.get(), 3);
        typeCodePoints(box.get(), QStringLiteral("e"));
        QTest::keyClick(box.get(), Qt::Key_Left);
        QTest::keyClick(box.get(), Qt::Key_Right);
        typeCodePoints(box.get(), QStringLiteral("\u0301"));
        QCOMPARE(boxText(box.get()), QStringLiteral("abc\u0301"));
    }

    // A box keeps its undo history when text is cut at its limit: Ctrl+Z undoes what was typed before. A
    // password box's undo empties it, as a password box's undo always does.
    void undoHistorySurvivesACut_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("typedPast"); // typed one code point per key once the box is full
        QTest::addColumn<QString>("pastedPast"); // or pasted once "ab" is typed
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QStringList>("undone"); // the text after each Ctrl+Z
        for (const auto& [kind, box] : kKinds) {
            const bool password = kind == Kind::Password;
            QTest::newRow(box + "a letter refused") << kind << QStringLiteral("x") << QString() << QStringLiteral("abcd")
                                                    << QStringList{QString()};
            QTest::newRow(box + "an emoji and its skin tone refused")
                << kind << kThumbsUpDark << QString() << QStringLiteral("abcd") << QStringList{QString()};
            QTest::newRow(box + "a paste cut")
                << kind << QString() << QStringLiteral("cdef") << QStringLiteral("abcd")
                << (password ? QStringList{QString()} : QStringList{QStringLiteral("ab"), QString()});
        }
    }
    void undoHistorySurvivesACut() {
        QFETCH(Kind, kind);
        QFETCH(QString, typedPast);
        QFETCH(QString, pastedPast);
        QFETCH(QString, cut);
        QFETCH(QStringList, undone);
        const std::unique_ptr<QWidget> box = limitedBox(kind, 4);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        if (pastedPast.isEmpty()) {
            QTest::keyClicks(box.get(), QStringLiteral("abcd"));
            typeCodePoints(box.get(), typedPast);
        } else {
            QTest::keyClicks(box.get(), QStringLiteral("ab"));
            paste(box.get(), pastedPast);
        }
        QCOMPARE(boxText(box.get()), cut);
        for (const QString& text : undone) {
            QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(boxText(box.get()), text);
        }
    }

    // A paste keeps the start of what it brings that fits, and the text on both sides of it; a text the
    // window sets keeps its first characters.
    void pasteAndSetText_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");
        const QString three = kBank + kBank + kBank;
        for (const auto& [kind, box] : kKinds) {
            QTest::newRow(box + "paste at the end") << kind << 4 << "ab" << 2 << three << "ab" + kBank + kBank << 6;
            QTest::newRow(box + "paste in the middle")
                << kind << 4 << "ad" << 1 << three << "a" + kBank + kBank + "d" << 5;
            QTest::newRow(box + "paste into a full box") << kind << 2 << kBank + kBank << 2 << "x" << kBank + kBank << 2;
            QTest::newRow(box + "set by the window")
                << kind << 3 << QString() << -1 << kFlag + kBank + "abc" << kFlag + kBank + "a" << 7;
        }
    }
    void pasteAndSetText() {
        QFETCH(Kind, kind);
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);
        const std::unique_ptr<QWidget> box = limitedBox(kind, limit);
        if (cursor < 0) {
            setText(box.get(), pasted);
            setCursor(box.get(), static_cast<int>(kept.size()));
        } else {
            setText(box.get(), before);
            setCursor(box.get(), cursor);
            paste(box.get(), pasted);
        }
        QCOMPARE(boxText(box.get()), kept);
        QCOMPARE(cursorOf(box.get()), cursorAfter);
    }

    // A one-line box takes back a paste that does not fit and then puts in the part that fits. A paste by
    // key is whole at once; one from the box's menu or a drop is whole a moment later, and at the latest
    // before the next key reaches the box.
    void pasteByOtherMeansIsWholeBeforeTheNextKey() {
        QLineEdit box;
        ui::TextLimit::install(&box, 4);
        box.setText(QStringLiteral("ab"));
        box.insert(QStringLiteral("cdef"));
        QTest::keyClick(&box, Qt::Key_X);
        QCOMPARE(box.text(), QStringLiteral("abcd"));

        box.setText(QStringLiteral("ab"));
        box.insert(QStringLiteral("cdef"));
        QTRY_COMPARE(box.text(), QStringLiteral("abcd"));
        QCOMPARE(box.cursorPosition(), 4);
    }
};

QTEST_MAIN(TestTextLimit)
#include "tst_textlimit.moc"
