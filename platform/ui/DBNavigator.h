#pragma once
#include <functional>
#include <string>

#include "db/DataSource.h"
#include "db/DbTypes.h"
#include "ui/ControlStrings.h"
#include "ui/WinControl.h"
#include "ui/detail/ControlLinks.h"

namespace ui {

enum TNavigateBtn : int { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel,
                    nbRefresh };
using TNavButtonSet = db::TSmallSet<TNavigateBtn>;
using TNavClickEvent = std::function<void(rtl::TObject* sender, TNavigateBtn button)>;

// Buttons that move through a data source's dataset and insert, delete, edit, post and cancel
// its rows. Its buttons do not take the focus.
class TDBNavigator : public TWinControl {
 public:
  explicit TDBNavigator(rtl::TComponent* owner);
  ~TDBNavigator() override;
  UI_CLASS(TDBNavigator, TWinControl)

  db::TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(db::TDataSource* source);
  TNavButtonSet VisibleButtons() const { return visible_; }
  void SetVisibleButtons(TNavButtonSet buttons);
  // Hints by button position; an empty or missing entry keeps the button's own hint.
  TControlStrings& Hints() { return hints_; }
  std::string ButtonHint(TNavigateBtn button) const;
  // Whether the button could be pressed now (the dataset's position and state).
  bool ButtonEnabled(TNavigateBtn button) const;
  // Delete asks first.
  bool ConfirmDelete = true;
  bool Flat = false;

  TNavClickEvent BeforeAction;
  TNavClickEvent OnClick;

  // Presses the button: BeforeAction, the dataset's operation, OnClick. Errors go on to the
  // caller (a person's press shows them in the error box).
  virtual void BtnClick(TNavigateBtn button);

  bool FocusOnClick() const override { return false; }
  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetEvent(const std::string& eventName, const std::any& handler) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;

 private:
  detail::TControlDataLink link_;
  TNavButtonSet visible_{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost,
                         nbCancel, nbRefresh};
  TControlStrings hints_;
};

}  // namespace ui
