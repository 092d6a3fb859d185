// Reading the samples out of WAV images, good and bad.
#include "platform/wav_image.h"

#include <gtest/gtest.h>

#include "support/wav_bytes.h"

namespace quillor::testing {
namespace {

using platform::ParseWav;
using platform::PlayingTimeMs;

TEST(WavImage, ReadsTheLayoutOfOurSounds) {
  // fmt of 18 bytes, fact, data, empty LIST INFO: as every sound we carry.
  std::vector<std::uint8_t> wav = MakeWav({});
  auto pcm = ParseWav(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->sample_rate, 48000);
  EXPECT_EQ(pcm->bits_per_sample, 16);
  EXPECT_EQ(pcm->samples.size(), 4800u * 4);
  // The samples are the data chunk's own bytes: right after its header.
  size_t data_at = 12 + (8 + 18) + (8 + 4) + 8;
  EXPECT_EQ(pcm->samples.data(), wav.data() + data_at);
}

// Every plain PCM layout is read, and how long it plays is rounded up to
// the millisecond.
TEST(WavImage, AcceptsOtherPlainPcmLayouts) {
  struct Case {
    WavLayout layout;
    size_t bytes;
    std::int64_t ms;
  };
  const Case cases[] = {
      {{1, 1, 22050, 8, 1001, false, false, 16}, 1001, 46},
      {{1, 2, 44100, 16, 7, true, false, 16}, 28, 1},
      {{1, 1, 48000, 16, 3, false, true, 18}, 6, 1},
      {{1, 2, 48000, 16, 0, true, true, 18}, 0, 0},
      {{1, 2, 48000, 16, 48000, true, true, 18}, 192000, 1000},
      {{1, 2, 48000, 16, 48001, true, true, 18}, 192004, 1001},
      {{1, 2, 44100, 16, 88200, false, false, 16}, 352800, 2000},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> wav = MakeWav(c.layout);
    auto pcm = ParseWav(wav);
    ASSERT_TRUE(pcm) << c.layout.sample_rate;
    EXPECT_EQ(pcm->channels, c.layout.channels);
    EXPECT_EQ(pcm->sample_rate, c.layout.sample_rate);
    EXPECT_EQ(pcm->bits_per_sample, c.layout.bits);
    EXPECT_EQ(pcm->samples.size(), c.bytes);
    EXPECT_EQ(PlayingTimeMs(*pcm), c.ms) << c.layout.frames << " frames at " << c.layout.sample_rate;
  }
}

TEST(WavImage, SkipsUnknownAndOddSizedChunks) {
  WavLayout layout;
  layout.frames = 10;
  std::vector<std::uint8_t> chunks;
  AppendChunk(chunks, "junk", {1, 2, 3});  // odd: one pad byte follows
  AppendChunk(chunks, "fmt ", FmtBody(layout));
  AppendChunk(chunks, "cue ", {0, 0, 0, 0, 0});
  AppendChunk(chunks, "data", std::vector<std::uint8_t>(40, 7));
  std::vector<std::uint8_t> wav = RiffOf(chunks);
  auto pcm = ParseWav(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples.size(), 40u);
  EXPECT_EQ(pcm->samples[0], 7);
}

TEST(WavImage, ADataChunkCutShortKeepsItsWholeFrames) {
  std::vector<std::uint8_t> wav = MakeWav({1, 2, 48000, 16, 100, true, false, 18});
  wav.resize(wav.size() - 7);  // 100 frames claimed, 98.25 there
  auto pcm = ParseWav(wav);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples.size(), 98u * 4);
}

TEST(WavImage, RefusesWhatIsNoPlayablePcm) {
  std::vector<std::vector<std::uint8_t>> bad;
  bad.push_back({});
  bad.push_back({'R', 'I', 'F', 'F'});
  std::vector<std::uint8_t> good = MakeWav({});
  std::vector<std::uint8_t> not_riff = good;
  not_riff[0] = 'X';
  bad.push_back(not_riff);
  std::vector<std::uint8_t> not_wave = good;
  not_wave[8] = 'A';
  bad.push_back(not_wave);
  bad.push_back(MakeWav({3, 2, 48000, 32, 10, true, true, 18}));  // float
  bad.push_back(MakeWav({1, 2, 48000, 24, 10, true, true, 18}));  // 24-bit
  bad.push_back(MakeWav({1, 0, 48000, 16, 10, true, true, 18}));  // no channel
  bad.push_back(MakeWav({1, 2, 0, 16, 10, true, true, 18}));      // no rate
  std::vector<std::uint8_t> chunks;
  AppendChunk(chunks, "fmt ", FmtBody({}));
  bad.push_back(RiffOf(chunks));  // no data
  chunks.clear();
  AppendChunk(chunks, "data", std::vector<std::uint8_t>(16, 0));
  bad.push_back(RiffOf(chunks));  // no fmt
  chunks.clear();
  AppendChunk(chunks, "fmt ", {1, 0, 2, 0});  // fmt too short
  AppendChunk(chunks, "data", std::vector<std::uint8_t>(16, 0));
  bad.push_back(RiffOf(chunks));
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(ParseWav(bad[i])) << "case " << i;
}

TEST(WavImage, HugeChunkSizesAndEveryTruncationAreSafe) {
  std::vector<std::uint8_t> wav = MakeWav({1, 2, 48000, 16, 8, true, true, 18});
  std::vector<std::uint8_t> huge = wav;
  huge[16] = huge[17] = huge[18] = huge[19] = 0xFF;  // fmt size 4 GiB
  EXPECT_NO_FATAL_FAILURE(ParseWav(huge));
  for (size_t n = 0; n <= wav.size(); ++n) {
    std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + static_cast<long>(n));
    auto pcm = ParseWav(cut);
    if (pcm) {
      EXPECT_LE(pcm->samples.data() + pcm->samples.size(), cut.data() + cut.size());
    }
  }
}

}  // namespace
}  // namespace quillor::testing
