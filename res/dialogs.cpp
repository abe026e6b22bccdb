// Dialog template 100, the About box: its caption, size and font, and its ten controls.
#include <iterator>

#include "platform/resources.h"
#include "platform/translate.h"
#include "res/release.h"
#include "res/resource.h"

namespace {

// Describes the About box as constant data: a list of controls, a dialog entry that points to it,
// and a global array with its count through which other code finds it. The texts are stored in the
// source language and marked for translation, except the version text, which comes from a
// constant. Nothing here runs; the layout is fixed by the numbers in each row.
constexpr DWORD kStatic = 0;
// For controls that no code needs to address; only the OK button has an id of its own.
constexpr int kNoId = -1;

// After the kind and id come left, top, width and height. OK is the only tab stop. SS_NOPREFIX on
// the version text shows an ampersand as it is instead of underlining the next letter.
constexpr DialogControlResource kAboutControls[] = {
    {DialogControlKind::Icon, kNoId, 11, 13, 20, 20, nullptr, kStatic, IDR_MAINFRAME},
    {DialogControlKind::LeftText, kNoId, 45, 12, 100, 8, kAboutVersionText, SS_NOPREFIX, 0},
    {DialogControlKind::LeftText, kNoId, 45, 27, 100, 8, TranslatableText("Dialog", "Find the dot, fast."), kStatic, 0},
    {DialogControlKind::DefPushButton, IDOK, 175, 16, 50, 14, TranslatableText("Dialog", "OK"), WS_TABSTOP, 0},
    {DialogControlKind::LeftText, kNoId, 14, 51, 232, 18,
     TranslatableText("Dialog",
                      "If you experience difficulties seeing the dot, try a different screen size and/or a different dot "
                      "color."),
     kStatic, 0},
    {DialogControlKind::LeftText, kNoId, 14, 73, 232, 19,
     TranslatableText("Dialog",
                      "To change the screen size go to the Control Panel, double click on the Display item, click on the "
                      "Settings tab and change the setting."),
     kStatic, 0},
    {DialogControlKind::LeftText, kNoId, 14, 96, 232, 25,
     TranslatableText("Dialog",
                      "To change the dot color, click on the Dot Color menu on the Menu Bar near the top of your screen. "
                      "The three black items are other available colors."),
     kStatic, 0},
    {DialogControlKind::LeftText, kNoId, 14, 125, 232, 25,
     TranslatableText("Dialog",
                      "This game can be played at one of two difficulty levels: Normal or Hard. Click on the Game "
                      "Difficulty menu on the Menu Bar to change this setting. This can only be done between games."),
     kStatic, 0},
    {DialogControlKind::LeftText, kNoId, 14, 154, 232, 26,
     TranslatableText("Dialog",
                      "When you are playing the Hard game, the color of the dot is muted and therefore more difficult to "
                      "see. The scores are six times those of the Normal game."),
     kStatic, 0},
    {DialogControlKind::LeftText, kNoId, 14, 184, 232, 25,
     TranslatableText("Dialog",
                      "At the end of each game you'll see a colored rectangle next to each past score listed. This tells "
                      "you the dot color and game difficulty that were in effect during that game."),
     kStatic, 0},
};

}  // namespace

// The size has to enclose the controls: the last paragraph ends at 184 + 25 = 209 of 221 in
// height, and the wide ones at 14 + 232 = 246 of 260 in width. Another paragraph below needs a
// taller box.
const DialogResource g_aDialogs[] = {
    {IDD_ABOUTBOX, TranslatableText("Dialog", "About Quickspy"), 0, 0, 260, 221,
     DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     "Microsoft Sans Serif", 12, kAboutControls, static_cast<int>(std::size(kAboutControls))},
};
const int g_nDialogCount = static_cast<int>(std::size(g_aDialogs));
