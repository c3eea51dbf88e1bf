#pragma once
#include <string>
#include <string_view>

#include "ui/WinControl.h"

namespace ui {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A one-line text box. OnChange runs whenever the text really changes, typed or set by code.
class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(rtl::TComponent* owner);
  UI_CLASS(TCustomEdit, TWinControl)

  // The text; code that sets it also runs OnChange when it differs.
  void SetText(const std::string& text) override;

  // Characters at most, 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // Where the text sits in the box.
  virtual TAlignment Alignment() const { return taLeftJustify; }
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase c);
  char32_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t c);
  // The user changed the text since code last set it.
  bool Modified = false;

  // The selection in characters.
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelStart(int start);
  void SetSelLength(int length);
  void SelectAll();
  std::string SelText() const;
  void ClearText() { SetText(""); }

  TNotifyEvent OnChange;

  // Typing: OnKeyPress, then the character replaces the selection (backspace deletes).
  void KeyPress(char32_t& key) override;
  // The delete key removes the selection or the next character.
  void KeyDown(std::uint16_t& key, TShiftState shift) override;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;

 protected:
  // Runs OnChange.
  virtual void Change();
  void TextChanged() override { Change(); }
  // Before a typed character or deletion changes the text; false drops it. Data-aware edits
  // start their dataset's edit here.
  virtual bool BeforeEditKey(char32_t& /*key*/) { return true; }
  // Whether typing may change the text now.
  virtual bool CanEditText() const { return !readOnly_; }
  // Escape pressed in the edit.
  virtual void EscapeKey() {}
  // The limit typing keeps to (0: none).
  virtual int EffectiveMaxLength() const { return maxLength_; }
  // Sets the text as typing does (Modified, caret after the change).
  void SetTextAsTyped(const std::u32string& text, int caret);

 private:
  int maxLength_ = 0;
  bool readOnly_ = false;
  TEditCharCase charCase_ = ecNormal;
  char32_t passwordChar_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  std::string Cased(const std::string& text) const;
  void DeleteSelectionOr(int direction);
  // The text is kept as UTF-8 and edited in place; a remembered character position and its byte
  // offset make a key at the caret cost the same at any length of text.
  struct TextMark {
    std::uint64_t version = ~std::uint64_t{0};  // of the text it was taken from
    int chars = 0;      // a character position ...
    std::size_t byte = 0;  // ... and its byte offset
    int total = 0;      // characters of the text
  };
  mutable TextMark mark_;
  const TextMark& Mark() const;
  int CharCount() const { return Mark().total; }
  std::size_t ByteAt(int chars) const;
  // Replaces the characters [start, start + length) by typed text, as typing does.
  void ReplaceTyped(int start, int length, const std::string& with);
};

// The plain edit of a form.
class TEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
  UI_CLASS(TEdit, TCustomEdit)
};

}  // namespace ui
