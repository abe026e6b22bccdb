// The print preview: the view's pages drawn by its OnPrint, scaled from printer dots to the
// screen, in place of the view inside its frame, with the usual page, zoom, print and close
// commands.
#include <algorithm>
#include <array>

#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/page_dc_p.h"
#include "platform/qt/printer_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"
#include "platform/view.h"
#include "platform/winapp.h"

namespace {

constexpr int kPageMargin = 16;  // screen pixels around and between the pages
constexpr std::array<qreal, 3> kZoomFactors = {1.0, 2.0, 4.0};  // of the scale that fits the window
const QColor kDesk(128, 128, 128);

class PrintPreview;

// Where the pages are painted: each paint draws them anew through the view's OnPrint.
class PreviewPages final : public QWidget {
 public:
  explicit PreviewPages(PrintPreview& preview) : m_preview(preview) { setObjectName(QStringLiteral("previewPages")); }
  // The pages' rectangles on this widget for a widget of that size.
  QList<QRect> PageRects(const QSize& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PrintPreview& m_preview;
};

class PrintPreview final : public QWidget {
 public:
  PrintPreview(CView& view, QWidget& viewWidget, const CPrintInfo& info, const QSize& pageDots);
  ~PrintPreview() override;

  QSize PageDots() const { return m_pageDots; }
  QSize VisibleArea() const { return m_pScroll->viewport()->size(); }
  // The pages shown now: the current one, and the next beside it in two-page mode if it exists.
  QList<UINT> ShownPages();
  qreal Zoom() const { return kZoomFactors[m_nZoom]; }
  // Draws page nPage of the view with its OnPrint on a surface scaled onto pageOnScreen.
  void DrawPage(QPaintDevice* device, const QRect& pageOnScreen, UINT nPage);
  void Close();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool PageExists(UINT nPage);
  void Refresh();
  void Step(int pages);
  void ToggleTwoPages();
  void ZoomBy(int steps);

