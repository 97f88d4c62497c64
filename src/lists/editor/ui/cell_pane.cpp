/*
 * Lays out a list as a grid of fixed-pitch text and paints it. The constructor turns the column
 * widths into pixel edges once. From then on cell_rect maps a cell to pixels and cell_at maps a
 * pixel back to a cell, both from those edges and the list's current top row. Painting reads the
 * list afresh each time, so a change in the list shows after an update of the pane.
 */
#include "lists/editor/ui/cell_pane.h"

#include "platform/ui/qt_text.h"
#include "shell/reports/text_printer.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace tessel::list_editor {
namespace {

constexpr double row_pitch_in_lines = 1.2;
constexpr double header_height_in_rows = 1.5;
constexpr int text_inset = 2; // As an edit box has it.
constexpr int cell_padding =
    2 * text_inset + 3; // Also the caret and the grid line, so that a full cell fits.
const QColor grid_colour{208, 208, 208};

} // namespace

CellPane::CellPane(const ListModel& list, PaneStyle style) : list_(list), style_(std::move(style))
{
    setFont(fixed_pitch_font());
    // Both heights are cut to whole pixels: a font 16 high gives rows of 19 (from 19.2) and a
    // header of 28 (from 28.5).
    row_pitch_ = static_cast<int>(fontMetrics().height() * row_pitch_in_lines);
    header_height_ = static_cast<int>(row_pitch_ * header_height_in_rows);

    const double character = QFontMetricsF{font()}.horizontalAdvance('0');
    // Holds one edge more than there are columns, so column n spans edges n and n + 1. With digits
    // 8 wide, a margin of 1 and a first column of 10 characters, the edges start 8, 95 (8 + 80 +
    // 7).
    column_edges_.push_back(qRound(style_.margin_characters * character));
    for (const Column& column : list.columns())
        column_edges_.push_back(column_edges_.back() + qRound(column.width * character) + cell_padding);
    setFixedSize(column_edges_.back(), header_height_ + rows_in_view * row_pitch_);
}

QRect CellPane::cell_rect(CellPosition at) const
{
    const int left = column_edges_[at.column];
    // A row out of view is put just below the pane's bottom, where a child such as the edit box is
    // clipped away.
    const int top =
        list_.in_view(at.row) ? header_height_ + (at.row - list_.top_row()) * row_pitch_ : height();
    return {left, top, column_edges_[at.column + 1] - left - 1, row_pitch_ - 1};
}

std::optional<CellPosition> CellPane::cell_at(QPoint point) const
{
    const int row = list_.top_row() + (point.y() - header_height_) / row_pitch_;
    // Finds the first edge right of the point, so a point on an edge belongs to the column that
    // starts there. The first edge means the margin, the end means beyond the last column.
    const auto edge = std::ranges::upper_bound(column_edges_, point.x());
    if (point.y() < header_height_ || !list_.in_view(row) || row >= list_.row_count() ||
        edge == column_edges_.begin() || edge == column_edges_.end())
        return std::nullopt;
    return CellPosition{row, static_cast<int>(edge - column_edges_.begin()) - 1};
}

CellColours CellPane::colours(CellPosition at) const
{
    // Red wins over the style's colours, so a red cell stays red in a selected row too.
    return list_.cell(at).is_red() ? CellColours{.background = Qt::red} : style_.colours(at);
}

void CellPane::paint_headings(QPainter& painter)
{
    for (int column = 0; column < std::ssize(list_.columns()); ++column) {
        QStyleOptionHeader heading;
        heading.initFrom(this);
        heading.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
        const int left = column == 0 ? 0 : column_edges_[column];
        heading.rect = {left, 0, column_edges_[column + 1] - left, header_height_};
        heading.text = to_qt(list_.columns()[column].heading);
        heading.textAlignment = style_.heading_alignment | Qt::AlignVCenter;
        painter.save(); // The style leaves its clip behind.
        style()->drawControl(QStyle::CE_Header, &heading, &painter, this);
        painter.restore();
    }
}

void CellPane::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.fillRect(rect(), Qt::white);
    paint_headings(painter);
    for (int row = list_.top_row(); row < list_.row_count() && list_.in_view(row); ++row) {
        for (int column = 0; column < std::ssize(list_.columns()); ++column) {
            const QRect box = cell_rect({row, column});
            const CellColours cell_colours = colours({row, column});
            // The grey box is one pixel larger to the right and below; the background drawn over
            // it leaves that pixel as the grid line.
            painter.fillRect(box.adjusted(0, 0, 1, 1), grid_colour);
            painter.fillRect(box, cell_colours.background);
            painter.setPen(cell_colours.text);
            painter.drawText(box.adjusted(text_inset, 0, 0, 0), Qt::AlignVCenter,
                             to_qt(list_.cell({row, column}).text));
        }
    }
}

} // namespace tessel::list_editor
