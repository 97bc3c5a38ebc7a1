// Decoding of the shipped animations and of damaged files, in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/gif_decoder.h"
#include "platform/program_folder.h"

namespace {

// Builds a full path under the Graphics folder beside the program, for example
// "…\Graphics\scan.gif".
std::wstring Graphic(const std::wstring& name) { return platform::ProgramFolder() + L"\\Graphics\\" + name; }

// Returns an empty vector when the file cannot be opened; otherwise it appends the file in
// 4096-byte chunks until fread returns 0.
std::vector<char> ReadAll(const std::wstring& path) {
  std::vector<char> bytes;
  if (FILE* f = _wfopen(path.c_str(), L"rb")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
  }
  return bytes;
}

// Expected size of one shipped animation; the length of delays is also the expected frame count.
struct Shipped {
  const wchar_t* name;
  int width, height;
  std::vector<int> delays;
};

}  // namespace

TEST(GifDecoder, ShippedAnimationsHaveTheirFramesAndDelays) {
  const Shipped cases[] = {
      {L"loading.gif", 32, 32, std::vector<int>(8, 100)},
      {L"scan.gif", 48, 48, std::vector<int>(12, 80)},
      {L"CounterLoading.gif", 64, 16, {150, 150, 150, 150, 150, 600}},
  };
  for (const auto& c : cases) {
    // Each wchar_t is narrowed to a char so the name can go into the trace, which suits these
    // plain ASCII names.
    SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
    const controls::GifAnimation a = controls::DecodeGifFile(Graphic(c.name));
    EXPECT_EQ(a.width, c.width);
    EXPECT_EQ(a.height, c.height);
    ASSERT_EQ(a.frames.size(), c.delays.size());
    for (size_t i = 0; i < a.frames.size(); ++i) {
      const auto& f = a.frames[i];
      EXPECT_EQ(f.delayMs, c.delays[i]) << "frame " << i;
      // Every frame of these files is expected to carry disposal code 2.
      EXPECT_EQ(f.disposal, 2) << "frame " << i;
      // The pixel buffer holds one entry per pixel of the frame's own rectangle, not of the whole
      // screen.
      EXPECT_EQ(f.pixels.size(), static_cast<size_t>(f.width) * f.height);
    }
  }
}

TEST(GifDecoder, KeepsTransparencyAndColours) {
  const controls::GifAnimation a = controls::DecodeGifFile(Graphic(L"loading.gif"));
  ASSERT_EQ(a.frames.size(), 8u);
  const auto& f = a.frames[0];
  ASSERT_EQ(f.width, 32);
  // The top byte holds the alpha, and 0 means the pixel is fully transparent.
  EXPECT_EQ(f.pixels[0] >> 24, 0u) << "the corner is transparent";
  // Frame 1 has its brightest dot at the top of the ring, centre (16, 5).
  EXPECT_EQ(f.pixels[5 * 32 + 16], 0xFF1F5FBFu);
  // One frame later the top dot is one shade paler.
  EXPECT_EQ(a.frames[1].pixels[5 * 32 + 16], 0xFF4A82D4u);
}

// The input is counted in units of 10 ms: 1 gives 10 and 6553 gives 65530, while 6554 would give
// 65540 and is capped at 65535. An input of 0 gives 1 rather than 0.
TEST(GifDecoder, DelaysAreClampedToTheTimerRange) {
  EXPECT_EQ(controls::GifDelayMs(0), 1);
  EXPECT_EQ(controls::GifDelayMs(1), 10);
  EXPECT_EQ(controls::GifDelayMs(6553), 65530);
  EXPECT_EQ(controls::GifDelayMs(6554), 65535);
  EXPECT_EQ(controls::GifDelayMs(7000), 65535);
  EXPECT_EQ(controls::GifDelayMs(65535), 65535);
}

// Cuts range from inside the six-byte signature to one byte short of the end, and every decode
// must stay consistent with the full file's frames.
TEST(GifDecoder, TruncatedFileGivesOnlyFramesThatAreThere) {
  const std::vector<char> bytes = ReadAll(Graphic(L"scan.gif"));
  ASSERT_GT(bytes.size(), 1000u);
  const controls::GifAnimation full = controls::DecodeGif(bytes.data(), bytes.size());
  ASSERT_EQ(full.frames.size(), 12u);
  for (size_t cut : {size_t{6}, size_t{13}, size_t{800}, bytes.size() / 4, bytes.size() / 2,
                     bytes.size() * 9 / 10, bytes.size() - 1}) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << bytes.size());
    // Copies only the first cut bytes, so the decoder sees a buffer that really ends there.
    const std::vector<char> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    const controls::GifAnimation a = controls::DecodeGif(part.data(), part.size());
    // Never more frames than the full file, and fewer when a whole part of it is missing.
    EXPECT_LE(a.frames.size(), full.frames.size());
    // Losing half the file or more must cost at least one frame. Cuts further on may fall inside
    // trailing data and keep all 12 frames.
    if (cut <= bytes.size() / 2) {
      EXPECT_LT(a.frames.size(), full.frames.size());
    }
    // Every frame given but the last is the file's own frame, whole.
    for (size_t i = 0; i + 1 < a.frames.size(); ++i) EXPECT_EQ(a.frames[i].pixels, full.frames[i].pixels) << i;
    for (const auto& f : a.frames) EXPECT_EQ(f.pixels.size(), static_cast<size_t>(f.width) * f.height);
  }
}

TEST(GifDecoder, RejectsWhatIsNoGif) {
  // A null pointer with length 0 must give an empty animation.
  EXPECT_TRUE(controls::DecodeGif(nullptr, 0).frames.empty());
  const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  EXPECT_TRUE(controls::DecodeGif(png, sizeof png).frames.empty());
  std::string junk = "GIF89a";
  for (int i = 0; i < 400; ++i) junk.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
  // Arbitrary bytes after a valid signature may give at most one frame and must not crash.
  EXPECT_TRUE(controls::DecodeGif(junk.data(), junk.size()).frames.size() <= 1u);  // and no crash
  EXPECT_TRUE(controls::DecodeGifFile(Graphic(L"no such picture.gif")).frames.empty());
  // An empty path behaves like a missing file.
  EXPECT_TRUE(controls::DecodeGifFile(L"").frames.empty());
}
