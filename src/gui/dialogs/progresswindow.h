// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <functional>
#include <QDialog>
#include <QString>

class ActivityTableModel;
class ProgressChartView;
class ProgressViewing;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The files the window asks the teacher for; tests answer them without a desktop. Each gives
// an empty text when cancelled.
struct ProgressWindowDialogs {
    // The CSV file to write, proposing `start`.
    std::function<QString(QWidget* parent, const QString& start)> chooseExportFile;
    // The class's folder to search.
    std::function<QString(QWidget* parent)> chooseClassFolder;
};

// "Progrès": the teacher's view of one child's record or the whole class's, by session and by
// list, a chart of the items right first time, the words most often missed; the export and
// the revision list. Modeless; it reads the records again each time it is shown.
class ProgressWindow : public QDialog
{
public:
    ProgressWindow(ProgressViewing& viewing, ProgressWindowDialogs dialogs,
                   QWidget* parent = nullptr);

    // The children's list from the viewing's sources, then the summary of the one chosen.
    void refresh();
    void OnChildChanged();
    void OnExport();
    void OnRevisionList();
    void OnClassFolder();

    const ProgressSummary& summary() const { return current; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The combo's row for the whole class, when there is more than one child.
    bool hasClassRow() const;
    void showSummary();

    ProgressViewing& viewing;
    ProgressWindowDialogs dialogs;
    ProgressSummary current;
    QComboBox* childCombo;
    QPushButton* classFolderButton;
    ActivityTableModel* bySession;
    ActivityTableModel* byActivity;
    ProgressChartView* chart;
    QListWidget* missedList;
    QLabel* statusLabel;
    QPushButton* exportButton;
    QPushButton* revisionButton;
};
