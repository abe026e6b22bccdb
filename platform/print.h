// One print job or print preview, as the view's printing operations see it.
#pragma once

#include "platform/windef.h"

class CPrintInfo {
 public:
  // With no page count set, the job prints page 1 alone.
  static constexpr UINT kNoPageCount = 0xFFFF;

  void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
  void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }

  // The printable page, from (0, 0), in the page surface's units: one unit per printer dot.
  CRect m_rectDraw;
  // Cleared by the view (or by OnPrepareDC when no page count is set) to end the job.
  BOOL m_bContinuePrinting = TRUE;
  BOOL m_bPreview = FALSE;
  // Printing at once, without the print dialog, to the printer already chosen.
  BOOL m_bDirect = FALSE;
  UINT m_nCurPage = 1;
  // Pages the preview shows side by side: 1 or 2.
  UINT m_nNumPreviewPages = 1;

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = kNoPageCount;
};
