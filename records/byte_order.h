// Big-endian fields on byte spans. Every read and write checks that the bytes exist, so a short
// datagram or file can never be read or written past its end; callers test the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace bytes {

using In = std::span<const std::uint8_t>;
using Out = std::span<std::uint8_t>;

inline bool fits(std::size_t size, std::size_t at, std::size_t width) {
  return at <= size && width <= size - at;
}

inline std::optional<std::uint8_t> get8(In b, std::size_t at) {
  if (!fits(b.size(), at, 1)) return std::nullopt;
  return b[at];
}

inline std::optional<std::uint16_t> get16(In b, std::size_t at) {
  if (!fits(b.size(), at, 2)) return std::nullopt;
  return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

inline std::optional<std::uint32_t> get32(In b, std::size_t at) {
  if (!fits(b.size(), at, 4)) return std::nullopt;
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

inline bool put8(Out b, std::size_t at, std::uint8_t v) {
  if (!fits(b.size(), at, 1)) return false;
  b[at] = v;
  return true;
}

inline bool put16(Out b, std::size_t at, std::uint16_t v) {
  if (!fits(b.size(), at, 2)) return false;
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
  return true;
}

inline bool put32(Out b, std::size_t at, std::uint32_t v) {
  if (!fits(b.size(), at, 4)) return false;
  b[at] = static_cast<std::uint8_t>(v >> 24);
  b[at + 1] = static_cast<std::uint8_t>(v >> 16);
  b[at + 2] = static_cast<std::uint8_t>(v >> 8);
  b[at + 3] = static_cast<std::uint8_t>(v);
  return true;
}

// A read cursor: position and bytes left. Each read either takes the whole field or fails and
// leaves the cursor where it was.
class Reader {
 public:
  explicit Reader(In b) : b_(b) {}

  bool u8(std::uint8_t& v) { return take(get8(b_, pos_), v, 1); }
  bool u16(std::uint16_t& v) { return take(get16(b_, pos_), v, 2); }
  bool u32(std::uint32_t& v) { return take(get32(b_, pos_), v, 4); }
  bool view(std::size_t n, In& out) {
    if (!fits(b_.size(), pos_, n)) return false;
    out = b_.subspan(pos_, n);
    pos_ += n;
    return true;
  }
  bool skip(std::size_t n) {
    In ignored;
    return view(n, ignored);
  }

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return b_.size() - pos_; }

 private:
  template <typename T>
  bool take(std::optional<T> got, T& v, std::size_t width) {
    if (!got) return false;
    v = *got;
    pos_ += width;
    return true;
  }

  In b_;
  std::size_t pos_ = 0;
};

// A write cursor over a fixed buffer that refuses to pass its end; once a write fails, every
// later write fails too, so a builder checks ok() once at the end.
class Writer {
 public:
  explicit Writer(Out b) : b_(b) {}

  Writer& u8(std::uint8_t v) { return step(ok_ && put8(b_, pos_, v), 1); }
  Writer& u16(std::uint16_t v) { return step(ok_ && put16(b_, pos_, v), 2); }
  Writer& u32(std::uint32_t v) { return step(ok_ && put32(b_, pos_, v), 4); }
  Writer& raw(In src) {
    if (!ok_ || !fits(b_.size(), pos_, src.size())) return fail();
    for (std::size_t i = 0; i < src.size(); ++i) b_[pos_ + i] = src[i];
    pos_ += src.size();
    return *this;
  }
  Writer& zeros(std::size_t n) {
    if (!ok_ || !fits(b_.size(), pos_, n)) return fail();
    for (std::size_t i = 0; i < n; ++i) b_[pos_ + i] = 0;
    pos_ += n;
    return *this;
  }

  bool ok() const { return ok_; }
  std::size_t size() const { return pos_; }

 private:
  Writer& step(bool done, std::size_t width) {
    if (!done) return fail();
    pos_ += width;
    return *this;
  }
  Writer& fail() {
    ok_ = false;
    return *this;
  }

  Out b_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace bytes
