// The program's string table: the document template string and the application name.
#include "platform/resources.h"

const StringResource g_aStringTable[] = {
    {128, "Spotlet\n\nSpotle\n\n\nSpotlet.Document\nSpotle Document"},
    {57344, "Quickspy"},
};
const int g_nStringTableSize = static_cast<int>(sizeof(g_aStringTable) / sizeof(g_aStringTable[0]));
