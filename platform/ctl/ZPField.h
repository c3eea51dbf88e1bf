#pragma once
#include <string>

#include "rtl/StringList.h"
#include "ui/SpeedButton.h"

namespace db {
class TDataSet;
class IAppServerConnection;
}  // namespace db

namespace ctl {

// The field picker: a button whose settings drive the lookup dialog that its click handler
// opens: the SQL lines of the list, the list's columns to copy (Variables) into the destination
// dataset's fields (Destino, line by line), the column titles and the dialog's caption. The
// dialog hands back the accepted row's values (Valores) and the lookup value.
class TZPField : public ui::TSpeedButton {
 public:
  explicit TZPField(rtl::TComponent* owner);
  UI_CLASS(TZPField, ui::TSpeedButton)

  rtl::TStringList& SQL() { return sql_; }
  const rtl::TStringList& SQL() const { return sql_; }
  // Column names of the list, one a line.
  rtl::TStringList& Variables() { return variables_; }
  const rtl::TStringList& Variables() const { return variables_; }
  // Destination field names, paired by line with Variables.
  rtl::TStringList& Destino() { return destino_; }
  const rtl::TStringList& Destino() const { return destino_; }
  // Column titles of the list, by column position.
  rtl::TStringList& Titulos() { return titulos_; }
  const rtl::TStringList& Titulos() const { return titulos_; }
  // The dialog's caption.
  const std::string& Titulo() const { return titulo_; }
  void SetTitulo(const std::string& title) { titulo_ = title; }
  // The destination dataset; may be absent.
  db::TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(db::TDataSet* dataSet) { dataSet_ = dataSet; }
  // The list column whose value the dialog hands back as the lookup value.
  const std::string& LookUpField() const { return lookUpField_; }
  void SetLookUpField(const std::string& name) { lookUpField_ = name; }
  // Written by the dialog.
  const std::string& LookUpValue() const { return lookUpValue_; }
  void SetLookUpValue(const std::string& value) { lookUpValue_ = value; }
  // The accepted row's values, written by the dialog.
  rtl::TStringList& Valores() { return valores_; }
  const rtl::TStringList& Valores() const { return valores_; }
  // The server the list is read from: the one given, else the destination dataset's remote
  // server, else the connection of the picker's owner.
  db::IAppServerConnection* RemoteServer() const;
  void SetRemoteServer(db::IAppServerConnection* server);
  // A stored setting with no effect here (the server connection says where the data is).
  const std::string& DataBaseName() const { return dataBaseName_; }
  void SetDataBaseName(const std::string& name) { dataBaseName_ = name; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  rtl::TStringList sql_, variables_, destino_, titulos_, valores_;
  std::string titulo_;
  db::TDataSet* dataSet_ = nullptr;
  std::string lookUpField_;
  std::string lookUpValue_;
  db::IAppServerConnection* remote_ = nullptr;
  rtl::TComponent* remoteComponent_ = nullptr;
  std::string dataBaseName_;
};

}  // namespace ctl
