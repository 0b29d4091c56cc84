// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <QAbstractTableModel>
#include <vector>

// A table of activity rows for a view: a class's rows by session run to tens of thousands,
// which a model shows without making a widget item per cell.
class ActivityTableModel final : public QAbstractTableModel
{
public:
    // `withSession`: the rows are by session, and a column shows it.
    explicit ActivityTableModel(bool withSession, QObject* parent = nullptr)
        : QAbstractTableModel(parent), withSession(withSession)
    {
    }

    void setRows(std::vector<ActivityRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool withSession;
    std::vector<ActivityRow> rows;
};
