// The field's picture of a size, and the round's field copied out of it rotated, at one device
// pixel per logical one or through the device's maps.
#include "game/field_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "game/field.h"

namespace game {

namespace {

void PlainWords(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
  std::memcpy(out, in, count * sizeof(std::uint32_t));
}

void PlainDoubledWords(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    out[2 * k] = in[k];
    out[2 * k + 1] = in[k];
  }
}

void NothingToFinish() {}

// Whether the device columns are the fw logical ones each shown twice: the blocks of a ratio of 2.
bool IsDoubled(std::span<const std::int32_t> columnOf, std::int32_t fw) {
  if (columnOf.size() != 2 * static_cast<std::size_t>(fw)) return false;
  for (std::size_t d = 0; d < columnOf.size(); ++d) {
    if (columnOf[d] != static_cast<std::int32_t>(d / 2)) return false;
  }
  return true;
}

// For each device pixel of the count logical ones from first on, which of them it shows, counted
// from first.
void MapDeviceToLogical(std::span<const int> starts, std::int32_t first, std::int32_t count,
                        std::vector<std::int32_t>& map) {
  map.clear();
  for (std::int32_t logical = 0; logical < count; ++logical) {
    const auto at = static_cast<std::size_t>(first + logical);
    for (int device = starts[at]; device < starts[at + 1]; ++device) map.push_back(logical);
  }
}

}  // namespace

PixelWordFormat PixelWordFormat::FromSamples(std::uint32_t black, std::uint32_t red, std::uint32_t green,
                                             std::uint32_t blue) {
  const auto shiftOf = [black](std::uint32_t full) { return std::countr_zero(full ^ black) & 31; };
  return PixelWordFormat{shiftOf(red), shiftOf(green), shiftOf(blue), black};
}

FieldPicture::FieldPicture(std::int32_t fw, std::int32_t fh, const PixelWordFormat& format, Colorref fill)
    : m_fill(fill), m_format(format) {
  if (fw <= 0 || fh <= 0) return;
  m_fw = fw;
  m_fh = fh;
  m_words.assign(static_cast<std::size_t>(fw) * static_cast<std::size_t>(fh), format.Word(fill));
  ScatterTextureFrom(fw, fh, 0, 0, [this](std::int32_t x, std::int32_t y, Colorref colour) {
    m_words[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_fw) + static_cast<std::size_t>(x)] =
        m_format.Word(colour);
  });
}

RowWrites RowWrites::Plain() { return {PlainWords, PlainDoubledWords, NothingToFinish}; }

void FieldPicture::CopyRotated(FieldPixels field, std::int32_t drawX, std::int32_t drawY,
                               const RowWrites& writes) const {
  if (m_words.empty()) return;
  const std::int32_t sx = drawX % m_fw;
  const std::int32_t sy = drawY % m_fh;
  const auto head = static_cast<std::size_t>(sx);
  const auto tail = static_cast<std::size_t>(m_fw - sx);
  for (std::int32_t y = 0; y < m_fh; ++y) {
    const std::uint32_t* in = Row(y >= sy ? y - sy : y - sy + m_fh);
    std::uint32_t* out = field.origin + static_cast<std::ptrdiff_t>(y) * field.stride;
    writes.words(out + sx, in, tail);
    writes.words(out, in + (m_fw - sx), head);
  }
  writes.finish();
}

void FieldPicture::CopyRotatedScaled(FieldPixels surface, std::span<const int> columnStarts,
                                     std::span<const int> rowStarts, std::int32_t fieldLeft,
                                     std::int32_t fieldTop, std::int32_t drawX, std::int32_t drawY,
                                     const RowWrites& writes) const {
  if (m_words.empty()) return;
  MapDeviceToLogical(columnStarts, fieldLeft, m_fw, m_columnOf);
  MapDeviceToLogical(rowStarts, fieldTop, m_fh, m_rowOf);
  if (m_columnOf.empty()) return;
  const std::int32_t sx = drawX % m_fw;
  const std::int32_t sy = drawY % m_fh;
  const bool doubled = IsDoubled(m_columnOf, m_fw);
  // Device columns before split show logical columns left of sx: the picture's last ones.
  const auto split =
      static_cast<std::size_t>(std::lower_bound(m_columnOf.begin(), m_columnOf.end(), sx) - m_columnOf.begin());
  const std::size_t width = m_columnOf.size();
  std::uint32_t* const origin = surface.origin + static_cast<std::ptrdiff_t>(rowStarts[fieldTop]) * surface.stride +
                                columnStarts[fieldLeft];
  const std::uint32_t* above = nullptr;
  const std::uint32_t* in = nullptr;
  std::int32_t aboveRow = -1;
  for (std::size_t d = 0; d < m_rowOf.size(); ++d) {
    std::uint32_t* out = origin + static_cast<std::ptrdiff_t>(d) * surface.stride;
    if (m_rowOf[d] != aboveRow) {
      aboveRow = m_rowOf[d];
      in = Row(aboveRow >= sy ? aboveRow - sy : aboveRow - sy + m_fh);
    } else if (!doubled) {
      std::memcpy(out, above, width * sizeof(std::uint32_t));
      above = out;
      continue;
    }
    if (doubled) {  // both rows of a block from the picture: the row above may not be in the cache
      writes.doubledWords(out + 2 * static_cast<std::ptrdiff_t>(sx), in, static_cast<std::size_t>(m_fw - sx));
      writes.doubledWords(out, in + (m_fw - sx), static_cast<std::size_t>(sx));
    } else {
      const std::int32_t wrapped = m_fw - sx;
      for (std::size_t c = 0; c < split; ++c) out[c] = in[m_columnOf[c] + wrapped];
      for (std::size_t c = split; c < width; ++c) out[c] = in[m_columnOf[c] - sx];
    }
    above = out;
  }
  writes.finish();
}

}  // namespace game
