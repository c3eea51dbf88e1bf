#pragma once
#include <memory>

#include "ui/Graphics.h"

namespace uiqt {

// The screen's cursor drawn over the whole application: while the model's screen cursor is not
// the default one, Qt's override cursor shows it. One follower serves every renderer.
class TScreenCursor {
 public:
  // The process's follower, made when the first holder asks and gone with the last.
  static std::shared_ptr<TScreenCursor> Shared();

  TScreenCursor();
  ~TScreenCursor();
  TScreenCursor(const TScreenCursor&) = delete;
  TScreenCursor& operator=(const TScreenCursor&) = delete;

 private:
  int listener_ = 0;
  bool overriding_ = false;
  void Follow(ui::TCursor cursor);
};

}  // namespace uiqt
