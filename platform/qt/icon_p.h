// The Qt icon behind an icon resource handle.
#pragma once

#include <QIcon>

#include "platform/windef.h"

// The icon, or a null icon for a null handle.
QIcon IconFromResource(HICON hIcon);
