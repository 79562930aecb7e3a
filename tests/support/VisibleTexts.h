// The texts a person reads in a window, gathered for the language tests: the
// window titles, captions, buttons, menus, tooltips, items, table headers,
// placeholders and accessible names of a widget and everything inside it.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace fractals_test {

// "object: text" for each text found under root (root included); hidden
// widgets too, since a later step of a walk may show them.
inline QStringList VisibleTexts(const QWidget* root) {
  QStringList texts;
  auto add = [&texts](const QObject* owner, const QString& text) {
    if (!text.trimmed().isEmpty()) texts << owner->objectName() + QStringLiteral(": ") + text;
  };
  auto addActions = [&add](const QWidget* widget) {
    for (const QAction* action : widget->actions()) {
      add(widget, action->text());
      add(widget, action->toolTip() == action->text() ? QString() : action->toolTip());
      if (action->menu() != nullptr)
        for (const QAction* inner : action->menu()->actions()) add(action->menu(), inner->text());
    }
  };
  QList<const QWidget*> widgets{root};
  for (const QWidget* child : root->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (widget->isWindow()) add(widget, widget->windowTitle());
    add(widget, widget->toolTip());
    add(widget, widget->accessibleName());
    add(widget, widget->accessibleDescription());
    add(widget, widget->whatsThis());
    addActions(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add(widget, label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(widget, button->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) add(widget, box->title());
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) add(widget, line->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) add(widget, edit->placeholderText());
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) add(widget, edit->placeholderText());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) add(widget, combo->itemText(i));
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
      for (int i = 0; i < tabs->count(); ++i) add(widget, tabs->tabText(i));
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr) {
      const QAbstractItemModel* model = view->model();
      for (int c = 0; c < model->columnCount(); ++c) add(widget, model->headerData(c, Qt::Horizontal).toString());
      for (int r = 0; r < model->rowCount() && r < 200; ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
          add(widget, model->data(model->index(r, c), Qt::DisplayRole).toString());
          add(widget, model->data(model->index(r, c), Qt::ToolTipRole).toString());
        }
    }
  }
  return texts;
}

// The texts among these with a Czech letter (á č ď é ě í ň ó ř š ť ú ů ý ž,
// either case): none may be left in an English window.
inline QStringList WithCzechLetters(const QStringList& texts) {
  static const QRegularExpression czech(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
  QStringList found;
  for (const QString& text : texts)
    if (czech.match(text).hasMatch()) found << text;
  return found;
}

}  // namespace fractals_test
