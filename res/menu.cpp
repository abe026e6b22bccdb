// The main frame's menu bar, resource 128; its texts are looked up in the user's language.
#include <iterator>

#include "platform/cmdtarget.h"
#include "platform/resources.h"
#include "platform/translate.h"
#include "res/resource.h"

namespace {

// Builds the menu bar from constant tables: an item list for each popup, a list of popups that
// points to them, and a global entry that ties the bar to the main frame's id. Each item pairs a
// command id with a source text, where an ampersand marks the mnemonic and a tab sets off the
// shortcut. Separators have id 0 and no text.
constexpr MenuItemResource kFileItems[] = {
    {0, nullptr, MF_SEPARATOR},
    {ID_FILE_PRINT, TranslatableText("Menu", "&Print...\tCtrl+P"), 0},
    {ID_FILE_PRINT_PREVIEW, TranslatableText("Menu", "Print Pre&view"), 0},
    {ID_FILE_PRINT_SETUP, TranslatableText("Menu", "P&rint Setup..."), 0},
    {0, nullptr, MF_SEPARATOR},
    {ID_FILE_MRU_FILE1, TranslatableText("Menu", "Recent File"), MF_GRAYED},
    {0, nullptr, MF_SEPARATOR},
    {ID_APP_EXIT, TranslatableText("Menu", "E&xit"), 0},
};

// The four Normal colours come first, then the four Hard ones. The ids don't follow this order
// throughout, as the two difficulty ids lie between the groups.
constexpr MenuItemResource kColorItems[] = {
    {ID_COLOR_RED_NORMAL, TranslatableText("Menu", "Red (Normal)"), 0},
    {ID_COLOR_BLUE_NORMAL, TranslatableText("Menu", "Blue (Normal)"), 0},
    {ID_COLOR_PURPLE_NORMAL, TranslatableText("Menu", "Purple (Normal)"), 0},
    {ID_COLOR_BLACK_NORMAL, TranslatableText("Menu", "Black (Normal)"), 0},
    {0, nullptr, MF_SEPARATOR},
    {ID_COLOR_ORANGE_HARD, TranslatableText("Menu", "Orange (Hard)"), 0},
    {ID_COLOR_LIGHT_BLUE_HARD, TranslatableText("Menu", "Light Blue (Hard)"), 0},
    {ID_COLOR_LILAC_HARD, TranslatableText("Menu", "Lilac (Hard)"), 0},
    {ID_COLOR_GRAY_HARD, TranslatableText("Menu", "Gray (Hard)"), 0},
};

constexpr MenuItemResource kDifficultyItems[] = {
    {ID_DIFFICULTY_NORMAL, TranslatableText("Menu", "Normal"), 0},
    {ID_DIFFICULTY_HARD, TranslatableText("Menu", "Hard"), 0},
};

// The shortcut after the tab is only shown here; the key itself works through the accelerator
// table, so both have to change together. The menu test picks these items by position.
constexpr MenuItemResource kStatisticsItems[] = {
    {ID_RECORD_SHOW_STATISTICS, TranslatableText("Menu", "&Show Statistics...\tCtrl+T"), 0},
    {ID_RECORD_EXPORT, TranslatableText("Menu", "&Export Record..."), 0},
    {ID_RECORD_RESET, TranslatableText("Menu", "&Reset Record..."), 0},
};

constexpr MenuItemResource kHelpItems[] = {
    {ID_APP_ABOUT, TranslatableText("Menu", "&About Quickspy..."), 0},
};

// The order is the order on the bar, and the menu test opens popups by index, Statistics as 3 and
// Help as 4, so one inserted earlier shifts them.
constexpr MenuPopupResource kMainPopups[] = {
    {TranslatableText("Menu", "&File"), kFileItems, static_cast<int>(std::size(kFileItems))},
    {TranslatableText("Menu", "Dot Color"), kColorItems, static_cast<int>(std::size(kColorItems))},
    {TranslatableText("Menu", "Game Difficulty"), kDifficultyItems, static_cast<int>(std::size(kDifficultyItems))},
    {TranslatableText("Menu", "&Statistics"), kStatisticsItems, static_cast<int>(std::size(kStatisticsItems))},
    {TranslatableText("Menu", "&Help"), kHelpItems, static_cast<int>(std::size(kHelpItems))},
};

}  // namespace

const MenuResource g_aMenus[] = {
    {IDR_MAINFRAME, kMainPopups, static_cast<int>(std::size(kMainPopups))},
};
const int g_nMenuCount = static_cast<int>(std::size(g_aMenus));
