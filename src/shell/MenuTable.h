#pragma once

#include <span>

namespace shell {

// The five menus of the main window, in the order of the menu bar.
enum class MenuId { General, Main, VoucherMod, Report, Help };

// What choosing an item does.
enum class ItemAction {
    Separator,
    Window,        // the window's guard from its row (ui/WindowTable), then the window in its mode
    WelcomeScreen, // the welcome screen, when right 2 was allowed at start
    Sterrow,       // start the back-up program and close without the closing question
    Exit,          // close the main window, with the closing question
};

struct MenuRow {
    MenuId id;
    const char* objectName; // the top menu's product name
    const char* caption;
    const char* itemName; // the product name of the menu's items
};

// An item names its window's row and nothing more of the window: the mode, the right and the refusal are
// the row's.
struct MenuItemRow {
    MenuId menu;
    int index;           // identifies the item within its menu
    const char* caption; // "-" for a separator
    ItemAction action;
    const char* window = nullptr; // the name of the window's row, or nullptr
};

// The menus and their items: the menu builder and the tests both read these tables.
std::span<const MenuRow> menus();
std::span<const MenuItemRow> menuItems();

const MenuRow* findMenu(MenuId id);
const MenuItemRow* findMenuItem(MenuId menu, int index);

// The welcome-screen item's refusal when right 2 was refused at start.
inline constexpr const char* kWelcomeRefusal = "You do not have access to welcome screen.";

} // namespace shell
