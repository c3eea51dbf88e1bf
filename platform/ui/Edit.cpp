/*
 * Keeps the text, caret and selection of a one-line box in step. Code changes the text through
 * SetText, which clears Modified; keys come through KeyPress and KeyDown, which ask BeforeEditKey
 * and CanEditText and end in ReplaceTyped, which sets Modified. Positions count characters while
 * the text is UTF-8 bytes, so Mark and ByteAt translate between them from a cached position tied
 * to the text's version.
 */
#include "ui/Edit.h"

#include <algorithm>

#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "ui/detail/Utf8.h"

namespace ui {

using rtl::Is;

TCustomEdit::TCustomEdit(rtl::TComponent* owner) : TWinControl(owner) {
  InitColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

std::string TCustomEdit::Cased(const std::string& text) const {
  switch (charCase_) {
    case ecUpperCase: return rtl::UpperCase(text);
    case ecLowerCase: return rtl::LowerCase(text);
    case ecNormal: break;
  }
  return text;
}

// Modified is cleared even when the text stays the same. The comparison follows the casing, so
// setting "abc" on an upper-case edit that holds "ABC" is no change.
void TCustomEdit::SetText(const std::string& text) {
  std::string t = Cased(text);
  Modified = false;
  if (t == Text()) return;
  int length = detail::Utf8Length(t);
  // The caret is pulled inside the new text before the base class stores it, so a change handler
  // never finds it past the end.
  selStart_ = std::min(selStart_, length);
  selLength_ = 0;
  TWinControl::SetText(t);
}

void TCustomEdit::SetTextAsTyped(const std::u32string& text, int caret) {
  std::string t = detail::Utf8Encode(text);
  selStart_ = caret;
  selLength_ = 0;
  if (t != Text()) {
    Modified = true;
    TWinControl::SetText(t);
  }
  Changed("Selection");
}

void TCustomEdit::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  Changed("MaxLength");
}

void TCustomEdit::SetReadOnly(bool v) {
  if (v == readOnly_) return;
  readOnly_ = v;
  Changed("ReadOnly");
}

void TCustomEdit::SetCharCase(TEditCharCase c) {
  charCase_ = c;
  Changed("CharCase");
  // Existing text is recased at once. Going back to ecNormal leaves it as it stands, because the
  // earlier casing is not kept.
  if (c != ecNormal) SetText(Text());
}

void TCustomEdit::SetPasswordChar(char32_t c) {
  passwordChar_ = c;
  Changed("PasswordChar");
}

void TCustomEdit::SetSelStart(int start) {
  selStart_ = std::clamp(start, 0, CharCount());
  selLength_ = 0;
  Changed("Selection");
}

void TCustomEdit::SetSelLength(int length) {
  // The length counts from the caret, so set SelStart first; setting it afterwards drops the
  // selection. With 5 characters and the caret at 3, a length of 10 becomes 2.
  selLength_ = std::clamp(length, 0, CharCount() - selStart_);
  Changed("Selection");
}

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = CharCount();
  Changed("Selection");
}

