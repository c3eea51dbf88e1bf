#pragma once
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "rtl/Variant.h"
#include "ui/Events.h"

namespace ui {
class TLabel;
}

namespace ctl {

// An information link created for a label: where its help comes from and where it leads.
struct TLlaveInformacion {
  std::string origen;
  std::string destino;
  ui::TLabel* label = nullptr;
};

// The help-information component of a form: it pairs labels with the answers the server gave
// for the programs they stand for and, when the user presses the mouse on such a label, shows
// that answer (information box, the label's caption as its title). A label keeps the mouse
// handler it had; the component's own runs after it.
class TZInfoAyuda : public rtl::TComponent {
 public:
  explicit TZInfoAyuda(rtl::TComponent* owner);
  ~TZInfoAyuda() override;
  std::string ClassName() const override { return "TZInfoAyuda"; }
  bool InheritsFrom(const std::string& className) const override;

  // Label k goes with answer k (a variant array, or one text). The counts need not agree: a
  // label without an answer gets an empty one, answers without a label are kept unused. Calling
  // it again replaces the pairs.
  void AsignarEventosMouseDown(const std::vector<ui::TLabel*>& labels, const rtl::Variant& answers);
  void AsignarEventosMouseDown(const std::vector<ui::TLabel*>& labels, const std::vector<std::string>& answers);
  // Records an information link for the label.
  void CrearLlavesInformacion(const std::string& origen, const std::string& destino, ui::TLabel* label);

  int LabelCount() const { return static_cast<int>(pairs_.size()); }
  // The answer paired with the label; empty when it has none.
  std::string Respuesta(const ui::TLabel* label) const;
  const std::vector<std::string>& Respuestas() const { return answers_; }
  const std::vector<TLlaveInformacion>& Llaves() const { return llaves_; }

  void FreeNotification(rtl::TComponent* freed) override;

 private:
  struct Pair {
    ui::TLabel* label = nullptr;
    std::string answer;
    ui::TMouseEvent previous;  // the label's handler before this component's
  };
  void Release();
  void MouseDown(ui::TLabel* label, rtl::TObject* sender, ui::TMouseButton button, ui::TShiftState shift, int x,
                 int y);

  std::vector<Pair> pairs_;
  std::vector<std::string> answers_;
  std::vector<TLlaveInformacion> llaves_;
};

}  // namespace ctl
