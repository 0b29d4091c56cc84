// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell.h"
#include "support/openedurls.h"
#include "support/standinxdgmime.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QObject>
#include <QStandardPaths>
#include <QTest>
#include <utility>
#include <vector>

namespace
{

// Waits for the desktop's answer: the document handed to the opener, or `failed` called.
bool openedOrFailed(const OpenedUrls& opened, const bool& failed)
{
    for (int i = 0; i < 250 && !failed && opened.urls.isEmpty(); ++i) {
        QTest::qWait(20);
    }
    return failed || !opened.urls.isEmpty();
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandInXdgMime xdgMime(c.xdgMime);
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        bool failed = false;
        QObject owner;
        platform::openDocument(tricky, owner, [&failed] { failed = true; });
        EXPECT_TRUE(openedOrFailed(opened, failed));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        EXPECT_EQ(failed, !c.opened);
        ASSERT_EQ(opened.urls.size(), c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_EQ(opened.urls.front().toLocalFile().toStdString(), tricky.string());
        }
    }
}

// The desktop's own xdg-mime (xdg-utils, found on every ordinary desktop), asked in a home of
// the test's making: it reads the user's choice of PDF viewer from mimeapps.list.
TEST(Shell, TheDesktopsOwnQueryFindsTheUsersViewer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
        GTEST_SKIP() << "xdg-utils is not installed";
    }
    for (const bool viewerSet : {true, false}) {
        SCOPED_TRACE(viewerSet ? "a viewer is set" : "none is set");
        TempFolder home;
        std::filesystem::create_directories(home.path() / "config");
        std::filesystem::create_directories(home.path() / "data" / "applications");
        if (viewerSet) {
            home.write("config/mimeapps.list",
                       "[Default Applications]\napplication/pdf=lexibloc-viewer.desktop\n");
            home.write("data/applications/lexibloc-viewer.desktop",
                       "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n"
                       "MimeType=application/pdf;\n");
        }
        const std::pair<const char*, std::filesystem::path> environment[] = {
            {"XDG_CONFIG_HOME", home.path() / "config"},
            {"XDG_CONFIG_DIRS", home.path() / "config"},
            {"XDG_DATA_HOME", home.path() / "data"},
            {"XDG_DATA_DIRS", home.path() / "data"},
        };
        std::vector<std::pair<const char*, QByteArray>> saved;
        for (const auto& [name, value] : environment) {
            saved.emplace_back(name, qgetenv(name));
            qputenv(name, QByteArray::fromStdString(value.string()));
        }
        TempFolder documents;
        documents.write("manuel.pdf", "%PDF-1.4\n");
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        bool failed = false;
        QObject owner;
        platform::openDocument(documents.path() / "manuel.pdf", owner,
                               [&failed] { failed = true; });
        EXPECT_TRUE(openedOrFailed(opened, failed));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        for (const auto& [name, value] : saved) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
        EXPECT_EQ(opened.urls.size(), viewerSet ? 1 : 0);
        EXPECT_EQ(failed, !viewerSet);
    }
}

// The program quits (or a test's program ends) while the desktop is still being asked: the
// question ends with its owner, nobody is called back and Qt has nothing to complain about.
TEST(Shell, AQuestionStillOpenWhenItsOwnerGoesAnswersNobody)
{
    const StandInXdgMime xdgMime("/bin/sleep 2; echo viewer.desktop");
    QStringList warnings;
    static QStringList* caught = nullptr;
    caught = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { caught->append(text); });
    bool failed = false;
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    {
        QObject owner;
        platform::openDocument("/tmp/manuel.pdf", owner, [&failed] { failed = true; });
        QTest::qWait(100);
    }
    QTest::qWait(300);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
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
