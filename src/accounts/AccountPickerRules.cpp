/*
 * Places the picker list: from the threshold row on, the list opens 3650 twips above the row's
 * top; before it, 320 twips below; its left edge is at the account column.
 */
#include "accounts/AccountPickerRules.h"

namespace accounts {

PickerPlacement placePickerList(int visibleRow, int rowTopTwips, int gridTopTwips, int gridLeftTwips,
                                int column0LeftTwips, int threshold) {
    PickerPlacement p;
    p.above = visibleRow >= threshold;
    p.topTwips = rowTopTwips + gridTopTwips + (p.above ? kPickerAboveOffsetTwips : kPickerBelowOffsetTwips);
    p.leftTwips = gridLeftTwips + column0LeftTwips;
    return p;
}

} // namespace accounts
