// The drawing window TDraw2D: a Qt window that owns a DrawingPlane and shows its image
// one surface pixel per screen pixel, with the platform pieces the programs
// share: the host (repaint, message pump, sleep, waits), canvas text, the
// error box and the program's end.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/PictureFiles.h"

class QScrollArea;

namespace g2d {

// A widget that shows a Surface unscaled and reports clicks.
class ImageView : public QWidget {
  Q_OBJECT
 public:
  ImageView(Surface& surface, QWidget* parent);
  void SetSurface(Surface& surface) { surface_ = &surface; }
  // How often the widget has painted itself; tells whether a posted update
  // has been consumed.
  [[nodiscard]] quint64 PaintCount() const { return paints_; }
  // Shows the picture moved by `shift` pixels (white where it leaves the
  // widget): the preview while a picture is dragged.
  void SetShift(QPoint shift);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double-click is part of the same click.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Surface* surface_;
  quint64 paints_ = 0;
  QPoint shift_;
};

// How a program lays out its drawing window.  Sizes are those of the form on
// the desktop it was designed for; formSize is the outer size, frame
// included, and the client area is what the frame leaves of it (never less
// than Panel1 when the screen has room; see WindowPlacement.h).
struct Draw2DLayout {
  QString caption;
  QSize formSize;
  QRect panel;             // Panel1 in the client area
  QRect image;             // Image1 in Panel1
  QPoint position{-1, -1};  // top left on the screen; (-1, -1) leaves it to the desktop
  bool whitePanel = false;
  bool hasImage2 = false;
  bool bindActivate = false;     // FormActivate
  bool bindKeyAndClick = false;  // FormKeyDown, Image1Click
  bool setImageSizeSizesPanel = false;  // the one per-program option

  static Draw2DLayout Growthplot();
  static Draw2DLayout Binomgrid();
  static Draw2DLayout Chaosdice();
  static Draw2DLayout Halvings();
};

class QtHost;
class PictureMenu;
struct PictureMenuHooks;

class TDraw2D : public QWidget {
  Q_OBJECT
 public:
  explicit TDraw2D(const Draw2DLayout& layout, QWidget* parent = nullptr);
  ~TDraw2D() override;

  // The plane the program draws on: the image, its canvas, the world window.
  [[nodiscard]] DrawingPlane& Plane() { return plane_; }
  [[nodiscard]] const DrawingPlane& Plane() const { return plane_; }
  [[nodiscard]] Surface& Image() { return plane_.Image(); }

  QFrame* Panel1;
  ImageView* Image1;
  ImageView* Image2;  // hidden; halvings' explanatory picture

  // Makes the image w x h (24-bit, white) and shows the window; with the
  // program's option set, Panel1 is sized to w x h as well.
  void SetImageSize(int w, int h);
  // Makes the surface 24-bit and as large as Image1, keeping what it shows.
  void EnsureImageSurface();
  // Makes the client area w x h (what the window shows of Panel1 when the
  // screen has room) and places the window again.
  void SetClientSize(int w, int h);

  void FormActivate();
  void FormKeyDown();
  void Image1Click();

  // Host of this window: repaint Image1, pump messages, sleep, wait.
  [[nodiscard]] Host& WindowHost();
  // The picture menu (right button on Image1, Ctrl+S, Ctrl+C, Ctrl+P): the
  // program gives its language and names its pictures through the hooks.
  void SetPictureMenuHooks(const PictureMenuHooks& hooks);
  [[nodiscard]] PictureMenu& Pictures() { return *pictureMenu_; }
  const Draw2DLayout& Layout() const { return layout_; }

 signals:
  void activated();  // after the window became the active window

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FitClientToPanel();

  // Declared first, so it is made before the views that show it; the
  // destructor removes the views before it goes.
  DrawingPlane plane_;
  Draw2DLayout layout_;
  // Panel1 stands on the sheet, in the scroll area that fills the window:
  // with room on the screen the sheet is the client area and no scroll bar
  // shows; on a smaller screen the picture scrolls, one pixel per pixel.
  QScrollArea* scroller_;
  QWidget* sheet_;
  std::unique_ptr<QtHost> host_;
  PictureMenu* pictureMenu_;
};

// The host of a Qt window: see Host.  Paints at most once per display frame
// (about 16 ms) while the final state is always painted.  The clock is the
// kernel's coarse monotonic clock (a few ns to read): the turtle and the
// residue pictures call Repaint millions of times.
class QtHost : public Host {
 public:
  explicit QtHost(ImageView* view) : view_(view) {}
  void Repaint() override;
  void RepaintNow() override;
  void ProcessMessages() override;
  // Window messages keep running (paints, timers, closing the window); mouse
  // and key input is held back and delivered, in order, after the sleep.
  void Sleep(int milliseconds) override;
  void LetMessagesRunFor(int milliseconds) override;
  void WaitUntil(const std::function<bool()>& done) override;
  [[nodiscard]] bool Quitting() const override;

  static constexpr qint64 FrameMs = 16;

 private:
  ImageView* view_;
  qint64 lastPaint_ = -1000;
  qint64 lastPump_ = -1000;
  bool updatePosted_ = false;
  quint64 paintsWhenPosted_ = 0;
};

// The program's end: sets the flag every nested loop tests, closes the
// windows and leaves the event loop.
void QuitApplication();
[[nodiscard]] bool ApplicationQuitting();
// A control whose mouse and key input a sleep does not hold back (a
// program's end button, which then answers at once).
void KeepAnsweringDuringSleeps(QWidget* control);

// Runs a handler; a failure ends the handler and shows an error box with its
// text; the program keeps running.  Nothing is thrown into Qt's event loop.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);
void ShowErrorBox(QWidget* parent, const QString& text);

// Before QApplication: on a Wayland session prefer XWayland when there is a
// DISPLAY, so that windows can stand where the programs place them.
void PreferX11WhereAvailable();

// Installs the Qt text renderer for canvas text (call after QApplication).
void InstallQtTextRenderer();

// A copy of a Qt picture as a 24-bit surface (an empty surface for a null image).
[[nodiscard]] Surface SurfaceFromImage(const QImage& image);

}  // namespace g2d

// The one drawing window of the program, created by its control panel.
extern g2d::TDraw2D* Draw2D;
using g2d::HaltFlag;
using g2d::TDraw2D;
