// What assistive technology reads of a menu item of the frame's menus: its name without the tab
// and shortcut that the menu shows at its right edge, the shortcut as its key binding, and the
// choice in force as checked although the menu draws no mark.
#pragma once

class QAction;

// Marks the item as one of the frame's menu items, read as above.
void MarkFrameMenuItem(QAction& action);
// Marks the item as the choice in force, or not; a change is announced.
void SetMenuItemInForce(QAction& action, bool inForce);
