#pragma once

#include <QString>

#include "data/AccountList.h"

namespace accounts {

// Window positions of the product are in twips; the screen has 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// The account picker's list: its size, and where it opens relative to the top of the row being edited.
inline constexpr int kPickerListWidthTwips = 7995;
inline constexpr int kPickerListHeightTwips = 3660;
inline constexpr int kPickerBelowOffsetTwips = 320;   // under the row
inline constexpr int kPickerAboveOffsetTwips = -3650; // above the row
// Rows from the top of the grid before the list opens above the row instead of under it.
inline constexpr int kOpeningBalancesPickerThreshold = 10;
inline constexpr int kVoucherPickerThreshold = 7;
// How long after its owner lost the focus the list is hidden: under a grid cell, under a code box.
inline constexpr int kGridHideDelayMs = 500;
inline constexpr int kCodeBoxHideDelayMs = 200;

struct PickerPlacement {
    int topTwips = 0;
    int leftTwips = 0;
    bool above = false;
};

// Where the list opens for a row: visibleRow is the row's place among the grid's visible rows (0 for the
// top one), rowTopTwips its top relative to the grid, gridTop/gridLeft the grid's place in the window and
// column0Left the account column's left relative to the grid. Rows before the threshold get the list
// under them, the others above them.
PickerPlacement placePickerList(int visibleRow, int rowTopTwips, int gridTopTwips, int gridLeftTwips,
                                int column0LeftTwips, int threshold);

// The code check of a typed account: a whole number that is the code of an account of the shared list.
// The found account supplies the name; nullptr refuses the code.
inline const data::AccountEntry* checkAccountCode(const data::AccountList& list, const QString& typed) {
    return list.findText(typed);
}

} // namespace accounts
