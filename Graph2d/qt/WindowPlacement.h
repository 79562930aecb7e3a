// Where the programs' windows stand and how large they are, on any screen.
//
// One rule for every window: a form's size is its outer size, the window
// manager's frame included, and a client area is the size inside the frame.
// The frame is known only once the window manager has framed the window, so
// a window is placed once before it is shown (frame taken as none) and again
// as soon as its frame is known.  Whatever was asked, a window lies wholly
// inside the available area of its screen (title bar reachable): it is moved
// left and up as far as needed and made smaller when it is larger than the
// area.  A window never becomes smaller than its minimum size; a drawing
// window that the area makes smaller than its picture scrolls.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

namespace g2d {

// The pure rule.  `position` is the frame's top left as asked (or the
// window's present one), `client` the client size as asked; `minimum` the
// smallest client size the window accepts.  Returns the client area in
// screen coordinates: inside `available` with its frame whenever the
// minimum allows, otherwise at the area's top left (title bar reachable).
[[nodiscard]] QRect FitWindow(const QRect& available, const QMargins& frame, QPoint position, QSize client,
                              QSize minimum);

// Gives a panel whose controls stand at fixed places the smallest size that
// still shows every one of them, with `margin` pixels right of and below the
// last ones.  Hidden controls count only with `hiddenToo`, for a panel whose
// states show different controls.
void KeepControlsShown(QWidget* panel, bool hiddenToo, int margin = 0);

// A window's wished size and position, re-applied when its frame becomes known.
class WindowPlacement : public QObject {
  Q_OBJECT

 public:
  // The placement of a top-level widget, made on first use (a child of it).
  static WindowPlacement& Of(QWidget* window);

  void SetOuterSize(QSize outer);    // a form size: the frame is subtracted
  void SetClientSize(QSize client);  // a client area: used as it is
  // A client size the window grows to, when the screen allows, before any
  // frame is subtracted from its outer size (a drawing window's picture).
  void SetContentSize(QSize content);
  // Where the frame's top left stands when the window first shows;
  // (-1, -1): the desktop's choice.
  void SetPosition(QPoint frameTopLeft);
  // Sizes and moves the window by the rule above.
  void Apply();

  // The frame the window manager put around the window (none before that).
  [[nodiscard]] QMargins Frame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WindowPlacement(QWidget* window);
  void WatchFrame();

  QWidget* window_;
  QSize size_{-1, -1};
  bool sizeIsOuter_ = false;
  QSize content_{0, 0};
  QPoint position_{-1, -1};
  QMargins appliedFrame_;
  QTimer frameWatch_;
  int frameChecks_ = 0;
};

}  // namespace g2d
