// The clip reader on the game's clips, on hand-made layouts and edge cases, on every prefix of a
// clip, and on the committed corpus of hostile clips.
#include "platform/wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds clips byte by byte, or reads them from disk, and checks where ReadWave finds the samples
// and in what format. Numbers are laid out low byte first and nest into chunks, and chunks into a
// RIFF body, with sizes that a test can falsify. Every test hands its clip to Read, which turns
// the sample pointer into an offset, so whole answers, or their absence, can be compared with ==.
// Expected offsets in the layout table are sums of chunk sizes, so a change to a builder's output
// shifts them.
Bytes Le16(std::uint16_t v) { return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; }

Bytes Le32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Bytes Tag(std::string_view tag) { return Bytes(tag.begin(), tag.end()); }

// Overwrites the start of its own copy, leaving the caller's clip alone. The clip must be at least
// as long as the id, since nothing here checks it.
Bytes WithId(Bytes clip, std::string_view id) {
  std::copy(id.begin(), id.end(), clip.begin());
  return clip;
}

// A chunk with its pad byte; its size field says `declared` when given, else the body's size.
Bytes Chunk(std::string_view tag, const Bytes& body, std::optional<std::uint32_t> declared = std::nullopt) {
  // A declared size changes only the size field; the bytes that follow stay the same. The pad is
  // never counted: 41 bytes of data make a chunk of 8 + 41 + 1 = 50 bytes whose field says 41.
  Bytes out = Join({Tag(tag), Le32(declared.value_or(static_cast<std::uint32_t>(body.size()))), body});
  if (body.size() % 2) out.push_back(0);
  return out;
}

// The defaults describe 16-bit mono at 22050 Hz, so a test names only what it changes. Designated
// initialisers must follow the order of these fields.
struct FmtFields {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::optional<std::uint16_t> blockAlign;  // consistent unless given
};

Bytes FmtBody(const FmtFields& f) {
  // Two channels of 16 bits give 2 * 16 / 8 = 4. The division drops fractions, so 12-bit mono
  // would give 1, and the Bits12 row passes 2 instead. The byte rate below is worked out from this
  // value even when it was given.
  const auto block = f.blockAlign.value_or(static_cast<std::uint16_t>(f.channels * f.bits / 8));
  return Join({Le16(f.tag), Le16(f.channels), Le32(f.rate), Le32(f.rate * block), Le16(block), Le16(f.bits)});
}

Bytes Fmt(const FmtFields& f = {}) { return Chunk("fmt ", FmtBody(f)); }

// The size counts the WAVE tag and the chunks but not the 8 bytes before them: a plain format
// chunk and 40 bytes of data give 4 + 24 + 48 = 76 in a clip of 84 bytes. A declared value
// replaces that number and neither cuts nor lengthens the clip.
Bytes Riff(std::initializer_list<Bytes> chunks, std::optional<std::uint32_t> declared = std::nullopt) {
  const Bytes body = Join({Tag("WAVE"), Join(chunks)});
  return Join({Tag("RIFF"), Le32(declared.value_or(static_cast<std::uint32_t>(body.size()))), body});
}

// The values run 1, 8, 15 and so on; as 7 is odd, the pattern repeats only after 256 bytes.
Bytes Samples(std::size_t n) {
  Bytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return out;
}

// A file that cannot be opened comes back as no bytes, not as an error, so a missing game clip
// shows up as a failed ASSERT_TRUE on the reader's answer.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where the reader found the samples, as an offset into the clip, so a test can name it.
struct Answer {
  // Answers are written as plain lists, so this order matters: {22050, 1, 16, 44, 40} is rate,
  // channels, bits, then offset 44 and 40 bytes.
  int rate, channels, bits;
  std::size_t offset, bytes;
  friend bool operator==(const Answer&, const Answer&) = default;
};

// GoogleTest finds this through the namespace of Answer and uses it to print failed comparisons,
// including those of optionals.
std::ostream& operator<<(std::ostream& os, const Answer& a) {
  return os << a.rate << " Hz, " << a.channels << " ch, " << a.bits << " bit, " << a.bytes << " bytes at "
            << a.offset;
}

