#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/Variant.h"

namespace ctl {
class TZInfoAyuda;
}
namespace ui {
class TForm;
class TLabel;
}  // namespace ui

// One registered label: the program it stands for and the keys of its information link.
class TEtiquetas : public rtl::TObject {
 public:
  std::string ClassName() const override { return "TEtiquetas"; }

  ui::TLabel* Objeto() const { return FObjeto; }
  void SetObjeto(ui::TLabel* value) { AsignarObjeto(value); }
  const std::string& Programa() const { return FPrograma; }
  void SetPrograma(const std::string& value) { AsignarPrograma(value); }
  const std::string& LlaveOrigen() const { return FLlaveOrigen; }
  void SetLlaveOrigen(const std::string& value) { AsignarLlaveOrigen(value); }
  const std::string& LlaveDestino() const { return FLlaveDestino; }
  void SetLlaveDestino(const std::string& value) { AsignarLlaveDestino(value); }

 private:
  void AsignarObjeto(ui::TLabel* value) { FObjeto = value; }
  void AsignarPrograma(const std::string& value) { FPrograma = value; }
  void AsignarLlaveOrigen(const std::string& value) { FLlaveOrigen = value; }
  void AsignarLlaveDestino(const std::string& value) { FLlaveDestino = value; }

  std::string FPrograma;
  std::string FLlaveDestino;
  std::string FLlaveOrigen;
  ui::TLabel* FObjeto = nullptr;  // its form owns it
};

// The registered labels, in list order.
using TArrayOfObject = std::vector<ui::TLabel*>;

// Ties labels of a form to program identifiers and, in one server call for all of them, hands the
// labels with the logged-in user's answers to the form's help-information component. It keeps no
// state beyond its registrations and draws nothing; it belongs to its owner and is freed with it.
//
//   TmzPermisosLabels::Init(this)->setLabel(Label44, "ZNmTurno", "", "")->...
//       ->AsignarPermisos(this, ZInfoAyudaContratos);
class TmzPermisosLabels : public rtl::TComponent {
 public:
  explicit TmzPermisosLabels(rtl::TComponent* AOwner);
  ~TmzPermisosLabels() override;
  std::string ClassName() const override { return "TmzPermisosLabels"; }
  bool InheritsFrom(const std::string& className) const override;

  // A new component owned by AOwner.
  static TmzPermisosLabels* Init(rtl::TComponent* AOwner);
  // Registers the label, or updates its registration in place; returns this component.
  TmzPermisosLabels* setLabel(ui::TLabel* pObjeto, const std::string& pStPrograma, const std::string& pStLlaveOrigen,
                              const std::string& pStLlaveDestino);
  // Asks the server of pForma (which must be a master form; EInvalidCast otherwise, before anything
  // is sent) for the user's answer per registered program, writes the user's type and code the
  // server leaves back into the login globals, and hands labels and answers to pZInfoAyuda, with
  // the information links of the entries that carry both keys. Errors reach the caller.
  TmzPermisosLabels* AsignarPermisos(ui::TForm* pForma, ctl::TZInfoAyuda* pZInfoAyuda);

  // The registrations in list order.
  int Count() const { return static_cast<int>(FlstLabels.size()); }
  const TEtiquetas& Etiqueta(int i) const { return *FlstLabels.at(i); }

  void FreeNotification(rtl::TComponent* freed) override;

 private:
  TArrayOfObject ObtenerObjetos() const;
  rtl::Variant ObtenerProgramas() const;

  std::vector<std::unique_ptr<TEtiquetas>> FlstLabels;
};
