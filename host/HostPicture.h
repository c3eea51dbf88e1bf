#pragma once
#include <memory>
#include <string>

class QWidget;

namespace ui {
class TForm;
}
namespace uiqt {
class TRenderer;
}

namespace host {

// Pictures of the module's form for a script: the form drawn by the Qt presentation in a window of
// the host's size, off screen unless a platform is named, made at the first picture and following
// the form from then on. Without the Qt presentation every picture raises.
class THostPicture {
 public:
  THostPicture(ui::TForm& form, int width, int height);
  ~THostPicture();
  THostPicture(const THostPicture&) = delete;
  THostPicture& operator=(const THostPicture&) = delete;

  // Raises rtl::Exception when the picture cannot be made or written.
  void Save(const std::string& path);
  // A picture of a modal dialog open over the form, as its own window shows it.
  void SaveDialog(ui::TForm& dialog, const std::string& path);
  // The host's window changed size.
  void Resize(int width, int height);
  // Shows the window now (a script that acts on it needs it from the start); raises without the
  // Qt presentation.
  void Open();
  // The window and the renderer of the form in it, once open.
  QWidget* Window() const;
  uiqt::TRenderer* Renderer() const;

 private:
  struct TWindow;
  ui::TForm& form_;
  int width_, height_;
  std::unique_ptr<TWindow> window_;
};

}  // namespace host
