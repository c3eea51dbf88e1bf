/*
 * Enters the library's component classes in the class registry, each under its own name as text,
 * so that a component can be created from the name alone. The headers above supply the full class
 * definitions that the registering templates are given.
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
void RegisterClasses() {
  // A local static is initialised once, even when several threads arrive together, so later calls
  // skip the whole list. If a registration throws, the static stays uninitialised and the next
  // call starts again from the first entry.
  static const bool done = [] {
    rtl::RegisterComponentClass<TForm>("TForm");
    rtl::RegisterComponentClass<TDataModule>("TDataModule");
    rtl::RegisterComponentClass<TPanel>("TPanel");
    rtl::RegisterComponentClass<TGroupBox>("TGroupBox");
    rtl::RegisterComponentClass<TScrollBox>("TScrollBox");
    rtl::RegisterComponentClass<TBevel>("TBevel");
    rtl::RegisterComponentClass<TLabel>("TLabel");
    rtl::RegisterComponentClass<TEdit>("TEdit");
    rtl::RegisterComponentClass<TButton>("TButton");
    rtl::RegisterComponentClass<TBitBtn>("TBitBtn");
    rtl::RegisterComponentClass<TSpeedButton>("TSpeedButton");
    rtl::RegisterComponentClass<TCheckBox>("TCheckBox");
    // The concrete group is entered here, while its base TCustomRadioGroup has no entry in this
    // list.
    rtl::RegisterComponentClass<TRadioGroup>("TRadioGroup");
    rtl::RegisterComponentClass<TComboBox>("TComboBox");
    rtl::RegisterComponentClass<TListBox>("TListBox");
    rtl::RegisterComponentClass<TPageControl>("TPageControl");
    // Sheets are components of their own and need an entry besides the page control's.
    rtl::RegisterComponentClass<TTabSheet>("TTabSheet");
    rtl::RegisterComponentClass<TTreeView>("TTreeView");
    rtl::RegisterComponentClass<TImage>("TImage");
    rtl::RegisterComponentClass<TImageList>("TImageList");
    // Both menu kinds are entered, but not their common base TMenu.
    rtl::RegisterComponentClass<TMainMenu>("TMainMenu");
    rtl::RegisterComponentClass<TPopupMenu>("TPopupMenu");
    rtl::RegisterComponentClass<TMenuItem>("TMenuItem");
    rtl::RegisterComponentClass<TDBEdit>("TDBEdit");
    rtl::RegisterComponentClass<TDBCheckBox>("TDBCheckBox");
    rtl::RegisterComponentClass<TDBRadioGroup>("TDBRadioGroup");
    rtl::RegisterComponentClass<TDBLookupComboBox>("TDBLookupComboBox");
    rtl::RegisterComponentClass<TDBGrid>("TDBGrid");
    rtl::RegisterComponentClass<TDBNavigator>("TDBNavigator");
    rtl::RegisterComponentClass<TPrinterSetupDialog>("TPrinterSetupDialog");
    // The value carries no result; it just gives the static something to hold.
    return true;
  }();
  (void)done;
}

}  // namespace ui
