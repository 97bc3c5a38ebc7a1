/*
 * Turns the bytes of a GIF into decoded frames through WIC. DecodeGif wraps Decode so that no
 * exception escapes. Decode checks the signature, builds a factory, a memory stream and a GIF
 * decoder, and reads the logical screen size. It then calls ReadFrame for each frame in order
 * until one fails. ReadFrame reads position, delay and disposal from the frame metadata and hands
 * the pixels to ReadIndexed for 8-bit indexed frames or to ReadConverted for anything else; both
 * give 0xAARRGGBB with alpha only 0 or 255. DecodeGifFile loads a whole file into memory and
 * passes it to DecodeGif.
 */
#include "controls/gif_decoder.h"

#include <propidl.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "ui/com.h"

namespace controls {
namespace {

using ui::ComPtr;
using ui::ComScope;

// A whole-number metadata item, or `fallback` when it is missing or not a number.
long long ReadNumber(IWICMetadataQueryReader* reader, const wchar_t* name, long long fallback) {
  // A null reader gives the fallback, so callers can pass a metadata reader that was never
  // obtained without checking it.
  if (!reader) return fallback;
  PROPVARIANT v;
  PropVariantInit(&v);
  long long result = fallback;
  // A failed lookup or an unlisted variant type, such as a string, keeps the fallback; VT_BOOL
  // becomes 0 or 1.
  if (SUCCEEDED(reader->GetMetadataByName(name, &v))) {
    switch (v.vt) {
      case VT_UI1: result = v.bVal; break;
      case VT_UI2: result = v.uiVal; break;
      case VT_UI4: result = v.ulVal; break;
      case VT_I1: result = v.cVal; break;
      case VT_I2: result = v.iVal; break;
      case VT_I4: result = v.lVal; break;
      case VT_BOOL: result = v.boolVal ? 1 : 0; break;
      default: break;
    }
  }
  // Runs on every path, releasing whatever GetMetadataByName put in the variant.
  PropVariantClear(&v);
  return result;
}

bool ReadPalette(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, IWICBitmapFrameDecode* frame,
                 std::vector<WICColor>& colors) {
  ComPtr<IWICPalette> palette;
  if (FAILED(factory->CreatePalette(palette.Out()))) return false;
  // A frame without its own colour table uses the file's global one.
  if (FAILED(frame->CopyPalette(palette.Get())) && FAILED(decoder->CopyPalette(palette.Get()))) return false;
  UINT count = 0;
  // An empty table, or one with more than 256 entries that a byte index could not address, makes
  // the whole frame unreadable.
  if (FAILED(palette->GetColorCount(&count)) || count == 0 || count > 256) return false;
  colors.assign(count, 0);
  UINT got = 0;
  if (FAILED(palette->GetColors(count, colors.data(), &got))) return false;
  // GetColors may deliver fewer entries than asked. Trimming keeps colors.size() equal to the real
  // table length, which ReadIndexed relies on for its range check.
  colors.resize(got);
  return got > 0;
}

// Indexed pixels through the colour table; the transparent index gets alpha 0.
bool ReadIndexed(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, IWICBitmapFrameDecode* frame,
                 IWICMetadataQueryReader* meta, GifFrame& out) {
  std::vector<WICColor> colors;
  if (!ReadPalette(factory, decoder, frame, colors)) return false;
  const std::size_t count = static_cast<std::size_t>(out.width) * out.height;
  std::vector<BYTE> indices(count);
  // One byte per index, so the stride is the width and the buffer size is width * height bytes.
  if (FAILED(frame->CopyPixels(nullptr, out.width, static_cast<UINT>(count), indices.data()))) return false;
  const bool transparent = ReadNumber(meta, L"/grctlext/TransparencyFlag", 0) != 0;
  // The fallback of -1 can never equal a BYTE, so when the index is absent no pixel turns
  // transparent through it.
  const long long transparentIndex = ReadNumber(meta, L"/grctlext/TransparentColorIndex", -1);
  out.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const BYTE index = indices[i];
    // An index past the table end (for example 200 with a 128-entry table) is also made
    // transparent instead of reading outside colors.
    if ((transparent && index == transparentIndex) || index >= colors.size()) {
      out.pixels[i] = 0;
    } else {
      // WICColor is already 0xAARRGGBB; forcing the top byte to 0xFF makes every in-table pixel
      // opaque.
      out.pixels[i] = colors[index] | 0xFF000000u;
    }
  }
  return true;
}

// Any other pixel format: let the decoder convert to 32-bit colour with alpha.
bool ReadConverted(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, GifFrame& out) {
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.Out()))) return false;
  if (FAILED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return false;
  const std::size_t count = static_cast<std::size_t>(out.width) * out.height;
  out.pixels.resize(count);
  // A stride of width * 4 bytes. The byte count fits in UINT because ReadFrame capped width *
  // height at UINT max / 4, and 32bppBGRA bytes read as a little-endian uint32 give 0xAARRGGBB.
  if (FAILED(converter->CopyPixels(nullptr, out.width * 4, static_cast<UINT>(count * 4),
                                   reinterpret_cast<BYTE*>(out.pixels.data()))))
    return false;
  // For example, alpha 127 clears the pixel to 0 and alpha 128 keeps its colour with alpha 255.
  for (auto& p : out.pixels) p = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0;  // GIF alpha is all or nothing
  return true;
}

