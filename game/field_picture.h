// The field's picture of one size: the texture scattered from (0, 0) over the fill. A round's
// field is that picture rotated by the round's two draws, because the scatter's steps depend on
// the field's size alone and a shift of the wrapped field keeps "a later pixel wins".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/geometry.h"

namespace game {

// How a 32-bit pixel word holds a colour: where each 8-bit channel sits, and the bits always set
// (an opaque alpha, say).
struct PixelWordFormat {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  std::uint32_t fixedBits = 0xFF000000u;

  constexpr std::uint32_t Word(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const {
    return fixedBits | (red << redShift) | (green << greenShift) | (blue << blueShift);
  }
  constexpr std::uint32_t Word(Colorref colour) const {
    return Word(colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
  }
  // The format of a colour conversion, read off the words it gives for black, red, green and blue.
  static PixelWordFormat FromSamples(std::uint32_t black, std::uint32_t red, std::uint32_t green,
                                     std::uint32_t blue);

  friend bool operator==(const PixelWordFormat&, const PixelWordFormat&) = default;
};

// Pixels to write: the top left word, and the words from one row to the next.
struct FieldPixels {
  std::uint32_t* origin = nullptr;
  std::ptrdiff_t stride = 0;
};

// How the copies below write a row's words: plain stores unless the surface's owner lends its own
// (stores that go around the cache, say).
struct RowWrites {
  // Writes count words of in to out.
  void (*words)(std::uint32_t* out, const std::uint32_t* in, std::size_t count);
  // Writes each of count words of in twice, side by side, to out.
  void (*doubledWords)(std::uint32_t* out, const std::uint32_t* in, std::size_t count);
  // Runs once the last row is written.
  void (*finish)();

  static RowWrites Plain();
};

class FieldPicture {
 public:
  // The fw x fh picture in the format's words; empty for a field without width or height.
  FieldPicture(std::int32_t fw, std::int32_t fh, const PixelWordFormat& format, Colorref fill);

  std::int32_t Width() const { return m_fw; }
  std::int32_t Height() const { return m_fh; }
  Colorref Fill() const { return m_fill; }
  const PixelWordFormat& Format() const { return m_format; }

  // Writes the field of the round whose texture starts from drawX and drawY (both non-negative):
  // the picture moved right by drawX mod fw and down by drawY mod fh, wrapping round, two row
  // copies per row.
  void CopyRotated(FieldPixels field, std::int32_t drawX, std::int32_t drawY,
                   const RowWrites& writes = RowWrites::Plain()) const;

  // The same on a surface of more device pixels than logical ones, whose device pixel (0, 0) is
  // surface.origin: logical column x covers the device columns from columnStarts[x] up to
  // columnStarts[x + 1], rows likewise, and the field's top left logical pixel is at fieldLeft,
  // fieldTop. Device rows that show the same logical row are copies of the first of them, written
  // anew from the picture where each logical pixel is a 2 x 2 block.
  void CopyRotatedScaled(FieldPixels surface, std::span<const int> columnStarts, std::span<const int> rowStarts,
                         std::int32_t fieldLeft, std::int32_t fieldTop, std::int32_t drawX, std::int32_t drawY,
                         const RowWrites& writes = RowWrites::Plain()) const;

 private:
  const std::uint32_t* Row(std::int32_t y) const { return m_words.data() + static_cast<std::ptrdiff_t>(y) * m_fw; }

  std::int32_t m_fw = 0;
  std::int32_t m_fh = 0;
  Colorref m_fill = 0;
  PixelWordFormat m_format;
  std::vector<std::uint32_t> m_words;  // row after row, fw words each
  // The field's logical column and row that each device column and row of it shows, counted from
  // the field's edge; kept from round to round, so that a round allocates nothing.
  mutable std::vector<std::int32_t> m_columnOf;
  mutable std::vector<std::int32_t> m_rowOf;
};

}  // namespace game
