// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>

namespace
{

// Stands in for the desktop's file handler so the test sees what would be opened.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

TEST(Shell, DocumentsAreHandedToTheDesktopAsFileUrls)
{
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const std::filesystem::path tricky = "/tmp/manuel; rm -rf ~/Documentation Lexi-Bloc#1.pdf";
    EXPECT_TRUE(platform::openDocument(tricky));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.front().toLocalFile().toStdString(), tricky.string());
}

TEST(Shell, ProgramsGetTheirArgumentsVerbatim)
{
    TempFolder folder;
    const auto marker = folder.path() / "argument; touch injected";
    // `touch` receives the whole name as one argument: no shell splits it.
    ASSERT_TRUE(
        platform::startProgram("/usr/bin/touch", {QString::fromStdString(marker.string())}));
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i) {
        QTest::qWait(20);
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(platform::startProgram(folder.path() / "no-such-program"));
}

} // namespace

#include "test_shell.moc"
