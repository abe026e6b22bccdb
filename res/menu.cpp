// The main frame's menu bar, resource 128.
#include <iterator>

#include "platform/cmdtarget.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

// Builds the menu bar from nested constant arrays: items form popups, and popups form the bar,
// each level passing a pointer and a count. An ampersand marks the access key. The text after the
// tab only displays a shortcut; the key itself works through the accelerator table.
constexpr MenuItemResource kFileItems[] = {
    {0, nullptr, MF_SEPARATOR},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", 0},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", 0},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", 0},
    {0, nullptr, MF_SEPARATOR},
    {ID_FILE_MRU_FILE1, "Recent File", MF_GRAYED},
    {0, nullptr, MF_SEPARATOR},
    {ID_APP_EXIT, "E&xit", 0},
};

// The ids are not one run: 32771 to 32774 are the Normal colours and 32777 to 32780 the Hard ones,
// with the two difficulty commands between them. A range check over all the colours would catch
// those too.
constexpr MenuItemResource kColorItems[] = {
    {ID_COLOR_RED_NORMAL, "Red (Normal)", 0},
    {ID_COLOR_BLUE_NORMAL, "Blue (Normal)", 0},
    {ID_COLOR_PURPLE_NORMAL, "Purple (Normal)", 0},
    {ID_COLOR_BLACK_NORMAL, "Black (Normal)", 0},
    {0, nullptr, MF_SEPARATOR},
    {ID_COLOR_ORANGE_HARD, "Orange (Hard)", 0},
    {ID_COLOR_LIGHT_BLUE_HARD, "Light Blue (Hard)", 0},
    {ID_COLOR_LILAC_HARD, "Lilac (Hard)", 0},
    {ID_COLOR_GRAY_HARD, "Gray (Hard)", 0},
};

constexpr MenuItemResource kDifficultyItems[] = {
    {ID_DIFFICULTY_NORMAL, "Normal", 0},
    {ID_DIFFICULTY_HARD, "Hard", 0},
};

constexpr MenuItemResource kHelpItems[] = {
    {ID_APP_ABOUT, "&About Quickspy...", 0},
};

// Order is the order on the bar, and the menu tests open popups by this index, 0 to 3.
constexpr MenuPopupResource kMainPopups[] = {
    {"&File", kFileItems, static_cast<int>(std::size(kFileItems))},
    {"Dot Color", kColorItems, static_cast<int>(std::size(kColorItems))},
    {"Game Difficulty", kDifficultyItems, static_cast<int>(std::size(kDifficultyItems))},
    {"&Help", kHelpItems, static_cast<int>(std::size(kHelpItems))},
};

}  // namespace

const MenuResource g_aMenus[] = {
    {IDR_MAINFRAME, kMainPopups, static_cast<int>(std::size(kMainPopups))},
};
const int g_nMenuCount = static_cast<int>(std::size(g_aMenus));
