// The graph of all positions beside the towers ("Graf stavů"): the picture
// of GraphPicture.h drawn at the screen's own pixels, the position of a
// point as its tooltip, and clicks on points turned into a signal.  More
// discs than the graph is drawn for leave a line of text instead.
#pragma once

#include <QWidget>

#include <optional>

#include "discmover/GraphPicture.h"
#include "discmover/StateGraph.h"

namespace discmover {

class GraphView : public QWidget {
  Q_OBJECT

 public:
  explicit GraphView(QWidget* parent = nullptr);

  // The graph of n discs (none above MaxGraphDiscs), nothing marked.
  void SetDiscs(int n);
  void SetMarks(GraphMarks marks);

  [[nodiscard]] const StateGraph& Graph() const { return graph_; }
  [[nodiscard]] const GraphMarks& Marks() const { return marks_; }
  // Whether n discs are more than the graph is drawn for.
  [[nodiscard]] bool TooManyDiscs() const { return tooMany_; }
  // The point under a position in the widget, none when no point is that near.
  [[nodiscard]] std::optional<std::size_t> PointAt(QPointF at) const;
  // The centre of a point's dot in the widget.
  [[nodiscard]] QPointF PointCentre(std::size_t index) const;

  QSize sizeHint() const override { return {400, 420}; }
  QSize minimumSizeHint() const override { return {240, 200}; }

 signals:
  void pointClicked(std::size_t index);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  [[nodiscard]] GraphFrame Frame() const;

  StateGraph graph_;
  GraphMarks marks_;
  bool tooMany_ = false;
};

}  // namespace discmover
