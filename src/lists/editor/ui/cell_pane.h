// Draws the headings and the rows in view of a list, and knows where each cell lies.
#pragma once

#include "lists/editor/list_model.h"

#include <QWidget>

#include <functional>

namespace tessel::list_editor {

struct CellColours {
    QColor text = Qt::black;
    QColor background = Qt::white;
};

struct PaneStyle {
    int margin_characters = 0;
    Qt::Alignment heading_alignment;
    /// For a cell that isn't red.
    std::function<CellColours(CellPosition)> colours;
};

class CellPane : public QWidget {
public:
    CellPane(const ListModel& list, PaneStyle style);

    /// Outside the pane for a row that is out of view.
    QRect cell_rect(CellPosition at) const;
    std::optional<CellPosition> cell_at(QPoint point) const;
    CellColours colours(CellPosition at) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint_headings(QPainter& painter);

    const ListModel& list_;
    PaneStyle style_;
    int row_pitch_;
    int header_height_;
    std::vector<int> column_edges_;
};

} // namespace tessel::list_editor
