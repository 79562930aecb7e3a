#include "Graph2d/qt/DrawingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <utility>
#include <vector>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureMenu.h"
#include "Graph2d/qt/WindowPlacement.h"
#include "Graph2d/qt/ZoomPan.h"

g2d::TDraw2D* Draw2D = nullptr;

namespace g2d {

namespace {

bool g_quitting = false;
std::vector<QPointer<QWidget>> g_answeringDuringSleeps;

// Whether input that the window system delivers to `window` is meant for a
// control that keeps answering during sleeps.
bool ForControlAnsweringDuringSleeps(QObject* window, QEvent* event) {
  if (g_answeringDuringSleeps.empty()) return false;
  QWidget* target = nullptr;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    target = QApplication::focusWidget();
  } else if (const auto* mouse = dynamic_cast<const QMouseEvent*>(event)) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == window) target = top->childAt(mouse->position().toPoint());
  }
  if (target == nullptr || target->window()->windowHandle() != window || !target->isEnabled()) return false;
  return std::any_of(g_answeringDuringSleeps.begin(), g_answeringDuringSleeps.end(),
                     [target](const QPointer<QWidget>& w) { return w == target; });
}

// A dialog or menu (the picture menu's, opened by a shortcut during a
// sleep) answers at once: the sleep cannot end before it closes.
bool OpenedDuringSleep(const QWindow* window) {
  return window->modality() != Qt::NonModal || window->type() == Qt::Popup;
}

// A QImage over the surface's own bytes (no copy).
QImage WrapSurface(Surface& s) {
  return QImage(s.Bits(), s.Width(), s.Height(), s.Stride(), QImage::Format_BGR888);
}

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

qint64 CoarseNowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<qint64>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// While it lives, holds back mouse and key input addressed to windows, so a
// sleep behaves like a busy thread whose input waits in the queue; when it
// goes, the held events are posted again in their order.  Everything else
// (paints, timers, the window manager's close request) runs, and so does
// input for a control kept answering during sleeps.
class InputDeferral : public QObject {
 public:
  InputDeferral() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputDeferral() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [target, event] : held_)
      if (target) QCoreApplication::postEvent(target, event.release());
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
        // Caught where the window system delivers it, before any widget.
        if (target->isWindowType() && !g_quitting && !ForControlAnsweringDuringSleeps(target, event) &&
            !OpenedDuringSleep(static_cast<QWindow*>(target))) {
          held_.emplace_back(QPointer<QObject>(target), std::unique_ptr<QEvent>(event->clone()));
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

// Runs window messages for this long without spinning; left at once when the
// program ends (QCoreApplication::quit leaves every event loop).
void RunEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

// ------------------------------------------------------------------ ImageView

ImageView::ImageView(Surface& surface, QWidget* parent) : QWidget(parent), surface_(&surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent*) {
  ++paints_;
  QPainter painter(this);
  const QImage image = WrapSurface(*surface_);
  // One surface pixel per logical pixel, never smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (image.width() < width() || image.height() < height() || !shift_.isNull()) painter.fillRect(rect(), Qt::white);
  if (!image.isNull()) painter.drawImage(shift_, image);
}

void ImageView::SetShift(QPoint shift) {
  if (shift == shift_) return;
  shift_ = shift;
  update();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QWidget::mousePressEvent(event);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  // QWidget's default would pass it on to mousePressEvent as a second click.
  event->accept();
}

// ------------------------------------------------------------------- layouts

Draw2DLayout Draw2DLayout::Growthplot() {
  Draw2DLayout l;
  l.caption = QtTranslate("g2d::Draw2DLayout", "2D Graphic Plane");
  l.formSize = {508, 527};
  l.panel = {0, 0, 500, 500};
  l.image = {1, 1, 498, 498};
  l.setImageSizeSizesPanel = true;
  return l;
}

Draw2DLayout Draw2DLayout::Binomgrid() {
  Draw2DLayout l;
  l.caption = QtTranslate("g2d::Draw2DLayout", "Pascalův trojúhelník");
  l.formSize = {713, 740};
  l.panel = {0, 0, 702, 702};
  l.image = {1, 1, 700, 700};
  l.bindActivate = true;
  l.bindKeyAndClick = true;
  return l;
}

Draw2DLayout Draw2DLayout::Chaosdice() {
  Draw2DLayout l;
  l.caption = QtTranslate("g2d::Draw2DLayout", "2D Graphic Window");
  l.formSize = {721, 744};
  l.panel = {0, 0, 702, 702};
  l.image = {1, 1, 700, 700};
  l.bindKeyAndClick = true;
  return l;
}

Draw2DLayout Draw2DLayout::Halvings() {
  Draw2DLayout l;
  l.caption = QtTranslate("g2d::Draw2DLayout", "2D - Curves");
  l.formSize = {846, 676};
  l.panel = {23, 0, 799, 649};
  l.image = {1, 1, 797, 647};
  l.whitePanel = true;
  l.hasImage2 = true;
  return l;
}

// -------------------------------------------------------------------- TDraw2D

TDraw2D::TDraw2D(const Draw2DLayout& layout, QWidget* parent)
    : QWidget(parent), plane_(layout.image.width(), layout.image.height()), layout_(layout) {
  setWindowTitle(layout.caption);
  setAttribute(Qt::WA_QuitOnClose, false);  // closing ends the program through closeEvent
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);

  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);  // keys go to the window's own handler
  scroller_->viewport()->setPalette(pal);
  scroller_->viewport()->setAutoFillBackground(true);
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroller_);
  sheet_ = new QWidget;
  sheet_->setPalette(pal);
  sheet_->setAutoFillBackground(true);

  Panel1 = new QFrame(sheet_);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(layout.panel);
  if (layout.whitePanel) {
    Panel1->setPalette(pal);
    Panel1->setAutoFillBackground(true);
  }
  Image1 = new ImageView(plane_.Image(), Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(layout.image);
  Image2 = new ImageView(plane_.Image2Surface(), Panel1);
  Image2->setObjectName("Image2");
  Image2->setGeometry(layout.image);
  Image2->hide();
  if (layout.bindKeyAndClick) connect(Image1, &ImageView::clicked, this, [this] { Image1Click(); });

  plane_.SetResizeObserver([this](int w, int h) {
    Image1->resize(w, h);
    Image1->update();
  });
  host_ = std::make_unique<QtHost>(Image1);
  pictureMenu_ = new PictureMenu(this);
  const QSize panelExtent(layout.panel.right() + 1, layout.panel.bottom() + 1);
  sheet_->resize(panelExtent);
  scroller_->setWidget(sheet_);
  // The form size is the outer size; the client area still holds the panel
  // whenever the screen has room for it.
  WindowPlacement& placement = WindowPlacement::Of(this);
  placement.SetOuterSize(layout.formSize);
  placement.SetContentSize(panelExtent);
  placement.SetPosition(layout.position);
  placement.Apply();
}

