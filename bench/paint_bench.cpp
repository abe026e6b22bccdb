// Times a whole round screen painted by the game view into its window surface and shown, warm and
// with cold caches, against the same screen drawn with one QPainter call per texture pixel and
// shown the same way (a backing store's flush), and against the bare write of its pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBackingStore>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdint>
#include <vector>

#include "app/spotlet_view.h"
#include "bench/heap_count.h"
#include "bench/ratio_reporter.h"
#include "bench/scattered_pixels.h"
#include "game/field.h"
#include "game/layout.h"
#include "game/palette.h"
#include "platform/gdi.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

constexpr std::uint32_t kSeed = 1;

QColor ToQColor(game::Colorref colour) { return QColor::fromRgb(SurfacePixelOf(colour)); }

QRect ToQRect(const game::Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The game view with its cues silenced, played by hits on the dot.
class PlayedView : public CSpotletView {
 public:
  void PlaySoundCue(std::int32_t /*number*/) override {}
  // Whether a hit now paints a round screen rather than the game-over screen.
  bool NextHitPaintsARound() const { return m_game.m_nState == game::Playing && m_game.m_nRound < game::kRoundsPerGame; }
  // A click on the dot, as the window delivers it: the next round screen painted and shown, the
  // round timer restarted.
  void HitTheDot() {
    const game::Point dot = m_game.LastRound().dot.centre;
    SendMessage(WM_LBUTTONDOWN, 0, static_cast<LPARAM>((dot.y << 16) | (dot.x & 0xFFFF)));
  }
  // A repaint ends the game; End shows the welcome screen and End again the first round.
  void StartAgain() {
    Invalidate();
    QCoreApplication::processEvents();
    UpdateWindow();
    SendMessage(WM_KEYDOWN, VK_END, 0);
    SendMessage(WM_KEYDOWN, VK_END, 0);
  }
};

// The game view as the client area of a frame of the given client size, shown, painted and in the
// first round of a game, so that every hit below paints a round screen.
class ViewInRound {
 public:
  ViewInRound(int width, int height) {
    m_frame.Create("Quickspy", 0, CRect(0, 0, width, height), nullptr);
    view.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_frame);
    AfxGetApp()->m_pMainWnd = &m_frame;
    m_frame.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    m_frame.UpdateWindow();
    view.SendMessage(WM_KEYDOWN, VK_END, 0);
  }
  ~ViewInRound() {
    AfxGetApp()->m_pMainWnd = nullptr;
    view.DestroyWindow();
    m_frame.DestroyWindow();
  }
  ViewInRound(const ViewInRound&) = delete;
  ViewInRound& operator=(const ViewInRound&) = delete;

  // The next round screen, by a hit; a new game first, untimed, when the last round is on screen.
  void PaintNextRound(benchmark::State& state) {
    if (!view.NextHitPaintsARound()) {
      state.PauseTiming();
      view.StartAgain();
      state.ResumeTiming();
    }
    const long before = g_heapAllocations.load();
    view.HitTheDot();
    allocations += g_heapAllocations.load() - before;
  }

  long allocations = 0;  // made by the round screens painted, the new games' left out

  PlayedView view;

 private:
  CWnd m_frame;
};

// Whether the view got the client size asked for; the benchmark is skipped if not.
bool HasClientSize(ViewInRound& screen, int width, int height, benchmark::State& state) {
  CRect client;
  screen.view.GetClientRect(&client);
  if (client.Width() == width && client.Height() == height) return true;
  state.SkipWithError("the view did not get the asked client size");
  return false;
}

// The game's round screen after a click on the dot: fills, texture and dot set into the surface,
// the panel's texts, the round timer restarted.
void BM_PaintRound(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  ViewInRound screen(width, height);
  if (!HasClientSize(screen, width, height, state)) return;
  for (auto _ : state) screen.PaintNextRound(state);
  state.counters["heap_allocations"] =
      benchmark::Counter(static_cast<double>(screen.allocations), benchmark::Counter::kAvgIterations);
  const game::Rect field = game::ComputeLayout({0, 0, width, height}).field;
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(field.right, field.bottom));
}

// Writes through a buffer twice the size of the last-level cache, so that the next round screen
// finds nothing of its own in any cache, as after the seconds a player takes over a round.
class CacheEvictor {
 public:
  void Evict() {
    for (std::size_t k = 0; k < m_bytes.size(); k += 64) m_bytes[k] = static_cast<char>(m_bytes[k] + 1);
    benchmark::DoNotOptimize(m_bytes.data());
    benchmark::ClobberMemory();
  }

