// The round texture written by a small pool of threads, one band of the field's rows at a time:
// the same pixels as ScatterTexture, each band filled first, then its pixels written by one thread
// in the order the scatter makes them, so a later pixel on the same place still wins.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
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

// The field's pixels: its top left word, and the words from one row to the next. Every word of
// the field (width x height) must be writable, and the field under 2^32 words in all.
struct FieldPixels {
  std::uint32_t* origin = nullptr;
  std::ptrdiff_t stride = 0;
};

class TextureBands {
 public:
  // Runs on each worker as it starts, with its number (1 to threads - 1): where it is pinned.
  using WorkerStart = std::function<void(int worker)>;

  // threads counts the caller, which works on every job too; fewer than one is one, more than four
  // is four. Should a worker fail to start, the pool works with those that did.
  explicit TextureBands(int threads, const WorkerStart& onWorkerStart = {});
  TextureBands(const TextureBands&) = delete;
  TextureBands& operator=(const TextureBands&) = delete;
  ~TextureBands();

  int Threads() const { return m_nThreads; }

  // Fills the fw x fh field with fill and writes the texture scattered from the generator's two
  // values drawX and drawY, exactly as ScatterTextureFrom emits it. Returns when every band is done.
  void FillAndScatter(FieldPixels field, const PixelWordFormat& format, std::int32_t fw, std::int32_t fh,
                      std::int32_t drawX, std::int32_t drawY, Colorref fill);

  // The threads worth using with this many cores free for the program: one per core, up to four.
  static int ThreadsForCores(int cores);

 private:
  struct Entry {
    std::uint32_t offset;  // from the field's origin
    std::uint32_t word;
  };
  struct Position {
    std::int32_t x;
    std::int32_t y;
  };
  // One chunk of columns' pixels: traced from (0, 0), then sorted by band, each band's in the
  // scatter's order.
  struct Chunk {
    std::int32_t firstColumn = 0;
    std::int32_t endColumn = 0;
    std::int32_t endX = 0;  // where the trace ends: how far the chunk moves the scan
    std::int32_t endY = 0;
    std::size_t capacity = 0;  // the chunk's pixels: the entries each band may take
    std::unique_ptr<Position[]> positions;
    std::unique_ptr<Entry[]> entries;
    std::vector<std::size_t> counts;  // by band
    std::vector<Entry> column;        // the sort's one column of entries and their bands,
    std::vector<std::uint8_t> bands;  // kept for the next round
  };

  void WorkerLoop();
  void Work();
  void TraceChunk(Chunk& chunk) const;
  void SortChunk(Chunk& chunk, std::int32_t startX, std::int32_t startY);
  void WriteBand(int band) const;
  void PrepareJob();
  void TableChannels(const PixelWordFormat& format);
  std::uint32_t WordOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const {
    return m_redWords[red & 0xFFu] | m_greenWords[green & 0xFFu] | m_blueWords[blue & 0xFFu];
  }

  // One phase of a job: tasks 0 to n - 1, each taken by whichever thread comes first. The threads
  // wait for the phase to be done spinning: a phase is well under a millisecond long, and waking
  // a sleeping thread can take longer.
  struct Phase {
    template <class Task>
    void Run(int tasks, Task&& task);
    std::atomic<int> next{0};
    std::atomic<int> done{0};
  };

  int m_nThreads = 1;
  std::vector<std::thread> m_workers;
  std::array<Phase, 3> m_phases;  // fill and trace, sort, write
  std::atomic<std::uint32_t> m_generation{0};  // bumped to start a job; workers sleep on it
  std::atomic<int> m_workersInJob{0};          // workers not yet done with the last job
  std::atomic<bool> m_stopping{false};

  // The job, written by the caller before it starts the workers.
  FieldPixels m_field;
  std::int32_t m_fw = 0;
  std::int32_t m_fh = 0;
  std::int32_t m_rows = 0;  // texture rows: ceil(fh / 2)
  std::int32_t m_startX = 0;
  std::int32_t m_startY = 0;
  std::uint32_t m_fillWord = 0;
  // Each channel's 256 values as parts of a word, red's with the fixed bits: a texture pixel's
  // word is three looked-up parts or-ed, cheaper than three shifts by amounts known only now.
  PixelWordFormat m_tabledFormat;
  std::array<std::uint32_t, 256> m_redWords{};
  std::array<std::uint32_t, 256> m_greenWords{};
  std::array<std::uint32_t, 256> m_blueWords{};
  std::vector<std::int32_t> m_bandTops;  // by band, and the field's height at the end
  std::vector<std::uint8_t> m_bandOfRow;
  std::int32_t m_tracedWidth = 0;  // the field size the chunks' traces were made for
  std::int32_t m_tracedHeight = 0;
  bool m_bTraceNeeded = true;
  std::vector<Chunk> m_chunks;  // as many as there are bands
};

}  // namespace game
