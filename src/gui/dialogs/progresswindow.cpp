// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/progresswindow.h"

#include "app/progressviewing.h"
#include "gui/dialogs/activitytablemodel.h"
#include "gui/dialogs/progresschartview.h"
#include "gui/services/filedialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

// The missed words the window lists; the revision list takes them all.
constexpr int MissedWordsShown = 30;

// Makes a read-only table that selects whole rows. The view does not take ownership of the model,
// so the model needs a parent of its own.
QTableView* tableFor(ActivityTableModel* model, const QString& name, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// Fills in the desktop's dialogs only where the caller gave none, so the handlers can call both
// functions without checking them.
ProgressWindowDialogs desktopDialogs(ProgressWindowDialogs dialogs)
{
    if (!dialogs.chooseExportFile) {
        dialogs.chooseExportFile = [](QWidget* parent, const QString& start) {
            return platform::askFileToSave(parent, QStringLiteral("Exporter les progrès"), start,
                                           QStringLiteral("Tableur CSV (*.csv);;Tous (*)"));
        };
    }
    if (!dialogs.chooseClassFolder) {
        dialogs.chooseClassFolder = [](QWidget* parent) {
            return QFileDialog::getExistingDirectory(parent,
                                                     QStringLiteral("Dossier de la classe"));
        };
    }
    return dialogs;
}

} // namespace

