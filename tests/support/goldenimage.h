// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <string>

// Golden-image checks shared by the drawing tests: a picture is compared with a committed PNG
// under tests/data/.

// Where the two pictures differ by more than `tolerance` in a channel; empty when they agree.
inline std::string imageDifferences(const QImage& actual, const QImage& expected, int tolerance)
{
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
               " instead of " + std::to_string(expected.width()) + "x" +
               std::to_string(expected.height());
    }
    int count = 0;
    std::string first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(e)) > tolerance ||
                std::abs(qGreen(a) - qGreen(e)) > tolerance ||
                std::abs(qBlue(a) - qBlue(e)) > tolerance) {
                if (count++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) +
                            "): " + QColor(a).name().toStdString() + " instead of " +
                            QColor(e).name().toStdString();
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, first " + first;
}

// Compares with tests/data/<folder>/<name>.png. LEXIBLOC_REGENERATE_GOLDEN=1 writes the frame
// there instead; on a mismatch both pictures go to golden-failures/<name>-actual.png and
// -expected.png in the working folder.
inline void expectGolden(const QImage& frame, const QString& folder, const QString& name)
{
    const QString goldenPath = QStringLiteral(LEXIBLOC_TEST_DATA_DIR) + u'/' + folder + u'/' +
                               name + QStringLiteral(".png");
    if (qEnvironmentVariable("LEXIBLOC_REGENERATE_GOLDEN") == QStringLiteral("1")) {
        QDir().mkpath(QFileInfo(goldenPath).path());
        ASSERT_TRUE(frame.save(goldenPath)) << goldenPath.toStdString();
        std::cout << "wrote " << goldenPath.toStdString() << "\n";
        return;
    }
    const QImage expected(goldenPath);
    ASSERT_FALSE(expected.isNull())
        << goldenPath.toStdString() << " is missing; LEXIBLOC_REGENERATE_GOLDEN=1 writes it";
    // Two levels per channel leave room for another compiler's rounding of the float blends.
    const std::string found =
        imageDifferences(frame, expected.convertToFormat(QImage::Format_RGB32), 2);
    if (found.empty()) {
        return;
    }
    const QDir failures(QDir::current().filePath(QStringLiteral("golden-failures")));
    QDir().mkpath(failures.path());
    const QString actualPath = failures.filePath(name + QStringLiteral("-actual.png"));
    const QString expectedPath = failures.filePath(name + QStringLiteral("-expected.png"));
    frame.save(actualPath);
    expected.save(expectedPath);
    ADD_FAILURE() << name.toStdString() << ": " << found
                  << "\n  actual:   " << actualPath.toStdString()
                  << "\n  expected: " << expectedPath.toStdString();
}