bool ReadFrame(IWICImagingFactory* factory, IWICBitmapDecoder* decoder, UINT index, GifFrame& out) {
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(index, frame.Out()))) return false;
  UINT w = 0, h = 0;
  // A zero size or any side above 65535 makes the frame, and every frame after it, be dropped.
  if (FAILED(frame->GetSize(&w, &h)) || w == 0 || h == 0 || w > 65535 || h > 65535) return false;
  // Guarantees that width * height * 4 fits in the UINT byte counts given to CopyPixels.
  if (static_cast<unsigned long long>(w) * h > std::numeric_limits<UINT>::max() / 4) return false;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  ComPtr<IWICMetadataQueryReader> meta;
  // The result is ignored. On failure meta stays null and every read below gets its fallback:
  // position 0, delay 0 (then 1 ms), disposal 0.
  frame->GetMetadataQueryReader(meta.Out());
  out.left = static_cast<int>(ReadNumber(meta.Get(), L"/imgdesc/Left", 0));
  out.top = static_cast<int>(ReadNumber(meta.Get(), L"/imgdesc/Top", 0));
  // Under Wine 8 a frame's control block is lost when an application block follows it (delay
  // and disposal then read as 0); the pictures we ship carry no such blocks.
  out.delayMs = GifDelayMs(static_cast<unsigned>(ReadNumber(meta.Get(), L"/grctlext/Delay", 0)));
  // Masking keeps disposal in 0..7, as GifFrame documents.
  out.disposal = static_cast<int>(ReadNumber(meta.Get(), L"/grctlext/Disposal", 0) & 7);

  WICPixelFormatGUID format{};
  // If the format cannot be read, the frame goes through the converter.
  if (SUCCEEDED(frame->GetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat8bppIndexed))
    return ReadIndexed(factory, decoder, frame.Get(), meta.Get(), out);
  return ReadConverted(factory, frame.Get(), out);
}

GifAnimation Decode(const void* data, std::size_t size) {
  GifAnimation result;
  // Six bytes is the length of a GIF signature; a size above DWORD max could not be handed to
  // InitializeFromMemory. Only the first three bytes are compared.
  if (!data || size < 6 || size > std::numeric_limits<DWORD>::max()) return result;
  if (std::memcmp(data, "GIF", 3) != 0) return result;
  // Declared before every ComPtr, so all of them are destroyed before the ComScope is.
  ComScope com;
  ComPtr<IWICImagingFactory> factory;
  if (!ui::CreateImagingFactory(factory)) return result;
  ComPtr<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), static_cast<DWORD>(size))))
    return result;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.Get(), &GUID_ContainerFormatGif,
                                              WICDecodeMetadataCacheOnLoad, decoder.Out())))
    return result;
  ComPtr<IWICMetadataQueryReader> meta;
  decoder->GetMetadataQueryReader(meta.Out());
  result.width = static_cast<int>(ReadNumber(meta.Get(), L"/logscrdesc/Width", 0));
  result.height = static_cast<int>(ReadNumber(meta.Get(), L"/logscrdesc/Height", 0));

  UINT count = 0;
  if (FAILED(decoder->GetFrameCount(&count))) return result;
  for (UINT i = 0; i < count; ++i) {
    GifFrame frame;
    // The first unreadable frame ends the list; later frames are dropped even if they would
    // decode.
    if (!ReadFrame(factory.Get(), decoder.Get(), i, frame)) break;
    result.frames.push_back(std::move(frame));
  }
  // A screen smaller than its frames (or none given) grows to hold them.
  for (const auto& f : result.frames) {
    // For example, a 100x80 screen with a frame at left 90 and width 20 becomes 110 wide.
    result.width = std::max(result.width, f.left + f.width);
    result.height = std::max(result.height, f.top + f.height);
  }
  // With no frames the result is 0x0 even if the header gave a screen size.
  if (result.frames.empty()) result.width = result.height = 0;
  return result;
}

}  // namespace

int GifDelayMs(unsigned hundredths) {
  const unsigned long long ms = static_cast<unsigned long long>(hundredths) * 10;
  // The 64-bit product cannot overflow. For example, 0 gives 1 ms, 10 gives 100 ms, and 7000 gives
  // 70000, which is clamped to 65535.
  if (ms == 0) return 1;
  return ms > 65535 ? 65535 : static_cast<int>(ms);
}

GifAnimation DecodeGif(const void* data, std::size_t size) {
  try {
    return Decode(data, size);
  } catch (...) {  // out of memory on a huge picture: nothing to show
    return GifAnimation{};
  }
}

GifAnimation DecodeGifFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GifAnimation{};
  std::vector<BYTE> bytes;
  LARGE_INTEGER size{};
  // Empty files and files of 1 GiB or more are refused before any allocation.
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1LL << 30);
  if (ok) {
    try {
      bytes.resize(static_cast<std::size_t>(size.QuadPart));
    } catch (...) {
      ok = false;
    }
  }
  if (ok) {
    DWORD read = 0;
    // One ReadFile call. A short read trims bytes to what arrived, and a failure empties them.
    ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) != FALSE;
    bytes.resize(ok ? read : 0);
  }
  // The handle is closed on every path after a successful open, before decoding starts.
  CloseHandle(file);
  if (!ok) return GifAnimation{};
  return DecodeGif(bytes.data(), bytes.size());
}

}  // namespace controls