TDraw2D::~TDraw2D() {
  if (::Draw2D == this) ::Draw2D = nullptr;
  // Zoom and pan filter this window's events: they go while the window is
  // still whole, not among the children QWidget deletes after this body.
  qDeleteAll(findChildren<ZoomPan*>(Qt::FindDirectChildrenOnly));
  // The views show the plane's surfaces: they go before the plane does.
  plane_.SetResizeObserver(nullptr);
  delete scroller_;
  Panel1 = nullptr;
  Image1 = Image2 = nullptr;
}

void TDraw2D::SetImageSize(int w, int h) {
  if (layout_.setImageSizeSizesPanel) {
    const QRect old = Panel1->geometry();
    // The panel keeps its border around the image.
    Panel1->setGeometry(old.x(), old.y(), std::max(w, 0) + 2 * Image1->x(), std::max(h, 0) + 2 * Image1->y());
  }
  plane_.ResizeImage(w, h);
  FitClientToPanel();
  show();
}

void TDraw2D::FitClientToPanel() {
  const QRect p = Panel1->geometry();
  const QRect i = Image1->geometry().translated(p.topLeft());
  const QSize extent(std::max({sheet_->width(), p.right() + 1, i.right() + 1}),
                     std::max({sheet_->height(), p.bottom() + 1, i.bottom() + 1}));
  sheet_->resize(extent);
  WindowPlacement& placement = WindowPlacement::Of(this);
  placement.SetContentSize(extent);
  placement.Apply();
}

void TDraw2D::SetClientSize(int w, int h) {
  const QSize client(std::max(w, 1), std::max(h, 1));
  sheet_->resize(client);
  WindowPlacement& placement = WindowPlacement::Of(this);
  placement.SetClientSize(client);
  placement.SetContentSize(client);
  placement.Apply();
}

