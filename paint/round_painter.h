// The round screen's painter over a drawing surface: what the session's round screen asks to be
// drawn, drawn with the view's brushes and fonts.
#pragma once

#include "game/round_painter.h"
#include "paint/screen_tools.h"
#include "platform/gdi.h"

class RoundScreenPainter final : public game::RoundPainter {
 public:
  RoundScreenPainter(CDC& dc, const ScreenTools& tools) : m_dc(dc), m_tools(tools) {}

  // Each client pixel is filled once: the client's white waits for the texture, which fills the
  // field white band by band, and is drawn first only where field and panel leave a gap.
  void FillClient(const game::Rect& client) override;
  void FillPanel(const game::Rect& panel) override;
  // Fills the field white and scatters the texture into it (paint/field_texture.h).
  void Texture(const game::Rect& field, std::int32_t drawX, std::int32_t drawY) override;
  void Dot(game::Point centre, std::span<const game::Point> pattern, game::Colorref colour) override;
  void PanelTexts(const game::Rect& roundLabel, std::int32_t round, const game::Rect& scoreLabel,
                  const game::Rect& scoreValue, std::int32_t score) override;
  void PlayAgainNotice(const game::Rect& field) override;
  void PastScoresHeading(const game::Rect& heading) override;
  void PastScoreRow(const game::Rect& row, std::int32_t score, const game::Rect& swatch,
                    game::Colorref swatchColour) override;
  void PrintNotice(const game::Rect& field) override;

 private:
  void DrawLine(const char* text, const game::Rect& box, UINT format);

  CDC& m_dc;
  ScreenTools m_tools;
  game::Rect m_client;  // the client whose white fill waits for the texture
  game::Rect m_panel;
  bool m_bClientFillWaits = false;
};
