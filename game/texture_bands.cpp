// The banded texture: each thread sums and sorts one chunk of the scatter's columns, then fills
// and writes its own band of rows from every chunk in column order.
//
// The scatter's steps depend only on the loop position, so a chunk of columns can be taken up
// anywhere: a first pass sums how far each chunk moves x and y, which gives every chunk its start,
// and a second sorts the chunk's pixels by band. Three phases, with a barrier between each.
#include "game/texture_bands.h"

#include <algorithm>
#include <bit>
#include <system_error>

#include "game/field.h"

namespace game {

namespace {

constexpr int kMostThreads = 64;  // bands are kept in a byte per row

// Walks the texture columns [firstColumn, endColumn) of a field with the given texture rows,
// handing visit(i, stepX, stepY) each column's two row roots: the steps of x and y of its rows.
template <class ColumnVisit>
void WalkColumns(std::int32_t fw, std::int32_t fh, std::int32_t rows, std::int32_t firstColumn,
                 std::int32_t endColumn, ColumnVisit&& visit) {
  if (firstColumn >= endColumn) return;
  const std::int64_t i0 = 2 * static_cast<std::int64_t>(firstColumn);
  detail::RowRoots stepX(rows, fw, [i0](std::int32_t r) { return i0 * i0 + 4 * static_cast<std::int64_t>(r) * r; });
  detail::RowRoots stepY(rows, fh, [i0](std::int32_t r) { return i0 * 2 * r; });
  for (std::int32_t column = firstColumn; column < endColumn; ++column) {
    const std::int32_t i = 2 * column;
    if (column > firstColumn) {
      stepX.Grow(4 * i - 4, 0);  // i * i - (i - 2) * (i - 2)
      stepY.Grow(0, 4);          // i * j - (i - 2) * j = 2j
    }
    visit(i, stepX, stepY);
  }
}

}  // namespace

PixelWordFormat PixelWordFormat::FromSamples(std::uint32_t black, std::uint32_t red, std::uint32_t green,
                                             std::uint32_t blue) {
  const auto shiftOf = [black](std::uint32_t full) { return std::countr_zero(full ^ black) & 31; };
  return PixelWordFormat{shiftOf(red), shiftOf(green), shiftOf(blue), black};
}

int TextureBands::ThreadsForCores(int cores) { return std::clamp(cores, 1, 4); }

TextureBands::TextureBands(int threads, const WorkerStart& onWorkerStart) {
  const int wanted = std::clamp(threads, 1, kMostThreads);
  m_workers.reserve(static_cast<std::size_t>(wanted - 1));
  for (int band = 1; band < wanted; ++band) {
    try {
      m_workers.emplace_back([this, band, onWorkerStart] {
        if (onWorkerStart) onWorkerStart(band);
        WorkerLoop(band);
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the bands are shared among those there are
    }
  }
  m_nThreads = static_cast<int>(m_workers.size()) + 1;
  m_phases = std::make_unique<std::barrier<>>(m_nThreads);
  m_chunks.resize(static_cast<std::size_t>(m_nThreads));
  m_bandTops.resize(static_cast<std::size_t>(m_nThreads) + 1);
}

TextureBands::~TextureBands() {
  m_stopping.store(true, std::memory_order_relaxed);
  m_generation.fetch_add(1, std::memory_order_release);
  m_generation.notify_all();
  for (std::thread& worker : m_workers) worker.join();
}

void TextureBands::WorkerLoop(int band) {
  std::uint32_t seen = 0;
  for (;;) {
    m_generation.wait(seen, std::memory_order_acquire);
    seen = m_generation.load(std::memory_order_acquire);
    if (m_stopping.load(std::memory_order_relaxed)) return;
    Work(band);
    if (m_pending.fetch_sub(1, std::memory_order_acq_rel) == 1) m_pending.notify_one();
  }
}

void TextureBands::FillAndScatter(FieldPixels field, const PixelWordFormat& format, std::int32_t fw,
                                  std::int32_t fh, std::int32_t drawX, std::int32_t drawY, Colorref fill) {
  if (fw <= 0 || fh <= 0 || field.origin == nullptr) return;
  m_field = field;
  m_format = format;
  m_fw = fw;
  m_fh = fh;
  m_rows = fh / 2 + fh % 2;
  m_startX = drawX % fw;
  m_startY = drawY % fh;
  m_fillWord = format.Word(fill);
  PrepareJob();

  if (m_nThreads > 1) {
    m_pending.store(m_nThreads - 1, std::memory_order_relaxed);
    m_generation.fetch_add(1, std::memory_order_release);
    m_generation.notify_all();
  }
  Work(0);
  for (int left = m_pending.load(std::memory_order_acquire); left != 0;
       left = m_pending.load(std::memory_order_acquire)) {
    m_pending.wait(left, std::memory_order_acquire);
  }
}

void TextureBands::PrepareJob() {
  const auto threads = static_cast<std::int64_t>(m_nThreads);
  const std::int32_t columns = m_fw / 2 + m_fw % 2;
  for (int k = 0; k <= m_nThreads; ++k) m_bandTops[k] = static_cast<std::int32_t>(m_fh * std::int64_t{k} / threads);
  if (m_bandOfRow.size() != static_cast<std::size_t>(m_fh)) {  // the bands follow the height alone
    m_bandOfRow.resize(static_cast<std::size_t>(m_fh));
    for (int band = 0; band < m_nThreads; ++band) {
      std::fill(m_bandOfRow.begin() + m_bandTops[band], m_bandOfRow.begin() + m_bandTops[band + 1],
                static_cast<std::uint8_t>(band));
    }
  }
  for (int k = 0; k < m_nThreads; ++k) {
    Chunk& chunk = m_chunks[k];
    chunk.firstColumn = static_cast<std::int32_t>(columns * std::int64_t{k} / threads);
    chunk.endColumn = static_cast<std::int32_t>(columns * std::int64_t{k + 1} / threads);
    const auto pixels = static_cast<std::size_t>(chunk.endColumn - chunk.firstColumn) * m_rows;
    if (chunk.capacity < pixels) {
      chunk.entries = std::make_unique_for_overwrite<Entry[]>(pixels * static_cast<std::size_t>(m_nThreads));
      chunk.capacity = pixels;
    }
    chunk.counts.assign(static_cast<std::size_t>(m_nThreads), 0);
  }
}

void TextureBands::Work(int band) {
  for (std::int32_t y = m_bandTops[band]; y < m_bandTops[band + 1]; ++y) {
    std::fill_n(m_field.origin + y * m_field.stride, m_fw, m_fillWord);
  }
  Chunk& chunk = m_chunks[band];
  SumChunk(chunk);
  m_phases->arrive_and_wait();

  std::int64_t x = m_startX;
  std::int64_t y = m_startY;
  for (int k = 0; k < band; ++k) {
    x += m_chunks[k].sumX;
    y += m_chunks[k].sumY;
  }
  SortChunk(chunk, static_cast<std::int32_t>(x % m_fw), static_cast<std::int32_t>(y % m_fh));
  m_phases->arrive_and_wait();

  WriteBand(band);
}

void TextureBands::SumChunk(Chunk& chunk) const {
  std::int64_t sumX = 0;
  std::int64_t sumY = 0;
  const std::int32_t rows = m_rows;
  WalkColumns(m_fw, m_fh, rows, chunk.firstColumn, chunk.endColumn,
              [&](std::int32_t, const detail::RowRoots& stepX, const detail::RowRoots& stepY) {
                std::int64_t columnX = 0;
                std::int64_t columnY = 0;
                for (std::int32_t r = 0; r < rows; ++r) {
                  columnX += stepX[r];
                  columnY += stepY[r];
                }
                sumX = (sumX + columnX) % m_fw;
                sumY = (sumY + columnY) % m_fh;
              });
  chunk.sumX = sumX;
  chunk.sumY = sumY;
}

void TextureBands::SortChunk(Chunk& chunk, std::int32_t x, std::int32_t y) {
  const std::int32_t fw = m_fw;
  const std::int32_t fh = m_fh;
  const std::int32_t rows = m_rows;
  const std::ptrdiff_t stride = m_field.stride;
  const PixelWordFormat format = m_format;
  const std::uint8_t* bandOfRow = m_bandOfRow.data();
  std::vector<Entry*> next(static_cast<std::size_t>(m_nThreads));
  for (int band = 0; band < m_nThreads; ++band) next[band] = chunk.entries.get() + band * chunk.capacity;
  Entry** out = next.data();
  WalkColumns(fw, fh, rows, chunk.firstColumn, chunk.endColumn,
              [&](std::int32_t i, const detail::RowRoots& stepX, const detail::RowRoots& stepY) {
                const auto column = static_cast<std::uint32_t>(i);  // unsigned: only the low byte counts
                for (std::int32_t r = 0; r < rows; ++r) {
                  x += stepX[r];
                  x -= x >= fw ? fw : 0;
                  y += stepY[r];
                  y -= y >= fh ? fh : 0;
                  const auto j = static_cast<std::uint32_t>(2 * r);
                  const std::uint32_t word = format.Word((j + 2 * column) & 0xFFu, j & 0xFFu, (column * j) & 0xFFu);
                  *out[bandOfRow[y]]++ = Entry{static_cast<std::uint32_t>(y * stride + x), word};
                }
              });
  for (int band = 0; band < m_nThreads; ++band) {
    chunk.counts[band] = static_cast<std::size_t>(next[band] - (chunk.entries.get() + band * chunk.capacity));
  }
}

void TextureBands::WriteBand(int band) const {
  std::uint32_t* origin = m_field.origin;
  for (const Chunk& chunk : m_chunks) {
    const Entry* entries = chunk.entries.get() + band * chunk.capacity;
    const std::size_t count = chunk.counts[band];
    for (std::size_t k = 0; k < count; ++k) origin[entries[k].offset] = entries[k].word;
  }
}

}  // namespace game
