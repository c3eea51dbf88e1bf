#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "ui/Control.h"

namespace uiqt {

class TControlView;
class TRenderer;

// Which view shows which kind of control. A control gets the view of its own class or, when its
// class has none, of the nearest registered ancestor: a package's grid derived from the model's
// grid is shown as a grid without registering anything.
class TWidgetRegistry {
 public:
  using TFactory = std::function<std::unique_ptr<TControlView>(ui::TControl& control, TRenderer& renderer)>;

  // Registers (or replaces) the view of model class T and of classes derived from it.
  template <class T>
  void Register(TFactory factory) {
    Insert(Entry{&Matches<T>, &Throw<T>, &Catches<T>, std::move(factory)});
  }

  // The factory for the control's kind; nullptr when not even TControl is registered.
  const TFactory* Find(const ui::TControl& control) const;

  // The registry with the views of every kind the model defines.
  static TWidgetRegistry& Standard();

 private:
  // Class relations are read off the types themselves: a null T* thrown is caught by a handler
  // of any public base of T, which orders the entries most derived first without instances.
  struct Entry {
    bool (*matches)(const ui::TControl&);
    void (*throwNull)();
    bool (*catches)(void (*thrower)());
    TFactory factory;
  };
  std::vector<Entry> entries_;  // every class before its registered ancestors

  template <class T>
  static bool Matches(const ui::TControl& c) {
    if constexpr (std::is_same_v<T, ui::TControl>)
      return true;
    else
      return dynamic_cast<const T*>(&c) != nullptr;
  }
  template <class T>
  [[noreturn]] static void Throw() {
    throw static_cast<T*>(nullptr);
  }
  template <class T>
  static bool Catches(void (*thrower)()) {
    try {
      thrower();
    } catch (T*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }
  void Insert(Entry entry);
};

}  // namespace uiqt
