/*
 * Fills the class registry with a factory for each listed component class, so that components can
 * be created from a class name and an owner. Bases such as TMenu and TCustomRadioGroup are not
 * listed, only the classes derived from them.
 */
#include "ui/Registration.h"

#include "rtl/Classes.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Containers.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataModule.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Menus.h"
#include "ui/PageControl.h"
#include "ui/PrinterSetupDialog.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TreeView.h"

namespace ui {
namespace {

template <class T>
void Register(const char* name) {
  // T is fixed at compile time, so the lambda captures nothing. It returns a plain pointer to a
  // new object that has been given its owner.
  rtl::RegisterClass(name, [](rtl::TComponent* owner) -> rtl::TComponent* { return new T(owner); });
}

}  // namespace

void RegisterClasses() {
  // The initialiser of a local static runs once, so later calls skip the list. Should a
  // registration throw, the static stays uninitialised and the next call starts again from the
  // first entry. A new component class needs its own entry here.
  static const bool done = [] {
    Register<TForm>("TForm");
    Register<TDataModule>("TDataModule");
    Register<TPanel>("TPanel");
    Register<TGroupBox>("TGroupBox");
    Register<TScrollBox>("TScrollBox");
    Register<TBevel>("TBevel");
    Register<TLabel>("TLabel");
    Register<TEdit>("TEdit");
    Register<TButton>("TButton");
    Register<TBitBtn>("TBitBtn");
    Register<TSpeedButton>("TSpeedButton");
    Register<TCheckBox>("TCheckBox");
    Register<TRadioGroup>("TRadioGroup");
    Register<TComboBox>("TComboBox");
    Register<TListBox>("TListBox");
    Register<TPageControl>("TPageControl");
    Register<TTabSheet>("TTabSheet");
    Register<TTreeView>("TTreeView");
    Register<TImage>("TImage");
    Register<TImageList>("TImageList");
    Register<TMainMenu>("TMainMenu");
    Register<TPopupMenu>("TPopupMenu");
    Register<TMenuItem>("TMenuItem");
    Register<TDBEdit>("TDBEdit");
    Register<TDBCheckBox>("TDBCheckBox");
    Register<TDBRadioGroup>("TDBRadioGroup");
    Register<TDBLookupComboBox>("TDBLookupComboBox");
    Register<TDBGrid>("TDBGrid");
    Register<TDBNavigator>("TDBNavigator");
    Register<TPrinterSetupDialog>("TPrinterSetupDialog");
    return true;
  }();
  (void)done;
}

}  // namespace ui
