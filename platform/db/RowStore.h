#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Variant.h"

// Internal to the dataset layer, and to the server that hands its rows over in this form.
namespace db::detail {

// Cells hold numbers and short texts in the byte order the texts are read in.
static_assert(std::endian::native == std::endian::little);

class TRowBuilder;

// A value's tag: its type in the low nibble; in the high nibble where it lies: a text of up to 8
// bytes in its cell gives its length, the others a place.
inline constexpr unsigned kTagInText = 15;  // the cell holds offset and length in the text area
inline constexpr unsigned kTagAside = 14;   // the cell holds the index of the value kept aside

// One stored row in one allocation: an 8-byte cell and a tag byte a value, texts that do not
// fit their cell after the cells. Values that are neither numbers, dates nor texts (arrays)
// are kept aside whole. Rows are read often and replaced whole, never changed in place.
class TRow {
 public:
  TRow() = default;
  explicit TRow(const std::vector<rtl::Variant>& values);
  TRow(TRow&&) noexcept = default;
  TRow& operator=(TRow&&) noexcept = default;
  // A whole copy (a result handed on as it is); the dataset itself only moves rows.
  TRow(const TRow& other);
  TRow& operator=(const TRow& other) {
    if (this != &other) *this = TRow(other);
    return *this;
  }

  int Size() const { return data_ ? static_cast<int>(Header().count) : 0; }
  // Null out of range.
  rtl::Variant Get(int slot) const {
    if (slot < 0 || slot >= Size()) return rtl::Variant::Null();
    const auto type = static_cast<rtl::VarType>(Tags()[slot]);  // a number's tag is its type alone
    if (!rtl::Variant::IsScalarType(type)) return GetOther(slot);
    uint64_t bits;
    std::memcpy(&bits, Cells() + 8 * static_cast<size_t>(slot), sizeof bits);
    return rtl::Variant::FromScalarBits(type, bits);
  }
  // For typed reads without a value built: the type a value holds, the 8 bytes of a number,
  // date or Boolean (IsScalarType), the bytes of a text (String). slot in range only.
  rtl::VarType TypeAt(int slot) const { return static_cast<rtl::VarType>(Tags()[slot] & 0x0F); }
  uint64_t BitsAt(int slot) const {
    uint64_t bits;
    std::memcpy(&bits, Cells() + 8 * static_cast<size_t>(slot), sizeof bits);
    return bits;
  }
  std::string_view TextAt(int slot) const {
    const unsigned place = Tags()[slot] >> 4;
    const unsigned char* cell = Cells() + 8 * static_cast<size_t>(slot);
    if (place == kTagInText) {
      uint32_t at, size;
      std::memcpy(&at, cell, sizeof at);
      std::memcpy(&size, cell + 4, sizeof size);
      return std::string_view(reinterpret_cast<const char*>(TextArea() + at), size);
    }
    return std::string_view(reinterpret_cast<const char*>(cell), place);
  }
  // Whether every value k is Null or of type usual[k]: the common case, checked a byte a value
  // without a branch so that the compiler can take many at once.
  bool TypesAreUsual(const unsigned char* usual) const {
    const int n = Size();
    const unsigned char* tags = Tags();
    constexpr auto null = static_cast<unsigned char>(rtl::VarType::Null);
    unsigned char odd = 0;
    for (int k = 0; k < n; ++k) {
      const unsigned char t = tags[k] & 0x0F;
      odd |= static_cast<unsigned char>((t != usual[k]) & (t != null));
    }
    return odd == 0;
  }
  // Whether the type of every value k is among the bits of allowed[k] (bit t for VarType t).
  bool TypesWithin(const uint16_t* allowed) const {
    const int n = Size();
    const unsigned char* tags = Tags();
    unsigned miss = 0;
    for (int k = 0; k < n; ++k) miss |= ~(allowed[k] >> (tags[k] & 0x0F)) & 1u;
    return miss == 0;
  }
  std::vector<rtl::Variant> Values() const;
  void Clear() {
    data_.reset();
    aside_.reset();
  }

 private:
  struct HeaderData {
    uint32_t count;
    uint32_t textBytes;
  };
  // Layout: the header, the cells, a tag a value, the text area; a cell at a place that does not
  // depend on the number of values.
  HeaderData Header() const {
    HeaderData h;
    std::memcpy(&h, data_.get(), sizeof h);
    return h;
  }
  friend class TRowBuilder;
  rtl::Variant GetOther(int slot) const;
  const unsigned char* Cells() const { return data_.get() + sizeof(HeaderData); }
  const unsigned char* Tags() const { return Cells() + 8 * static_cast<size_t>(Header().count); }
  const unsigned char* TextArea() const { return Tags() + Header().count; }

  std::unique_ptr<unsigned char[]> data_;
  std::unique_ptr<std::vector<rtl::Variant>> aside_;
};

// Lays a row out a value at a time, in slot order, so that a producer writes each value where it
// lies (a text where the engine holds it) without a vector of values between. Kept across rows:
// its buffers are reused.
class TRowBuilder {
 public:
  void Start(size_t count) {
    count_ = count;
    head_.resize(9 * count);
    text_.clear();
    aside_.clear();
    at_ = 0;
  }
  // Numbers, dates, Booleans, Null (Variant::IsScalarType).
  void Scalar(rtl::VarType type, uint64_t bits) {
    std::memcpy(head_.data() + 8 * at_, &bits, sizeof bits);
    head_[8 * count_ + at_++] = static_cast<unsigned char>(type);
  }
  void Null() { Scalar(rtl::VarType::Null, 0); }
  void Text(std::string_view s) {
    if (s.size() > kCellText) return LongText(s);
    // Up to 8 bytes straight into the cell, without a call: two overlapping words, or three bytes.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    uint64_t cell = 0;
    if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, p, sizeof a);
      std::memcpy(&b, p + n - 4, sizeof b);
      cell = a | uint64_t{b} << (8 * (n - 4));
    } else if (n > 0) {
      cell = uint64_t{p[0]} | uint64_t{p[n / 2]} << (8 * (n / 2)) | uint64_t{p[n - 1]} << (8 * (n - 1));
    }
    std::memcpy(head_.data() + 8 * at_, &cell, sizeof cell);
    head_[8 * count_ + at_++] = static_cast<unsigned char>(static_cast<unsigned>(rtl::VarType::String) | n << 4);
  }
  void Value(const rtl::Variant& v) {
    if (rtl::Variant::IsScalarType(v.Type())) return Scalar(v.Type(), v.ScalarBits());
    Other(v);
  }
  TRow Finish() const;

 private:
  static constexpr size_t kCellText = 8;  // a text up to this long lies in its cell
  void LongText(std::string_view s);
  void Other(const rtl::Variant& v);
  size_t count_ = 0, at_ = 0;
  std::vector<unsigned char> head_;  // the cells, then a tag a value
  std::string text_;
  std::vector<rtl::Variant> aside_;
};

}  // namespace db::detail
