/*
 * Draws a form into image files through a Qt window that is made on first use. Save and SaveDialog
 * call Open themselves, and Open builds the application, the window and the embedding once, so
 * callers need no set-up. A size given to Resize before that is only stored, and Open applies it
 * later. Built without ZN_HOST_WITH_QT, Open and both saving methods raise, while the two
 * accessors answer null.
 */
#include "host/HostPicture.h"

#include "rtl/Exceptions.h"
#include "ui/Form.h"

#ifdef ZN_HOST_WITH_QT
#include <QApplication>
#include <QWidget>

#include <cstdlib>

#include "ctl/VelmarDBgrid.h"
#include "qt/FormEmbedding.h"
#include "qt/GridView.h"
#include "qt/Renderer.h"
#include "qt/Screenshot.h"
#include "qt/WidgetRegistry.h"
#endif

namespace host {

#ifdef ZN_HOST_WITH_QT
// Members are destroyed in reverse order: the embedding, then the window it draws in, then the
// application, which Qt requires to exist as long as any widget does.
struct THostPicture::TWindow {
  std::unique_ptr<QApplication> app;
  QWidget window;
  std::unique_ptr<uiqt::TFormEmbedding> embedding;
};

namespace {
// The platform variable is set before the constructor runs, because QApplication picks its
// platform there. A variable that is set but empty counts as unset.
std::unique_ptr<QApplication> MakeApplication() {
  // Nobody looks at a script's window: drawn off screen unless asked otherwise.
  if (const char* p = std::getenv("QT_QPA_PLATFORM"); !p || !*p) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to argc and argv, so both must outlive this call; locals would
  // dangle.
  static int argc = 1;
  static char name[] = "zn-host";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<QApplication>(argc, argv);
  uiqt::RegisterColouredGrid<ctl::TVelmarDBgrid>(uiqt::TWidgetRegistry::Standard());
  return app;
}
}  // namespace
#else
// Completes the type, so that the unique_ptr to it can be destroyed in a build without Qt too.
struct THostPicture::TWindow {};
#endif

THostPicture::THostPicture(ui::TForm& form, int width, int height) : form_(form), width_(width), height_(height) {}

THostPicture::~THostPicture() {
#ifdef ZN_HOST_WITH_QT
  if (window_) window_->embedding.reset();
#endif
}

void THostPicture::Resize(int width, int height) {
  width_ = width;
  height_ = height;
#ifdef ZN_HOST_WITH_QT
  if (window_) window_->window.resize(width, height);
#endif
}

void THostPicture::Open() {
#ifdef ZN_HOST_WITH_QT
  if (!window_) {
    // The application must exist before TWindow is constructed, because its QWidget member is
    // built in that constructor.
    auto app = MakeApplication();
    window_ = std::make_unique<TWindow>();
    window_->app = std::move(app);
    window_->window.resize(width_, height_);
    // The script resizes the model itself: the window only shows it.
    window_->embedding = std::make_unique<uiqt::TFormEmbedding>(form_.Handle(), window_->window);
    window_->window.show();
  }
#else
  throw rtl::Exception("Este programa se construyó sin ventana");
#endif
}

QWidget* THostPicture::Window() const {
#ifdef ZN_HOST_WITH_QT
  if (window_) return &window_->window;
#endif
  return nullptr;
}

uiqt::TRenderer* THostPicture::Renderer() const {
#ifdef ZN_HOST_WITH_QT
  if (window_ && window_->embedding) return &window_->embedding->Renderer();
#endif
  return nullptr;
}

void THostPicture::SaveDialog(ui::TForm& dialog, const std::string& path) {
#ifdef ZN_HOST_WITH_QT
  Open();
  // The dialog gets a renderer separate from the embedding's, and it lives only for this call.
  uiqt::TRenderer renderer;
  QWidget* w = renderer.Render(dialog);
  w->show();
  // Pending show and layout events are delivered here, before the picture is taken; the second
  // pass gives a turn to events posted during the first.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QString error;
  const bool saved = uiqt::SaveScreenshot(*w, QString::fromStdString(path), &error);
  if (!saved) throw rtl::Exception(error.toStdString());
#else
  (void)dialog;
  (void)path;
  throw rtl::Exception("Este programa se construyó sin ventana: no puede hacer imágenes");
#endif
}

void THostPicture::Save(const std::string& path) {
#ifdef ZN_HOST_WITH_QT
  Open();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  QString error;
  if (!uiqt::SaveScreenshot(window_->window, QString::fromStdString(path), &error))
    throw rtl::Exception(error.toStdString());
#else
  (void)path;
  throw rtl::Exception("Este programa se construyó sin ventana: no puede hacer imágenes");
#endif
}

}  // namespace host
