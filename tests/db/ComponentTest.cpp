// The dataset layer's components as the stored-resource reader builds them, and their lifetimes.
#include <memory>

#include "DataSetFixture.h"
#include "db/DCOMConnection.h"
#include "db/Registration.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

using rtl::TPropValue;

// Wraps text as a string property value. Ident() builds on it, and Lines() uses it for each
// element of a list.
TPropValue Str(std::string s) {
  TPropValue v;
  v.kind = TPropValue::Kind::String;
  v.s = std::move(s);
  return v;
}
// Stores the text in the same member as a string and differs only in the kind, which is how an
// enumeration name such as ftSmallint is told from quoted text.
TPropValue Ident(std::string s) {
  TPropValue v = Str(std::move(s));
  v.kind = TPropValue::Kind::Ident;
  return v;
}
// Leaves kind alone, so this helper depends on the kind a fresh TPropValue starts with.
TPropValue Int(long long i) {
  TPropValue v;
  v.i = i;
  return v;
}
TPropValue Bool(bool b) {
  TPropValue v;
  v.kind = TPropValue::Kind::Bool;
  v.b = b;
  return v;
}
// Builds a list whose elements are themselves string values. The loop takes each line by non-const
// reference so that its text can be moved out.
TPropValue Lines(std::vector<std::string> lines) {
  TPropValue v;
  v.kind = TPropValue::Kind::List;
  for (auto& l : lines) v.list.push_back(Str(std::move(l)));
  return v;
}
// Members stay plain names here; the component that receives the property turns them into its own
// set, as the ProviderFlags check below shows.
TPropValue Set(std::vector<std::string> members) {
  TPropValue v;
  v.kind = TPropValue::Kind::Set;
  v.set = std::move(members);
  return v;
}

// A data module whose published handlers the resource binds by name.
class TDtmTest : public rtl::TComponent {
 public:
  using rtl::TComponent::TComponent;
  // Every entry ends with its own semicolon, so the expected text does too.
  std::string log;
  void QryBeforeEdit(db::TDataSet* ds) { log += "BeforeEdit(" + ds->Name() + ");"; }
  void QryCOD_VARIValidate(db::TField* f) { log += "Validate(" + f->AsString() + ");"; }
  // A null field means the whole row may have changed rather than one field, and is logged as
  // "nil".
  void DtsDataChange(rtl::TObject*, db::TField* f) { log += std::string("DataChange(") + (f ? f->FieldName() : "nil") + ");"; }
  // Looks a handler up by name and binds it to this object. The table is static because it holds
  // only member pointers; the instance comes in at Find. Names not listed here fall through to the
  // base class.
  std::any FindMethod(const std::string& name) override {
    static const rtl::TPublished<TDtmTest> table{{"QryBeforeEdit", &TDtmTest::QryBeforeEdit},
                                                 {"QryCOD_VARIValidate", &TDtmTest::QryCOD_VARIValidate},
                                                 {"DtsDataChange", &TDtmTest::DtsDataChange}};
    auto m = table.Find(this, name);
    return m.has_value() ? m : rtl::TComponent::FindMethod(name);
  }
};

// Creates a component the way the reader does: the class name picks the factory, the owner goes to
// the factory, and the name is set afterwards. db::RegisterClasses() has to run first, or there is
// no factory to find. Callers don't delete the result, which is left to its owner.
rtl::TComponent* Create(const std::string& cls, rtl::TComponent* owner, const std::string& name) {
  rtl::TComponentFactory factory = rtl::FindClassFactory(cls);
  EXPECT_TRUE(factory) << cls;
  rtl::TComponent* c = factory(owner);
  c->SetName(name);
  return c;
}

// The "X" prefix keeps the component's name different from its class name, so ClassName() and
// FindComponent() can't pass by returning each other's text.
TEST(StoredComponents, EveryClassIsRegisteredUnderItsName) {
  db::RegisterClasses();
  rtl::TComponent root(nullptr);
  for (const char* cls : {"TSmallintField", "TIntegerField", "TFloatField", "TStringField", "TDateTimeField",
                          "TBooleanField", "TBlobField", "TDataSource", "SDataSource", "SClientDataSet",
                          "SDCOMConnection"}) {
    rtl::TComponent* c = Create(cls, &root, std::string("X") + cls);
    EXPECT_EQ(c->ClassName(), cls);
    EXPECT_EQ(root.FindComponent(std::string("X") + cls), c);
  }
}

