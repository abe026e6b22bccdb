// Measures a recording of played clips and checks it against expected bounds:
//   quickspy_sound_shape RECORDING [--length MIN MAX] [--head-crossings MIN MAX] [--tail-crossings MIN MAX]
// The recording is raw signed 16-bit little-endian mono at 44.1 kHz. The loud part runs from the
// first to the last 10 ms window above 2% of the loudest one; crossings are zero crossings per
// second in its first 100 ms (head) and in its last 100 ms before the final fade (tail), which
// tell a high bell from a low buzz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kWindow = kRate / 100;
constexpr double kLoudShare = 0.02;
constexpr double kMinPeak = 4000;          // the clips peak at half of full scale or more
constexpr double kMaxFloorShare = 0.01;    // silence around the sound, against its loudness
constexpr std::size_t kEdge = kRate / 10;  // head and tail lengths
constexpr std::size_t kFade = kRate / 100;

struct Shape {
  double seconds = 0, peak = 0, rms = 0, floor = 0, headCrossings = 0, tailCrossings = 0;
};

std::vector<double> ReadSamples(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  std::vector<double> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return samples;
}

double Rms(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// Sign changes per second, ignoring wiggles within +-threshold of zero.
double Crossings(const std::vector<double>& s, std::size_t from, std::size_t to, double threshold) {
  int sign = 0, count = 0;
  for (std::size_t i = from; i < to; ++i) {
    const int now = s[i] > threshold ? 1 : (s[i] < -threshold ? -1 : 0);
    if (now != 0 && sign != 0 && now != sign) ++count;
    if (now != 0) sign = now;
  }
  return to > from ? count * static_cast<double>(kRate) / static_cast<double>(to - from) : 0;
}

bool Measure(const std::vector<double>& s, Shape& shape) {
  std::vector<double> windows;
  for (std::size_t i = 0; i + kWindow <= s.size(); i += kWindow) windows.push_back(Rms(s, i, i + kWindow));
  if (windows.empty()) return false;
  const double loudest = *std::max_element(windows.begin(), windows.end());
  if (loudest <= 0) return false;
  std::size_t first = windows.size(), last = 0;
  for (std::size_t w = 0; w < windows.size(); ++w) {
    if (windows[w] > kLoudShare * loudest) {
      first = std::min(first, w);
      last = w;
    }
  }
  const std::size_t from = first * kWindow, to = (last + 1) * kWindow;
  shape.seconds = static_cast<double>(to - from) / kRate;
  for (std::size_t i = from; i < to; ++i) shape.peak = std::max(shape.peak, std::abs(s[i]));
  shape.rms = Rms(s, from, to);
  // The floor is taken away from the sound's edges, where its fades would count.
  std::vector<double> quiet;
  for (std::size_t w = 0; w < windows.size(); ++w) {
    if (w + 2 < first || w > last + 2) quiet.push_back(windows[w]);
  }
  if (!quiet.empty()) shape.floor = *std::max_element(quiet.begin(), quiet.end());
  const double threshold = kLoudShare * shape.peak;
  const std::size_t edge = std::min(kEdge, (to - from) / 2);
  shape.headCrossings = Crossings(s, from, from + edge, threshold);
  shape.tailCrossings =
      Crossings(s, to - edge - std::min(kFade, edge), to - std::min(kFade, edge), threshold);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s RECORDING [--length|--head-crossings|--tail-crossings MIN MAX]...\n",
                 argv[0]);
    return 2;
  }
  Shape shape;
  if (!Measure(ReadSamples(argv[1]), shape)) {
    std::printf("%s: nothing was heard\n", argv[1]);
    return 1;
  }
  std::printf(
      "loud part %.3f s, peak %.0f, rms %.0f, floor %.0f, crossings %.0f/s at the head, %.0f/s at the tail\n",
      shape.seconds, shape.peak, shape.rms, shape.floor, shape.headCrossings, shape.tailCrossings);

  bool ok = true;
  if (shape.peak < kMinPeak || shape.floor > kMaxFloorShare * shape.rms) {
    std::printf("the sound is not well above the silence around it\n");
    ok = false;
  }
  const std::map<std::string, std::pair<const char*, double>> measures = {
      {"--length", {"loud part length", shape.seconds}},
      {"--head-crossings", {"head crossings", shape.headCrossings}},
      {"--tail-crossings", {"tail crossings", shape.tailCrossings}}};
  for (int i = 2; i + 2 < argc; i += 3) {
    const auto measure = measures.find(argv[i]);
    if (measure == measures.end()) {
      std::fprintf(stderr, "unknown check %s\n", argv[i]);
      return 2;
    }
    const double low = std::atof(argv[i + 1]), high = std::atof(argv[i + 2]);
    const auto& [name, value] = measure->second;
    if (value < low || value > high) {
      std::printf("%s %.3f is outside [%g, %g]\n", name, value, low, high);
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
