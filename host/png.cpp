/*
 * Moves pixels between PNG files and worlds a row at a time, converting the order of the channels
 * and their full values on the way. Inside, a failed step throws CodecFailure, and the public
 * functions turn it into a HostError with the path. A file is written under a temporary name and
 * takes its real name only when complete. A mutex held throughout lets StopWriting wait until that
 * file is gone.
 */
#include "host/png.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <mutex>

#include "host/error.h"

namespace {

using Microsoft::WRL::ComPtr;
namespace fs = std::filesystem;

// The two layouts that the codec has for alpha, and for each of their channels the channel of a world.
struct Layout {
  const GUID& format;
  int channels[4];
  uint32_t fullValue;
  int channelBytes;
};

// Read as stored channel to world channel: the first byte is blue, which is channel 3 of a world,
// and the last is alpha, channel 0.
const Layout k8Bit = {GUID_WICPixelFormat32bppBGRA, {3, 2, 1, 0}, 255, 1};
const Layout k16Bit = {GUID_WICPixelFormat64bppRGBA, {1, 2, 3, 0}, 65535, 2};

// Carries no message, since the path is known only where it is caught.
struct CodecFailure {};

std::mutex gUnfinishedFile;  // Locked while there is one.
// Set by StopWriting without the lock while another thread encodes, hence atomic.
std::atomic<bool> gWritingStopped;

void Check(HRESULT result) {
  if (FAILED(result)) throw CodecFailure();
}

ComPtr<IWICImagingFactory> MakeFactory() {
  // COM must be initialised on each thread that creates objects. Repeating the call on one thread
  // merely returns S_FALSE.
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  ComPtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
  return factory;
}

// Rounds to the nearest: 16384 of 32768 becomes 32768 of 65535. The clamp keeps channels above the
// full value, such as garbage, from overflowing the 16-bit result. The largest product, 32768 *
// 65535, still fits 32 bits.
uint16_t Rescale(uint32_t value, uint32_t fromFull, uint32_t toFull) {
  return uint16_t((std::min(value, fromFull) * toFull + fromFull / 2) / fromFull);
}

// The decoder makes do with a file that has lost its end.
bool EndsLikePng(const fs::path& path) {
  constexpr std::string_view kEnd = "IEND\xAE\x42\x60\x82";
  std::ifstream file(path, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(file), {});
  // Found anywhere, so bytes appended after the end of the image do no harm.
  return bytes.rfind(kEnd) != std::string::npos;
}

ComPtr<IWICStream> OpenFile(const fs::path& path, DWORD access) {
  ComPtr<IWICStream> stream;
  Check(MakeFactory()->CreateStream(&stream));
  Check(stream->InitializeFromFilename(path.c_str(), access));
  return stream;
}

World Decode(IStream* stream, bool deep) {
  const ComPtr<IWICImagingFactory> factory = MakeFactory();
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  Check(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
  Check(decoder->GetFrame(0, &frame));
  UINT width = 0;
  UINT height = 0;
  WICPixelFormatGUID format;
  Check(frame->GetSize(&width, &height));
  Check(frame->GetPixelFormat(&format));

  // Wine converts to nothing of 16 bits, so those formats are read as they are.
  const int deepChannels = format == GUID_WICPixelFormat64bppRGBA   ? 4
                           : format == GUID_WICPixelFormat48bppRGB  ? 3
                           : format == GUID_WICPixelFormat16bppGray ? 1
                                                                    : 0;
  const Layout& layout = deepChannels ? k16Bit : k8Bit;
  const int stored = deepChannels ? deepChannels : 4;
  ComPtr<IWICBitmapSource> source;
  // Asking for the format that the frame already has leaves its samples unconverted.
  Check(WICConvertBitmapSource(deepChannels ? format : layout.format, frame.Get(), &source));

  World world = MakeGarbageWorld({int(width), int(height)}, deep);
  std::vector<uint8_t> row(size_t{width} * stored * layout.channelBytes);
  for (int y = 0; y < world.size.height; ++y) {
    const WICRect rect = {0, y, world.size.width, 1};
    Check(source->CopyPixels(&rect, UINT(row.size()), UINT(row.size()), row.data()));
    for (int x = 0; x < world.size.width; ++x) {
      Pixel pixel;
      for (int c = 0; c < 4; ++c) {
        // Stays as it is only for the alpha of a format without alpha, which makes the pixel
        // opaque.
        uint32_t value = layout.fullValue;
        if (c < 3 || stored == 4) {
          // Replaces just the low bytes; the full value has no bits above them. With one stored
          // channel, c % stored is 0 for all three colours, so grey is copied into each.
          std::memcpy(&value, &row[(x * stored + c % stored) * layout.channelBytes], layout.channelBytes);
        }
        // The file's depth and the world's are independent: 65535 from a 16-bit file becomes 255
        // in an 8-bit world.
        pixel[layout.channels[c]] = Rescale(value, layout.fullValue, FullValue(world));
      }
      SetPixel(world, x, y, pixel);
    }
  }
  return world;
}

void Encode(IStream* stream, const World& world, bool swapBytes) {
  const ComPtr<IWICImagingFactory> factory = MakeFactory();
  const Layout& layout = world.deep ? k16Bit : k8Bit;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  WICPixelFormatGUID format = layout.format;
  Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
  Check(encoder->Initialize(stream, WICBitmapEncoderNoCache));
  Check(encoder->CreateNewFrame(&frame, nullptr));
  Check(frame->Initialize(nullptr));
  Check(frame->SetSize(world.size.width, world.size.height));
  Check(frame->SetPixelFormat(&format));
  // SetPixelFormat may put another format in place of the one asked for, and the rows below would
  // then be misread.
  if (format != layout.format) throw CodecFailure();

  std::vector<uint8_t> row(size_t(world.size.width) * 4 * layout.channelBytes);
  for (int y = 0; y < world.size.height; ++y) {
    // Looked at before each row, so that StopWriting needn't wait for a whole image.
    if (gWritingStopped) throw CodecFailure();
    for (int x = 0; x < world.size.width; ++x) {
      const Pixel pixel = PixelAt(world, x, y);
      for (int c = 0; c < 4; ++c) {
        const uint16_t channel = pixel[layout.channels[c]];
        const uint16_t scaled = world.deep ? Rescale(channel, PF_MAX_CHAN16, layout.fullValue) : channel;
        const uint16_t value = swapBytes ? std::rotl(scaled, 8) : scaled;
        // At 8 bits this copies only the low byte, which holds the whole value.
        std::memcpy(&row[(4 * x + c) * layout.channelBytes], &value, layout.channelBytes);
      }
    }
    Check(frame->WritePixels(1, UINT(row.size()), UINT(row.size()), row.data()));
  }
  // The frame has to be committed before its encoder; the file is complete only after both.
  Check(frame->Commit());
  Check(encoder->Commit());
}

// Wine 8's encoder exchanges the bytes of 16-bit channels, and Windows' doesn't. One pixel tells which we
// have.
bool EncoderSwapsBytes() {
  World probe = MakeClearWorld({1, 1}, true);
  // The value must change when its bytes are exchanged. 1 is written as 2 and reads back as 1, but
  // exchanged it is 512 and reads back as 256. The full value, 65535 in the file, would look the
  // same either way.
  SetPixel(probe, 0, 0, {1, 1, 1, 1});
  ComPtr<IStream> memory;
  Check(CreateStreamOnHGlobal(nullptr, TRUE, &memory));
  Encode(memory.Get(), probe, false);
  Check(memory->Seek({}, STREAM_SEEK_SET, nullptr));
  return PixelAt(Decode(memory.Get(), true), 0, 0) != PixelAt(probe, 0, 0);
}

}  // namespace

World ReadPng(const fs::path& path, bool deep) try {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored))
    throw HostError("can't read " + path.string() + ": there is no such file");
  if (!EndsLikePng(path)) throw CodecFailure();
  return Decode(OpenFile(path, GENERIC_READ).Get(), deep);
} catch (const CodecFailure&) {
  throw HostError("can't read " + path.string() + ": it must be a whole, undamaged PNG file");
}

void WritePng(const fs::path& path, const World& world) {
  // Held until the temporary file has been renamed or deleted, the handler below included.
  const std::lock_guard lock(gUnfinishedFile);
  fs::path unfinished = path;
  // The process id keeps two processes that write the same path apart.
  unfinished += "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  try {
    // The stream is a temporary that ends with this statement, or when it throws, so the file is
    // closed before it is moved or deleted.
    Encode(OpenFile(unfinished, GENERIC_WRITE).Get(), world, world.deep && EncoderSwapsBytes());
    if (!MoveFileExW(unfinished.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) throw CodecFailure();
  } catch (const CodecFailure&) {
    DeleteFileW(unfinished.c_str());
    if (gWritingStopped) throw HostError("interrupted");
    throw HostError("can't write " + path.string() +
                    ": it must be a file in a folder that exists and is writable");
  }
}

void StopWriting() {
  // The flag comes first, so that a running Encode gives up at its next row. The mutex is then
  // kept locked, which blocks later calls of WritePng.
  gWritingStopped = true;
  gUnfinishedFile.lock();
}
