#include "db/RowStore.h"

#include <cstring>
#include <string_view>

namespace db::detail {
namespace {

using rtl::Variant;
using rtl::VarType;

// The tag: the value's type in the low nibble; in the high nibble where it lies: a text of up
// to 8 bytes in its cell gives its length, the others a place.
constexpr unsigned kInText = 15;  // the cell holds offset and length in the text area
constexpr unsigned kAside = 14;   // the cell holds the index of the value kept aside
constexpr size_t kCellText = 8;

// Bytes the value takes in the text area.
size_t TextBytes(const Variant& v) {
  if (v.Type() == VarType::String) {
    const size_t n = v.TextView().size();
    return n <= kCellText ? 0 : n;
  }
  if (v.Type() == VarType::Extended) return sizeof(long double);
  return 0;
}

template <class T>
void PutCell(unsigned char* cell, T v) {
  std::memcpy(cell, &v, sizeof v);
}
template <class T>
T GetCell(const unsigned char* cell) {
  T v;
  std::memcpy(&v, cell, sizeof v);
  return v;
}

}  // namespace

TRow::TRow(const std::vector<Variant>& values) {
  static const std::optional<std::string_view> none;
  Fill(values.size(), [&](size_t k) -> const Variant& { return values[k]; },
       [](size_t) -> const std::optional<std::string_view>& { return none; });
}

TRow::TRow(const std::vector<TRowValue>& values) {
  Fill(values.size(), [&](size_t k) -> const Variant& { return values[k].value; },
       [&](size_t k) -> const std::optional<std::string_view>& { return values[k].text; });
}

TRow::TRow(const TRow& other) {
  if (other.data_) {
    const HeaderData h = other.Header();
    const size_t bytes = sizeof(HeaderData) + 9 * static_cast<size_t>(h.count) + h.textBytes;
    data_ = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    std::memcpy(data_.get(), other.data_.get(), bytes);
  }
  if (other.aside_) aside_ = std::make_unique<std::vector<Variant>>(*other.aside_);
}

template <class ValueOf, class TextOf>
void TRow::Fill(size_t count, ValueOf valueOf, TextOf textOf) {
  size_t text = 0;
  for (size_t k = 0; k < count; ++k) {
    const std::optional<std::string_view>& t = textOf(k);
    text += t ? (t->size() <= kCellText ? 0 : t->size()) : TextBytes(valueOf(k));
  }
  static_assert(sizeof(HeaderData) % 8 == 0);
  data_ = std::make_unique_for_overwrite<unsigned char[]>(sizeof(HeaderData) + 9 * count + text);
  const HeaderData header{static_cast<uint32_t>(count), static_cast<uint32_t>(text)};
  std::memcpy(data_.get(), &header, sizeof header);
  unsigned char* cells = data_.get() + sizeof(HeaderData);
  unsigned char* tags = cells + 8 * count;
  unsigned char* area = tags + count;
  uint32_t used = 0;
  for (size_t k = 0; k < count; ++k) {
    unsigned char* cell = cells + 8 * k;
    const std::optional<std::string_view>& inPlace = textOf(k);
    const Variant& v = valueOf(k);
    const VarType type = inPlace ? VarType::String : v.Type();
    unsigned tag = static_cast<unsigned>(type);
    if (!inPlace && Variant::IsScalarType(type)) {
      PutCell<uint64_t>(cell, v.ScalarBits());
      tags[k] = static_cast<unsigned char>(tag);
      continue;
    }
    PutCell<uint64_t>(cell, 0);
    switch (type) {
      case VarType::String: {
        const std::string_view s = inPlace ? *inPlace : v.TextView();
        if (s.size() <= kCellText) {
          std::memcpy(cell, s.data(), s.size());
          tag |= static_cast<unsigned>(s.size()) << 4;
        } else {
          std::memcpy(area + used, s.data(), s.size());
          PutCell<uint32_t>(cell, used);
          PutCell<uint32_t>(cell + 4, static_cast<uint32_t>(s.size()));
          used += static_cast<uint32_t>(s.size());
          tag |= kInText << 4;
        }
        break;
      }
      case VarType::Extended: {
        const long double x = v.AsExtended();
        std::memcpy(area + used, &x, sizeof x);
        PutCell<uint32_t>(cell, used);
        used += sizeof x;
        tag |= kInText << 4;
        break;
      }
      case VarType::Array: {
        if (!aside_) aside_ = std::make_unique<std::vector<Variant>>();
        PutCell<uint32_t>(cell, static_cast<uint32_t>(aside_->size()));
        aside_->push_back(v);
        tag |= kAside << 4;
        break;
      }
      default: break;
    }
    tags[k] = static_cast<unsigned char>(tag);
  }
}

std::string_view TRow::TextAt(int slot) const {
  const unsigned place = Tags()[slot] >> 4;
  const unsigned char* cell = Cells() + 8 * static_cast<size_t>(slot);
  if (place == kInText)
    return std::string_view(reinterpret_cast<const char*>(TextArea() + GetCell<uint32_t>(cell)),
                            GetCell<uint32_t>(cell + 4));
  return std::string_view(reinterpret_cast<const char*>(cell), place);
}

Variant TRow::GetOther(int slot) const {
  const unsigned tag = Tags()[slot];
  const unsigned char* cell = Cells() + 8 * static_cast<size_t>(slot);
  switch (static_cast<VarType>(tag & 0x0F)) {
    case VarType::String: return Variant::FromText(TextAt(slot));
    case VarType::Extended: {
      long double x;
      std::memcpy(&x, TextArea() + GetCell<uint32_t>(cell), sizeof x);
      return Variant(x);
    }
    case VarType::Array: return (*aside_)[GetCell<uint32_t>(cell)];
    default: break;  // numbers are read in Get
  }
  return Variant::Null();
}

std::vector<Variant> TRow::Values() const {
  std::vector<Variant> out;
  out.reserve(static_cast<size_t>(Size()));
  for (int k = 0; k < Size(); ++k) out.push_back(Get(k));
  return out;
}

}  // namespace db::detail
