/*
 * Finds a form by its window handle, renders it at the top left of a host widget and reports the
 * host's size changes through a callback.
 */
#include "qt/FormEmbedding.h"

#include <QEvent>
#include <QResizeEvent>
#include <QtGlobal>

#include "rtl/Exceptions.h"
#include "ui/Form.h"

namespace uiqt {

TFormEmbedding::TFormEmbedding(ui::HWND formHandle, QWidget& host, TResize resize)
    : host_(&host), resize_(std::move(resize)) {
  auto* form = dynamic_cast<ui::TForm*>(ui::handles::Find(formHandle));
  if (!form) throw rtl::Exception("No form has window handle " + std::to_string(formHandle));
  QWidget* w = renderer_.Render(*form, &host);
  w->move(0, 0);
  w->show();
  host.installEventFilter(this);
}

TFormEmbedding::~TFormEmbedding() {
  // The host may be destroyed first, which leaves the QPointer null.
  if (host_) host_->removeEventFilter(this);
}

bool TFormEmbedding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_ && event->type() == QEvent::Resize && resize_ && renderer_.Form()) {
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    // Qt does not support exceptions thrown through its event dispatch, so a failing callback is
    // logged here.
    try {
      resize_(size.width(), size.height());
    } catch (const std::exception& e) {
      qWarning("zn: resizing the module's form failed: %s", e.what());
    }
  }
  return false;
}

}  // namespace uiqt
