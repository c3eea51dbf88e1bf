#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FailureOf.h"
#include "TestDatabase.h"
#include "ctl/ZInfoAyuda.h"
#include "db/DCOMConnection.h"
#include "framework/uTmzPermisosLabels.h"
#include "gnnorma/FormaMaestro.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/Exceptions.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/ScriptedInteraction.h"

namespace {

using zntest::FailureOf;
using zntest::TestDatabase;

// The real session of the form, with every late-bound call recorded as it went and came back;
// the answer the server gave can be replaced to see what the component does with other answers.
class TSesionRegistrada : public db::IAppServerConnection {
 public:
  explicit TSesionRegistrada(std::shared_ptr<db::IAppServerConnection> real) : real_(std::move(real)) {}

  // Arguments are kept twice because the server writes into them by reference: sent is the state
  // before the call, returned the state after it.
  struct TLlamada {
    std::string name;
    std::vector<rtl::Variant> sent;
    std::vector<rtl::Variant> returned;
  };
  std::vector<TLlamada> calls;
  std::optional<rtl::Variant> answer;  // replaces argument 4 after the real call

  // The data and transaction calls pass straight through unrecorded, so calls.size() counts
  // late-bound calls only.
  db::ResultSet Fetch(const std::string& p, const std::string& sql, const std::vector<db::ParamValue>& params) override {
    return real_->Fetch(p, sql, params);
  }
  int Execute(const std::string& p, const std::string& sql, const std::vector<db::ParamValue>& params) override {
    return real_->Execute(p, sql, params);
  }
  void ApplyUpdate(const std::string& p, const db::RowDelta& delta) override { real_->ApplyUpdate(p, delta); }
  void BeginWork() override { real_->BeginWork(); }
  void CommitWork() override { real_->CommitWork(); }
  void RollbackWork() override { real_->RollbackWork(); }
  rtl::Variant CallMethod(const std::string& name, std::vector<rtl::Variant>& args) override {
    // Recorded before forwarding: the copy of args still holds the outgoing values, and a call
    // that throws stays in the list with returned empty. The failure test counts on such entries.
    calls.push_back({name, args, {}});
    rtl::Variant result = real_->CallMethod(name, args);
    // The swap comes after the real call, so the server's writes into the user and type arguments
    // have already happened; only the answer in the last of the five arguments differs. What
    // returned keeps is the swapped answer.
    if (answer && args.size() == 5) args[4] = *answer;
    calls.back().returned = args;
    return result;
  }
  db::TLoginInfo Login() const override { return real_->Login(); }

