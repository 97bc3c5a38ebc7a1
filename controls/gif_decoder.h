#pragma once
// Animated GIF pictures decoded in memory by the platform's image decoder (WIC): each frame's
// pixels with its transparency, position on the logical screen, delay and disposal method.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace controls {

struct GifFrame {
  int left = 0, top = 0;        // on the logical screen, pixels
  int width = 0, height = 0;
  int delayMs = 1;              // 1 to 65535
  int disposal = 0;             // the frame's disposal method, 0 to 7
  // width * height pixels, top row first, 0xAARRGGBB; alpha 0 is transparent, 255 opaque.
  std::vector<std::uint32_t> pixels;
};

struct GifAnimation {
  int width = 0, height = 0;  // the logical screen
  std::vector<GifFrame> frames;
};

// Delay of a frame in hundredths of a second as milliseconds: 0 plays at 1 ms, the longest
// delay is 65535 ms.
int GifDelayMs(unsigned hundredths);

// Decodes the bytes of a GIF file. Frames come in file order up to the first one the decoder
// cannot give; a damaged or truncated file yields the frames before the damage, or none.
// Never throws.
GifAnimation DecodeGif(const void* data, std::size_t size);

// Reads the whole file into memory and decodes it; no frames when it cannot be read.
GifAnimation DecodeGifFile(const std::wstring& path);

}  // namespace controls
