// The banded texture: the threads fill the bands and trace and sort chunks of the scatter's
// columns, then write each band's pixels from every chunk in column order.
//
// The scatter's steps depend only on the loop position, so a chunk of columns can be taken up
// anywhere: a first pass traces each chunk's positions from (0, 0), whose ends give every chunk its
// true start, and a second moves them there and sorts them by band; the third writes. Each
// phase is a task per band (or chunk) that any thread takes, the caller included, so a thread
// that wakes late or is put aside leaves its tasks to the others; every thread waits for the
// phase to be done before the next. The traces depend on the field's size alone and are kept
// for the next round of that size. One thread writes straight into the field.
#include "game/texture_bands.h"

#include <algorithm>
#include <array>
#include <bit>
#include <system_error>

#include "game/field.h"

namespace game {

namespace {

constexpr int kMostThreads = 4;  // a small pool: each band's place in the sort is kept in a register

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

template <class Task>
void TextureBands::Phase::Run(int tasks, Task&& task) {
  for (int k = next.fetch_add(1, std::memory_order_relaxed); k < tasks; k = next.fetch_add(1, std::memory_order_relaxed)) {
    task(k);
    done.fetch_add(1, std::memory_order_release);
  }
  for (int spins = 1; done.load(std::memory_order_acquire) < tasks; ++spins) {
    if (spins % 1024 == 0) std::this_thread::yield();  // a busy machine may have put a task's thread aside
  }
}

PixelWordFormat PixelWordFormat::FromSamples(std::uint32_t black, std::uint32_t red, std::uint32_t green,
                                             std::uint32_t blue) {
  const auto shiftOf = [black](std::uint32_t full) { return std::countr_zero(full ^ black) & 31; };
  return PixelWordFormat{shiftOf(red), shiftOf(green), shiftOf(blue), black};
}

int TextureBands::ThreadsForCores(int cores) { return std::clamp(cores, 1, kMostThreads); }

TextureBands::TextureBands(int threads, const WorkerStart& onWorkerStart) {
  const int wanted = ThreadsForCores(threads);
  m_workers.reserve(static_cast<std::size_t>(wanted - 1));
  for (int band = 1; band < wanted; ++band) {
    try {
      m_workers.emplace_back([this, band, onWorkerStart] {
        if (onWorkerStart) onWorkerStart(band);
        WorkerLoop();
      });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the bands are shared among those there are
    }
  }
  m_nThreads = static_cast<int>(m_workers.size()) + 1;
  m_chunks.resize(static_cast<std::size_t>(m_nThreads));
  m_bandTops.resize(static_cast<std::size_t>(m_nThreads) + 1);
}

TextureBands::~TextureBands() {
  m_stopping.store(true, std::memory_order_relaxed);
  m_generation.fetch_add(1, std::memory_order_release);
  m_generation.notify_all();
  for (std::thread& worker : m_workers) worker.join();
}

void TextureBands::WorkerLoop() {
  std::uint32_t seen = 0;
  for (;;) {
    m_generation.wait(seen, std::memory_order_acquire);
    seen = m_generation.load(std::memory_order_acquire);
    if (m_stopping.load(std::memory_order_relaxed)) return;
    Work();
    m_workersInJob.fetch_sub(1, std::memory_order_release);
  }
}

void TextureBands::FillAndScatter(FieldPixels field, const PixelWordFormat& format, std::int32_t fw,
                                  std::int32_t fh, std::int32_t drawX, std::int32_t drawY, Colorref fill) {
  if (fw <= 0 || fh <= 0 || field.origin == nullptr) return;
  m_field = field;
  m_fw = fw;
  m_fh = fh;
  m_rows = fh / 2 + fh % 2;
  m_startX = drawX % fw;
  m_startY = drawY % fh;
  m_fillWord = format.Word(fill);
  TableChannels(format);
  if (m_nThreads == 1) {  // one band: straight into the field, as the scatter makes the pixels
    for (std::int32_t y = 0; y < fh; ++y) std::fill_n(field.origin + y * field.stride, fw, m_fillWord);
    ScatterTextureFrom(fw, fh, drawX, drawY, [this, &field](std::int32_t x, std::int32_t y, Colorref colour) {
      field.origin[y * field.stride + x] = WordOf(colour, colour >> 8, colour >> 16);
    });
    return;
  }
  // A worker that came late to the last job may still be reading its counters.
  for (int spins = 1; m_workersInJob.load(std::memory_order_acquire) != 0; ++spins) {
    if (spins % 1024 == 0) std::this_thread::yield();
  }
  PrepareJob();
  for (Phase& phase : m_phases) {
    phase.next.store(0, std::memory_order_relaxed);
    phase.done.store(0, std::memory_order_relaxed);
  }
  m_workersInJob.store(m_nThreads - 1, std::memory_order_relaxed);
  m_generation.fetch_add(1, std::memory_order_release);
  m_generation.notify_all();
  Work();  // returns once every band is written, whichever threads wrote them
}

void TextureBands::TableChannels(const PixelWordFormat& format) {
  if (format == m_tabledFormat && m_redWords[0] == format.fixedBits) return;
  m_tabledFormat = format;
  for (std::uint32_t value = 0; value < 256; ++value) {
    m_redWords[value] = format.fixedBits | (value << format.redShift);
    m_greenWords[value] = value << format.greenShift;
    m_blueWords[value] = value << format.blueShift;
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
      chunk.positions = std::make_unique_for_overwrite<Position[]>(pixels);
      chunk.entries = std::make_unique_for_overwrite<Entry[]>(pixels * static_cast<std::size_t>(m_nThreads));
      chunk.capacity = pixels;
    }
    chunk.counts.assign(static_cast<std::size_t>(m_nThreads), 0);
    chunk.column.resize(static_cast<std::size_t>(m_rows));
    chunk.bands.resize(static_cast<std::size_t>(m_rows));
  }
  // The traces from the origin follow from the field's size alone: a round of the size before
  // takes them as they are.
  m_bTraceNeeded = m_fw != m_tracedWidth || m_fh != m_tracedHeight;
  m_tracedWidth = m_fw;
  m_tracedHeight = m_fh;
}

void TextureBands::Work() {
  m_phases[0].Run(m_nThreads, [this](int k) {
    for (std::int32_t y = m_bandTops[k]; y < m_bandTops[k + 1]; ++y) {
      std::fill_n(m_field.origin + y * m_field.stride, m_fw, m_fillWord);
    }
    if (m_bTraceNeeded) TraceChunk(m_chunks[k]);
  });
  m_phases[1].Run(m_nThreads, [this](int k) {
    std::int64_t x = m_startX;  // where the chunks before this one leave the scan
    std::int64_t y = m_startY;
    for (int before = 0; before < k; ++before) {
      x += m_chunks[before].endX;
      y += m_chunks[before].endY;
    }
    SortChunk(m_chunks[k], static_cast<std::int32_t>(x % m_fw), static_cast<std::int32_t>(y % m_fh));
  });
  m_phases[2].Run(m_nThreads, [this](int k) { WriteBand(k); });
}

void TextureBands::TraceChunk(Chunk& chunk) const {
  const std::int32_t fw = m_fw;
  const std::int32_t fh = m_fh;
  const std::int32_t rows = m_rows;
  Position* out = chunk.positions.get();
  std::int32_t x = 0;
  std::int32_t y = 0;
  WalkColumns(fw, fh, rows, chunk.firstColumn, chunk.endColumn,
              [&](std::int32_t, const detail::RowRoots& stepX, const detail::RowRoots& stepY) {
                for (std::int32_t r = 0; r < rows; ++r) {
                  x += stepX[r];
                  x -= x >= fw ? fw : 0;
                  y += stepY[r];
                  y -= y >= fh ? fh : 0;
                  *out++ = Position{x, y};
                }
              });
  chunk.endX = x;
  chunk.endY = y;
}

void TextureBands::SortChunk(Chunk& chunk, std::int32_t startX, std::int32_t startY) {
  const std::int32_t fw = m_fw;
  const std::int32_t fh = m_fh;
  const std::int32_t rows = m_rows;
  const std::ptrdiff_t stride = m_field.stride;
  const std::uint8_t* bandOfRow = m_bandOfRow.data();
  // Where each band's next entry goes, picked and moved on without an indexed load or store: a
  // table in memory would make each pixel wait on the one before.
  std::array<std::uintptr_t, kMostThreads> next{};
  for (int band = 0; band < m_nThreads; ++band) {
    next[band] = reinterpret_cast<std::uintptr_t>(chunk.entries.get() + band * chunk.capacity);
  }
  Entry* column = chunk.column.data();
  std::uint8_t* bands = chunk.bands.data();
  const Position* traced = chunk.positions.get();
  for (std::int32_t c = chunk.firstColumn; c < chunk.endColumn; ++c, traced += rows) {
    // The column's pixels moved to their start and coloured, a loop the compiler can widen...
    const auto i = static_cast<std::uint32_t>(2 * c);  // unsigned: only the low byte counts
    for (std::int32_t r = 0; r < rows; ++r) {
      std::int32_t x = traced[r].x + startX;
      x -= x >= fw ? fw : 0;
      std::int32_t y = traced[r].y + startY;
      y -= y >= fh ? fh : 0;
      const auto j = static_cast<std::uint32_t>(2 * r);
      const TextureChannels colour = TextureChannelsAt(i, j);
      column[r] = Entry{static_cast<std::uint32_t>(y * stride + x), WordOf(colour.red, colour.green, colour.blue)};
      bands[r] = bandOfRow[y];
    }
    // ...then dealt out to the bands in the scatter's order.
    for (std::int32_t r = 0; r < rows; ++r) {
      const unsigned band = bands[r];
      std::uintptr_t out = next[0];
      for (unsigned k = 1; k < kMostThreads; ++k) out ^= (next[k] ^ out) & -std::uintptr_t{band == k};
      *reinterpret_cast<Entry*>(out) = column[r];
      for (unsigned k = 0; k < kMostThreads; ++k) next[k] += sizeof(Entry) & -std::uintptr_t{band == k};
    }
  }
  for (int band = 0; band < m_nThreads; ++band) {
    chunk.counts[band] = static_cast<std::size_t>(reinterpret_cast<Entry*>(next[band]) -
                                                  (chunk.entries.get() + band * chunk.capacity));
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