 private:
  std::shared_ptr<db::IAppServerConnection> real_;
};

// The labels the contract form binds at a company change, in its order.
struct TEtiquetaPrograma {
  const char* name;
  const char* program;
};
constexpr TEtiquetaPrograma kEtiquetasContrato[] = {
    {"Label44", "ZNmTurno"}, {"Label45", "ZNmGrtur"}, {"Label21", "ZGnCCost"}, {"Label19", "ZNmCentp"},
    {"Label22", "ZNmTnomi"}, {"Label23", "ZNmGprot"}, {"Label32", "ZNmEscar"}, {"Label5", "ZBiArbol"},
    {"Label26", "ZNmMdeja"}, {"Label29", "ZNmcuent"}, {"Label69", "ZNmHsuel"}, {"Label18", "ZBiCargo"},
    {"Label1", "ZBiEmple"}};

// Each test: a fresh demo database, the demo user logged in by a master form owned by the
// application, a scripted user, and the form's help-information component.
class PermisosLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    gnnorma::ResetGlobals();
    srv::RegisterInProcessServer();
    scope_ = std::make_unique<ui::TInteractionScope>(script);
  }
  void TearDown() override {
    // The form goes first, while the scripted user is still installed, and takes the labels and
    // the info component it owns with it. The globals are cleared last, when no form is left to
    // use them.
    ui::FreeAndNil(form);
    scope_.reset();
    gnnorma::ResetGlobals();
  }

  // The master form, logged in as the demo user; its session recorded.
  void Crear() {
    // The form's constructor logs in with these three globals, so they must be set before it runs.
    gnnorma::gStParSrv = db.Path();
    gnnorma::gStParUsu = TestDatabase::kUser;
    gnnorma::gStParPas = TestDatabase::Password();
    form = new gnnorma::TfrmFormaMaestro(ui::Application);
    info = new ctl::TZInfoAyuda(form);
    info->SetName("ZInfoAyudaContratos");
    // The recorder is attached only after the form has logged in, so nothing of that login appears
    // in calls and a test's first question is calls[0].
    recorded_ = std::make_shared<TSesionRegistrada>(db.Connect());
    session = recorded_.get();
    form->DCOMCnction->Attach(recorded_);
  }
  // Without a caption the label shows its name, which is why the press test finds "Label45" as the
  // caption of the box.
  ui::TLabel* Etiqueta(const std::string& name, const std::string& caption = "") {
    auto* label = new ui::TLabel(form);
    label->SetName(name);
    label->SetCaption(caption.empty() ? name : caption);
    return label;
  }
  // What the server was given as the program list: element 0's text, or "(empty array)".
  std::string ListaEnviada(size_t call = 0) const {
    const rtl::Variant& list = session->calls.at(call).sent.at(0);
    EXPECT_TRUE(list.IsArray());
    // An empty list has its high bound below its low one, as in bounds 0 to -1. It is sorted out
    // first because list[0] would lie outside those bounds.
    if (list.HighBound() < list.LowBound()) return "(empty array)";
    EXPECT_EQ(list.LowBound(), 0);
    EXPECT_EQ(list.HighBound(), 0);
    return list[0].AsString();
  }

  TestDatabase db;
  ui::TScriptedInteraction script;
  gnnorma::TfrmFormaMaestro* form = nullptr;
  ctl::TZInfoAyuda* info = nullptr;
  TSesionRegistrada* session = nullptr;
  // Held here too, so its record outlives a connection that closes and lets go of it.
  std::shared_ptr<TSesionRegistrada> recorded_;

 private:
  // Declared after script, so it is destroyed before the script it refers to.
  std::unique_ptr<ui::TInteractionScope> scope_;
};

TEST_F(PermisosLabels, ContractLabelsGetTheUsersAnswerPerProgramInOneCall) {
  // Type U has rights to only some of the programs: the expected list holds six S and seven N, so
  // answers shifted by one place would show up.
  db.Run("UPDATE gn_usuar SET tip_usua = 'U' WHERE cod_usua = 'DEMO'");
  // Blank and comma both separate items in an unquoted list. Unless the answer is quoted, this
  // path would break into several items and each label after "Label29" would get a wrong one.
  db.Run("UPDATE gn_progr SET rut_prog = 'modulos/con blanco, y coma' WHERE cod_prog = 'ZNmcuent'");
  Crear();
  std::vector<ui::TLabel*> labels;
  TmzPermisosLabels* component = TmzPermisosLabels::Init(form);
  for (const auto& e : kEtiquetasContrato) {
    labels.push_back(Etiqueta(e.name));
    // setLabel returns the component itself, which is what lets the other tests chain their
    // registrations.
    EXPECT_EQ(component->setLabel(labels.back(), e.program, "", ""), component);
  }
  EXPECT_EQ(component->AsignarPermisos(form, info), component);

  ASSERT_EQ(session->calls.size(), 1u);
  EXPECT_EQ(session->calls[0].name, "BuscarPathProgramaArreglo");
  EXPECT_EQ(ListaEnviada(),
            "\"ZNmTurno\",\"ZNmGrtur\",\"ZGnCCost\",\"ZNmCentp\",\"ZNmTnomi\",\"ZNmGprot\",\"ZNmEscar\","
            "\"ZBiArbol\",\"ZNmMdeja\",\"ZNmcuent\",\"ZNmHsuel\",\"ZBiCargo\",\"ZBiEmple\"");

  // The demo rights of user type U, in the labels' order; a path with a blank and a comma stays one.
  const std::vector<std::string> expected = {
      "S|modulos/znmturno", "S|modulos/znmgrtur",  "N|modulos/zgnccost", "S|modulos/znmcentp",
      "S|modulos/znmtnomi", "N|modulos/znmgprot",  "N|modulos/znmescar", "N|modulos/zbiarbol",
      "N|modulos/znmmdeja", "N|modulos/con blanco, y coma", "S|modulos/znmhsuel", "N|modulos/zbicargo",
      "S|modulos/zbiemple"};
  EXPECT_EQ(info->Respuestas(), expected);
  EXPECT_EQ(info->LabelCount(), 13);
  // Labels and answers are matched by position alone: label k gets answer k, in the order of
  // registration.
  for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(info->Respuesta(labels[k]), expected[k]) << k;
  EXPECT_TRUE(info->Llaves().empty());  // empty keys: no information links

  // A press on a bound label shows its program's answer.
  script.Answer(ui::mrOk);
  // Index 1 is "Label45", registered for ZNmGrtur. The reply to the box is queued before the
  // press, because the box opens while the press is being handled.
  labels[1]->MouseDown(ui::mbLeft, {}, 1, 1);
  ASSERT_EQ(script.Records().size(), 1u);
  EXPECT_EQ(script.Records()[0].caption, "Label45");
  EXPECT_EQ(script.Records()[0].text, "S|modulos/znmgrtur");
}