 private:
  std::vector<char> m_bytes = std::vector<char>(std::size_t{64} << 20);
};

// The round screen as a real round meets it: caches evicted before each paint.
void BM_PaintRoundCold(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  ViewInRound screen(width, height);
  if (!HasClientSize(screen, width, height, state)) return;
  CacheEvictor evictor;
  for (auto _ : state) {
    state.PauseTiming();
    evictor.Evict();
    state.ResumeTiming();
    screen.PaintNextRound(state);
  }
  const game::Rect field = game::ComputeLayout({0, 0, width, height}).field;
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(field.right, field.bottom));
}

// The same screen as a program draws it that sets each pixel through the window system: one
// QPainter call per texture and dot pixel, besides the same fills and texts, into a window's
// backing store that is then flushed, as the game view's is.
void BM_DrawPointScreen(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const game::ScreenLayout layout = game::ComputeLayout({0, 0, width, height});
  const std::int64_t clientArea = static_cast<std::int64_t>(width) * height;
  QWindow window;
  window.resize(width, height);
  window.show();
  QBackingStore store(&window);
  store.resize(QSize(width, height));
  const QRect all(0, 0, width, height);
  QFont panelFont("Arial");
  panelFont.setBold(true);
  panelFont.setPixelSize(game::FontHeights(height).panel);
  game::GameRandom random;
  random.Seed(kSeed);
  for (auto _ : state) {
    store.beginPaint(all);
    QPainter painter(store.paintDevice());
    painter.fillRect(all, ToQColor(game::kClientWhite));
    painter.fillRect(ToQRect(layout.panel), ToQColor(game::kPanelYellow));
    game::ScatterTexture(layout.field.right, layout.field.bottom, random,
                         [&painter](std::int32_t x, std::int32_t y, game::Colorref c) {
                           painter.setPen(ToQColor(c));
                           painter.drawPoint(x, y);
                         });
    if (const auto dot = game::PlaceDot(layout.field.right, layout.field.bottom, random)) {
      painter.setPen(ToQColor(game::DotColors[game::Normal][0]));
      for (const game::Point& offset : game::DotPattern(clientArea))
        painter.drawPoint(dot->x + offset.x, dot->y + offset.y);
    }
    painter.setFont(panelFont);
    painter.setPen(ToQColor(game::kTextDarkRed));
    painter.drawText(ToQRect(layout.roundLabel), Qt::AlignCenter, "Round# 1");
    painter.drawText(ToQRect(layout.scoreLabel), Qt::AlignCenter, "Score");
    painter.drawText(ToQRect(layout.scoreValue), Qt::AlignCenter, "0");
    painter.end();
    store.endPaint();
    store.flush(all);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(layout.field.right, layout.field.bottom));
}

// The texture's writes into a client-sized buffer with nothing computed: the memory-bound limit.
void BM_BareWrite(benchmark::State& state) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  const game::Rect field = game::ComputeLayout({0, 0, width, height}).field;
  const ScatteredPixels texture(field.right, field.bottom, width, kSeed);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (auto _ : state) {
    texture.WriteInto(pixels);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * TexturePixelCount(field.right, field.bottom));
}

BENCHMARK(BM_PaintRound)->Args({1920, 1030})->Args({1024, 700})->Unit(benchmark::kMillisecond);
// Also a 4K screen's client; QT_SCALE_FACTOR=2 in the environment paints every size on a screen of
// twice the density.
BENCHMARK(BM_PaintRoundCold)->Args({1920, 1030})->Args({3840, 2110})->Args({1024, 700})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPointScreen)->Args({1920, 1030})->Args({1024, 700})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWrite)->Args({1920, 1030})->Args({1024, 700})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display: the surfaces are images in memory
  const QTemporaryDir dataHome;              // where the views keep the player's record
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  QApplication qtApp(argc, argv);
  CWinApp app("Quickspy");  // gives the caption line a main window to go to
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({{"PaintRound / one QPainter call per pixel", "BM_PaintRound", "BM_DrawPointScreen"},
                          {"PaintRound / bare write", "BM_PaintRound", "BM_BareWrite"},
                          {"PaintRound cold / warm", "BM_PaintRoundCold", "BM_PaintRound"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
