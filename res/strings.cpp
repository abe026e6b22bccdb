// The program's string table: the document template string, the application name, the idle text
// and the prompts of the commands (a status-bar prompt, then after "\n" a tool-tip name).
#include <iterator>

#include "platform/cmdtarget.h"
#include "platform/resources.h"
#include "res/resource.h"

// Pairs ids with texts in one flat table, whose length is published beside it. Rows are not sorted
// by id, as 32771 comes after 57344, so a lookup cannot use binary search. The first text is the
// MFC document template string, seven fields split by newlines, where position gives the meaning;
// the empty fields must keep their newlines or later ones shift. Its sixth field is
// Spotlet.Document. A prompt without a newline, such as those of the colour commands, has no
// tool-tip name. The recent-file rows cover four consecutive ids from ID_FILE_MRU_FILE1.
const StringResource g_aStringTable[] = {
    {IDR_MAINFRAME, "Spotlet\n\nSpotle\n\n\nSpotlet.Document\nSpotle Document"},
    {57344, "Quickspy"},
    {57345, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_FILE_MRU_FILE1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 2, "Open this document"},
    {ID_FILE_MRU_FILE1 + 3, "Open this document"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application\nExit"},
    {ID_EDIT_COPY, "Copy the selection to the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection to the Clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert the Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_COLOR_RED_NORMAL, "Play with a red dot in the Normal game"},
    {ID_COLOR_BLUE_NORMAL, "Play with a blue dot in the Normal game"},
    {ID_COLOR_PURPLE_NORMAL, "Play with a purple dot in the Normal game"},
    {ID_COLOR_BLACK_NORMAL, "Play with a black dot in the Normal game"},
    {ID_DIFFICULTY_NORMAL, "Play the Normal game"},
    {ID_DIFFICULTY_HARD, "Play the Hard game, with muted dots and six times the points"},
    {ID_COLOR_ORANGE_HARD, "Play with an orange dot in the Hard game"},
    {ID_COLOR_LIGHT_BLUE_HARD, "Play with a light blue dot in the Hard game"},
    {ID_COLOR_LILAC_HARD, "Play with a lilac dot in the Hard game"},
    {ID_COLOR_GRAY_HARD, "Play with a gray dot in the Hard game"},
    {0xE700, "EXT"},
    {0xE701, "CAP"},
    {0xE702, "NUM"},
    {0xE703, "SCRL"},
    {0xE704, "OVR"},
    {0xE705, "REC"},
    {0xEF00, "Change the window size"},
    {0xEF01, "Change the window position"},
    {0xEF02, "Reduce the window to an icon"},
    {0xEF03, "Enlarge the window to full size"},
    {0xEF06, "Close the active window"},
    {0xEF12, "Restore the window to normal size"},
};
// Taken from the array itself, so an added row is counted without a second edit.
const int g_nStringTableSize = static_cast<int>(std::size(g_aStringTable));
