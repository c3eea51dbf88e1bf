#pragma once
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "qt/Renderer.h"
#include "ui/Handles.h"

namespace uiqt {

// The module's main form shown inside a widget of the host, found by the window handle the
// module's load entry answered. The host's widget changing size is handed to resize (the host
// calls the module's resize entry there); the form's widget follows the model's new size.
class TFormEmbedding : public QObject {
 public:
  using TResize = std::function<void(int width, int height)>;

  // Raises rtl::Exception when the handle names no live form.
  TFormEmbedding(ui::HWND formHandle, QWidget& host, TResize resize = {});
  ~TFormEmbedding() override;

  // nullptr once the module has freed its form.
  ui::TForm* Form() const { return renderer_.Form(); }
  TRenderer& Renderer() { return renderer_; }
  QWidget* FormWidget() const { return renderer_.FormWidget(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TRenderer renderer_;
  QPointer<QWidget> host_;
  TResize resize_;
};

}  // namespace uiqt
