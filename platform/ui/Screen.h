#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Graphics.h"

namespace ui {

class TForm;
class TWinControl;

// The screen: the mouse cursor shown over the application and the forms that exist.
class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // The forms that exist, in creation order.
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TForm* Forms(int i) const { return forms_.at(i); }
  // The form in front: the one shown last that is still showing; nullptr when none.
  TForm* ActiveForm() const;
  // The focused control of the active form.
  TWinControl* ActiveControl() const;

  // A renderer's hook for "Cursor", "Forms" and "ActiveForm" changes.
  using TListener = std::function<void(std::string_view property)>;
  int AddChangeListener(TListener listener);
  void RemoveChangeListener(int id);

  // Kept up to date by the forms themselves.
  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  void FormShown(TForm* form);
  void FormHidden(TForm* form);

 private:
  TCursor cursor_ = 0;
  std::vector<TForm*> forms_;
  std::vector<TForm*> shown_;  // front last
  std::vector<std::pair<int, TListener>> listeners_;
  int nextId_ = 1;
  void Changed(std::string_view property);
};

// The process's screen object.
TScreen& TheScreen();
extern TScreen* Screen;

// The hourglass while the platform works on the person's behalf (a company change, a listing, a
// query); the cursor shown before comes back afterwards.
class TBusyCursor {
 public:
  TBusyCursor() : previous_(TheScreen().Cursor()) { TheScreen().SetCursor(crHourGlass); }
  ~TBusyCursor() { TheScreen().SetCursor(previous_); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  TCursor previous_;
};

}  // namespace ui
