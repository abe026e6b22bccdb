// The main frame's accelerator table, resource 128: every entry a virtual key with exact modifiers.
#include <iterator>

#include "platform/cmdtarget.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

// Ties key combinations to command ids and publishes them as one table under the main frame's id,
// with a count beside it. Undo, cut, copy and paste have two combinations each, leading to the
// same command. Letters are written in capitals because a letter's virtual key code is its
// uppercase character; a lowercase one would name a different key.
constexpr AccelResource kMainAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FCONTROL, 'T', ID_RECORD_SHOW_STATISTICS},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};

}  // namespace

const AcceleratorResource g_aAccelerators[] = {
    {IDR_MAINFRAME, kMainAccelerators, static_cast<int>(std::size(kMainAccelerators))},
};
// Counted from the array, so another table needs no edit here.
const int g_nAcceleratorCount = static_cast<int>(std::size(g_aAccelerators));
