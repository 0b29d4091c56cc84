// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocalsetup/voicepackages.h"

#include <QProcess>
#include <QStandardPaths>

namespace vocalsetup
{

namespace
{

// dpkg-query answers in milliseconds; the bound only keeps a wedged database from hanging the
// window for good.
constexpr int QueryTimeoutMs = 15000;

// Counts a package as installed only on a clear answer: a query that cannot start, times out,
// crashes or exits with an error gives false.
bool recordedInstalled(const QString& dpkgQuery, const QString& package)
{
    QProcess query;
    query.start(dpkgQuery, {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), package});
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        // Waits for the killed process to be gone before `query` is destroyed.
        query.waitForFinished();
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        return false;
    }
    // "<wanted> <error flag> <state>": only the state says whether the files are there; a
    // package removed with its settings kept reads "deinstall ok config-files".
    const QStringList status = QString::fromUtf8(query.readAllStandardOutput())
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "install ok installed" splits into three words, the last of which matches.
    return status.size() == 3 && status.at(2).trimmed() == QLatin1String("installed");
}

} // namespace

QStringList voicePackages(Voice voice)
{
    switch (voice) {
    case Voice::French:
        return {QStringLiteral("espeak-ng-data"), QStringLiteral("libespeak-ng1")};
    case Voice::Canadian:
        return {QStringLiteral("mbrola"), QStringLiteral("mbrola-ca1")};
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QStringList systemToolFolders()
{
    // findExecutable() searches in this order and the first match wins.
    return {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
            QStringLiteral("/sbin")};
}

QStringList missingPackages(const QStringList& packages, const QStringList& toolFolders)
{
    const QString dpkgQuery =
        QStandardPaths::findExecutable(QStringLiteral("dpkg-query"), toolFolders);
    QStringList missing;
    for (const QString& package : packages) {
        // Without dpkg-query nothing can be confirmed, so each package is reported missing.
        if (dpkgQuery.isEmpty() || !recordedInstalled(dpkgQuery, package)) {
            missing.append(package);
        }
    }
    return missing;
}

// Prefers pkcon, and falls back on pkexec only when apt-get is there for it to run; otherwise
// returns nothing.
std::optional<PackageTool> findPackageTool(const QStringList& packages,
                                           const QStringList& toolFolders)
{
    const QString pkcon = QStandardPaths::findExecutable(QStringLiteral("pkcon"), toolFolders);
    if (!pkcon.isEmpty()) {
        // -y answers the confirmation in advance, as InstallerProcess closes the tool's input
        // right after starting it.
        return PackageTool{PackageTool::Kind::PackageKit, pkcon,
                           QStringList{QStringLiteral("install"), QStringLiteral("-y")} + packages};
    }
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"), toolFolders);
    const QString aptGet = QStandardPaths::findExecutable(QStringLiteral("apt-get"), toolFolders);
    if (!pkexec.isEmpty() && !aptGet.isEmpty()) {
        // apt-get is an argument here, given by the full path found: pkexec /usr/bin/apt-get
        // install -y mbrola.
        return PackageTool{PackageTool::Kind::Pkexec, pkexec,
                           QStringList{aptGet, QStringLiteral("install"), QStringLiteral("-y")} +
                               packages};
    }
    return std::nullopt;
}

QString manualInstallCommand(const QStringList& packages)
{
    // Text for the user to read and type; it is not run from here.
    return QStringLiteral("apt-get install ") + packages.join(QLatin1Char(' '));
}

} // namespace vocalsetup