// Sets everything through the generic property, reference and event calls while the datasets are
// closed, then reads it back through the typed interface. Only after that is a session attached
// and the data opened, which shows that the stored settings really drive the fetch, the filter,
// the lookup and the events.
TEST(StoredComponents, ADatasetBuiltFromItsStoredDefinition) {
  db::RegisterClasses();
  TDtmTest dtm(nullptr);
  auto* dcom = static_cast<db::SDCOMConnection*>(Create("SDCOMConnection", &dtm, "DCOMCnction"));
  dcom->SetProperty("ServerGUID", Str("{00000000-0000-0000-0000-000000000001}"));
  dcom->SetProperty("Connected", Bool(true));  // no session without a login
  EXPECT_FALSE(dcom->Connected());

  auto* qry = static_cast<db::SClientDataSet*>(Create("SClientDataSet", &dtm, "Qry"));
  qry->SetProperty("ProviderName", Str("DtsPNmDecon1"));
  // Each line gets a CRLF after it, the last one included, so three lines give a command text that
  // ends in a line break.
  qry->SetProperty("SQL.Strings", Lines({"select * FROM NM_DECON", "WHERE COD_EMPR = :COD_EMPR",
                                         "AND       COD_VARI  = :COD_VARI"}));
  TPropValue params;
  params.kind = TPropValue::Kind::Collection;
  // Each collection item is a list of name and value pairs. The second parameter has no type of
  // its own, and its value "41" is a string, which settles its type as String.
  params.items = {{{"DataType", Ident("ftSmallint")}, {"Name", Str("cod_empr")}, {"ParamType", Ident("ptInput")}},
                  {{"DataType", Ident("ftUnknown")}, {"Name", Str("cod_vari")}, {"ParamType", Ident("ptInput")},
                   {"Value", Str("41")}}};
  qry->SetProperty("Params", params);
  qry->SetProperty("SMainTable", Str("NM_DECON"));
  qry->SetProperty("Company", Int(0));
  qry->SetProperty("SAuditFields", Bool(false));
  // Set before there are any rows; it takes effect at Open. Of the two rows served below, COD_EMPR
  // 1 passes and COD_EMPR 0 is dropped, leaving a count of 1.
  qry->SetProperty("Filter", Str("COD_EMPR > 0"));
  qry->SetProperty("Filtered", Bool(true));
  qry->SetReference("RemoteServer", dcom);
  qry->SetEvent("BeforeEdit", dtm.FindMethod("QryBeforeEdit"));

  auto* codEmpr = Create("TSmallintField", &dtm, "QryCOD_EMPR");
  // The field joins the dataset before its FieldName is set. The order of joining gives the index:
  // COD_EMPR gets 0 and COD_VARI gets 1.
  codEmpr->SetParentComponent(qry);
  codEmpr->SetProperty("FieldName", Str("COD_EMPR"));
  codEmpr->SetProperty("ProviderFlags", Set({"pfInUpdate", "pfInWhere", "pfInKey"}));
  auto* codVari = Create("TStringField", &dtm, "QryCOD_VARI");
  codVari->SetParentComponent(qry);
  codVari->SetProperty("FieldName", Str("COD_VARI"));
  codVari->SetProperty("DisplayLabel", Str("Código Variable"));
  codVari->SetProperty("Size", Int(8));
  // Turns the data type reported by this TStringField from String into FixedChar.
  codVari->SetProperty("FixedChar", Bool(true));
  codVari->SetEvent("OnValidate", dtm.FindMethod("QryCOD_VARIValidate"));
  auto* dtf = Create("TStringField", &dtm, "QryDtfNmbVariable");
  dtf->SetParentComponent(qry);
  dtf->SetProperty("FieldName", Str("DtfNmbVariable"));
  // The lookup takes COD_VARI of the current row, finds the row of QryNmVaria with the same
  // COD_VARI and shows its NOM_VARI. For "41" that is "Cuarenta y uno".
  dtf->SetProperty("KeyFields", Str("COD_VARI"));
  dtf->SetProperty("LookupKeyFields", Str("COD_VARI"));
  dtf->SetProperty("LookupResultField", Str("NOM_VARI"));
  auto* varia = static_cast<db::SClientDataSet*>(Create("SClientDataSet", &dtm, "QryNmVaria"));
  varia->SetProperty("ProviderName", Str("DtsPNmVaria"));
  varia->SetReference("RemoteServer", dcom);
  // The lookup dataset is created after the field that uses it, so the reference is set once both
  // exist.
  dtf->SetReference("LookupDataSet", varia);
  dtf->SetProperty("FieldKind", Ident("fkLookup"));

  auto* dts = Create("SDataSource", &dtm, "Dts");
  dts->SetReference("DataSet", qry);
  dts->SetProperty("AutoEdit", Bool(false));
  dts->SetEvent("OnDataChange", dtm.FindMethod("DtsDataChange"));

  auto* f = static_cast<db::TField*>(codVari);
  EXPECT_EQ(f->DataSet(), qry);
  EXPECT_EQ(f->Index(), 1);
  EXPECT_EQ(f->DataType(), db::TFieldType::FixedChar);
  EXPECT_EQ(f->DisplayLabel(), "Código Variable");
  EXPECT_TRUE(static_cast<db::TField*>(codEmpr)->ProviderFlags().Contains(db::pfInKey));
  EXPECT_EQ(static_cast<db::TField*>(dtf)->FieldKind(), db::fkLookup);
  EXPECT_FALSE(static_cast<db::TDataSource*>(dts)->AutoEdit());
  EXPECT_EQ(qry->CommandText(),
            "select * FROM NM_DECON\r\nWHERE COD_EMPR = :COD_EMPR\r\nAND       COD_VARI  = :COD_VARI\r\n");
  ASSERT_EQ(qry->Params().Count(), 2);
  EXPECT_EQ(qry->Params()[0]->Name(), "cod_empr");
  EXPECT_EQ(qry->Params()[0]->DataType(), db::TFieldType::SmallInt);
  EXPECT_EQ(qry->Params()[1]->DataType(), db::TFieldType::String);  // untyped: took the value's type

  auto server = std::make_shared<MemoryConnection>();
  // The fixed-width value is served padded to eight characters, yet the field reads back as "41"
  // and still matches the unpadded lookup key.
  server->SetTable("DtsPNmDecon1", MakeTable({{"COD_EMPR", db::TFieldType::SmallInt, 0},
                                              {"COD_VARI", db::TFieldType::FixedChar, 8},
                                              {"NOM_VARI", db::TFieldType::String, 30}},
                                             {{int16_t(1), "41      ", "x"}, {int16_t(0), "7", "y"}}));
  server->SetTable("DtsPNmVaria", MakeTable({{"COD_VARI", db::TFieldType::String, 8},
                                             {"NOM_VARI", db::TFieldType::String, 30}},
                                            {{"41", "Cuarenta y uno"}}));
  // Both datasets point at this component, so attaching one session gives both of them a server.
  dcom->Attach(server);
  // The lookup dataset opens first, so its rows are there when the lookup value of the other one
  // is worked out.
  varia->Open();
  qry->Open();
  EXPECT_EQ(qry->RecordCount(), 1);  // the stored filter
  EXPECT_EQ(f->AsString(), "41");
  EXPECT_EQ(static_cast<db::TField*>(dtf)->AsString(), "Cuarenta y uno");
  // The server does send NOM_VARI, but no field was created for it, and once a dataset has
  // persistent fields it adds none by itself.
  EXPECT_THROW(qry->FieldByName("NOM_VARI"), rtl::EDatabaseError);  // persistent fields only
  qry->Edit();
  f->SetAsString("41");
  // Open gives the first DataChange(nil), Edit gives BeforeEdit and the second one. The write then
  // validates and reports its field even though "41" equals the value already there.
  EXPECT_EQ(dtm.log, "DataChange(nil);BeforeEdit(Qry);DataChange(nil);Validate(41);DataChange(COD_VARI);");

  EXPECT_THROW(qry->SetProperty("Nada", Int(1)), rtl::Exception);
  EXPECT_THROW(qry->SetEvent("AfterScroll", dtm.FindMethod("DtsDataChange")), rtl::Exception);  // wrong signature
  // The reference is checked by type: a data source can't serve as a server connection.
  EXPECT_THROW(qry->SetReference("RemoteServer", dts), rtl::Exception);
}

