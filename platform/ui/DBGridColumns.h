#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/StringList.h"
#include "ui/Control.h"
#include "ui/Graphics.h"

namespace db {
class TField;
}

namespace ui {

class TDBGrid;
class TColumn;
class TDBGridColumns;

enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };

// The caption over a grid column: the stored one, else the field's display label.
class TColumnTitle {
 public:
  explicit TColumnTitle(TColumn& column) : column_(column) {}
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool CaptionStored() const { return stored_; }
  // Back to the field's display label.
  void RestoreDefaults();
  TColor Color = clBtnFace;
  TAlignment Alignment = taLeftJustify;

 private:
  TColumn& column_;
  std::string caption_;
  bool stored_ = false;
};

// One column of a data grid: which field it shows and how.
class TColumn {
 public:
  explicit TColumn(TDBGridColumns& owner);
  TColumn(const TColumn&) = delete;
  TColumn& operator=(const TColumn&) = delete;

  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  // The field of that name in the grid's dataset; nullptr while closed, detached or absent.
  db::TField* Field() const;
  TColumnTitle& Title() { return title_; }
  const TColumnTitle& Title() const { return title_; }
  // The grid's colour until one is set.
  TColor Color() const;
  void SetColor(TColor color);
  bool ColorStored() const { return colorStored_; }
  // Editing in the grid only: code may still write the field.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // Texts offered in the cell's drop-down.
  rtl::TStringList& PickList() { return pickList_; }
  const rtl::TStringList& PickList() const { return pickList_; }
  TColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
  void SetButtonStyle(TColumnButtonStyle style);
  // The stored width; a column made for a field fits the field's width and its title.
  int Width() const;
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The stored one, else the field's.
  TAlignment Alignment() const;
  void SetAlignment(TAlignment alignment);
  int DropDownRows = 7;

  // Position in the grid's column list.
  int Index() const;
  TDBGrid& Grid() const;
  TDBGridColumns& Collection() const { return owner_; }

  // One stored property of a column item.
  void SetProperty(const std::string& name, const rtl::TPropValue& value);

 private:
  friend class TColumnTitle;
  friend class TDBGridColumns;
  TDBGridColumns& owner_;
  std::string fieldName_;
  TColumnTitle title_{*this};
  TColor color_ = clWindow;
  bool colorStored_ = false;
  bool readOnly_ = false;
  rtl::TStringList pickList_;
  TColumnButtonStyle buttonStyle_ = cbsAuto;
  int width_ = -1;  // -1: by the field
  bool visible_ = true;
  int alignment_ = -1;  // -1: the field's
  void Changed();
};

enum TDBGridColumnsState { csDefault, csCustomized };

// The columns of a data grid. Stored (or added) columns are kept whatever the data source does;
// without them the grid shows one default column per visible field.
class TDBGridColumns {
 public:
  explicit TDBGridColumns(TDBGrid& grid) : grid_(grid) {}

  int Count() const { return static_cast<int>(columns_.size()); }
  // Raises EListError "List index out of bounds (i)".
  TColumn* Items(int i) const;
  TColumn* operator[](int i) const { return Items(i); }
  // A new last column; the list is customized from then on.
  TColumn* Add();
  void Delete(int i);
  void Clear();
  TDBGridColumnsState State() const { return state_; }
  // csDefault drops the columns and takes the fields' again.
  void SetState(TDBGridColumnsState state);
  // The first column showing the field of that name (letter case ignored); nullptr when none.
  TColumn* Find(const std::string& fieldName) const;
  // The columns of a stored collection ("Columns = < item ... end >").
  void Read(const rtl::TPropValue& collection);

  TDBGrid& Grid() const { return grid_; }

 private:
  friend class TDBGrid;
  TDBGrid& grid_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  TDBGridColumnsState state_ = csDefault;
  // Default columns follow the dataset's visible fields.
  void RebuildDefault();
};

}  // namespace ui
