// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/filedialogs.h"

#include <algorithm>
#include <array>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QUrl>

namespace platform
{

namespace
{

// The widest texts each column shows in French, header included: sizes, kinds, dates.
const std::array<QStringList, 3> WidestTexts{
    QStringList{QStringLiteral("Taille"), QStringLiteral("1 023,9 Kio"),
                QStringLiteral("999 octets")},
    QStringList{QStringLiteral("Type"), QStringLiteral("document texte brut"),
                QStringLiteral("image PNG")},
    QStringList{QStringLiteral("Date de modification"), QStringLiteral("31/12/2026 23:59")},
};

// Widens the columns after the file name to fit the sample French texts, then widens the dialog to
// match. It has to find the view in a dialog that already exists, so `ask` calls it just before
// showing.
void giveColumnsRoom(QFileDialog& dialog)
{
    // The name Qt gives the detail view of its own dialog.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // No such view when the desktop draws the dialog itself: its sizes are then left alone.
    if (details == nullptr) {
        return;
    }
    QHeaderView* header = details->header();
    const QFontMetrics metrics(details->font());
    // The header's margins and sort arrow, and a little air between columns.
    const int padding = metrics.horizontalAdvance(QStringLiteral("MMMM"));
    // Column 0, the file names, keeps its width and is only counted; column 1 takes the first
    // entry of WidestTexts, hence the `column - 1` below.
    int columnsWidth = header->sectionSize(0);
    for (int column = 1; column <= static_cast<int>(WidestTexts.size()); ++column) {
        int width = 0;
        for (const QString& text : WidestTexts[static_cast<std::size_t>(column - 1)]) {
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        // Columns only grow: with a widest text of 120 and a padding of 40, a column of 100
        // becomes 160, while one of 200 stays as it is.
        header->resizeSection(column, std::max(header->sectionSize(column), width + padding));
        columnsWidth += header->sectionSize(column);
    }
    // Room for every column beside the side bar, so nothing needs scrolling sideways at first.
    const auto* sideBar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
    // The size hint, because the side bar has not been laid out before the dialog is shown.
    const int sideBarWidth = sideBar != nullptr ? sideBar->sizeHint().width() : 0;
    const int wanted = sideBarWidth + columnsWidth + padding * 3;
    dialog.resize(std::max({dialog.width(), dialog.sizeHint().width(), wanted}), dialog.height());
}

// Shared end of both askFile functions: the side bar and widths are set first, since exec()
// returns only once the dialog is closed.
QString ask(QFileDialog& dialog, const QStringList& places)
{
    QList<QUrl> sideBar = dialog.sidebarUrls();
    for (const QString& place : places) {
        const QUrl url = QUrl::fromLocalFile(place);
        // A place the side bar already has, or one given twice in `places`, is listed once.
        if (!sideBar.contains(url)) {
            sideBar.append(url);
        }
    }
    dialog.setSidebarUrls(sideBar);
    giveColumnsRoom(dialog);
    // The second test keeps constFirst() off an empty list: accepting without a file counts as
    // cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString askFileToOpen(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters, const QStringList& places)
{
    QFileDialog dialog(parent, caption, start, filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog, places);
}

QString askFileToSave(QWidget* parent, const QString& caption, const QString& start,
                      const QString& filters, const QStringList& places)
{
    QFileDialog dialog(parent, caption, start, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet; ExistingFile would refuse every new file.
    dialog.setFileMode(QFileDialog::AnyFile);
    return ask(dialog, places);
}

} // namespace platform