void TDraw2D::EnsureImageSurface() {
  Surface& s = plane_.Image();
  if (s.Width() == plane_.ImageWidth() && s.Height() == plane_.ImageHeight()) return;
  Surface resized(plane_.ImageWidth(), plane_.ImageHeight());
  const int w = std::min(s.Width(), resized.Width());
  for (int y = 0; y < std::min(s.Height(), resized.Height()); ++y)
    std::memcpy(resized.Row(y), s.Row(y), 3 * static_cast<size_t>(w));
  s = std::move(resized);
  plane_.RowAddress = nullptr;
}

void TDraw2D::FormActivate() { EnsureImageSurface(); }
void TDraw2D::FormKeyDown() { HaltFlag = false; }
void TDraw2D::Image1Click() { HaltFlag = false; }

Host& TDraw2D::WindowHost() { return *host_; }

void TDraw2D::SetPictureMenuHooks(const PictureMenuHooks& hooks) { pictureMenu_->SetHooks(hooks); }

void TDraw2D::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (layout_.bindActivate) FormActivate();
    emit activated();
  }
}

void TDraw2D::keyPressEvent(QKeyEvent* event) {
  if (layout_.bindKeyAndClick) {
    // A modifier alone is the start of a shortcut (the picture menu's
    // Ctrl+S), not a key press; the shortcuts never arrive here.
    if (!IsModifierKey(event->key())) FormKeyDown();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TDraw2D::closeEvent(QCloseEvent* event) {
  // The drawing window is the main window: closing it ends the program, also
  // while a drawing or a wait runs nested in a handler.
  event->accept();
  QuitApplication();
}

// --------------------------------------------------------------------- QtHost

void QtHost::Repaint() {
  const qint64 now = CoarseNowMs();
  if (now - lastPaint_ >= FrameMs) {
    lastPaint_ = now;
    updatePosted_ = false;
    view_->repaint();
    return;
  }
  // Coalesced: one posted update at a time, painted when messages next run.
  if (!updatePosted_ || view_->PaintCount() != paintsWhenPosted_) {
    view_->update();
    updatePosted_ = true;
    paintsWhenPosted_ = view_->PaintCount();
  }
}

void QtHost::RepaintNow() {
  lastPaint_ = CoarseNowMs();
  updatePosted_ = false;
  view_->repaint();
}

void QtHost::ProcessMessages() {
  const qint64 now = CoarseNowMs();
  if (now - lastPump_ < FrameMs) return;
  lastPump_ = now;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::Sleep(int milliseconds) {
  if (g_quitting || milliseconds <= 0) return;
  InputDeferral deferral;  // held input is posted again when it goes
  RunEventLoopFor(milliseconds);
}

void QtHost::LetMessagesRunFor(int milliseconds) {
  if (g_quitting) return;
  RepaintNow();
  lastPump_ = CoarseNowMs();
  RunEventLoopFor(milliseconds);
}

void QtHost::WaitUntil(const std::function<bool()>& done) {
  view_->update();
  while (!done() && !g_quitting) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool QtHost::Quitting() const { return g_quitting; }

// ------------------------------------------------------------ the program's end

void QuitApplication() {
  if (g_quitting) return;
  g_quitting = true;
  QCoreApplication::quit();
  // Wake a WaitForMoreEvents that may be blocking in a nested wait.
  QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
}

bool ApplicationQuitting() { return g_quitting; }

void KeepAnsweringDuringSleeps(QWidget* control) { g_answeringDuringSleeps.emplace_back(control); }

void ShowErrorBox(QWidget* parent, const QString& text) {
  if (g_quitting) return;
  QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
}

void RunGuarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowErrorBox(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(parent, QtTranslate("g2d::RunGuarded", "Unexpected failure"));
  }
}

void PreferX11WhereAvailable() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr &&
      std::getenv("DISPLAY") != nullptr)
    qputenv("QT_QPA_PLATFORM", "xcb");
}

Surface SurfaceFromImage(const QImage& image) {
  const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
  Surface s(bgr.width(), bgr.height());
  for (int y = 0; y < bgr.height(); ++y)
    std::memcpy(s.Row(y), bgr.constScanLine(y), 3 * static_cast<size_t>(bgr.width()));
  return s;
}

}  // namespace g2d
