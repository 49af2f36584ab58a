#include "data/Text.h"
#include "ui/TextLimit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// One key that types `text`, as the keyboard or an input method delivers a character outside the basic
// plane: one event carrying both halves of its pair.
void typeCharacter(QLineEdit* box, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

const QString kBank = QStringLiteral("\U0001F3E6");                // 🏦, two UTF-16 units
const QString kFlag = QStringLiteral("\U0001F1F5\U0001F1F0");      // the flag of Pakistan, four units
const QString kAccented = QStringLiteral("e\u0301");               // e and a combining acute accent
const QString kRupee = QStringLiteral("\u20A8");                   // ₨, in the basic plane
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 👨‍👩‍👧, joined
const QString kThumbsUpDark = QStringLiteral("\U0001F44D\U0001F3FD");                  // 👍🏽, with its skin tone
const QString kRainbowFlag = QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308");        // 🏳️‍🌈
const QString kNamaste = QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947");       // नमस्ते: न, म, स्ते
const QString kMyanmar = QStringLiteral("\u1019\u103C");                                // မြ, a letter and its medial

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
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("currency symbol: flag after an emoji")
            << 3 << u'R' + kBank + kFlag + kFlag << u'R' + kBank + kFlag;
        QTest::newRow("flag after an emoji at the limit")
            << 250 << QString(248, u'a') + kBank + kFlag << QString(248, u'a') + kBank + kFlag;
        QTest::newRow("flag after an emoji past the limit")
            << 250 << QString(249, u'a') + kBank + kFlag << QString(249, u'a') + kBank;
        QTest::newRow("second flag after an emoji") << 3 << kBank + kFlag + kFlag + kFlag << kBank + kFlag + kFlag;
        QTest::newRow("family") << 2 << u'a' + kFamily + u'b' << u'a' + kFamily;
        QTest::newRow("family past the limit") << 1 << u'a' + kFamily << QStringLiteral("a");
        QTest::newRow("skin tone") << 2 << kThumbsUpDark + kThumbsUpDark + kThumbsUpDark << kThumbsUpDark + kThumbsUpDark;
        QTest::newRow("rainbow flag") << 1 << kRainbowFlag + kFlag << kRainbowFlag;
        QTest::newRow("letter and accent") << 2 << kAccented + kAccented + kAccented << kAccented + kAccented;
        QTest::newRow("Hindi with a skin tone") << 5 << kNamaste + u' ' + kThumbsUpDark + u'x'
                                                 << kNamaste + u' ' + kThumbsUpDark;
        QTest::newRow("Hindi with a family") << 4 << kNamaste + kFamily + kFamily << kNamaste + kFamily;
        QTest::newRow("Myanmar") << 1 << kMyanmar + kMyanmar << kMyanmar;
    }
    void limitKeepsWholeCharacters() {
        QFETCH(int, limit);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QLineEdit box;
        ui::TextLimit::install(&box, limit);
        box.insert(pasted);
        QCOMPARE(box.text(), kept);
        QCOMPARE(data::characterCount(box.text()), qsizetype(limit));
        box.clear();
        box.setText(pasted);
        QCOMPARE(box.text(), kept);
    }

    // Keys typed one by one into a box of a limit: the characters past it type nothing, however many UTF-16
    // units each one takes.
    void typing_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("kept");
        QStringList name(19, QStringLiteral("a"));
        QTest::newRow("login name: 21 typed, one an emoji")
            << 20 << (QStringList(name) << kBank << QStringLiteral("b")) << QString(19, u'a') + kBank;
        QTest::newRow("currency symbol") << 3 << QStringList{kRupee, kBank, QStringLiteral("'"), QStringLiteral("X")}
                                         << kRupee + kBank + u'\'';
        QTest::newRow("emoji at the limit") << 3 << QStringList{kBank, kBank, kBank, kBank} << kBank + kBank + kBank;
        QTest::newRow("flag") << 3 << QStringList{kFlag, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                              << kFlag + QStringLiteral("ab");
        QTest::newRow("accent joins its letter")
            << 2 << QStringList{QStringLiteral("e"), QStringLiteral("\u0301"), QStringLiteral("x"), QStringLiteral("y")}
            << kAccented + u'x';
        QTest::newRow("basic plane as before") << 3 << QStringList{"a", "b", "c", "d"} << "abc";
    }
    void typing() {
        QFETCH(int, limit);
        QFETCH(QStringList, keys);
        QFETCH(QString, kept);
        QLineEdit box;
        ui::TextLimit::install(&box, limit);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const QString& key : keys)
            typeCharacter(&box, key);
        QCOMPARE(box.text(), kept);
        QCOMPARE(box.cursorPosition(), kept.size());
    }

    // A paste keeps the start of what it brings that fits, and the text on both sides of it; a text the
    // window sets keeps its first characters.
    void pasteAndSetText_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursorAfter");
        const QString three = kBank + kBank + kBank;
        QTest::newRow("paste at the end") << 4 << "ab" << 2 << three << "ab" + kBank + kBank << 6;
        QTest::newRow("paste in the middle") << 4 << "ad" << 1 << three << "a" + kBank + kBank + "d" << 5;
        QTest::newRow("paste into a full box") << 2 << kBank + kBank << 2 << "x" << kBank + kBank << 2;
        QTest::newRow("set by the window") << 3 << QString() << -1 << kFlag + kBank + "abc" << kFlag + kBank + "a" << 7;
    }
    void pasteAndSetText() {
        QFETCH(int, limit);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QFETCH(int, cursorAfter);
        QLineEdit box;
        ui::TextLimit::install(&box, limit);
        if (cursor < 0) {
            box.setText(pasted);
        } else {
            box.setText(before);
            box.setCursorPosition(cursor);
            box.insert(pasted);
        }
        QCOMPARE(box.text(), kept);
        QCOMPARE(box.cursorPosition(), cursorAfter);
    }
};

QTEST_MAIN(TestTextLimit)
#include "tst_textlimit.moc"
