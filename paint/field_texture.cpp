// The field's fill and texture through the band pool, or pixel by pixel where a surface has no
// pixels of its own to lend.
#include "paint/field_texture.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "game/field.h"
#include "paint/screen_rect.h"
#include "platform/cpu_cores.h"

namespace {

int ThreadsWanted(const std::vector<int>& cores) {
  const auto known = cores.empty() ? static_cast<int>(std::thread::hardware_concurrency()) : static_cast<int>(cores.size());
  return game::TextureBands::ThreadsForCores(known);
}

// Band k's worker goes k cores on from the caller's, so that none shares the caller's core.
game::TextureBands::WorkerStart PinnerOver(std::vector<int> cores) {
  if (cores.empty()) return {};
  const auto caller = std::find(cores.begin(), cores.end(), CurrentCore());
  const std::size_t first = caller == cores.end() ? 0 : static_cast<std::size_t>(caller - cores.begin());
  return [cores = std::move(cores), first](int band) {
    PinThisThreadToCore(cores[(first + static_cast<std::size_t>(band)) % cores.size()]);
  };
}

// The program's pool of texture threads: started on first use, one per core up to four, each
// worker pinned to a core of its own away from the caller's.
game::TextureBands& TexturePool() {
  static const std::vector<int> cores = UsableCores();
  static game::TextureBands pool(ThreadsWanted(cores), PinnerOver(cores));
  return pool;
}

}  // namespace

void FillAndScatterField(CDC& dc, const game::Rect& field, std::int32_t drawX, std::int32_t drawY, COLORREF fill) {
  const std::int32_t fw = field.right - field.left;
  const std::int32_t fh = field.bottom - field.top;
  if (fw <= 0 || fh <= 0) return;
  const CDC::DirectPixels pixels = dc.GetDirectPixels();
  const bool fits = pixels.bits != nullptr && field.left >= 0 && field.top >= 0 && field.right <= pixels.width &&
                    field.bottom <= pixels.height;
  if (fits) {
    static const game::PixelWordFormat format = game::PixelWordFormat::FromSamples(
        SurfacePixelOf(RGB(0, 0, 0)), SurfacePixelOf(RGB(255, 0, 0)), SurfacePixelOf(RGB(0, 255, 0)),
        SurfacePixelOf(RGB(0, 0, 255)));
    const game::FieldPixels fieldPixels{pixels.bits + field.top * pixels.stride + field.left, pixels.stride};
    TexturePool().FillAndScatter(fieldPixels, format, fw, fh, drawX, drawY, fill);
    return;
  }
  CBrush brush;
  brush.CreateSolidBrush(fill);
  const CRect rect = ToCRect(field);
  dc.FillRect(&rect, &brush);
  game::ScatterTextureFrom(fw, fh, drawX, drawY, [&dc, &field](std::int32_t x, std::int32_t y, game::Colorref c) {
    dc.SetPixel(field.left + x, field.top + y, c);
  });
}