std::string TCustomEdit::SelText() const {
  const int start = std::min(selStart_, CharCount());
  const std::size_t from = ByteAt(start);
  return Text().substr(from, ByteAt(std::min(start + selLength_, CharCount())) - from);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

namespace {
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

const TCustomEdit::TextMark& TCustomEdit::Mark() const {
  // The whole text is counted again only when its version differs from the mark's; the mark then
  // restarts at position 0.
  if (mark_.version != TextVersion()) mark_ = {TextVersion(), 0, 0, detail::Utf8Length(Text())};
  return mark_;
}

// Walks from the remembered mark, forwards or backwards, stepping over continuation bytes. In
// "aéb" character 2 is at byte 3, since é takes two bytes. A position past the end gives the size
// of the text. The mark stays where the walk ended, ready for a nearby position.
std::size_t TCustomEdit::ByteAt(int chars) const {
  Mark();
  const std::string& t = Text();
  while (mark_.chars < chars && mark_.byte < t.size()) {
    ++mark_.byte;
    while (mark_.byte < t.size() && Continuation(t[mark_.byte])) ++mark_.byte;
    ++mark_.chars;
  }
  while (mark_.chars > chars && mark_.byte > 0) {
    --mark_.byte;
    while (mark_.byte > 0 && Continuation(t[mark_.byte])) --mark_.byte;
    --mark_.chars;
  }
  return mark_.byte;
}

// Expects start and length within the text; both callers clamp them first.
void TCustomEdit::ReplaceTyped(int start, int length, const std::string& with) {
  const int withChars = detail::Utf8Length(with);
  const int total = CharCount() - length + withChars;
  const std::size_t from = ByteAt(start);
  const std::size_t bytes = ByteAt(start + length) - from;
  selStart_ = start + withChars;
  selLength_ = 0;
  if (SpliceText(from, bytes, with)) {
    // The mark is renewed before the notification, so handlers that read the selection need no
    // recount. The total is worked out, not counted: replacing 2 of 10 characters by 1 leaves 9.
    mark_ = {TextVersion(), selStart_, from + with.size(), total};
    Modified = true;
    NotifyTextChanged();
  }
  Changed("Selection");
}

void TCustomEdit::DeleteSelectionOr(int direction) {
  const int total = CharCount();
  int start = std::min(selStart_, total);
  int length = std::min(selLength_, total - start);
  // Without a selection, one character before or after the caret is taken instead. At the edge of
  // the text the length stays 0 and nothing is changed or notified.
  if (length == 0) {
    if (direction < 0 && start > 0) {
      --start;
      length = 1;
    } else if (direction > 0 && start < total) {
      length = 1;
    }
  }
  if (length == 0) return;
  ReplaceTyped(start, length, "");
}

void TCustomEdit::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key == 0) return;
  if (key == U'\x1b') {
    EscapeKey();
    return;
  }
  if (key == U'\r' || key == U'\n' || key == U'\t') return;
  // BeforeEditKey has to run before CanEditText, because it may start an edit that decides whether
  // typing is allowed. It may also drop the key by setting it to 0.
  if (!BeforeEditKey(key) || key == 0) return;
  if (!CanEditText()) return;
  if (key == U'\b') {
    DeleteSelectionOr(-1);
    return;
  }
  const std::string typed = Cased(detail::Utf8Encode(key));
  const int total = CharCount();
  int start = std::min(selStart_, total);
  int length = std::min(selLength_, total - start);
  int limit = EffectiveMaxLength();
  // The replaced selection is given back before the limit is tested. With a limit of 10 and 10
  // characters, a key is dropped, but with 3 of them selected it fits: 10 - 3 + 1 = 8.
  if (limit > 0 && total - length + detail::Utf8Length(typed) > limit) return;
  ReplaceTyped(start, length, typed);
}

void TCustomEdit::KeyDown(std::uint16_t& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key != VK_DELETE) return;
  // The delete key is not a character, so BeforeEditKey is given U+007F in its place and can
  // refuse it like a typed one.
  char32_t asChar = U'\x7f';
  if (!BeforeEditKey(asChar) || asChar == 0 || !CanEditText()) return;
  DeleteSelectionOr(+1);
}

void TCustomEdit::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "MaxLength")) return SetMaxLength(int(value.AsInt()));
  if (Is(name, "ReadOnly")) return SetReadOnly(value.AsBool());
  if (Is(name, "CharCase"))
    return SetCharCase(TEditCharCase(rtl::EnumValue(value, {"ecNormal", "ecUpperCase", "ecLowerCase"})));
  if (Is(name, "PasswordChar")) {
    const std::string& s = value.AsText();
    std::u32string c = detail::Utf8Decode(s);
    return SetPasswordChar(c.empty() ? 0 : c[0]);
  }
  if (rtl::InList(name, {"AutoSelect", "AutoSize", "BorderStyle", "HideSelection",
                            "OEMConvert", "BevelInner", "BevelOuter", "BevelKind", "BevelEdges",
                            "NumbersOnly", "TextHint", "Alignment"}))
    return;
  TWinControl::SetProperty(name, value);
}

void TCustomEdit::SetEvent(const std::string& eventName, const std::any& handler) {
  if (Is(eventName, "OnChange")) {
    OnChange = rtl::HandlerAs<TNotifyEvent>(handler, eventName);
    return;
  }
  TWinControl::SetEvent(eventName, handler);
}

}  // namespace ui
