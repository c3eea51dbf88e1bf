#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Classes.h"
#include "ui/Dialogs.h"
#include "ui/Handles.h"
#include "ui/Interaction.h"

namespace ui {

class TForm;

// Components with a destruction handler (forms, data modules) run it here, while the whole
// object still exists; the destructor comes too late for a derived class's handler.
class IDestructionHandler {
 public:
  virtual ~IDestructionHandler() = default;
  virtual void BeforeDestruction() = 0;
};

// Frees a component the way an owner does: its destruction handler first, then delete.
void FreeComponent(rtl::TComponent* component);

// Frees the component and clears the reference (the global-instance pattern).
template <class T>
void FreeAndNil(T*& reference) {
  T* c = reference;
  reference = nullptr;
  FreeComponent(c);
}

// The running application: owner of the global instances, keeper of the window handle the host
// gives it, and the place where errors raised out of user actions are shown.
class TApplication : public rtl::TComponent {
 public:
  TApplication();
  ~TApplication() override;

  std::string ClassName() const override { return "TApplication"; }
  bool InheritsFrom(const std::string& className) const override;

  HWND Handle() const { return handle_; }
  void SetHandle(HWND handle) { handle_ = handle; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Where prompts and modal loops go; never null.
  IInteraction& Interaction() const { return *interaction_; }
  // Installs an interaction (not owned); nullptr puts back the built-in one, for which every
  // prompt and dialog is unexpected.
  void SetInteraction(IInteraction* interaction);
  // The installed interaction, nullptr while the built-in one is in use.
  IInteraction* InstalledInteraction() const { return installed_; }

  // The application's error box for an error that left a user action; the silent abort shows
  // nothing.
  void ShowException(const std::exception& error);
  // ShowException for the error being handled (call inside a catch block).
  void HandleException();
  // A message box through the interaction; answers IDOK, IDCANCEL, IDYES, ...
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

  // Creates a form or data module owned by the application.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
  }
  // The form closed with "free" action waits here until the next ProcessMessages.
  void Release(rtl::TComponent* component);
  // The component goes away by other means: it is no longer waiting to be freed.
  void CancelRelease(rtl::TComponent* component);
  // Frees the released components; the user driver calls it after every action.
  void ProcessMessages();
  // Frees every component the application owns, newest first (test teardown, unload).
  void FreeOwnedComponents();

  TForm* MainForm = nullptr;

 private:
  HWND handle_ = 0;
  std::string title_;
  std::unique_ptr<IInteraction> builtIn_;
  IInteraction* interaction_ = nullptr;
  IInteraction* installed_ = nullptr;
  std::vector<rtl::TComponent*> released_;
  void FreeNotification(rtl::TComponent* freed) override;
};

// The process's application object.
extern TApplication* Application;

// Installs an interaction for a scope and puts the previous one back.
class TInteractionScope {
 public:
  explicit TInteractionScope(IInteraction& interaction);
  ~TInteractionScope();
  TInteractionScope(const TInteractionScope&) = delete;
  TInteractionScope& operator=(const TInteractionScope&) = delete;

 private:
  IInteraction* previous_;
};

}  // namespace ui
