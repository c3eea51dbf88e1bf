/*
 * Collects labels with the program each stands for and has the server answer for all of them in a
 * single call. setLabel fills FlstLabels; AsignarPermisos joins its programs into one text, calls
 * through the form's connection, and passes the labels and the split answers to the help
 * component. Labels and programs are both read from FlstLabels in its order, so nothing may
 * reorder the list between the two. The login globals feed the request and are overwritten from
 * the call's arguments afterwards.
 */
#include "framework/uTmzPermisosLabels.h"

#include "ctl/ZInfoAyuda.h"
#include "db/DCOMConnection.h"
#include "gnnorma/FormaMaestro.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "ui/Label.h"

namespace {

// The user string carries the password: overwrite it before its memory goes back.
void Wipe(std::string& secret) {
  // Writes through a volatile pointer count as observable, so the optimizer may not drop them as
  // dead stores before the clear.
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = '\0';
  secret.clear();
}

// Holds only a reference, so the string must outlive this object. The destructor also runs when
// the server call throws.
struct TWipeOnExit {
  std::string& secret;
  ~TWipeOnExit() { Wipe(secret); }
};

}  // namespace

TmzPermisosLabels::TmzPermisosLabels(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TmzPermisosLabels::~TmzPermisosLabels() {
  for (auto it = FlstLabels.rbegin(); it != FlstLabels.rend(); ++it) it->reset();
  FlstLabels.clear();
}

bool TmzPermisosLabels::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TmzPermisosLabels") || rtl::TComponent::InheritsFrom(className);
}

TmzPermisosLabels* TmzPermisosLabels::Init(rtl::TComponent* AOwner) { return new TmzPermisosLabels(AOwner); }

TmzPermisosLabels* TmzPermisosLabels::setLabel(ui::TLabel* pObjeto, const std::string& pStPrograma,
                                               const std::string& pStLlaveOrigen,
                                               const std::string& pStLlaveDestino) {
  TEtiquetas* entry = nullptr;
  // The label pointer is the key: a second call for the same label rewrites its entry and keeps
  // its place in the list.
  for (const auto& e : FlstLabels)
    if (e->Objeto() == pObjeto) {
      entry = e.get();
      break;
    }
  std::unique_ptr<TEtiquetas> created;
  if (!entry) {
    created = std::make_unique<TEtiquetas>();
    entry = created.get();
  }
  entry->SetObjeto(pObjeto);
  entry->SetPrograma(pStPrograma);
  entry->SetLlaveOrigen(pStLlaveOrigen);
  entry->SetLlaveDestino(pStLlaveDestino);
  // A new entry joins the list only once its fields are set, so an exception while copying a text
  // leaves no half-filled registration.
  if (created) FlstLabels.push_back(std::move(created));
  return this;
}

TArrayOfObject TmzPermisosLabels::ObtenerObjetos() const {
  TArrayOfObject objetos;
  objetos.reserve(FlstLabels.size());
  for (const auto& e : FlstLabels) objetos.push_back(e->Objeto());
  return objetos;
}

rtl::Variant TmzPermisosLabels::ObtenerProgramas() const {
  // Bounds 0 to -1 make an empty array. Otherwise the array has one element holding all programs:
  // entries A and B give the single text "A","B".
  if (FlstLabels.empty()) return rtl::Variant::Array(0, -1);
  std::string text;
  for (const auto& e : FlstLabels) {
    if (!text.empty()) text += ',';
    text += '"' + e->Programa() + '"';
  }
  return rtl::VarArrayOf({rtl::Variant(text)});
}

TmzPermisosLabels* TmzPermisosLabels::AsignarPermisos(ui::TForm* pForma, ctl::TZInfoAyuda* pZInfoAyuda) {
  // A missing form is no master form either: refused the same way, before anything is sent.
  auto* forma = dynamic_cast<gnnorma::TfrmFormaMaestro*>(pForma);
  if (!forma) throw rtl::EInvalidCast("Invalid class typecast");
  if (!pZInfoAyuda) throw rtl::Exception("Falta el componente de información de ayuda");

  rtl::Variant programas = ObtenerProgramas();
  rtl::TStringList lista;

  std::string usuario = gnnorma::gStCodiUsua + " " + gnnorma::gStPassUsua + " " + gnnorma::gStCodiEmpr +
                        gnnorma::gStTipoUsuario;
  rtl::Variant respuesta;
  {
    TWipeOnExit wipe{usuario};
    // Elements 2 and 3 go in with the current type and code and are read back after the call; the
    // empty element 4 is where the answer is read.
    std::vector<rtl::Variant> args = {programas, rtl::Variant(usuario), rtl::Variant(gnnorma::gStTipoUsuario),
                                      rtl::Variant(gnnorma::gStCodiUsua), rtl::Variant()};
    forma->DCOMCnction->CallMethod("BuscarPathProgramaArreglo", args);
    gnnorma::gStTipoUsuario = rtl::VarToStr(args[2]);
    gnnorma::gStCodiUsua = rtl::VarToStr(args[3]);
    respuesta = args[4];
  }

  // Not an array, no element 0, or an element with no text: the runtime's variant error.
  lista.SetCommaText(respuesta[0].AsString());
  // Two answers give bounds 0 to 1; an empty list gives 0 to -1, again the empty array.
  rtl::Variant respuestas = rtl::Variant::Array(0, lista.Count() - 1);
  for (int k = 0; k < lista.Count(); ++k) respuestas[k] = rtl::Variant(lista[k]);

  pZInfoAyuda->AsignarEventosMouseDown(ObtenerObjetos(), respuestas);
  for (const auto& e : FlstLabels)
    if (!e->LlaveOrigen().empty() && !e->LlaveDestino().empty())
      pZInfoAyuda->CrearLlavesInformacion(e->LlaveOrigen(), e->LlaveDestino(), e->Objeto());
  return this;
}

// The entry is kept rather than erased, so the positions of the other entries do not shift.
void TmzPermisosLabels::FreeNotification(rtl::TComponent* freed) {
  // A label freed before this component leaves its entry without a label.
  for (auto& e : FlstLabels)
    if (static_cast<rtl::TComponent*>(e->Objeto()) == freed) e->SetObjeto(nullptr);
  rtl::TComponent::FreeNotification(freed);
}
