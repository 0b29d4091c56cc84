// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/messageboxes.h"
#include "vocalsetup/vocalsetupdialog.h"
#include "vocalsetup/voicecheck.h"

#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using vocalsetup::VocalSetupDialog;
using vocalsetup::Voice;

namespace
{

class RecordedMessages final : public vocalsetup::MessageBoxes
{
public:
    void showMessage(const QString& text) override { shown->append(text); }
    std::shared_ptr<QStringList> shown = std::make_shared<QStringList>();
};

// A scratch tool folder of small shell scripts standing for dpkg-query and the package tools,
// given to the dialog in place of the system's folders; each appends "<name> <arguments>" to the
// file `calls`. A voice "speaks" once the file named after it exists, which the tool scripts
// create to stand for a successful installation. PATH leads to a second folder, `planted`, for
// the tools a user's PATH might hold: none of them may ever run.
class Bench
{
public:
    // The initializer saves PATH before the body replaces it. Both sub-folders must exist before a
    // script is written, since QFile creates files but not folders.
    Bench() : savedPath(qgetenv("PATH"))
    {
        QDir(folder.path()).mkdir(QStringLiteral("bin"));
        QDir(folder.path()).mkdir(QStringLiteral("planted"));
        qputenv("PATH", planted().toUtf8());
    }
    // Restoring PATH here lets a loop make one Bench per case: each is gone before the next one
    // saves PATH, so no Bench saves the folder of another.
    ~Bench() { qputenv("PATH", savedPath); }

    QString planted() const { return folder.filePath(QStringLiteral("planted")); }
    QString bin() const { return folder.filePath(QStringLiteral("bin")); }
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // `installed`: the packages dpkg-query reports as installed.
    void addDpkgQuery(const QStringList& installed) const
    {
        // A shell `case` separates its alternatives with `|`, so two packages become
        // `espeak-ng-data|libespeak-ng1`. An empty list still needs a pattern to keep the script
        // valid, and `-` matches none of the package names.
        const QString known =
            installed.isEmpty() ? QStringLiteral("-") : installed.join(QLatin1Char('|'));
        // The package is the third argument because the query is `dpkg-query -W -f=${Status}
        // <package>`. A package outside the list gets a message on stderr and status 1.
        writeScript("dpkg-query", QStringLiteral("case \"$3\" in\n"
                                                 "%1) printf 'install ok installed'; exit 0 ;;\n"
                                                 "esac\n"
                                                 "echo \"dpkg-query: no packages found matching "
                                                 "$3\" >&2\n"
                                                 "exit 1\n")
                                      .arg(known));
    }

    // A tool that prints `output`, makes `voice` speak when given one, and exits with `status`.
    void addTool(const char* name, int status, const QString& output = {},
                 std::optional<Voice> voice = std::nullopt) const
    {
        // The output goes through a file of its own rather than into the script, so quotes and
        // line breaks in it need no shell quoting.
        QFile text(file(name) + QStringLiteral(".out"));
        text.open(QIODevice::WriteOnly);
        text.write(output.toUtf8());
        // cat has its full path because PATH leads to the planted folder, or to whatever the
        // dialog gives its tools.
        QString body = QStringLiteral("/bin/cat '%1'\n").arg(text.fileName());
        if (voice) {
            // Redirecting the empty command `:` creates the marker file without any outside
            // program. From then on the dialog's voice check answers yes.
            body += QStringLiteral(": > '%1'\n").arg(speaksFile(*voice));
        }
        writeScript(name, body + QStringLiteral("exit %1\n").arg(status));
    }

    // A second call with the same name replaces the script. An interpreter that does not exist
    // gives a tool that is found but cannot start.
    void writeScript(const char* name, const QString& body,
                     const QString& interpreter = QStringLiteral("/bin/sh")) const
    {
        writeScriptIn(bin(), QString::fromUtf8(name), body, interpreter);
    }

    // A tool of PATH: it records itself as "planted <name> <arguments>".
    void plant(const char* name) const
    {
        // The file bears the plain tool name, so a search of PATH would find it; only the logged
        // name carries the prefix, which makes such a run stand out in calls().
        writeScriptIn(planted(), QStringLiteral("planted ") + QString::fromUtf8(name),
                      QStringLiteral("exit 0\n"), QStringLiteral("/bin/sh"), name);
    }