// Only builds the widgets and their connections. No progress is read here: the content comes with
// showEvent, each time the window is shown.
ProgressWindow::ProgressWindow(ProgressViewing& viewing, ProgressWindowDialogs dialogs,
                               QWidget* parent)
    : QDialog(parent), viewing(viewing), dialogs(desktopDialogs(std::move(dialogs)))
{
    setWindowTitle(QStringLiteral("Progrès"));
    resize(980, 700);

    childCombo = new QComboBox(this);
    childCombo->setObjectName(QStringLiteral("childCombo"));
    childCombo->setMinimumWidth(260);
    classFolderButton = new QPushButton(QStringLiteral("Dossier de classe…"), this);
    classFolderButton->setObjectName(QStringLiteral("classFolderButton"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Élève :"), this));
    top->addWidget(childCombo);
    top->addStretch();
    top->addWidget(classFolderButton);

    bySession = new ActivityTableModel(true, this);
    byActivity = new ActivityTableModel(false, this);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(tableFor(bySession, QStringLiteral("sessionTable"), tabs),
                 QStringLiteral("Par séance"));
    tabs->addTab(tableFor(byActivity, QStringLiteral("listTable"), tabs),
                 QStringLiteral("Par liste"));

    chart = new ProgressChartView(this);
    chart->setObjectName(QStringLiteral("chart"));
    missedList = new QListWidget(this);
    missedList->setObjectName(QStringLiteral("missedList"));
    missedList->setMaximumWidth(280);
    auto* missedBox = new QVBoxLayout;
    missedBox->addWidget(new QLabel(QStringLiteral("Mots les plus souvent manqués :"), this));
    missedBox->addWidget(missedList);
    auto* middle = new QHBoxLayout;
    middle->addWidget(chart, 1);
    middle->addLayout(missedBox);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    // Lets the teacher copy the text, such as the path of an exported file.
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exportButton = new QPushButton(QStringLiteral("Exporter…"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    revisionButton = new QPushButton(QStringLiteral("Liste de révision"), this);
    revisionButton->setObjectName(QStringLiteral("revisionButton"));
    auto* closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(exportButton);
    bottom->addWidget(revisionButton);
    bottom->addStretch();
    bottom->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);
    layout->addLayout(middle);
    layout->addWidget(statusLabel);
    layout->addLayout(bottom);

    // `activated` comes only from a choice by the user, not from changes made in code. So refresh
    // can empty and refill the box without a summary at each step, and calls showSummary itself.
    connect(childCombo, &QComboBox::activated, this, &ProgressWindow::OnChildChanged);
    connect(classFolderButton, &QPushButton::clicked, this, &ProgressWindow::OnClassFolder);
    connect(exportButton, &QPushButton::clicked, this, &ProgressWindow::OnExport);
    connect(revisionButton, &QPushButton::clicked, this, &ProgressWindow::OnRevisionList);
    // Hiding keeps the window and the chosen row for the next time it is shown.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
}

// The sources are read again before refresh, which builds the list of children from them, and both
// come before the window appears.
void ProgressWindow::showEvent(QShowEvent* event)
{
    viewing.readOwnSources();
    refresh();
    QDialog::showEvent(event);
}

// With two sources or more, row 0 of the box stands for the whole class and the children start at
// row 1. refresh and showSummary must agree on this, so both ask here.
bool ProgressWindow::hasClassRow() const
{
    return viewing.sources().size() > 1;
}

// To be called after each change of the sources: showSummary turns a row into a source by its
// number, which is right only while the box matches the sources.
void ProgressWindow::refresh()
{
    // Taken before clear(), which loses the current row.
    const int chosen = childCombo->currentIndex();
    childCombo->clear();
    if (hasClassRow()) {
        childCombo->addItem(
            QStringLiteral("Toute la classe (%1 élèves)").arg(viewing.sources().size()));
    }
    for (const ProgressSource& source : viewing.sources()) {
        childCombo->addItem(source.name);
    }
    // Keeps the row number, not the child: row 4 in a box that now has 3 rows becomes row 2, and
    // the -1 of a box not yet filled becomes row 0. When a second source adds the class row, row 0
    // changes from the single child to the whole class.
    childCombo->setCurrentIndex(std::clamp(chosen, 0, childCombo->count() - 1));
    // Cleared before showSummary, which writes to the line only when there are problems and would
    // otherwise leave an old message standing.
    statusLabel->clear();
    showSummary();
}

void ProgressWindow::OnChildChanged()
{
    statusLabel->clear();
    showSummary();
}

void ProgressWindow::showSummary()
{
    const int row = childCombo->currentIndex();
    // -1 asks for the whole class. With three sources, row 0 gives -1 and row 2 gives source 1;
    // with a single source there is no class row and row 0 gives source 0.
    const int source = hasClassRow() ? row - 1 : row;
    // A class of hundreds is read in a second or two: the pointer says so meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Kept as a member because the export and the revision list work from it: they use the summary
    // on display and do not compute another.
    current = viewing.summarise(source);
    // Qt stacks override cursors, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    bySession->setRows(current.bySession);
    byActivity->setRows(current.byActivity);
    chart->setPoints(current.chart);
    missedList->clear();
    for (const MissedWord& missed : current.missedWords) {
        if (missedList->count() >= MissedWordsShown) {
            break;
        }
        missedList->addItem(QStringLiteral("%1 (%2 fois)").arg(missed.word).arg(missed.times));
    }
    if (!current.problems.isEmpty()) {
        statusLabel->setText(current.problems.join(QLatin1Char('\n')));
    }
    // An empty summary has nothing to export and no words to revise, so the handlers cannot be
    // reached by their buttons then.
    exportButton->setEnabled(!current.bySession.empty());
    revisionButton->setEnabled(!current.missedWords.empty());
}

// An empty file name means the teacher cancelled, and the status line keeps what it said.
// Otherwise it tells where the table went, or why it could not be written.
void ProgressWindow::OnExport()
{
    const QString file =
        dialogs.chooseExportFile(this, platform::dialogPath(viewing.exportProposal()));
    if (file.isEmpty()) {
        return;
    }
    const std::filesystem::path path = file.toStdString();
    const platform::WriteResult written = viewing.exportTable(path, current);
    statusLabel->setText(written.ok ? QStringLiteral("Le tableau est exporté dans %1.").arg(file)
                                    : QString::fromStdString(written.error));
}

// Success and failure alike are reported by the message of the result.
void ProgressWindow::OnRevisionList()
{
    statusLabel->setText(viewing.writeRevisionList(current).message);
}

// A cancelled choice leaves the sources and the display as they are.
void ProgressWindow::OnClassFolder()
{
    const QString folder = dialogs.chooseClassFolder(this);
    if (folder.isEmpty()) {
        return;
    }
    const QString found = viewing.addClassFolder(folder.toStdString());
    // Has to come before the status line is written, since it clears that line and may put the
    // problems of the new summary there.
    refresh();
    // The answer about the folder goes first and the problems from refresh follow on the next
    // line; without problems there is no empty line at the end.
    statusLabel->setText(found + (statusLabel->text().isEmpty()
                                      ? QString()
                                      : QLatin1Char('\n') + statusLabel->text()));
}
