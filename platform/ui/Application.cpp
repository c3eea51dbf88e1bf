/*
 * Holds the one application object, which sends prompts and errors to the current interaction and
 * frees the components it owns. Components passed to Release wait in a queue until ProcessMessages
 * frees them; one freed by another route leaves the queue through FreeNotification.
 */
#include "ui/Application.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "ui/Form.h"
#include "ui/Registration.h"
#include "ui/Screen.h"
#include "ui/ScriptedInteraction.h"

namespace ui {

void FreeComponent(rtl::TComponent* component) {
  if (!component) return;
  if (auto* h = dynamic_cast<IDestructionHandler*>(component)) h->BeforeDestruction();
  delete component;
}

namespace {
TApplication& ApplicationInstance() {
  static TApplication application;
  return application;
}
}  // namespace

TApplication* Application = &ApplicationInstance();

TApplication::TApplication()
    : rtl::TComponent(nullptr), builtIn_(std::make_unique<TScriptedInteraction>()) {
  static_cast<TScriptedInteraction&>(*builtIn_).FailOnErrorBox = true;
  interaction_ = builtIn_.get();
  // The screen and the handle table must outlive the forms this application frees last.
  (void)TheScreen();
  (void)handles::Count();
  RegisterClasses();
}

// Done here because in the base destructor released_ and the FreeNotification override would
// already be gone.
TApplication::~TApplication() { FreeOwnedComponents(); }

bool TApplication::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TApplication") || rtl::TComponent::InheritsFrom(className);
}

void TApplication::SetInteraction(IInteraction* interaction) {
  // Keeps what the caller passed, null included, so that TInteractionScope can restore it.
  installed_ = interaction;
  interaction_ = interaction ? interaction : builtIn_.get();
}

void TApplication::ShowException(const std::exception& error) {
  if (dynamic_cast<const rtl::EAbort*>(&error)) return;
  interaction_->ErrorBox(error.what(), title_);
}

void TApplication::HandleException() {
  try {
    // Rethrows the exception in flight to learn its type; with none in flight this ends the
    // program.
    throw;
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return interaction_->Ask(MessageBoxPrompt(text, caption, flags));
}

void TApplication::Release(rtl::TComponent* component) {
  // Queued once only, since a second entry would be freed twice.
  if (component && std::find(released_.begin(), released_.end(), component) == released_.end())
    released_.push_back(component);
}

void TApplication::CancelRelease(rtl::TComponent* component) {
  released_.erase(std::remove(released_.begin(), released_.end(), component), released_.end());
}

void TApplication::ProcessMessages() {
  while (!released_.empty()) {
    rtl::TComponent* c = released_.front();
    // Leaves the queue before it is freed, because its destruction handler may change the queue;
    // anything released meanwhile is freed in this same loop.
    released_.erase(released_.begin());
    FreeComponent(c);
  }
}

void TApplication::FreeOwnedComponents() {
  // Dropped first, so the queue keeps no pointers to components freed below.
  released_.clear();
  while (ComponentCount() > 0) FreeComponent(Components(ComponentCount() - 1));
}

void TApplication::FreeNotification(rtl::TComponent* freed) {
  released_.erase(std::remove(released_.begin(), released_.end(), freed), released_.end());
  if (MainForm && freed == MainForm) MainForm = nullptr;
  rtl::TComponent::FreeNotification(freed);
}

TInteractionScope::TInteractionScope(IInteraction& interaction)
    : previous_(Application->InstalledInteraction()) {
  Application->SetInteraction(&interaction);
}

// Nested scopes must end in reverse order, or an older interaction would be put back over a newer
// one.
TInteractionScope::~TInteractionScope() { Application->SetInteraction(previous_); }

}  // namespace ui
