// The views of the kinds the user-interface model defines, by model class.
#include "qt/ButtonViews.h"
#include "qt/DataViews.h"
#include "qt/EditView.h"
#include "qt/FormView.h"
#include "qt/GridView.h"
#include "qt/ListViews.h"
#include "qt/PageViews.h"
#include "qt/StaticViews.h"
#include "qt/TreeViewView.h"
#include "qt/WidgetRegistry.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Containers.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TreeView.h"

namespace uiqt {
namespace {

// The view class V made for a control known to be of model class T.
template <class T, class V>
void Add(TWidgetRegistry& r) {
  r.Register<T>([](ui::TControl& c, TRenderer& renderer) -> std::unique_ptr<TControlView> {
    return std::make_unique<V>(static_cast<T&>(c), renderer);
  });
}

// A control of a kind nobody registered is still placed, as an empty box.
class TPlainView : public TControlView {
 public:
  TPlainView(ui::TControl& control, TRenderer& renderer) : TControlView(control, renderer) {
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    SetWidget(w);
  }
};

}  // namespace

TWidgetRegistry& TWidgetRegistry::Standard() {
  static TWidgetRegistry registry = [] {
    TWidgetRegistry r;
    Add<ui::TControl, TPlainView>(r);
    Add<ui::TForm, TFormView>(r);
    Add<ui::TPanel, TPanelView>(r);
    Add<ui::TGroupBox, TGroupBoxView>(r);
    Add<ui::TScrollBox, TScrollBoxView>(r);
    Add<ui::TBevel, TBevelView>(r);
    Add<ui::TLabel, TLabelView>(r);
    Add<ui::TImage, TImageView>(r);
    Add<ui::TButton, TButtonView>(r);
    Add<ui::TSpeedButton, TSpeedButtonView>(r);
    Add<ui::TCustomCheckBox, TCheckBoxView>(r);
    Add<ui::TCustomEdit, TEditView>(r);
    Add<ui::TCustomComboBox, TComboBoxView>(r);
    Add<ui::TListBox, TListBoxView>(r);
    Add<ui::TCustomRadioGroup, TRadioGroupView>(r);
    Add<ui::TPageControl, TPageControlView>(r);
    Add<ui::TTabSheet, TTabSheetView>(r);
    Add<ui::TTreeView, TTreeViewView>(r);
    Add<ui::TDBGrid, TDBGridView>(r);
    Add<ui::TDBLookupComboBox, TDBLookupComboBoxView>(r);
    Add<ui::TDBNavigator, TDBNavigatorView>(r);
    return r;
  }();
  return registry;
}

}  // namespace uiqt
