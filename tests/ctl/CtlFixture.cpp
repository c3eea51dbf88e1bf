/*
 * Builds a form that owns a connection to the test's fresh database, and creates datasets and
 * sources on that form, so that freeing it ends them too.
 */
#include "CtlFixture.h"

#include "SessionTest.h"
#include "ctl/Registration.h"
#include "ui/Application.h"

namespace ctltest {

CtlTest::CtlTest() {
  ctl::RegisterClasses();
  ui::Application->Tag = 1;
  form = new ui::TForm(ui::Application);
  form->SetName("FrmPrueba");
  connection = new db::SDCOMConnection(form);
  connection->SetName("DCOMCnction");
  db.Open(*connection);
}

CtlTest::~CtlTest() {
  // Freed here because members are destroyed after this body: the form's connection goes while db
  // still exists.
  ui::FreeAndNil(form);
  ui::Application->Tag = 0;
}

db::SClientDataSet* CtlTest::Dataset(const std::string& provider, const std::string& sql) {
  return zntest::NewDataset(form, connection, provider, sql);
}

db::TDataSource* CtlTest::Source(db::TDataSet* dataSet) {
  auto* source = new db::TDataSource(form);
  source->SetDataSet(dataSet);
  return source;
}

}  // namespace ctltest
