/*
 * Turns modal results into text and back, and prompt kinds into text. Both result functions scan
 * the same table, so one new row there serves both directions. Prompt kinds go through a switch
 * instead.
 */
#include "ui/Interaction.h"

#include "rtl/Classes.h"

namespace ui {
namespace {

struct NamedResult {
  const char* ident;
  const char* name;
  TModalResult value;
};

constexpr NamedResult kResults[] = {
    {"mrNone", "None", mrNone},   {"mrOk", "OK", mrOk},           {"mrCancel", "Cancel", mrCancel},
    {"mrAbort", "Abort", mrAbort}, {"mrRetry", "Retry", mrRetry}, {"mrIgnore", "Ignore", mrIgnore},
    {"mrYes", "Yes", mrYes},      {"mrNo", "No", mrNo},           {"mrAll", "All", mrAll},
    {"mrNoToAll", "NoToAll", mrNoToAll}, {"mrYesToAll", "YesToAll", mrYesToAll},
    {"mrClose", "Close", mrClose},
};

}  // namespace

bool IdentToModalResult(const std::string& ident, TModalResult& result) {
  for (const auto& r : kResults)
    if (rtl::SameName(ident, r.ident)) {
      result = r.value;
      return true;
    }
  // The caller's result is left untouched.
  return false;
}

std::string ModalResultName(TModalResult result) {
  for (const auto& r : kResults)
    if (r.value == result) return r.name;
  // A value without a row in the table, such as 100, comes back as the text "100".
  return std::to_string(result);
}

std::string PromptKindName(TPromptKind kind) {
  switch (kind) {
    case TPromptKind::Plain: return "Plain";
    case TPromptKind::Information: return "Information";
    case TPromptKind::Confirmation: return "Confirmation";
    case TPromptKind::Warning: return "Warning";
    case TPromptKind::Error: return "Error";
    case TPromptKind::ErrorBox: return "ErrorBox";
    case TPromptKind::PrinterSetup: return "PrinterSetup";
  }
  // Reached only when a number cast to the enum matches none of its enumerators.
  return "?";
}

}  // namespace ui
