// The field's picture of the size in use, kept until the size changes, and each round's field
// copied out of it into the surface's pixels, or pixel by pixel where a surface lends none.
#include "paint/field_texture.h"

#include <future>
#include <memory>
#include <system_error>

#include "game/field.h"
#include "game/field_picture.h"
#include "paint/screen_rect.h"
#include "platform/surface_stores.h"

namespace {

using PicturePointer = std::unique_ptr<game::FieldPicture>;

// A window surface is written once a frame and then read by the window system.
constexpr game::RowWrites kSurfaceWrites{StreamSurfaceWords, StreamSurfaceWordsDoubled, EndSurfaceStreams};

const game::PixelWordFormat& SurfaceFormat() {
  static const game::PixelWordFormat format = game::PixelWordFormat::FromSamples(
      SurfacePixelOf(RGB(0, 0, 0)), SurfacePixelOf(RGB(255, 0, 0)), SurfacePixelOf(RGB(0, 255, 0)),
      SurfacePixelOf(RGB(0, 0, 255)));
  return format;
}

PicturePointer MakePicture(std::int32_t fw, std::int32_t fh, COLORREF fill) {
  return std::make_unique<game::FieldPicture>(fw, fh, SurfaceFormat(), fill);
}

// The one picture kept, or the one being made: a picture of another size is let go before the
// next is made, so that at most one lives.
class PictureStore {
 public:
  void Prepare(std::int32_t fw, std::int32_t fh, COLORREF fill) {
    if (Shows(m_ready.get(), fw, fh, fill)) return;
    if (m_making.valid()) {
      if (m_makingWidth == fw && m_makingHeight == fh && m_makingFill == fill) return;
      m_making.get();
    }
    m_ready.reset();
    try {
      m_making = std::async(std::launch::async, MakePicture, fw, fh, fill);
      m_makingWidth = fw;
      m_makingHeight = fh;
      m_makingFill = fill;
    } catch (const std::system_error&) {
      // No thread to be had: the first round makes the picture itself.
    }
  }

  // The picture for this field, waiting for the one being made or making it now.
  const game::FieldPicture& For(std::int32_t fw, std::int32_t fh, COLORREF fill) {
    if (m_making.valid()) m_ready = m_making.get();
    if (!Shows(m_ready.get(), fw, fh, fill)) {
      m_ready.reset();
      m_ready = MakePicture(fw, fh, fill);
    }
    return *m_ready;
  }

 private:
  static bool Shows(const game::FieldPicture* picture, std::int32_t fw, std::int32_t fh, COLORREF fill) {
    return picture != nullptr && picture->Width() == fw && picture->Height() == fh && picture->Fill() == fill;
  }

  PicturePointer m_ready;
  std::future<PicturePointer> m_making;
  std::int32_t m_makingWidth = 0;
  std::int32_t m_makingHeight = 0;
  COLORREF m_makingFill = 0;
};

PictureStore& Pictures() {
  static PictureStore store;
  return store;
}

}  // namespace

void PrepareFieldPicture(const game::Rect& field, COLORREF fill) {
  const std::int32_t fw = field.right - field.left;
  const std::int32_t fh = field.bottom - field.top;
  if (fw > 0 && fh > 0) Pictures().Prepare(fw, fh, fill);
}

void FillAndScatterField(CDC& dc, const game::Rect& field, std::int32_t drawX, std::int32_t drawY, COLORREF fill) {
  const std::int32_t fw = field.right - field.left;
  const std::int32_t fh = field.bottom - field.top;
  if (fw <= 0 || fh <= 0) return;
  const CDC::DirectPixels pixels = dc.GetDirectPixels();
  if (pixels.bits != nullptr && pixels.columnStarts.empty()) {
    if (field.left >= 0 && field.top >= 0 && field.right <= pixels.width && field.bottom <= pixels.height) {
      const game::FieldPixels out{pixels.bits + field.top * pixels.stride + field.left, pixels.stride};
      Pictures().For(fw, fh, fill).CopyRotated(out, drawX, drawY, kSurfaceWrites);
      return;
    }
  } else if (pixels.bits != nullptr) {
    const auto columns = static_cast<int>(pixels.columnStarts.size()) - 1;
    const auto rows = static_cast<int>(pixels.rowStarts.size()) - 1;
    if (field.left >= 0 && field.top >= 0 && field.right <= columns && field.bottom <= rows) {
      Pictures().For(fw, fh, fill).CopyRotatedScaled({pixels.bits, pixels.stride}, pixels.columnStarts,
                                                     pixels.rowStarts, field.left, field.top, drawX, drawY,
                                                     kSurfaceWrites);
      return;
    }
  }
  CBrush brush;
  brush.CreateSolidBrush(fill);
  const CRect rect = ToCRect(field);
  dc.FillRect(&rect, &brush);
  game::ScatterTextureFrom(fw, fh, drawX, drawY, [&dc, &field](std::int32_t x, std::int32_t y, game::Colorref c) {
    dc.SetPixel(field.left + x, field.top + y, c);
  });
}
