// A window's retained surface: remade with the client size, drawn at once by CClientDC and
// CPaintDC, and shown on the screen as one frame when the outermost of them is released. A child
// window's surface is the image of its own backing store, which the window system is given as it is.
#include <QPaintDevice>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/surface_p.h"
#include "platform/qt/window_p.h"

struct WindowSurfaceHold::PixelView {
  QImage image;  // over the window surface's pixels, not a copy of them
};

namespace {

// The image of a backing store, as the layer draws on it; null when it is not a plain image.
QImage* StoreImage(QBackingStore& store) {
  QPaintDevice* device = store.paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                      format == QImage::Format_ARGB32_Premultiplied;
  return direct ? image : nullptr;
}

}  // namespace

void CWnd::Window::FollowClientSize() {
  if (widget == nullptr) return;
  const QSize size = widget->size();
  const qreal ratio = widget->devicePixelRatioF();
  const bool resized = size != clientSize || ratio != pixelRatio;
  if (!resized && (!drawnOn || !surface.isNull() || size.isEmpty())) return;
  if (openSurfaces > 0) {  // a CDC is drawing on the pixels: remake them once it is gone
    resizeWaiting = true;
    return;
  }
  if (!drawnOn) {  // no pixels until a CDC needs them: a frame under its view never does
    clientSize = size;
    pixelRatio = ratio;
    RequestPaint();
    return;
  }
  QImage kept = store != nullptr ? surface.copy() : surface;  // the store's pixels go with its resize
  QImage remade;
  if (!size.isEmpty()) {
    if (store == nullptr && widget->parentWidget() != nullptr && widget->windowHandle() != nullptr) {
      store = std::make_unique<QBackingStore>(widget->windowHandle());
    }
    if (store != nullptr) {
      store->resize(size);
      store->beginPaint(QRect(QPoint(), size));  // a scaled store lends its image only while painting
      if (QImage* image = StoreImage(*store)) {
        remade = QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(), image->format());
        remade.setDevicePixelRatio(image->devicePixelRatio());
        store->endPaint();
      } else {
        store->endPaint();
        store.reset();  // a store that is no image of ours to write: the surface is an image of its own
      }
    }
    if (store == nullptr) {
      remade = QImage(size * ratio, QImage::Format_RGB32);  // null if it cannot be had
      remade.setDevicePixelRatio(ratio);
    }
    remade.fill(Qt::white);
    if (!remade.isNull() && !kept.isNull()) {
      QPainter painter(&remade);
      painter.drawImage(0, 0, kept);
    }
  } else {
    store.reset();
  }
  surface = std::move(remade);
  clientSize = size;
  pixelRatio = ratio;
  if (resized) RequestPaint();
}

void CWnd::Window::RequestPaint() {
  if (widget != nullptr && widget->isVisible()) message_queue::RequestPaint(this);
}

bool CWnd::Window::TakeMenuExpose(const QRegion& exposed) {
  if (exposed.isEmpty() || !(exposed - menuArea).isEmpty()) return false;
  menuArea -= exposed;
  return true;
}

void CWnd::Window::BeginFrame() {
  // The window system may still be reading what was shown last: the store waits for it.
  if (store != nullptr && !surface.isNull()) store->beginPaint(QRect(QPoint(), clientSize));
}

void CWnd::Window::ShowFrame() {
  if (store != nullptr && !surface.isNull()) store->endPaint();
  if (resizeWaiting) {
    resizeWaiting = false;
    FollowClientSize();
  }
  if (store != nullptr) {
    ShowAgain(QRect(QPoint(), clientSize));
    if (widget != nullptr) {
      // Through the widget: the window may be destroyed before the timer runs.
      QTimer::singleShot(0, widget, [shownOn = widget] {
        if (CWnd* shownBy = shownOn->OwnerWnd()) WindowDispatch::WindowOf(*shownBy)->AwaitFrameRead();
      });
    }
  } else if (widget != nullptr) {
    widget->repaint();
  }
  frameShown = std::chrono::steady_clock::now();
  ReleaseStore();
}

void CWnd::Window::AwaitFrameRead() {
  // The store waits for the window system as a paint starts over what it was last given. The
  // store of a translucent window would clear what it starts on: that one waits at its next frame.
  if (store == nullptr || surface.isNull() || openSurfaces > 0 || widget == nullptr) return;
  if (widget->windowHandle() == nullptr || widget->windowHandle()->format().hasAlpha()) return;
  store->beginPaint(QRect(0, 0, 1, 1));
  store->endPaint();
}

void CWnd::Window::ShowAgain(const QRegion& region) {
  if (store != nullptr && widget != nullptr && widget->isVisible() && !surface.isNull()) {
    store->flush(region & QRect(QPoint(), clientSize));
  }
}

void CWnd::Window::ReleaseStore() {
  if (widget != nullptr || openSurfaces > 0) return;
  surface = QImage();
  store.reset();
}

WindowSurfaceHold::WindowSurfaceHold(CWnd* pWnd)
    : m_pHeldWindow(pWnd != nullptr ? WindowDispatch::WindowOf(*pWnd) : nullptr),
      m_pPixels(std::make_unique<PixelView>()) {
  if (m_pHeldWindow == nullptr) return;
  // A frame starts on a surface of the window's size and pixel ratio, should the screen have
  // changed before the window heard of it.
  m_pHeldWindow->drawnOn = true;
  if (m_pHeldWindow->openSurfaces == 0) m_pHeldWindow->FollowClientSize();
  if (m_pHeldWindow->openSurfaces++ == 0) m_pHeldWindow->BeginFrame();
  QImage& surface = m_pHeldWindow->surface;
  if (surface.isNull()) return;
  m_pPixels->image = QImage(surface.bits(), surface.width(), surface.height(), surface.bytesPerLine(),
                            surface.format());
  m_pPixels->image.setDevicePixelRatio(surface.devicePixelRatio());
}

WindowSurfaceHold::~WindowSurfaceHold() {
  if (m_pHeldWindow != nullptr && --m_pHeldWindow->openSurfaces == 0) m_pHeldWindow->ShowFrame();
}

std::unique_ptr<CDC::Surface> WindowSurfaceHold::MakeSurface() {
  return std::make_unique<CDC::Surface>(&m_pPixels->image);
}

CClientDC::CClientDC(CWnd* pWnd) : WindowSurfaceHold(pWnd), CDC(MakeSurface()) {}

CPaintDC::CPaintDC(CWnd* pWnd) : WindowSurfaceHold(pWnd), CDC(MakeSurface()) {
  if (m_pHeldWindow != nullptr) message_queue::TakePaintRequest(m_pHeldWindow.get());
}
