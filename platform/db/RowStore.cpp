/*
 * Packs the values of a row into one block of bytes and reads them back. TRowBuilder gathers
 * cells, tags and long texts in its own buffers, in slot order after Start, and Finish copies them
 * into an exactly sized TRow. What is written here and what GetOther and TextAt read must agree on
 * the tag's two nibbles and on offsets counted from the start of the text area.
 */
#include "db/RowStore.h"

#include <cstring>
#include <string_view>

namespace db::detail {
namespace {

using rtl::Variant;
using rtl::VarType;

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
  TRowBuilder b;
  b.Start(values.size());
  for (const Variant& v : values) b.Value(v);
  *this = b.Finish();
}

TRow::TRow(const TRow& other) {
  if (other.data_) {
    const HeaderData h = other.Header();
    // Nine bytes a value are its 8-byte cell and its tag: three values with 10 bytes of long text
    // take 8 + 27 + 10 = 45 bytes.
    const size_t bytes = sizeof(HeaderData) + 9 * static_cast<size_t>(h.count) + h.textBytes;
    data_ = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    std::memcpy(data_.get(), other.data_.get(), bytes);
  }
  if (other.aside_) aside_ = std::make_unique<std::vector<Variant>>(*other.aside_);
}

// Offset and length each fill half of the cell. The offset must be taken before the append, while
// text_.size() is still where this text will begin.
void TRowBuilder::LongText(std::string_view s) {
  unsigned char* cell = head_.data() + 8 * at_;
  PutCell<uint32_t>(cell, static_cast<uint32_t>(text_.size()));
  PutCell<uint32_t>(cell + 4, static_cast<uint32_t>(s.size()));
  text_.append(s);
  head_[8 * count_ + at_++] = static_cast<unsigned char>(static_cast<unsigned>(VarType::String) | kTagInText << 4);
}

void TRowBuilder::Other(const Variant& v) {
  if (v.Type() == VarType::String) return Text(v.TextView());
  unsigned char* cell = head_.data() + 8 * at_;
  unsigned tag = static_cast<unsigned>(v.Type());
  // Only four bytes of the cell are filled below, so it is zeroed first to leave nothing of an
  // earlier row in the reused buffer.
  PutCell<uint64_t>(cell, 0);
  if (v.Type() == VarType::Extended) {
    const long double x = v.AsExtended();
    PutCell<uint32_t>(cell, static_cast<uint32_t>(text_.size()));
    text_.append(reinterpret_cast<const char*>(&x), sizeof x);
    tag |= kTagInText << 4;
  } else if (v.Type() == VarType::Array) {
    PutCell<uint32_t>(cell, static_cast<uint32_t>(aside_.size()));
    aside_.push_back(v);
    tag |= kTagAside << 4;
  }
  head_[8 * count_ + at_++] = static_cast<unsigned char>(tag);
}

TRow TRowBuilder::Finish() const {
  TRow row;
  using Header = TRow::HeaderData;
  static_assert(sizeof(Header) % 8 == 0);
  row.data_ = std::make_unique_for_overwrite<unsigned char[]>(sizeof(Header) + head_.size() + text_.size());
  const Header header{static_cast<uint32_t>(count_), static_cast<uint32_t>(text_.size())};
  std::memcpy(row.data_.get(), &header, sizeof header);
  // A row of no columns has no cells: memcpy must not be handed the empty vector's null data.
  if (!head_.empty()) std::memcpy(row.data_.get() + sizeof header, head_.data(), head_.size());
  if (!text_.empty()) std::memcpy(row.data_.get() + sizeof header + head_.size(), text_.data(), text_.size());
  // The values are copied, not moved, because Finish is const and leaves the builder as it was;
  // rows without arrays do without the vector.
  if (!aside_.empty()) row.aside_ = std::make_unique<std::vector<Variant>>(aside_);
  return row;
}

Variant TRow::GetOther(int slot) const {
  const unsigned tag = Tags()[slot];
  const unsigned char* cell = Cells() + 8 * static_cast<size_t>(slot);
  switch (static_cast<VarType>(tag & 0x0F)) {
    case VarType::String: return Variant::FromText(TextAt(slot));
    case VarType::Extended: {
      long double x;
      // The text area has no alignment, so the number is copied out rather than read through a
      // pointer.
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
