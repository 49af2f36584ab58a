#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace ui {

// The key filter of number boxes. While the box holds at most `limit` characters, only the digits 0 to 9
// and Backspace get through of the keys that type a character; once it holds more, only Backspace does.
// Keys that type nothing (arrows, Home, End, Delete, Tab, Enter, Esc) and the window's shortcuts pass,
// but a paste by key is stopped, since it could bring any character.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit NumericKeyFilter(int limit, QObject* parent = nullptr);

    // Filters the keys of the box (a QLineEdit or another widget with a "text" property); the box owns the filter.
    static NumericKeyFilter* install(QWidget* box, int limit);

    int limit() const { return limit_; }

    // Whether the key reaches a box that holds `textLength` characters.
    static bool passes(const QKeyEvent& event, qsizetype textLength, int limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int limit_;
};

} // namespace ui
