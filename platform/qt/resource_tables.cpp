// The program's menus, accelerator tables and dialog templates, found by number.
#include "platform/resources.h"

namespace {

// Scans from the start, so of two entries with one number the first wins. The result points into
// the table itself and is not the caller's to free; an unknown number gives null.
template <class Resource>
const Resource* FindById(const Resource* resources, int count, UINT nID) {
  for (int i = 0; i < count; ++i) {
    if (resources[i].nID == nID) return &resources[i];
  }
  return nullptr;
}

}  // namespace

const MenuResource* FindMenuResource(UINT nID) { return FindById(g_aMenus, g_nMenuCount, nID); }

const AcceleratorResource* FindAcceleratorResource(UINT nID) {
  return FindById(g_aAccelerators, g_nAcceleratorCount, nID);
}

const DialogResource* FindDialogResource(UINT nID) { return FindById(g_aDialogs, g_nDialogCount, nID); }
