// The program's version block.
#include "res/version.h"

const VersionBlock g_versionBlock = {
    {1, 0, 0, 1},
    {1, 0, 0, 1},
    0x00040004,  // 32-bit Windows on an NT kernel
    0x00000001,  // application
    0x0409,      // US English
    1200,        // Unicode
    {
        {"CompanyName", ""},
        {"FileDescription", "Spotlet MFC Application"},
        {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Spotlet"},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Spotlet.EXE"},
        {"ProductName", "Spotlet Application"},
        {"ProductVersion", "1, 0, 0, 1"},
    },
};