    // The tool scripts, makeSpeak and the dialog's voice check all take the marker's name from
    // here, so they agree on which file means that a voice speaks.
    QString speaksFile(Voice voice) const
    {
        return file(voice == Voice::French ? "speaks-french" : "speaks-canadian");
    }
    void makeSpeak(Voice voice) const
    {
        // Opening for writing creates the file. It stays empty, since only its existence is
        // tested.
        QFile speaks(speaksFile(voice));
        speaks.open(QIODevice::WriteOnly);
    }

    // The lines stand in the order the scripts ran, so tests can compare sequence as well as
    // content. No file yet means that no script has run, which gives an empty list. The empty
    // piece after the last line break is dropped.
    QStringList calls() const
    {
        QFile recorded(file("calls"));
        if (!recorded.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<VocalSetupDialog> openDialog()
    {
        VocalSetupDialog::Services services;
        // The check holds a pointer to this Bench, so the Bench must outlive the dialog. The tests
        // declare it first, which destroys it last.
        services.voiceCanSpeak = [this](Voice voice) { return QFile::exists(speaksFile(voice)); };
        auto recorded = std::make_unique<RecordedMessages>();
        // The list is shared before the recorder moves into the dialog; afterwards the Bench has
        // no other way to reach it.
        messages = recorded->shown;
        services.messages = std::move(recorded);
        services.toolFolders = {bin()};
        auto dialog = std::make_unique<VocalSetupDialog>(std::move(services));
        dialog->show();
        return dialog;
    }

    std::shared_ptr<QStringList> messages;

private:
    void writeScriptIn(const QString& where, const QString& recordedName, const QString& body,
                       const QString& interpreter, const char* fileName = nullptr) const
    {
        // Without a separate file name the logged name serves for both, as it does for the tools
        // in `bin`.
        QFile script(
            QDir(where).filePath(fileName != nullptr ? QString::fromUtf8(fileName) : recordedName));
        // Opening with WriteOnly alone empties an existing file, so a rewritten script keeps
        // nothing of the old one.
        script.open(QIODevice::WriteOnly);
        // The call is logged before the body runs, so even a tool that kills itself leaves its
        // line, such as `pkcon install -y mbrola-ca1`. The four texts are filled in together in
        // one pass, so a percent sign inside the body is left alone, and `%s` is no place marker
        // and reaches printf.
        script.write(QStringLiteral("#!%1\nprintf '%s\\n' \"%2 $*\" >> '%3'\n%4")
                         .arg(interpreter, recordedName, file("calls"), body)
                         .toUtf8());
        // Without the execute bit the script could not be started. The file is closed when this
        // function returns, so its text is complete before a dialog can run it.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    QTemporaryDir folder;
    QByteArray savedPath;
};

// Returns null when the dialog has no button of that object name. The callers use the result
// unchecked, so the names here must follow those set in the dialog.
QPushButton* button(VocalSetupDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
}

QPushButton* voiceButton(VocalSetupDialog& dialog, Voice voice)
{
    return button(dialog, voice == Voice::French ? "frenchButton" : "canadianButton");
}

// Not the opposite of buttonsDisabled: each asks for all three buttons, so a mix of enabled and
// disabled ones fails both.
bool buttonsEnabled(VocalSetupDialog& dialog)
{
    return button(dialog, "frenchButton")->isEnabled() &&
           button(dialog, "canadianButton")->isEnabled() &&
           button(dialog, "closeButton")->isEnabled();
}

bool buttonsDisabled(VocalSetupDialog& dialog)
{
    return !button(dialog, "frenchButton")->isEnabled() &&
           !button(dialog, "canadianButton")->isEnabled() &&
           !button(dialog, "closeButton")->isEnabled();
}

QString progress(VocalSetupDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("progressText"))->toPlainText();
}

// Runs the event loop while waiting, so the dialog can notice that its tool has ended. It returns
// true at once when nothing is being installed, and false when a tool still runs after 20 seconds.
bool waitForTool(VocalSetupDialog& dialog)
{
    return QTest::qWaitFor([&] { return !dialog.installing(); }, 20000);
}

// The lines the dpkg-query script logs when asked about each package in turn. `${Status}` appears
// literally because the dialog hands it over as a plain argument and the script does not expand it
// a second time.
QStringList dpkgQueries(const QStringList& packages)
{
    QStringList queries;
    for (const QString& package : packages) {
        queries.append(QStringLiteral("dpkg-query -W -f=${Status} ") + package);
    }
    return queries;
}

// The order matters here: the expected queries follow it, and so does an install command that
// names both packages.
const QStringList FrenchPackages{QStringLiteral("espeak-ng-data"), QStringLiteral("libespeak-ng1")};
const QStringList CanadianPackages{QStringLiteral("mbrola"), QStringLiteral("mbrola-ca1")};

const QStringList& packagesOf(Voice voice)
{
    return voice == Voice::French ? FrenchPackages : CanadianPackages;
}

TEST(VocalSetup, AVoiceThatAlreadySpeaksIsReportedAndNothingRuns)
{
    // The comparison below is exact, so the space at the end of each message counts.
    const std::vector<std::pair<Voice, QString>> cases{
        {Voice::French, QStringLiteral("La voix française est déjà installée ")},
        {Voice::Canadian, QStringLiteral("La voix canadienne est déjà installée ")}};
    for (const auto& [voice, message] : cases) {
        Bench bench;
        // Nothing is reported as installed and a working pkcon is at hand, so only the voice check
        // keeps the dialog from running something. An empty call list shows that not even
        // dpkg-query was asked.
        bench.addDpkgQuery({});
        bench.addTool("pkcon", 0);
        bench.makeSpeak(voice);
        auto dialog = bench.openDialog();

        QTest::mouseClick(voiceButton(*dialog, voice), Qt::LeftButton);

        EXPECT_EQ(*bench.messages, QStringList{message});
        EXPECT_TRUE(bench.calls().isEmpty()) << bench.calls().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(dialog->installing());
    }
}

// The cases vary the tool and the packages already there. With libespeak-ng1 installed, for
// example, both French packages are queried but the tool is asked for espeak-ng-data alone.
TEST(VocalSetup, AMissingVoiceIsInstalledInTheBackgroundAndReported)
{
    struct Case {
        Voice voice;
        std::vector<const char*> tools;
        QStringList installed; // before the click
        // May hold %1 for the tool folder, whose path is known only once the case has its Bench.
        QString toolCall;
        QString message;
    };
    const std::vector<Case> cases{
        {Voice::French,
         {"pkcon"},
         {QStringLiteral("libespeak-ng1")},
         QStringLiteral("pkcon install -y espeak-ng-data"),
         QStringLiteral("La voix française est maintenant installée.\n"
                        "(redémarrez ensuite Lexi-Bloc)")},
        // apt-get is named to pkexec by its full path, the one in the tool folder.
        {Voice::Canadian,
         {"pkexec", "apt-get"},
         {},
         QStringLiteral("pkexec %1/apt-get install -y mbrola mbrola-ca1"),
         QStringLiteral("La voix canadienne est maintenant installée.\n"
                        "(redémarrez ensuite Lexi-Bloc)")},
        // PackageKit is preferred where both are there.
        {Voice::Canadian,
         {"pkcon", "pkexec"},
         {QStringLiteral("mbrola")},
         QStringLiteral("pkcon install -y mbrola-ca1"),
         QStringLiteral("La voix canadienne est maintenant installée.\n"
                        "(redémarrez ensuite Lexi-Bloc)")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.toolCall.toStdString());
        Bench bench;
        bench.addDpkgQuery(test.installed);
        for (const char* tool : test.tools) {
            bench.addTool(tool, 0, QStringLiteral("Installing packages\n"), test.voice);
        }
        // Calling arg on a text without a place marker makes Qt print a warning, so the pkcon
        // lines are used as they are.
        const QString toolCall = test.toolCall.contains(QStringLiteral("%1"))
                                     ? test.toolCall.arg(bench.bin())
                                     : test.toolCall;
        auto dialog = bench.openDialog();

        QTest::mouseClick(voiceButton(*dialog, test.voice), Qt::LeftButton);

        // The click returns with the tool started, not finished.
        EXPECT_TRUE(dialog->installing());
        EXPECT_TRUE(buttonsDisabled(*dialog));
        // QDialog calls reject for the Escape key, so this stands for a user trying to leave in
        // the middle of an installation.
        dialog->reject();
        EXPECT_TRUE(dialog->isVisible()) << "closed under the running tool";

        ASSERT_TRUE(waitForTool(*dialog));
        EXPECT_TRUE(buttonsEnabled(*dialog));
        // Exact equality asks for one query per package, then a single tool run, and nothing after
        // it.
        EXPECT_EQ(bench.calls(), dpkgQueries(packagesOf(test.voice)) << toolCall);
        EXPECT_EQ(*bench.messages, QStringList{test.message});
        // Only the part from the first space on is looked for, such as ` install -y mbrola-ca1`,
        // so the way the progress text writes the tool's own name is left open.
        EXPECT_TRUE(progress(*dialog).contains(toolCall.sliced(toolCall.indexOf(u' '))));
        EXPECT_TRUE(progress(*dialog).contains(QStringLiteral("Installing packages")));
    }
}

TEST(VocalSetup, AnInstallationThatLeavesTheVoiceSilentSaysWhy)
{
    struct Case {
        const char* what;
        Voice voice;
        const char* tool;
        int status;
        QString output;
        // Each of these parts must occur in the message; `notSaid` must not, unless it is empty.
        QStringList said;
        QString notSaid;
    };
    const QString notFound = QStringLiteral("Package not found: mbrola-ca1\n");
    const QString noneFound = notFound + QStringLiteral("Command failed: This tool could not find "
                                                        "any available package\n");
    const QString unknownToApt = QStringLiteral("E: Unable to locate package espeak-ng-data\n");
    // This text and the next two all come with status 127: a refusal, a missing agent and a
    // program that could not be run. Only the wording tells them apart, and each leads to a
    // different message.
    const QString pkexecRefused = QStringLiteral(
        "Error executing command as another user: Not authorized\n\nThis incident has been "
        "reported.\n");
    const QString noAgent =
        QStringLiteral("Error executing command as another user: No authentication agent found.\n");
    const QString pkexecCannotRun =
        QStringLiteral("Error executing /usr/bin/apt-get: No such file or directory\n");
    const QString pkconRefused = QStringLiteral("The transaction failed: not-authorized, Failed\n");
    const QString noService = QStringLiteral("Failed to contact PackageKit: Could not connect\n");
    const QString otherFailure = QStringLiteral("The transaction failed: dep-resolution-failed\n");
    const QString refused = QStringLiteral("n'a pas été autorisée");
    const QString notAvailable =
        QStringLiteral("n'est pas disponible dans les sources de logiciels configurées");
    const QString nonFree = QStringLiteral("« non-free »");
    // The hint about « non-free » belongs to a Canadian package that was not found. It must be
    // absent when the missing package is French, and also when the Canadian installation was
    // refused.
    const std::vector<Case> cases{
        {"pkcon finds none", Voice::Canadian, "pkcon", 4, noneFound, {notAvailable, nonFree}, {}},
        // pkcon installs what it finds, names the rest and exits 0.
        {"pkcon finds one", Voice::Canadian, "pkcon", 0, notFound, {notAvailable, nonFree}, {}},
        {"apt-get finds none", Voice::French, "pkexec", 100, unknownToApt, {notAvailable}, nonFree},
        {"password dialog dismissed", Voice::French, "pkexec", 126, {}, {refused}, {}},
        {"pkexec refused", Voice::Canadian, "pkexec", 127, pkexecRefused, {refused}, nonFree},
        // No password was asked at all: saying it was refused would send the administrator
        // looking for the wrong fault.
        {"pkexec without an agent",
         Voice::French,
         "pkexec",
         127,
         noAgent,
         {QStringLiteral("L'installation de la voix française n'a pas pu demander le mot de passe "
                         "de l'administrateur : aucun agent d'authentification n'est ouvert sur ce "
                         "bureau.\n"),
          QStringLiteral("apt-get install espeak-ng-data libespeak-ng1")},
         refused},
        {"pkexec cannot run apt-get",
         Voice::French,
         "pkexec",
         127,
         pkexecCannotRun,
         {QStringLiteral("L'installation de la voix française a échoué (code de sortie 127).")},
         refused},
        {"PackageKit not authorised", Voice::French, "pkcon", 7, pkconRefused, {refused}, {}},
        // pkcon exits 0 when it cannot reach its service.
        {"no PackageKit service",
         Voice::Canadian,
         "pkcon",
         0,
         noService,
         {QStringLiteral("(PackageKit) ne répond pas : la voix canadienne n'a pas été installée"),
          QStringLiteral("apt-get install mbrola mbrola-ca1")},
         {}},
        {"any other failure",
         Voice::French,
         "pkcon",
         7,
         otherFailure,
         {QStringLiteral("L'installation de la voix française a échoué (code de sortie 7).")},
         {}},
        {"success that changed nothing",
         Voice::French,
         "pkcon",
         0,
         {},
         {QStringLiteral("n'a pas signalé d'erreur, mais la voix française ne peut toujours pas")},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Bench bench;
        bench.addDpkgQuery({});
        // No voice is passed, so the voice stays silent whatever the status. With status 0 and no
        // output, the dialog can learn of the failure only by checking the voice again.
        bench.addTool(test.tool, test.status, test.output);
        bench.addTool("apt-get", 0);
        auto dialog = bench.openDialog();

        QTest::mouseClick(voiceButton(*dialog, test.voice), Qt::LeftButton);
        ASSERT_TRUE(waitForTool(*dialog));

        EXPECT_TRUE(buttonsEnabled(*dialog));
        // Stops the test here if the list is empty, as front() needs at least one element.
        ASSERT_EQ(bench.messages->size(), 1);
        const QString message = bench.messages->front();
        for (const QString& part : test.said) {
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        }
        // Every text contains the empty one, so without this guard a case with nothing to exclude
        // would fail.
        if (!test.notSaid.isEmpty()) {
            EXPECT_FALSE(message.contains(test.notSaid)) << message.toStdString();
        }
    }
}

TEST(VocalSetup, AToolThatCannotStartOrDiesIsReported)
{
    Bench bench;
    bench.addDpkgQuery({QStringLiteral("libespeak-ng1")});
    // The file exists and is executable, so the dialog picks it, but the system cannot start it
    // for want of its interpreter. The message then names only espeak-ng-data, the package still
    // missing.
    bench.writeScript("pkcon", {}, QStringLiteral("/nonexistent/sh"));
    auto dialog = bench.openDialog();

    QTest::mouseClick(button(*dialog, "frenchButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForTool(*dialog));

    EXPECT_TRUE(buttonsEnabled(*dialog));
    ASSERT_EQ(bench.messages->size(), 1);
    EXPECT_EQ(bench.messages->front(),
              QStringLiteral("L'outil d'installation pkcon n'a pas pu démarrer.\n"
                             "Pour installer la voix française, lancez cette commande en tant "
                             "qu'administrateur :\napt-get install espeak-ng-data"));

    // `$$` is the shell's own process number, so the tool dies by a signal instead of exiting with
    // a status. The same dialog is used again, which also shows that a failed start leaves it
    // usable.
    bench.writeScript("pkcon", QStringLiteral("kill -9 $$\n"));
    QTest::mouseClick(button(*dialog, "frenchButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForTool(*dialog));
    // The list still holds the message of the first click, so the newest one is read from its end.
    EXPECT_EQ(bench.messages->back(),
              QStringLiteral("L'installation de la voix française a été interrompue."));
}

TEST(VocalSetup, WithoutAPackageToolTheCommandToTypeIsNamed)
{
    struct Case {
        Voice voice;
        QStringList installed;
        QString message;
    };
    const std::vector<Case> cases{
        {Voice::French,
         {QStringLiteral("libespeak-ng1")},
         QStringLiteral("Aucun outil d'installation n'a été trouvé sur cet ordinateur (ni pkcon, "
                        "ni pkexec avec apt-get dans %1).\nPour installer la voix française, "
                        "lancez cette commande en "
                        "tant qu'administrateur :\napt-get install espeak-ng-data")},
        {Voice::Canadian,
         {},
         QStringLiteral("Aucun outil d'installation n'a été trouvé sur cet ordinateur (ni pkcon, "
                        "ni pkexec avec apt-get dans %1).\nPour installer la voix canadienne, "
                        "lancez cette commande en "
                        "tant qu'administrateur :\napt-get install mbrola mbrola-ca1\nElle vient "
                        "de la section « non-free » de Debian, qui doit être activée dans les "
                        "sources de logiciels.")},
    };
    for (const Case& test : cases) {
        Bench bench;
        // dpkg-query is the only script in the tool folder, so neither pkcon nor the pair of
        // pkexec and apt-get can be found.
        bench.addDpkgQuery(test.installed);
        auto dialog = bench.openDialog();

        QTest::mouseClick(voiceButton(*dialog, test.voice), Qt::LeftButton);

        // There is no wait before this check: with no tool to start, the message is already there
        // when the click returns.
        EXPECT_FALSE(dialog->installing());
        EXPECT_EQ(*bench.messages, QStringList{test.message.arg(bench.bin())});
        // The packages are queried even though nothing can install them, because the command in
        // the message lists only the missing ones: espeak-ng-data alone in the first case.
        EXPECT_EQ(bench.calls(), dpkgQueries(packagesOf(test.voice)));
    }
}

// Tools of the same names earlier on PATH are never run: not as the package query, not as the
// tool, and above all not as the apt-get pkexec would raise to root. A tool missing from the
// system's folders is reported missing, whatever PATH holds.
TEST(VocalSetup, ToolsComeFromTheSystemFoldersNeverFromPath)
{
    struct Case {
        const char* what;
        std::vector<const char*> systemTools; // besides dpkg-query
        QString toolCall;                     // %1: the tool folder; empty when nothing runs
    };
    const std::vector<Case> cases{
        {"pkexec and apt-get",
         {"pkexec", "apt-get"},
         QStringLiteral("pkexec %1/apt-get install -y "
                        "espeak-ng-data "
                        "libespeak-ng1")},
        {"pkcon", {"pkcon"}, QStringLiteral("pkcon install -y espeak-ng-data libespeak-ng1")},
        {"pkexec without apt-get", {"pkexec"}, {}},
        {"nothing", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Bench bench;
        bench.addDpkgQuery({});
        for (const char* tool : test.systemTools) {
            bench.addTool(tool, 0, {}, Voice::French);
        }
        // All four names are planted in every case, so a tool missing from the tool folder always
        // has a namesake on PATH that the dialog could wrongly fall back on.
        for (const char* tool : {"dpkg-query", "pkcon", "pkexec", "apt-get"}) {
            bench.plant(tool);
        }
        auto dialog = bench.openDialog();

        QTest::mouseClick(button(*dialog, "frenchButton"), Qt::LeftButton);
        // Returns at once in the cases where no tool was started.
        ASSERT_TRUE(waitForTool(*dialog));

        QStringList expected = dpkgQueries(FrenchPackages);
        if (!test.toolCall.isEmpty()) {
            // Unlike arg, replace does nothing when there is no %1, so the pkcon case needs no
            // separate branch.
            expected << QString(test.toolCall).replace(QStringLiteral("%1"), bench.bin());
        }
        // A planted tool that ran would add a line beginning with `planted` and break this
        // equality.
        EXPECT_EQ(bench.calls(), expected);
        ASSERT_EQ(bench.messages->size(), 1);
        // Compares two truths: the message about a missing tool must appear when no tool call is
        // expected, and must not appear otherwise.
        EXPECT_EQ(bench.messages->front().startsWith(QStringLiteral("Aucun outil d'installation")),
                  test.toolCall.isEmpty())
            << bench.messages->front().toStdString();
    }
}

// The tool runs with nothing of the caller's environment that could change what it, or the
// program pkexec raises, does: a PATH of the system's folders, no APT_CONFIG, no preloaded
// library; what names the desktop session is kept.
TEST(VocalSetup, TheToolRunsInACleanEnvironment)
{
    struct Variable {
        const char* name;
        QByteArray given;
        QString seen; // empty: not passed on
    };
    const std::vector<Variable> variables{
        {"APT_CONFIG", "/tmp/planted.conf", {}},
        {"LD_LIBRARY_PATH", "/tmp/planted", {}},
        {"LANGUAGE", "de", {}},
        {"DISPLAY", ":42", QStringLiteral(":42")},
        {"HOME", "/home/child", QStringLiteral("/home/child")},
    };
    std::vector<std::pair<const char*, QByteArray>> saved;
    for (const Variable& variable : variables) {
        // qgetenv gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing. The restoring loop relies on that difference to unset the first
        // kind.
        saved.emplace_back(variable.name, qgetenv(variable.name));
        qputenv(variable.name, variable.given);
    }
    Bench bench;
    bench.addDpkgQuery({});
    bench.writeScript("pkcon", QStringLiteral("/usr/bin/env > '%1'\n").arg(bench.file("env")));
    auto dialog = bench.openDialog();

    QTest::mouseClick(button(*dialog, "frenchButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForTool(*dialog));
    for (const auto& [name, value] : saved) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QFile recorded(bench.file("env"));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    QMap<QString, QString> seen;
    for (const QString& line : QString::fromUtf8(recorded.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        // Splits at the first equals sign, so a value may contain more of them: `LC_ALL=C.UTF-8`
        // gives the key LC_ALL. Lines without a name before the sign, such as the empty last one,
        // are skipped.
        if (equals > 0) {
            seen.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    // The Bench has set PATH to the planted folder, so this fixed list can only come from the
    // dialog.
    EXPECT_EQ(seen.value(QStringLiteral("PATH")), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    // Under this locale tools print their untranslated messages, the form in which the failure
    // cases above supply them.
    EXPECT_EQ(seen.value(QStringLiteral("LC_ALL")), QStringLiteral("C.UTF-8"));
    for (const Variable& variable : variables) {
        const QString name = QString::fromLatin1(variable.name);
        EXPECT_EQ(seen.contains(name), !variable.seen.isEmpty()) << variable.name;
        // A missing key yields a null string, which compares equal to an empty one, so this line
        // also holds for variables that are not passed on.
        EXPECT_EQ(seen.value(name), variable.seen) << variable.name;
    }
}

TEST(VocalSetup, InstalledPackagesThatCannotSpeakAreNotInstalledAgain)
{
    Bench bench;
    bench.addDpkgQuery(FrenchPackages);
    // pkcon is there and would report success, so its absence from the calls shows that the dialog
    // chose not to run it.
    bench.addTool("pkcon", 0);
    auto dialog = bench.openDialog();

    QTest::mouseClick(button(*dialog, "frenchButton"), Qt::LeftButton);

    EXPECT_EQ(bench.calls(), dpkgQueries(FrenchPackages));
    ASSERT_EQ(bench.messages->size(), 1);
    EXPECT_TRUE(bench.messages->front().startsWith(
        QStringLiteral("Les paquets de la voix française sont installés (espeak-ng-data, "
                       "libespeak-ng1), mais la voix ne peut pas parler.")))
        << bench.messages->front().toStdString();
}

// The real check, through vocalsetup's own child: espeak-ng's French voices come with the
// engine's data, which building the program requires.
TEST(VoiceCheck, EspeakNgIsAskedInAChildThatHonoursItsDataPath)
{
    const QString program = QStringLiteral(VOCALSETUP_PROGRAM);
    const QByteArray saved = qgetenv("ESPEAK_DATA_PATH");
    // A value left over from the caller could point the engine at other data, so the first check
    // runs without the variable.
    qunsetenv("ESPEAK_DATA_PATH");
    EXPECT_TRUE(vocalsetup::frenchVoiceCanSpeak(program));

    QTemporaryDir empty;
    // An empty folder holds no voice data. The answer turning to false shows that the child
    // process received the variable and used it.
    qputenv("ESPEAK_DATA_PATH", empty.path().toUtf8());
    EXPECT_FALSE(vocalsetup::frenchVoiceCanSpeak(program));
    EXPECT_EQ(vocalsetup::espeakDataPath(), empty.path().toStdString());

    EXPECT_FALSE(vocalsetup::frenchVoiceCanSpeak(empty.filePath(QStringLiteral("vocalsetup"))));
    if (saved.isNull()) {
        qunsetenv("ESPEAK_DATA_PATH");
    } else {
        qputenv("ESPEAK_DATA_PATH", saved);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which reads the variable while choosing its platform. A
    // value already set is kept, so the tests can also be run on a visible desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
