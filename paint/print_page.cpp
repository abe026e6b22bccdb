// The printout of past scores, laid out from the printable area alone.
#include "paint/print_page.h"

#include <cstdio>
#include <string>

#include "game/print_layout.h"
#include "paint/screen_font.h"
#include "paint/screen_rect.h"
#include "platform/translate.h"

namespace {

constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
static_assert(kCentredLine == 0x25);

// The print font on the page: made anew at each height and selected; should it fail, the text
// keeps whatever font the surface holds. Releasing it selects the surface's font of before.
class PrintFontInUse {
 public:
  PrintFontInUse(CDC& dc, CFont& font) : m_dc(dc), m_font(font) {}
  PrintFontInUse(const PrintFontInUse&) = delete;
  PrintFontInUse& operator=(const PrintFontInUse&) = delete;
  ~PrintFontInUse() {
    if (m_bSelected) m_dc.SelectObject(m_pBefore);
    m_font.DeleteObject();
  }

  void Use(int height) {
    if (!MakeGameFont(m_font, height, "Arial")) return;
    CFont* const before = m_dc.SelectObject(&m_font);
    if (!m_bSelected) m_pBefore = before;
    m_bSelected = true;
  }

 private:
  CDC& m_dc;
  CFont& m_font;
  CFont* m_pBefore = nullptr;
  bool m_bSelected = false;
};

// The heading in the user's language with the number of games in place of its "%i": the words
// come from a catalogue, so they are never used as a format.
std::string HeadingText(std::int32_t games) {
  std::string heading = AfxTranslate("Printout", "Most Recent %i Scores");
  if (const std::size_t number = heading.find("%i"); number != std::string::npos) {
    heading.replace(number, 2, std::to_string(games));
  }
  return heading;
}

}  // namespace

void PaintPastScoresPage(CDC& dc, CPrintInfo& info, const std::optional<game::PrintedScores>& page,
                         const CString& caption, CFont& fontPrint, std::span<char> szText) {
  const game::PrintLayout layout = game::ComputePrintLayout(info.m_rectDraw.right - info.m_rectDraw.left,
                                                            info.m_rectDraw.bottom - info.m_rectDraw.top);
  info.m_bContinuePrinting = TRUE;
  if (!page.has_value()) return;

  PrintFontInUse font(dc, fontPrint);
  font.Use(layout.captionFontHeight);
  dc.TextOut(layout.left, game::kPrintCaptionTop, caption, caption.GetLength());

  font.Use(layout.headingFontHeight);
  CRect heading = ToCRect(layout.HeadingBox());
  dc.DrawText(HeadingText(page->gamesPlayed).c_str(), -1, &heading, kCentredLine);

  font.Use(layout.rowFontHeight);
  for (std::size_t k = 0; k < page->scores.size(); ++k) {
    std::snprintf(szText.data(), szText.size(), "%i", page->scores[k]);
    CRect row = ToCRect(layout.RowBox(static_cast<std::int32_t>(k)));
    dc.DrawText(szText.data(), -1, &row, kCentredLine);
  }

  info.m_bContinuePrinting = FALSE;
}
