#include "win32/mpeg_file.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace jelt::win32 {

// Reads the file through a buffer of its own: libmpg123 asks for every frame header and
// body separately, and walking all the frames of a long file one small read at a time
// would cost a call into the kernel for each.
class MpegFile::Reader {
 public:
  explicit Reader(std::unique_ptr<platform::OpenFile> file)
      : file_(std::move(file)), buffer_(kBufferBytes) {}

  static mpg123_ssize_t ReadThunk(void* self, void* out, size_t bytes) {
    return static_cast<Reader*>(self)->Read(static_cast<unsigned char*>(out), bytes);
  }
  static off_t SeekThunk(void* self, off_t offset, int whence) {
    return static_cast<Reader*>(self)->Seek(offset, whence);
  }

 private:
  static constexpr std::size_t kBufferBytes = 64 * 1024;

  mpg123_ssize_t Read(unsigned char* out, std::size_t bytes) {
    std::size_t done = 0;
    while (done < bytes) {
      if (position_ < buffer_start_ || position_ >= buffer_start_ + fill_) {
        if (!Refill()) break;
        if (fill_ == 0) break;
      }
      const std::size_t from = static_cast<std::size_t>(position_ - buffer_start_);
      const std::size_t take = std::min(bytes - done, fill_ - from);
      std::memcpy(out + done, buffer_.data() + from, take);
      position_ += take;
      done += take;
    }
    return failed_ && done == 0 ? -1 : static_cast<mpg123_ssize_t>(done);
  }

  bool Refill() {
    buffer_start_ = position_;
    fill_ = 0;
    const std::optional<std::size_t> got = file_->ReadAt(
        position_, std::span<char>(reinterpret_cast<char*>(buffer_.data()), buffer_.size()));
    failed_ = !got;
    if (!got) return false;
    fill_ = *got;
    return true;
  }

  off_t Seek(off_t offset, int whence) {
    std::int64_t target = offset;
    if (whence == SEEK_CUR) target += static_cast<std::int64_t>(position_);
    if (whence == SEEK_END) {
      const std::optional<std::uint64_t> length = file_->Length();
      if (!length) return -1;
      target += static_cast<std::int64_t>(*length);
    }
    // off_t is 32 bits wide in this build: a song of 2 GB or more cannot be told where to go.
    if (target < 0 || target > 0x7FFFFFFF) return -1;
    position_ = static_cast<std::uint64_t>(target);
    return static_cast<off_t>(target);
  }

  const std::unique_ptr<platform::OpenFile> file_;
  std::vector<unsigned char> buffer_;
  std::uint64_t buffer_start_ = 0;  // file offset of buffer_[0]
  std::size_t fill_ = 0;
  std::uint64_t position_ = 0;
  bool failed_ = false;
};

void MpegFile::HandleDeleter::operator()(mpg123_handle_struct* handle) const {
  mpg123_delete(handle);
}

MpegFile::MpegFile(std::unique_ptr<Reader> reader,
                   std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle)
    : reader_(std::move(reader)), handle_(std::move(handle)) {}

MpegFile::~MpegFile() = default;

std::unique_ptr<MpegFile> MpegFile::Open(std::unique_ptr<platform::OpenFile> file) {
  if (!file) return nullptr;
  auto reader = std::make_unique<Reader>(std::move(file));
  int error = MPG123_OK;
  std::unique_ptr<mpg123_handle_struct, HandleDeleter> handle(mpg123_new(nullptr, &error));
  if (!handle) return nullptr;
  std::unique_ptr<MpegFile> opened(new MpegFile(std::move(reader), std::move(handle)));
  if (!opened->Prepare()) return nullptr;
  return opened;
}

// Sets the decoder up as mpg123_open_fixed does for a named file, over our own reader:
// one output format for the whole file (so a stream stitched from different files cannot
// change it mid-way), then a walk over every frame, which makes the length exact.
bool MpegFile::Prepare() {
  mpg123_handle* const mh = handle_.get();
  const bool configured =
      mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_FRANKENSTEIN, 0) == MPG123_OK &&
      mpg123_format_none(mh) == MPG123_OK &&
      mpg123_format2(mh, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
      mpg123_replace_reader_handle(mh, &Reader::ReadThunk, &Reader::SeekThunk, nullptr) ==
          MPG123_OK;
  if (!configured || mpg123_open_handle(mh, reader_.get()) != MPG123_OK) return false;
  int channels = 0;
  int encoding = 0;
  if (mpg123_getformat(mh, &rate_, &channels, &encoding) != MPG123_OK || rate_ <= 0) return false;
  if (mpg123_format_none(mh) != MPG123_OK ||
      mpg123_format(mh, rate_, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
      mpg123_scan(mh) != MPG123_OK) {
    return false;
  }
  length_samples_ = mpg123_length(mh);
  return length_samples_ > 0;
}

std::span<unsigned char> MpegFile::DecodeFrame() {
  for (;;) {
    off_t frame_number = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    const int result = mpg123_decode_frame(handle_.get(), &frame_number, &audio, &bytes);
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return {};
    if (bytes > 0) return {audio, bytes};
  }
}

bool MpegFile::SeekSample(std::int64_t sample) {
  return sample >= 0 && sample <= 0x7FFFFFFF &&
         mpg123_seek(handle_.get(), static_cast<off_t>(sample), SEEK_SET) >= 0;
}

void MpegFile::SetGain(double gain) {
  mpg123_volume(handle_.get(), gain);
}

}  // namespace jelt::win32