TEST_F(PermisosLabels, CallHandsTheLoginOverAndWritesTheServersUserBack) {
  db.Run("UPDATE gn_usuar SET tip_usua = 'C' WHERE cod_usua = 'DEMO'");
  Crear();
  // As the framework may hold them: code in another letter case, type stale, a password.
  gnnorma::gStCodiUsua = "demo";
  // The database holds C for this user, so finding C in this global afterwards proves that the
  // server's value was written back.
  gnnorma::gStTipoUsuario = "?";
  gnnorma::gStCodiEmpr = "1";
  gnnorma::gStPassUsua = "clave secreta";
  auto* l = Etiqueta("Label44");
  TmzPermisosLabels::Init(form)->setLabel(l, "ZNmTurno", "", "")->AsignarPermisos(form, info);

  ASSERT_EQ(session->calls.size(), 1u);
  const auto& sent = session->calls[0].sent;
  ASSERT_EQ(sent.size(), 5u);
  // Argument 1 is a single text: user, password and company with a blank between them, then the
  // type directly after the company, hence "1?" at the end. The blank inside the password is sent
  // as it is.
  EXPECT_EQ(sent[1], rtl::Variant("demo clave secreta 1?"));
  EXPECT_EQ(sent[2], rtl::Variant("?"));
  EXPECT_EQ(sent[3], rtl::Variant("demo"));
  // The fifth argument goes out empty; it is the slot the server fills with its answer.
  EXPECT_TRUE(sent[4].IsEmpty());
  EXPECT_EQ(gnnorma::gStTipoUsuario, "C");
  EXPECT_EQ(gnnorma::gStCodiUsua, "DEMO");
  EXPECT_EQ(gnnorma::gStPassUsua, "clave secreta");  // read, never changed
  // ZNmTurno is refused to type C but granted to type U in the test above, so the answer follows
  // the type in the database and not the stale "?" that was sent.
  EXPECT_EQ(info->Respuesta(l), "N|modulos/znmturno");
}

