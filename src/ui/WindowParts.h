#pragma once

// Small pieces the windows are built of, written once so that a control looks and behaves alike in every
// window: headings, buttons, date boxes, read-only boxes and the read-only row grids.

#include <QDate>
#include <QString>

#include <initializer_list>
#include <span>

class QAbstractItemModel;
class QAbstractItemView;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace ui {

// A window's heading: the label's own font, bold and `scale` times as large.
void makeHeading(QLabel* label, double scale);

// A button that Enter in a box does not press: every action of the window is chosen on purpose.
// It is at least wide enough for its caption with fitCaption's margins.
QPushButton* actionButton(const QString& text, const QString& name, QWidget* parent);
// Keeps a button at least as wide as its caption with the style's button margin and frame on each side:
// the style's own size leaves a long caption touching the button's edges.
void fitCaption(QPushButton* button);

// The one display format of every date box, in every window: the user reads and types a date alike
// wherever it is asked for. (Printed reports keep their own formats.)
inline const QString kDateBoxFormat = QStringLiteral("dd-MM-yyyy");

// A date box (ui::DateBox: a typed date is taken whole, or refused) with a calendar popup, showing its
// date in kDateBoxFormat. Pass no format: `format` is
// there only for code written before the one format, and every window's date boxes are tested against it.
QDateEdit* datePicker(QWidget* parent, const QString& name, const QString& format = kDateBoxFormat);
// The dates of entries (vouchers, jobs, the voucher-printing period) lie from 1 January 2000 to
// 31 December 2030; a date box for them accepts nothing outside.
inline const QDate kFirstEntryDate(2000, 1, 1);
inline const QDate kLastEntryDate(2030, 12, 31);
QDateEdit* entryDatePicker(QWidget* parent, const QString& name, const QString& format = kDateBoxFormat);
// The first step of every action that stores, prints, shows or exports a window's rows (Save by its button
// or by a key, Print, a report's Display, Excel or Find): the window's enabled date boxes take a date still
// being typed. When one refuses it, or refused it as the user left the box for the button, nothing may be
// stored or shown for the date the box shows instead: the user is sent back to that box, its text selected
// and the reason shown, and the answer is false.
bool typedDatesTaken(QWidget* window);
// The window has put another record in its date boxes: what they refused on the record before is settled,
// so that it does not stop an action on this one.
void anotherRecordShown(QWidget* window);

// The window's text boxes show a text the window puts in them from its beginning, as they show a short one,
// until the user works in the box: a stored name wider than its box reads "Furniture and Equi", not
// "rniture and Equipment". Call once the window's boxes are made; boxes of date and number boxes are left
// alone.
void showStoredTextsFromStart(QWidget* window);

// A box that shows a value the user can neither change nor reach with Tab.
QLineEdit* readOnlyBox(QWidget* parent, const QString& name);
// A read-only total under an amount column of a grid: right-aligned and as wide as the column. It shows every
// figure whole, in a smaller font when the figure is wider than the box (ui::keepWhole).
QLineEdit* totalBox(QWidget* parent, const QString& name, int width);

// A read-only grid of whole rows with one current row. Its rows have one fixed height and no numbers:
// nothing is measured over the rows, so a long list shows at once.
void setUpRowGrid(QTableView* grid, QAbstractItemModel* model);
// As a freshly bound grid, the grid stands on its first row (when it has one).
void standOnFirstRow(QAbstractItemView* grid);
// Columns of fixed widths in pixels, captions on the left; `stretchColumn` takes the width that is left.
// The stretch column and `namedColumns` hold names and descriptions, cut with "…" where too long (the whole
// text shows when the pointer rests on the cell); every other column shows its amounts, voucher numbers, dates
// and codes whole, in a smaller font where one is wider than the column (ui::WholeFiguresDelegate).
void setFixedColumns(QTableView* grid, std::span<const int> widths, int stretchColumn,
                     std::initializer_list<int> namedColumns = {});
// A row grid named `name` over `model` (setUpRowGrid) with fixed columns (setFixedColumns) and its vertical
// scroll bar always shown, so that the boxes under its columns stay lined up with them (scrollBarRoom).
QTableView* fixedColumnGrid(QWidget* parent, const QString& name, QAbstractItemModel* model,
                            std::span<const int> widths, int stretchColumn,
                            std::initializer_list<int> namedColumns = {});
// The width a grid's vertical scroll bar (always shown) and its right frame take, so that boxes under its
// columns, right-aligned with this room after them, line up with them.
int scrollBarRoom(const QTableView* grid);

// The window, an MDI child, opens in the top left corner of the main window the first time it shows.
void openAtTopLeft(QWidget* window);

} // namespace ui