// Covers the connection component in three states: without a session, with a connector that
// refuses the login, and with an open session to which the calls are passed on.
TEST(Connection, ForwardsToItsSessionAndRefusesWithoutOne) {
  db::SDCOMConnection dcom(nullptr);
  std::vector<db::ParamValue> none;
  try {
    dcom.Fetch("P", "select 1", none);
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "No hay una conexión abierta con el servidor de aplicaciones");
  }
  EXPECT_THROW(dcom.Open("db", "U", "p"), rtl::EDatabaseError);  // no connector registered

  auto server = std::make_shared<MemoryConnection>();
  std::string seen;
  // The registration is global, while the lambda holds references to locals of this test. That is
  // why it must be replaced by an empty one before the test ends.
  db::RegisterConnector([&](const std::string& s, const std::string& u, const std::string& p)
                            -> std::shared_ptr<db::IAppServerConnection> {
    if (p != "clave") throw rtl::EDatabaseError("Usuario o clave incorrectos");
    seen = s + "/" + u;
    return server;
  });
  // The connector's exception comes out of Open and leaves the component without a session.
  EXPECT_THROW(dcom.Open("demo.sqlite", "DEMO", "mala"), rtl::EDatabaseError);
  EXPECT_FALSE(dcom.Connected());
  dcom.Open("demo.sqlite", "DEMO", "clave");
  EXPECT_TRUE(dcom.Connected());
  EXPECT_EQ(seen, "demo.sqlite/DEMO");
  // The user code belongs to the session and differs from the name given at login, which was
  // "DEMO".
  EXPECT_EQ(dcom.Login().userCode, "USR");
  std::vector<rtl::Variant> args{rtl::Variant("x"), rtl::Variant(1)};
  EXPECT_EQ(dcom.CallMethod("BuscarFechaServidor", args), rtl::Variant(2));
  // Arguments are passed by reference, so the server can change them: the "x" sent in comes back
  // replaced.
  EXPECT_EQ(args[0], rtl::Variant("written back"));
  dcom.BeginWork();
  dcom.CommitWork();
  EXPECT_EQ(server->log, "CallMethod(BuscarFechaServidor);BeginWork;CommitWork");
  dcom.Close();
  EXPECT_FALSE(dcom.Connected());
  db::RegisterConnector({});
}