// The reader on an exact-size copy, so that any read past the end is outside the allocation.
std::optional<Answer> Read(const Bytes& clip) {
  const Bytes copy(clip);
  const std::optional<WaveClip> wave = ReadWave(copy.data(), copy.size());
  if (!wave) return std::nullopt;
  // Both ends are checked before the pointer becomes an offset. The copy dies when Read returns,
  // so no pointer into it may leave.
  EXPECT_GE(wave->samples, copy.data());
  EXPECT_LE(wave->samples + wave->sampleBytes, copy.data() + copy.size());
  return Answer{wave->sampleRate, wave->channels, wave->bitsPerSample,
                static_cast<std::size_t>(wave->samples - copy.data()), wave->sampleBytes};
}

// A test name from a file name: its letters and digits.
std::string TestName(std::string name) {
  // GoogleTest refuses dots in parameter names, so "101.wav" becomes "101wav". Files differing
  // only in punctuation would get the same name, which it refuses too. The cast matters because
  // isalnum is undefined for negative char values.
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

const std::filesystem::path kSounds = QUICKSPY_SOUNDS_DIR;
const std::filesystem::path kBadClips = QUICKSPY_BAD_CLIPS_DIR;

struct GameClip {
  const char* file;
  int rate, bits;
  std::size_t frames;
};

// Without this GoogleTest would print the raw bytes of the struct when a case fails.
void PrintTo(const GameClip& clip, std::ostream* os) { *os << clip.file; }

class GameClipTest : public ::testing::TestWithParam<GameClip> {};

TEST_P(GameClipTest, IsReadWithItsFormatAndEveryFrame) {
  const GameClip& expected = GetParam();
  const std::optional<Answer> answer = Read(ReadFile(kSounds / expected.file));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->rate, expected.rate);
  EXPECT_EQ(answer->channels, 1);
  EXPECT_EQ(answer->bits, expected.bits);
  // Multiplied before dividing: 101.wav has 22844 * 16 / 8 = 45688 bytes. The clips are mono, so a
  // frame is one sample.
  EXPECT_EQ(answer->bytes, expected.frames * expected.bits / 8);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameClipTest,
                         ::testing::Values(GameClip{"101.wav", 44100, 16, 22844},
                                           GameClip{"102.wav", 22050, 16, 5513},
                                           GameClip{"103.wav", 22050, 8, 219},
                                           GameClip{"104.wav", 22050, 8, 25093},
                                           GameClip{"105.wav", 22050, 8, 25093}),
                         [](const auto& tested) { return TestName(tested.param.file); });