TEST_F(PermisosLabels, PasswordGoesToTheServerOnlyAndStaysNowhere) {
  Crear();
  gnnorma::gStPassUsua = "Pw-7531-ñ";
  auto* a = Etiqueta("Label44");
  auto* b = Etiqueta("Label45");
  auto* component =
      TmzPermisosLabels::Init(form)->setLabel(a, "ZNmTurno", "o", "d")->setLabel(b, "ZNmGrtur", "", "");
  component->AsignarPermisos(form, info);

  const std::string secret = gnnorma::gStPassUsua;
  // Proves first that the password did travel. Without this the searches below would also pass if
  // it had never been used.
  EXPECT_NE(session->calls.at(0).sent.at(1).AsString().find(secret), std::string::npos);
  auto holds = [&](const std::string& text) { return text.find(secret) != std::string::npos; };
  for (int i = 0; i < component->Count(); ++i) {
    const TEtiquetas& e = component->Etiqueta(i);
    EXPECT_FALSE(holds(e.Programa() + e.LlaveOrigen() + e.LlaveDestino()));
  }
  for (const auto& r : info->Respuestas()) EXPECT_FALSE(holds(r));
  // Only label a was registered with both keys, so there is one link to search here.
  for (const auto& k : info->Llaves()) EXPECT_FALSE(holds(k.origen + k.destino));
  EXPECT_FALSE(holds(gnnorma::gStCodiUsua + gnnorma::gStTipoUsuario + gnnorma::gStCodiEmpr));
  EXPECT_FALSE(holds(a->Caption() + a->Hint() + b->Caption() + b->Hint()));
  EXPECT_TRUE(script.Records().empty());  // nothing shown
}

TEST_F(PermisosLabels, AnswersArePassedOnWhateverTheirCount) {
  Crear();
  struct Caso {
    int labels;
    const char* answer;  // element 0 of the server's answer
    std::vector<std::string> answers;
  };
  const Caso casos[] = {
      {0, nullptr, {}},  // nothing registered: the server is still asked, and answers nothing
      {2, "", {}},
      {2, "S|a", {"S|a"}},
      {1, "S|a,N|b,S|c", {"S|a", "N|b", "S|c"}},
      {3, "\"S|con blanco\",\"N|x,y\" z", {"S|con blanco", "N|x,y", "z"}},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.labels) + " labels, answer " + (c.answer ? c.answer : "(server's)"));
    if (c.answer) session->answer = rtl::VarArrayOf({rtl::Variant(c.answer)});
    auto* component = TmzPermisosLabels::Init(form);
    std::vector<ui::TLabel*> labels;
    for (int k = 0; k < c.labels; ++k) {
      labels.push_back(Etiqueta("L" + std::to_string(n++)));
      component->setLabel(labels.back(), kEtiquetasContrato[k].program, "", "");
    }
    const size_t call = session->calls.size();
    component->AsignarPermisos(form, info);
    ASSERT_EQ(session->calls.size(), call + 1);
    if (c.labels == 0) {
      EXPECT_EQ(ListaEnviada(call), "(empty array)");
    }
    EXPECT_EQ(info->Respuestas(), c.answers);
    EXPECT_EQ(info->LabelCount(), c.labels);
    for (int k = 0; k < c.labels; ++k)
      EXPECT_EQ(info->Respuesta(labels[k]), k < static_cast<int>(c.answers.size()) ? c.answers[k] : "");
  }
}