// Components point at each other without owning each other. Deleting one has to clear the pointers
// the others hold, or they would be left dangling.
TEST(Lifetimes, FreedComponentsAreForgotten) {
  rtl::TComponent root(nullptr);
  auto* ds = new db::SClientDataSet(&root);
  auto* dcom = new db::SDCOMConnection(&root);
  ds->SetRemoteServer(dcom);
  delete dcom;
  EXPECT_EQ(ds->RemoteServer(), nullptr);

  auto* a = new db::TIntegerField(&root);
  a->SetFieldName("a");
  a->SetDataSet(ds);
  auto* b = new db::TIntegerField(&root);
  b->SetFieldName("A");
  EXPECT_THROW(b->SetDataSet(ds), rtl::EDatabaseError);  // names match without letter case
  // The refused attach left b outside the dataset, so it can be renamed and attached again.
  b->SetFieldName("b");
  b->SetDataSet(ds);
  delete a;
  ASSERT_EQ(ds->FieldCount(), 1);
  // With a gone, b moves up from index 1 to 0.
  EXPECT_EQ(b->Index(), 0);

  MemoryConnection conn;
  conn.SetTable("P", MakeTable({{"b", db::TFieldType::Integer, 0}}, {{1}}));
  // The dataset takes any server connection, not just the component deleted above.
  ds->SetRemoteServer(&conn);
  ds->SetProviderName("P");
  ds->Open();
  auto* late = new db::TIntegerField(&root);
  EXPECT_THROW(late->SetDataSet(ds), rtl::EDatabaseError);  // not while open
  EXPECT_EQ(b->AsInteger(), 1);

  auto* lookup = new db::TStringField(&root);
  lookup->SetLookupDataSet(ds);
  // Clears two kinds of link at once: the lookup reference of one field and the dataset b belongs
  // to. Both fields live on under root.
  delete ds;
  EXPECT_EQ(lookup->LookupDataSet(), nullptr);
  EXPECT_EQ(b->DataSet(), nullptr);
}

}  // namespace
}  // namespace dbtest