// An empty expected means the reader must refuse the clip.
struct Layout {
  const char* name;
  Bytes clip;
  std::optional<Answer> expected;
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

class ChunkLayoutTest : public ::testing::TestWithParam<Layout> {};

// Two empty optionals are equal and an empty one differs from any answer, so one comparison covers
// refusals and successful reads.
TEST_P(ChunkLayoutTest, ReadsAsExpected) { EXPECT_EQ(Read(GetParam().clip), GetParam().expected); }

// Offsets: the RIFF header is 12 bytes, a chunk header 8, a plain format chunk 24.
const Bytes kData = Chunk("data", Samples(40));
const Bytes kOdd = Chunk("JUNK", Samples(5));  // 14 bytes with its pad

// Each offset adds up what comes before the samples: FactAndDispSkipped has 12 + 24 + 12 + 18 + 8
// = 74, the 18 being 8 + 9 and a pad. Lengths are cut to whole frames: three 16-bit channels make
// 6-byte frames, so 40 bytes yield 36. Sizes that overrun the buffer are expected to be clipped to
// it, which still leaves the data readable when the data chunk itself lies, but hides it when an
// earlier chunk does.
std::vector<Layout> Layouts() {
  // 12 + 24 + 8 = 44. Rows that answer this have the plain layout, some with a false size that
  // must make no difference.
  const Answer mono16{22050, 1, 16, 44, 40};
  return {
      {"Plain", Riff({Fmt(), kData}), mono16},
      {"DataBeforeFormat", Riff({kData, Fmt()}), Answer{22050, 1, 16, 20, 40}},
      {"OddChunkWithPadBetween", Riff({Fmt(), kOdd, kData}), Answer{22050, 1, 16, 58, 40}},
      {"OddChunksBeforeFormat", Riff({kOdd, Chunk("LIST", Tag("INFOx")), Fmt(), kData}),
       Answer{22050, 1, 16, 72, 40}},
      {"FactAndDispSkipped", Riff({Fmt(), Chunk("fact", Le32(20)), Chunk("DISP", Samples(9)), kData}),
       Answer{22050, 1, 16, 74, 40}},
      {"OddDataAtTheEndWithoutItsPad", Riff({Fmt({.bits = 8}), Join({Tag("data"), Le32(5), Samples(5)})}),
       Answer{22050, 1, 8, 44, 5}},
      {"ExtendedFormatWithNoExtra", Riff({Chunk("fmt ", Join({FmtBody({}), Le16(0)})), kData}),
       Answer{22050, 1, 16, 46, 40}},
      {"ExtendedFormatClaimingExtra", Riff({Chunk("fmt ", Join({FmtBody({}), Le16(2)})), kData}),
       std::nullopt},
      {"FormatOf20Bytes", Riff({Chunk("fmt ", Join({FmtBody({}), Le16(2), Le16(0)})), kData}), std::nullopt},
      {"Stereo8BitUnsigned", Riff({Fmt({.channels = 2, .rate = 8000, .bits = 8}), kData}),
       Answer{8000, 2, 8, 44, 40}},
      {"PartFrameDropped", Riff({Fmt(), Chunk("data", Samples(41))}), Answer{22050, 1, 16, 44, 40}},
      {"ThreeChannelsPartFrameDropped", Riff({Fmt({.channels = 3}), kData}), Answer{22050, 3, 16, 44, 36}},
      {"LessThanAFrame", Riff({Fmt({.channels = 2}), Chunk("data", Samples(3))}), std::nullopt},
      {"EmptyData", Riff({Fmt(), Chunk("data", {})}), std::nullopt},
      {"FloatTag", Riff({Fmt({.tag = 3, .bits = 32}), kData}), std::nullopt},
      {"ExtensibleTag", Riff({Fmt({.tag = 0xFFFE}), kData}), std::nullopt},
      {"Bits24", Riff({Fmt({.bits = 24}), kData}), std::nullopt},
      {"Bits12", Riff({Fmt({.bits = 12, .blockAlign = 2}), kData}), std::nullopt},
      {"NoChannels", Riff({Fmt({.channels = 0, .blockAlign = 2}), kData}), std::nullopt},
      {"BlockAlignTooSmall", Riff({Fmt({.channels = 2, .blockAlign = 2}), kData}), std::nullopt},
      {"RateZero", Riff({Fmt({.rate = 0}), kData}), std::nullopt},
      {"RateHighest", Riff({Fmt({.rate = 384000}), kData}), Answer{384000, 1, 16, 44, 40}},
      {"RateTooHigh", Riff({Fmt({.rate = 384001}), kData}), std::nullopt},
      {"NoFormat", Riff({kData}), std::nullopt},
      {"NoData", Riff({Fmt(), kOdd}), std::nullopt},
      {"TwoFormats", Riff({Fmt(), Fmt({.rate = 8000}), kData}), std::nullopt},
      {"TwoDataChunks", Riff({Fmt(), kData, kData}), std::nullopt},
      {"RiffSizeBeyondTheBuffer", Riff({Fmt(), kData}, 1000), mono16},
      {"RiffSizeMaximal", Riff({Fmt(), kData}, 0xFFFFFFFF), mono16},
      {"RiffSizeCuttingTheData", Riff({Fmt(), kData}, 4 + 24 + 8 + 11), Answer{22050, 1, 16, 44, 10}},
      {"RiffSizeEndingBeforeTheData", Riff({Fmt(), kData}, 4 + 24), std::nullopt},
      {"RiffSizeTooSmallForWave", Riff({Fmt(), kData}, 3), std::nullopt},
      {"DataSizeMaximal", Riff({Fmt(), Chunk("data", Samples(40), 0xFFFFFFFF)}), mono16},
      {"ChunkSizeMaximalBeforeData", Riff({Fmt(), Chunk("JUNK", Samples(4), 0xFFFFFFFF), kData}),
       std::nullopt},
      // The junk starts at 84; its end taken modulo 2^32 would be 36, where the data chunk starts.
      {"ChunkSizeWrappingBackToTheData", Riff({Fmt(), kData, Chunk("JUNK", {}, 0xFFFFFFC8)}), mono16},
      {"FormatSizeMaximal", Riff({Chunk("fmt ", FmtBody({}), 0xFFFFFFFF), kData}), std::nullopt},
      {"NotRiff", WithId(Riff({Fmt(), kData}), "RIFX"), std::nullopt},
      {"NotWave", Join({Tag("RIFF"), Le32(4), Tag("AVI ")}), std::nullopt},
  };
}

// Row names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChunkLayoutTest, ::testing::ValuesIn(Layouts()),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Cut anywhere, a clip whose format comes before its data answers nothing or the whole frames of
// its data that are there; from one whole frame of data on, it must answer.
class ClipPrefixTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ClipPrefixTest, EveryPrefixAnswersTheFramesItHolds) {
  const std::string name = GetParam();
  // The hand-made clip puts a padded chunk, an 18-byte format body and a fact chunk before its
  // data: samples start at 12 + 14 + 26 + 12 + 8 = 72. Its frames are 4 bytes, so 41 bytes of data
  // count as 40.
  const Bytes clip = name == "HandMade"
                         ? Riff({kOdd, Chunk("fmt ", Join({FmtBody({.channels = 2}), Le16(0)})),
                                 Chunk("fact", Le32(10)), Chunk("data", Samples(41))})
                         : ReadFile(kSounds / name);
  // The expectations for the prefixes are derived from this answer, so it has to exist before the
  // loop starts.
  const std::optional<Answer> whole = Read(clip);
  ASSERT_TRUE(whole);
  const std::size_t frame = static_cast<std::size_t>(whole->channels * whole->bits / 8);
  for (std::size_t n = 0; n < clip.size(); ++n) {
    const Bytes prefix(clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(n));
    // The test on n keeps the unsigned subtraction from wrapping while the cut is still in the
    // headers. The hand-made clip cut to 79 bytes has 7 bytes of data, so 7 / 4 * 4 = 4 are
    // expected; cut to 75 it has 3, less than a frame, and nothing is expected.
    const std::size_t present = n > whole->offset ? std::min(n - whole->offset, whole->bytes) : 0;
    std::optional<Answer> expected;
    if (present >= frame) {
      expected = Answer{whole->rate, whole->channels, whole->bits, whole->offset, present / frame * frame};
    }
    // ASSERT stops at the first wrong length, where EXPECT could report thousands for one clip.
    ASSERT_EQ(Read(prefix), expected) << name << " cut to " << n << " bytes";
  }
}

// Every prefix is copied in full, so the work grows with the square of a clip's length; weigh that
// before adding a longer one.
INSTANTIATE_TEST_SUITE_P(Clips, ClipPrefixTest,
                         ::testing::Values("HandMade", "103.wav", "104.wav", "105.wav"),
                         [](const auto& tested) { return TestName(tested.param); });

// The committed hostile clips: rejected, or for those named "playable-*", read inside the file.
TEST(BadClipTest, EveryClipIsRejectedOrReadSafely) {
  // Counted so that an empty directory cannot pass unnoticed. A missing one makes the iterator
  // throw, which fails the test as well.
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kBadClips)) {
    const std::string name = entry.path().filename().string();
    const std::optional<Answer> answer = Read(ReadFile(entry.path()));
    // The file name alone decides what is expected, so a new clip that should be read needs this
    // prefix. Read has checked the bounds of any answer by now.
    if (name.starts_with("playable-")) {
      EXPECT_TRUE(answer) << name;
    } else if (answer) {
      // This does not stop the loop, so one run names every clip that was wrongly accepted.
      ADD_FAILURE() << name << " was read as " << *answer;
    }
    ++seen;
  }
  EXPECT_GE(seen, 12);
}

}  // namespace
