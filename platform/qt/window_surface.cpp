// A window's retained surface: remade with the client size, drawn at once by CClientDC and
// CPaintDC, and shown on the screen as one frame when the outermost of them is released.
#include <QPainter>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/surface_p.h"
#include "platform/qt/window_p.h"

struct WindowSurfaceHold::PixelView {
  QImage image;  // over the window surface's pixels, not a copy of them
};

void CWnd::Window::FollowClientSize() {
  if (widget == nullptr) return;
  const QSize size = widget->size();
  if (size == clientSize) return;
  if (openSurfaces > 0) {  // a CDC is drawing on the pixels: remake them once it is gone
    resizeWaiting = true;
    return;
  }
  QImage remade;
  if (!size.isEmpty()) {
    remade = QImage(size, QImage::Format_RGB32);  // null if it cannot be had: nothing is drawn
    remade.fill(Qt::white);
    if (!remade.isNull() && !surface.isNull()) {
      QPainter painter(&remade);
      painter.drawImage(0, 0, surface);
    }
  }
  surface = std::move(remade);
  clientSize = size;
  RequestPaint();
}

void CWnd::Window::RequestPaint() {
  if (widget != nullptr && widget->isVisible()) message_queue::RequestPaint(this);
}

void CWnd::Window::ShowFrame() {
  if (resizeWaiting) {
    resizeWaiting = false;
    FollowClientSize();
  }
  if (widget != nullptr) widget->repaint();
}

WindowSurfaceHold::WindowSurfaceHold(CWnd* pWnd)
    : m_pHeldWindow(pWnd != nullptr ? WindowDispatch::WindowOf(*pWnd) : nullptr),
      m_pPixels(std::make_unique<PixelView>()) {
  if (m_pHeldWindow == nullptr) return;
  ++m_pHeldWindow->openSurfaces;
  QImage& surface = m_pHeldWindow->surface;
  if (surface.isNull()) return;
  m_pPixels->image = QImage(surface.bits(), surface.width(), surface.height(), surface.bytesPerLine(),
                            surface.format());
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
