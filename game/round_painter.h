// What a round screen and the welcome screen are drawn through. The painters only draw; the order
// of the drawing and everything the rules decide come from the session (game/session.h).
#pragma once

#include <cstdint>
#include <span>

#include "game/geometry.h"

namespace game {

// Draws the parts of a round screen, each where and as it is told.
class RoundPainter {
 public:
  // The whole client area in white, with texts from now on drawn without a background box.
  virtual void FillClient(const Rect& client) = 0;
  virtual void FillPanel(const Rect& panel) = 0;
  // The field's texture, scattered from the generator's two values for its start (ScatterTextureFrom).
  virtual void Texture(const Rect& field, std::int32_t drawX, std::int32_t drawY) = 0;
  // The dot's pixels at its centre (client coordinates), all in one colour.
  virtual void Dot(Point centre, std::span<const Point> pattern, Colorref colour) = 0;
  // "Round# " and the round, "Score", and the running score, each centred in its box.
  virtual void PanelTexts(const Rect& roundLabel, std::int32_t round, const Rect& scoreLabel,
                          const Rect& scoreValue, std::int32_t score) = 0;
  // "To play again, press the End key" at the bottom of the field.
  virtual void PlayAgainNotice(const Rect& field) = 0;
  virtual void PastScoresHeading(const Rect& heading) = 0;
  // One past score centred in its row, and its swatch filled in the colour of its game.
  virtual void PastScoreRow(const Rect& row, std::int32_t score, const Rect& swatch, Colorref swatchColour) = 0;
  // "To print past scores, press the Ctrl and P keys" at the top of the field.
  virtual void PrintNotice(const Rect& field) = 0;

 protected:
  ~RoundPainter() = default;
};

// Paints the welcome screen on the surface it was made for.
class WelcomePainter {
 public:
  virtual void PaintWelcome() = 0;

 protected:
  ~WelcomePainter() = default;
};

}  // namespace game
