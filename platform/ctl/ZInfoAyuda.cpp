/*
 * Hooks the mouse-down event of labels and answers a left press with an information prompt.
 * Pairing saves each label's handler in pairs_ and puts a lambda in its place; the lambda calls
 * MouseDown, which runs the saved handler first. Release and a later pairing put saved handlers
 * back, and FreeNotification blanks the pointers of freed labels.
 */
#include "ctl/ZInfoAyuda.h"

#include "ui/Application.h"
#include "ui/Label.h"

namespace ctl {

TZInfoAyuda::TZInfoAyuda(rtl::TComponent* owner) : rtl::TComponent(owner) {}

// The installed lambdas hold this, so the labels must lose them before the component goes.
TZInfoAyuda::~TZInfoAyuda() { Release(); }

bool TZInfoAyuda::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TZInfoAyuda") || rtl::TComponent::InheritsFrom(className);
}

void TZInfoAyuda::Release() {
  // Labels still alive get their own handlers back.
  for (auto& p : pairs_)
    if (p.label) p.label->OnMouseDown = p.previous;
  pairs_.clear();
}

void TZInfoAyuda::AsignarEventosMouseDown(const std::vector<ui::TLabel*>& labels, const rtl::Variant& answers) {
  std::vector<std::string> texts;
  if (answers.IsArray()) {
    for (int k = answers.LowBound(); k <= answers.HighBound(); ++k) texts.push_back(rtl::VarToStr(answers[k]));
  } else if (!answers.IsEmptyOrNull()) {
    texts.push_back(answers.AsString());
  }
  AsignarEventosMouseDown(labels, texts);
}

void TZInfoAyuda::AsignarEventosMouseDown(const std::vector<ui::TLabel*>& labels,
                                          const std::vector<std::string>& answers) {
  std::vector<Pair> old = std::move(pairs_);
  pairs_.clear();
  answers_ = answers;
  for (size_t k = 0; k < labels.size(); ++k) {
    ui::TLabel* label = labels[k];
    if (!label) continue;
    Pair p{label, k < answers.size() ? answers[k] : std::string(), label->OnMouseDown};
    for (auto& o : old)  // a label paired before keeps the handler it had before that
      if (o.label == label) {
        // The label's present handler may be this component's own lambda; saving it would make
        // MouseDown call itself without end.
        p.previous = o.previous;
        o.label = nullptr;
      }
    bool twice = false;
    for (auto& q : pairs_) twice = twice || q.label == label;
    // A label listed twice keeps its first answer; by now its handler is the new lambda, which
    // must not be saved as the previous one.
    if (twice) continue;
    label->OnMouseDown = [this, label](rtl::TObject* sender, ui::TMouseButton b, ui::TShiftState s, int x, int y) {
      MouseDown(label, sender, b, s, x, y);
    };
    pairs_.push_back(std::move(p));
  }
  // Labels still set in old are missing from the new list; they get their handlers back.
  for (auto& o : old)
    if (o.label) o.label->OnMouseDown = o.previous;
}

void TZInfoAyuda::MouseDown(ui::TLabel* label, rtl::TObject* sender, ui::TMouseButton button, ui::TShiftState shift,
                            int x, int y) {
  // Copied out of pairs_ before the call, since the earlier handler may pair the labels anew and
  // change the vector.
  ui::TMouseEvent previous;
  std::string answer;
  for (const auto& p : pairs_)
    if (p.label == label) {
      previous = p.previous;
      answer = p.answer;
    }
  if (previous) previous(sender, button, shift, x, y);
  if (button != ui::mbLeft) return;
  ui::TPrompt prompt;
  prompt.kind = ui::TPromptKind::Information;
  prompt.caption = label->Caption();
  prompt.text = answer;
  prompt.buttons = {ui::mrOk};
  ui::Application->Interaction().Ask(prompt);
}

std::string TZInfoAyuda::Respuesta(const ui::TLabel* label) const {
  for (const auto& p : pairs_)
    if (p.label == label) return p.answer;
  return {};
}

void TZInfoAyuda::CrearLlavesInformacion(const std::string& origen, const std::string& destino, ui::TLabel* label) {
  llaves_.push_back({origen, destino, label});
}

// Entries stay with a null label, so Release skips them and LabelCount still counts them.
void TZInfoAyuda::FreeNotification(rtl::TComponent* freed) {
  for (auto& p : pairs_)
    if (p.label == freed) p.label = nullptr;
  for (auto& l : llaves_)
    if (l.label == freed) l.label = nullptr;
  rtl::TComponent::FreeNotification(freed);
}

}  // namespace ctl
