#pragma once
#include "ui/DBNavigator.h"

namespace ctl {

// The package's navigator: the platform navigator, whose delete asks the user through the
// interaction interface first and whose buttons follow the dataset's position and state.
class TZNavegador : public ui::TDBNavigator {
 public:
  explicit TZNavegador(rtl::TComponent* owner);
  UI_CLASS(TZNavegador, ui::TDBNavigator)
};

}  // namespace ctl