TEST_F(PermisosLabels, RegistrationIsKeyedByTheLabelAndLinksNeedBothKeys) {
  Crear();
  auto* a = Etiqueta("LblA");
  auto* b = Etiqueta("LblB");
  auto* c = Etiqueta("LblC");
  auto* d = Etiqueta("LblD");
  auto* component = TmzPermisosLabels::Init(form)
                        ->setLabel(a, "ZNmTurno", "x", "")
                        ->setLabel(b, "ZNmGrtur", "", "y")
                        ->setLabel(c, "", "", "")
                        ->setLabel(d, "ZBiCargo", "o", "d")
                        ->setLabel(a, "ZBiEmple", "orig", "dest");  // again: updated in place
  // Five registrations give four entries: the second one for a overwrites program and keys but
  // keeps place 0, and with it a's place in the list sent.
  ASSERT_EQ(component->Count(), 4);
  EXPECT_EQ(component->Etiqueta(0).Objeto(), a);
  EXPECT_EQ(component->Etiqueta(0).Programa(), "ZBiEmple");
  EXPECT_EQ(component->Etiqueta(0).LlaveOrigen(), "orig");
  EXPECT_EQ(component->Etiqueta(0).LlaveDestino(), "dest");
  component->AsignarPermisos(form, info);

  // A label without a program still sends an empty quoted item. Left out, it would move the answer
  // for ZBiCargo onto label c.
  EXPECT_EQ(ListaEnviada(), "\"ZBiEmple\",\"ZNmGrtur\",\"\",\"ZBiCargo\"");
  EXPECT_EQ(info->Respuestas(),
            (std::vector<std::string>{"S|modulos/zbiemple", "S|modulos/znmgrtur", "N|", "S|modulos/zbicargo"}));
  // b has only a destination key and c has none, so neither gives a link. a counts because its
  // second registration supplied both keys.
  ASSERT_EQ(info->Llaves().size(), 2u);
  EXPECT_EQ(info->Llaves()[0].origen, "orig");
  EXPECT_EQ(info->Llaves()[0].destino, "dest");
  EXPECT_EQ(info->Llaves()[0].label, a);
  EXPECT_EQ(info->Llaves()[1].origen, "o");
  EXPECT_EQ(info->Llaves()[1].label, d);
}

TEST_F(PermisosLabels, OnlyAMasterFormIsTakenAndNothingIsSentOtherwise) {
  Crear();
  // Lower case on purpose: a call to the server would turn it into "DEMO", so the unchanged value
  // shows that none was made.
  gnnorma::gStCodiUsua = "demo";
  auto* plain = new ui::TForm(ui::Application);
  plain->SetName("FrmOtra");
  auto* l = Etiqueta("Label44");
  auto* component = TmzPermisosLabels::Init(form)->setLabel(l, "ZNmTurno", "o", "d");
  // A form that is no master form and a null form fail the same cast, before the call and before
  // anything is bound.
  for (ui::TForm* other : {plain, static_cast<ui::TForm*>(nullptr)}) {
    EXPECT_THROW(component->AsignarPermisos(other, info), rtl::EInvalidCast);
    EXPECT_TRUE(session->calls.empty());
    EXPECT_EQ(gnnorma::gStCodiUsua, "demo");
    EXPECT_EQ(info->LabelCount(), 0);
    EXPECT_TRUE(info->Llaves().empty());
  }
  ui::FreeAndNil(plain);
  // A missing info component is also refused before the server is asked, and not when the answer
  // is to be bound.
  EXPECT_THROW(component->AsignarPermisos(form, nullptr), rtl::Exception);
  EXPECT_TRUE(session->calls.empty());
}

TEST_F(PermisosLabels, ServerFailureReachesTheCallerAndBindsNothing) {
  Crear();
  struct Caso {
    const char* what;
    std::function<void()> fault;
    std::string message;  // empty: the server's own wording
  };
  // In this order: each fault stays for the cases after it.
  const Caso casos[] = {
      {"another user", [] { gnnorma::gStCodiUsua = "OTRO"; },
       "La consulta de permisos no corresponde al usuario de la sesión"},
      {"rights table gone", [&] { db.Run("DROP TABLE gn_tuspr"); }, ""},
      {"no session", [&] { form->DCOMCnction->Close(); }, ""},
  };
  auto* l = Etiqueta("Label44");
  auto* component = TmzPermisosLabels::Init(form)->setLabel(l, "ZNmTurno", "o", "d");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.what);
    // Set before the fault, since the first fault itself changes the user. This undoes that change
    // for the later cases, while the dropped table and the closed connection stay.
    gnnorma::gStCodiUsua = "DEMO";
    gnnorma::gStTipoUsuario = "?";
    c.fault();
    // Read after the fault, so the comparison below expects "OTRO" in the first case and "DEMO" in
    // the other two.
    const std::string user = gnnorma::gStCodiUsua;
    std::string failure = FailureOf([&] { component->AsignarPermisos(form, info); });
    if (c.message.empty())
      EXPECT_NE(failure, "(no failure)");
    else
      EXPECT_EQ(failure, c.message);
    EXPECT_EQ(gnnorma::gStTipoUsuario, "?");  // nothing came back
    EXPECT_EQ(gnnorma::gStCodiUsua, user);
    EXPECT_EQ(info->LabelCount(), 0);
    EXPECT_TRUE(info->Llaves().empty());
    // The press handler is attached only once an answer has arrived, so a failed call leaves the
    // label as it was.
    EXPECT_FALSE(l->OnMouseDown);
  }
  EXPECT_EQ(session->calls.size(), 2u);  // the closed connection never reached the server
}