  CView& m_view;
  QPointer<QWidget> m_pViewWidget;
  CPrintInfo m_info;
  QSize m_pageDots;
  int m_nZoom = 0;
  QScrollArea* m_pScroll = nullptr;
  PreviewPages* m_pPages = nullptr;
  QPushButton* m_pNext = nullptr;
  QPushButton* m_pPrev = nullptr;
  QPushButton* m_pPagesButton = nullptr;
  QPushButton* m_pZoomIn = nullptr;
  QPushButton* m_pZoomOut = nullptr;
};

// The one preview open, if any.
QPointer<PrintPreview>& OpenPreview() {
  static QPointer<PrintPreview> preview;
  return preview;
}

QList<QRect> PreviewPages::PageRects(const QSize& area) const {
  const QSize dots = m_preview.PageDots();
  const QList<UINT> pages = m_preview.ShownPages();
  const auto count = static_cast<int>(std::max<qsizetype>(pages.size(), 1));
  if (dots.isEmpty()) return {};
  // The scale at which the pages fit side by side in the visible area, then the zoom.
  const QSize visible = m_preview.VisibleArea();
  const qreal fitWidth = (visible.width() - kPageMargin * (count + 1)) / static_cast<qreal>(dots.width() * count);
  const qreal fitHeight = (visible.height() - 2 * kPageMargin) / static_cast<qreal>(dots.height());
  const qreal scale = std::max<qreal>(std::min(fitWidth, fitHeight), 0.01) * m_preview.Zoom();
  const int width = std::max(1, qRound(dots.width() * scale));
  const int height = std::max(1, qRound(dots.height() * scale));
  const int total = count * width + (count - 1) * kPageMargin;
  const int left = std::max(kPageMargin, (area.width() - total) / 2);
  const int top = std::max(kPageMargin, (area.height() - height) / 2);
  QList<QRect> rects;
  for (int k = 0; k < pages.size(); ++k) rects.append(QRect(left + k * (width + kPageMargin), top, width, height));
  return rects;
}

void PreviewPages::paintEvent(QPaintEvent* /*event*/) {
  const QList<QRect> rects = PageRects(size());
  {
    QPainter desk(this);
    desk.fillRect(rect(), kDesk);
    for (const QRect& page : rects) {
      desk.fillRect(page.translated(4, 4), Qt::black);  // a shadow
      desk.fillRect(page, Qt::white);
    }
  }
  const QList<UINT> pages = m_preview.ShownPages();
  for (qsizetype k = 0; k < pages.size() && k < rects.size(); ++k) m_preview.DrawPage(this, rects[k], pages[k]);
}

PrintPreview::PrintPreview(CView& view, QWidget& viewWidget, const CPrintInfo& info, const QSize& pageDots)
    : QWidget(viewWidget.parentWidget()), m_view(view), m_pViewWidget(&viewWidget), m_info(info), m_pageDots(pageDots) {
  setObjectName(QStringLiteral("printPreview"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(4, 4, 4, 4);
  const auto button = [this, bar](const QString& text, auto slot) {
    auto* pushButton = new QPushButton(text, this);
    pushButton->setFocusPolicy(Qt::NoFocus);
    connect(pushButton, &QPushButton::clicked, this, slot);
    bar->addWidget(pushButton);
    return pushButton;
  };
  button(TranslatedText("Framework", "&Print..."), [this] {
    CView& printing = m_view;
    QWidget* frame = parentWidget();
    Close();
    // After the preview has gone, as its own button's click has ended.
    QTimer::singleShot(0, frame, [&printing] { printing.SendMessage(WM_COMMAND, ID_FILE_PRINT); });
  });
  m_pNext = button(TranslatedText("Framework", "&Next Page"), [this] { Step(1); });
  m_pPrev = button(TranslatedText("Framework", "Pre&v Page"), [this] { Step(-1); });
  m_pPagesButton = button(QString(), [this] { ToggleTwoPages(); });
  m_pZoomIn = button(TranslatedText("Framework", "Zoom &In"), [this] { ZoomBy(1); });
  m_pZoomOut = button(TranslatedText("Framework", "Zoom &Out"), [this] { ZoomBy(-1); });
  button(TranslatedText("Framework", "&Close"), [this] { Close(); });
  bar->addStretch();
  layout->addLayout(bar);
  m_pScroll = new QScrollArea(this);
  m_pScroll->setWidgetResizable(true);
  m_pScroll->setFrameShape(QFrame::NoFrame);
  m_pPages = new PreviewPages(*this);
  m_pScroll->setWidget(m_pPages);
  layout->addWidget(m_pScroll);

  // In the frame, in place of the view.
  if (QLayout* frameLayout = viewWidget.parentWidget() != nullptr ? viewWidget.parentWidget()->layout() : nullptr) {
    frameLayout->addWidget(this);
  }
  viewWidget.hide();
  show();
  {
    CPreviewDC dc(nullptr, QRect(), m_pageDots);
    m_view.OnBeginPrinting(&dc, &m_info);
  }
  Refresh();
}

PrintPreview::~PrintPreview() {
  CPreviewDC dc(nullptr, QRect(), m_pageDots);
  m_view.OnEndPrinting(&dc, &m_info);
}

bool PrintPreview::PageExists(UINT nPage) {
  if (nPage < m_info.GetMinPage() || nPage > m_info.GetMaxPage()) return false;
  CPrintInfo probe = m_info;
  probe.m_nCurPage = nPage;
  probe.m_bContinuePrinting = TRUE;
  CPreviewDC dc(nullptr, QRect(), m_pageDots);
  m_view.OnPrepareDC(&dc, &probe);
  return probe.m_bContinuePrinting != FALSE;
}

QList<UINT> PrintPreview::ShownPages() {
  QList<UINT> pages{m_info.m_nCurPage};
  if (m_info.m_nNumPreviewPages == 2 && PageExists(m_info.m_nCurPage + 1)) pages.append(m_info.m_nCurPage + 1);
  return pages;
}

void PrintPreview::DrawPage(QPaintDevice* device, const QRect& pageOnScreen, UINT nPage) {
  CPreviewDC dc(device, pageOnScreen, m_pageDots);
  const UINT current = m_info.m_nCurPage;
  m_info.m_nCurPage = nPage;
  m_info.m_bContinuePrinting = TRUE;
  m_view.OnPrepareDC(&dc, &m_info);
  if (m_info.m_bContinuePrinting) {
    m_info.m_rectDraw = CRect(0, 0, m_pageDots.width(), m_pageDots.height());
    m_view.OnPrint(&dc, &m_info);
  }
  m_info.m_nCurPage = current;
}

void PrintPreview::Close() {
  if (m_pViewWidget != nullptr) {
    m_pViewWidget->show();  // its paint request brings the view back
    m_pViewWidget->setFocus();
  }
  hide();
  deleteLater();
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Refresh();
}

void PrintPreview::Refresh() {
  const bool two = m_info.m_nNumPreviewPages == 2;
  m_pPagesButton->setText(two ? TranslatedText("Framework", "&One Page") : TranslatedText("Framework", "&Two Page"));
  const QList<UINT> pages = ShownPages();
  m_pNext->setEnabled(PageExists(pages.back() + 1));
  m_pPrev->setEnabled(m_info.m_nCurPage > m_info.GetMinPage());
  m_pZoomIn->setEnabled(m_nZoom + 1 < static_cast<int>(kZoomFactors.size()));
  m_pZoomOut->setEnabled(m_nZoom > 0);
  // Zoomed in, the pages are larger than the window and scroll.
  if (m_nZoom == 0) {
    m_pPages->setMinimumSize(0, 0);
  } else {
    const QList<QRect> rects = m_pPages->PageRects(QSize());
    if (!rects.isEmpty()) {
      m_pPages->setMinimumSize(rects.back().right() + kPageMargin, rects.back().bottom() + kPageMargin);
    }
  }
  m_pPages->update();
}

void PrintPreview::Step(int pages) {
  const UINT next = m_info.m_nCurPage + static_cast<UINT>(pages);
  if (pages < 0 ? m_info.m_nCurPage <= m_info.GetMinPage() : !PageExists(next)) return;
  m_info.m_nCurPage = next;
  Refresh();
}

void PrintPreview::ToggleTwoPages() {
  m_info.m_nNumPreviewPages = m_info.m_nNumPreviewPages == 2 ? 1 : 2;
  if (CWinApp* app = AfxGetApp()) {  // kept at once: an end that skips the exit's write loses nothing
    app->m_nNumPreviewPages = m_info.m_nNumPreviewPages;
    app->WriteProfileInt("Settings", "PreviewPages", static_cast<int>(m_info.m_nNumPreviewPages));
  }
  Refresh();
}

void PrintPreview::ZoomBy(int steps) {
  m_nZoom = std::clamp(m_nZoom + steps, 0, static_cast<int>(kZoomFactors.size()) - 1);
  Refresh();
}

}  // namespace

void CView::OnFilePrintPreview() {
  if (!OpenPreview().isNull() || GetWindow() == nullptr || GetWindow()->widget == nullptr) return;
  CPrintInfo info;
  info.m_bPreview = TRUE;
  const CWinApp* app = AfxGetApp();
  info.m_nNumPreviewPages = app != nullptr && app->m_nNumPreviewPages == 2 ? 2 : 1;
  if (!printing::ReachPrintServer() || !OnPreparePrinting(&info)) return;
  OpenPreview() = new PrintPreview(*this, *GetWindow()->widget, info, PrintableDots(printing::RunPrinter()));
}
