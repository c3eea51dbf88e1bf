#pragma once
#include "rtl/Classes.h"

namespace db {
class TDataSource;
}

namespace gnnorma {

// The master form's dataset change log. The module only inherits it; it keeps its data source
// setting and records nothing.
class TZDtstLog : public rtl::TComponent {
 public:
  using rtl::TComponent::TComponent;
  std::string ClassName() const override { return "TZDtstLog"; }
  bool InheritsFrom(const std::string& className) const override;

  db::TDataSource* DataSource() const { return dataSource_; }

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  db::TDataSource* dataSource_ = nullptr;
};

}  // namespace gnnorma