TEST_F(PermisosLabels, AnAnswerThatIsNoTextArrayIsTheRuntimesVariantError) {
  Crear();
  // Each value stands in for the answer after a real call that succeeded, so the failure arises
  // while the component reads the answer and not in the server.
  const rtl::Variant respuestas[] = {
      rtl::Variant("S|modulos/znmturno"),             // not an array
      rtl::Variant(),                                 // nothing at all
      rtl::Variant::Array(0, -1),                     // no element 0
      rtl::Variant::Array(1, 1),                      // element 0 outside its bounds
      rtl::VarArrayOf({rtl::Variant::Null()}),        // element 0 without text
      rtl::VarArrayOf({rtl::VarArrayOf({rtl::Variant("S|a")})}),
  };
  auto* l = Etiqueta("Label44");
  auto* component = TmzPermisosLabels::Init(form)->setLabel(l, "ZNmTurno", "o", "d");
  for (const auto& r : respuestas) {
    SCOPED_TRACE(r.IsArray() ? "array" : r.DebugText());
    session->answer = r;
    // Put back in every round, so that "A" and "DEMO" below come from this round's call and not
    // from an earlier one.
    gnnorma::gStTipoUsuario = "?";
    gnnorma::gStCodiUsua = "demo";
    EXPECT_THROW(component->AsignarPermisos(form, info), rtl::EVariantError);
    // The server's writes into the by-reference globals stay.
    EXPECT_EQ(gnnorma::gStTipoUsuario, "A");
    EXPECT_EQ(gnnorma::gStCodiUsua, "DEMO");
    EXPECT_EQ(info->LabelCount(), 0);
    EXPECT_TRUE(info->Llaves().empty());
  }
}

TEST_F(PermisosLabels, ComponentsBelongToTheirOwnerAndOutliveNoLabel) {
  Crear();
  const int before = form->ComponentCount();
  auto* a = Etiqueta("Label44");
  auto* b = Etiqueta("Label45");
  auto* first = TmzPermisosLabels::Init(form)->setLabel(a, "ZNmTurno", "", "")->setLabel(b, "ZNmGrtur", "", "");
  auto* second = TmzPermisosLabels::Init(form)->setLabel(a, "ZNmTurno", "", "");
  EXPECT_NE(first, second);
  // Two labels and two components: each Init makes a new component, even for the same form.
  EXPECT_EQ(form->ComponentCount(), before + 4);
  EXPECT_EQ(first->Owner(), form);
  EXPECT_TRUE(first->InheritsFrom("TComponent"));

  ui::FreeAndNil(b);  // the form frees a label first: its entry keeps its place, without a label
  ASSERT_EQ(first->Count(), 2);
  EXPECT_EQ(first->Etiqueta(1).Objeto(), nullptr);
  first->AsignarPermisos(form, info);
  // The entry whose label is gone binds nothing, and a still gets its own answer from place 0.
  EXPECT_EQ(info->LabelCount(), 1);
  EXPECT_EQ(info->Respuesta(a), "S|modulos/znmturno");

  ui::FreeAndNil(second);  // leaves its owner's list
  // Of the four added, b and second are gone; a and first remain.
  EXPECT_EQ(form->ComponentCount(), before + 2);
  EXPECT_EQ(form->FindComponent("Label44"), a);
}

}  // namespace
