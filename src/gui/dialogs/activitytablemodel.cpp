// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/activitytablemodel.h"

#include "progress/progressexport.h"

#include <array>

namespace
{

// Serves rows of pupils' activity to a Qt view, one record per line, with cells worked out on
// demand. The columns are numbered as if the session column were there; when the model is built
// without it, data() and headerData() shift the view's column past it, and columnCount() reports
// one less. Headers, the numbering and the switch in data() must keep the same order. Rows change
// only through setRows(), which resets the view.
enum Column {
    ChildColumn,
    SessionColumn,
    ActivityColumn,
    ItemsColumn,
    RightColumn,
    WrongColumn,
    HelpsColumn,
    SolutionsColumn,
    SecondsColumn,
    ColumnCount
};

// Indexed by Column, so a new column needs its title at the same place here.
const std::array<QString, ColumnCount> Headers = {QStringLiteral("Élève"),
                                                  QStringLiteral("Séance"),
                                                  QStringLiteral("Activité"),
                                                  QStringLiteral("Éléments"),
                                                  QStringLiteral("Du premier coup"),
                                                  QStringLiteral("Lettres fausses"),
                                                  QStringLiteral("Aides"),
                                                  QStringLiteral("Solutions"),
                                                  QStringLiteral("Secondes en moyenne")};

} // namespace

void ActivityTableModel::setRows(std::vector<ActivityRow> newRows)
{
    // The swap must stay between the two reset calls: views drop their indexes at the first and
    // read the new row count after the second.
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

int ActivityTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int ActivityTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (withSession ? ColumnCount : ColumnCount - 1);
}

QVariant ActivityTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= std::ssize(rows)) {
        return {};
    }
    int column = index.column();
    // Without sessions, view column 0 stays ChildColumn, 1 becomes 2 (ActivityColumn) and 7
    // becomes 8 (SecondsColumn).
    if (!withSession && column >= SessionColumn) {
        ++column;
    }
    const ActivityRow& row = rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // Counts and the mean line up on the right; text columns keep the view's default. The test
        // needs the shifted column.
        return column >= ItemsColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (column) {
    case ChildColumn:
        return row.child;
    case SessionColumn:
        // "yyyy-MM-ddTHH:mm:ss" as a French date: "04/01/2027 09:30".
        return row.session.size() < 16
                   ? row.session
                   : row.session.mid(8, 2) + QLatin1Char('/') + row.session.mid(5, 2) +
                         QLatin1Char('/') + row.session.left(4) + QLatin1Char(' ') +
                         row.session.mid(11, 5);
    case ActivityColumn:
        return row.activity;
    case ItemsColumn:
        return row.items;
    case RightColumn:
        return row.rightFirstTime;
    case WrongColumn:
        return row.wrongLetters;
    case HelpsColumn:
        return row.helps;
    case SolutionsColumn:
        return row.solutions;
    case SecondsColumn:
        return frenchMean(row.seconds, row.items);
    default:
        return {};
    }
}

QVariant ActivityTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // The same shift as in data(), or titles would stand over the wrong cells.
    if (!withSession && section >= SessionColumn) {
        ++section;
    }
    // Checked after the shift: without sessions, section 8 becomes 9, which is ColumnCount, and
    // gets no title.
    return section >= 0 && section < ColumnCount ? Headers[static_cast<std::size_t>(section)]
                                                 : QVariant();
}
