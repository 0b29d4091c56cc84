// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/frenchtranslations.h"
#include "gui/services/filedialogs.h"
#include "support/tempfolder.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace
{

struct Row {
    QString size;
    QString kind;
    QString date;
    int sizeColumnWidth = 0;
    int sizeTextWidth = 0;
};

// What the open dialog shows for `name` in `folder`, read while it is open, before cancelling.
Row rowShownFor(const QString& folder, const QString& name)
{
    Row row;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (details == nullptr || model == nullptr) {
            ADD_FAILURE() << "not Qt's own dialog";
            dialog->reject();
            return;
        }
        // The model fills in what it knows of each entry on its own thread.
        const QString path = folder + QLatin1Char('/') + name;
        const bool known = QTest::qWaitFor([&] {
            return !model->data(model->index(path).siblingAtColumn(2)).toString().isEmpty();
        });
        const QModelIndex index = model->index(path);
        EXPECT_TRUE(known) << "nothing shown of " << path.toStdString();
        row.size = model->data(index.siblingAtColumn(1)).toString();
        row.kind = model->data(index.siblingAtColumn(2)).toString();
        row.date = model->data(index.siblingAtColumn(3)).toString();
        row.sizeColumnWidth = details->header()->sectionSize(1);
        // A cell's text stands clear of the focus frame on both sides, or it is cut.
        const int margin = details->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        row.sizeTextWidth = QFontMetrics(details->font()).horizontalAdvance(row.size) + 2 * margin;
        dialog->reject();
    });
    const QString chosen =
        platform::askFileToOpen(nullptr, {}, folder, QStringLiteral("Tous les fichiers (*)"));
    EXPECT_TRUE(chosen.isEmpty());
    return row;
}

} // namespace

// The tests run under LC_ALL=C.UTF-8, as on a desktop that speaks English or none: the dialog
// still writes French sizes, kinds and dates, in a column wide enough for them.
TEST(FileDialogs, SayFrenchSizesKindsAndDatesOnAnEnglishDesktop)
{
    ASSERT_EQ(qgetenv("LC_ALL"), QByteArrayLiteral("C.UTF-8"));
    platform::installFrenchTranslations(*QApplication::instance());
    TempFolder folder;
    folder.write("mots.txt", std::string(140, 'a'));
    std::filesystem::create_directory(folder.path() / "Images");
    const QString path = QString::fromStdString(folder.path().string());

    const Row file = rowShownFor(path, QStringLiteral("mots.txt"));
    EXPECT_EQ(file.size, QStringLiteral("140 octets"));
    const QDateTime modified = QFileInfo(path + QStringLiteral("/mots.txt")).lastModified();
    EXPECT_EQ(file.date, QLocale(QLocale::French).toString(modified, QLocale::ShortFormat));
    EXPECT_GE(file.sizeColumnWidth, file.sizeTextWidth) << "the size is not cut";

    folder.write("grand.txt", std::string(1'048'000, 'a'));
    const Row large = rowShownFor(path, QStringLiteral("grand.txt"));
    EXPECT_EQ(large.size, QStringLiteral("1\u202F023,44 Kio"));
    EXPECT_GE(large.sizeColumnWidth, large.sizeTextWidth) << "the size is not cut";

    const Row images = rowShownFor(path, QStringLiteral("Images"));
    EXPECT_EQ(images.kind, QStringLiteral("Dossier"));
}

// Programs started later (the installer, the package tool) get the desktop's own locale.
TEST(FileDialogs, TheFrenchSystemLocaleLeavesTheEnvironmentAlone)
{
    EXPECT_EQ(QLocale::system().language(), QLocale::French);
    EXPECT_EQ(qgetenv("LC_ALL"), QByteArrayLiteral("C.UTF-8"));
    std::array<char, 8> number{};
    std::snprintf(number.data(), number.size(), "%.1f", 1.5);
    EXPECT_STREQ(number.data(), "1.5");
}
