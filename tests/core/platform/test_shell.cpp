// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"
#include "support/openedurls.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QTest>

namespace
{

// The desktop's answer to "which application opens this type?" comes from a stand-in
// `xdg-mime` on PATH; the file handler stands in for the desktop's opener.
TEST(Shell, ADocumentIsOpenedOnlyWhenTheDesktopHasAnApplicationForIt)
{
    const struct {
        const char* name;
        const char* xdgMime; // the script's body; none: no xdg-mime on PATH
        bool opened;
    } cases[] = {
        {"an application is set", "echo viewer.desktop", true},
        {"none is set", "exit 0", false},
        {"the query fails", "exit 4", false},
        {"no way to ask: the opener decides", nullptr, true},
    };
    const std::filesystem::path tricky = "/tmp/manuel; rm -rf ~/Documentation Lexi-Bloc#1.pdf";
    const QByteArray path = qgetenv("PATH");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder bin;
        if (c.xdgMime) {
            bin.write("xdg-mime", std::string("#!/bin/sh\n") + c.xdgMime + "\n");
            std::filesystem::permissions(bin.path() / "xdg-mime",
                                         std::filesystem::perms::owner_all);
        }
        qputenv("PATH", QByteArray::fromStdString(bin.path().string()));
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        bool failed = false;
        platform::openDocument(tricky, [&failed] { failed = true; });
        for (int i = 0; i < 250 && !failed && opened.urls.isEmpty(); ++i) {
            QTest::qWait(20);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        qputenv("PATH", path);
        EXPECT_EQ(failed, !c.opened);
        ASSERT_EQ(opened.urls.size(), c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_EQ(opened.urls.front().toLocalFile().toStdString(), tricky.string());
        }
    }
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
