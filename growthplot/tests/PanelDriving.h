// Driving the control panel in a test as a person would: controls found by
// their accessible names, message boxes read and closed.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace growthplot::panel_driving {

// The control of type T below `root` whose accessible name is `name`, or nullptr.
template <typename T>
T* Named(QWidget* root, const QString& name) {
  for (T* w : root->findChildren<T*>())
    if (w->accessibleName() == name) return w;
  return nullptr;
}

// Runs action; a message box that opens meanwhile is read and closed.
inline QString MessageBoxDuring(const std::function<void()>& action) {
  QString text;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  timer.start();
  action();
  timer.stop();
  return text;
}

}  // namespace growthplot::panel_driving
