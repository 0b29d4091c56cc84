// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <QDialog>
#include <string>

class QButtonGroup;
class QLabel;
class QLineEdit;

// The teacher's form for one child: the first name, the picture chosen by a click among the
// drawings, or both. OK hands them to `apply`, which answers with what refused them (in French,
// shown in the form, which stays open for a correction) or an empty text once they are kept.
class ProfileEditor : public QDialog
{
public:
    enum Part { NameOnly = 1, PictureOnly = 2, NameAndPicture = 3 };
    using Apply = std::function<QString(const QString& name, const std::string& pictureId)>;

    ProfileEditor(const QString& title, Part part, const std::filesystem::path& assetFolder,
                  const QString& name, const std::string& pictureId, Apply apply,
                  QWidget* parent = nullptr);

    QString name() const;
    std::string pictureId() const;

private:
    void tryToApply();

    Apply apply;
    QLineEdit* nameEdit = nullptr;
    QButtonGroup* pictures = nullptr;
    QLabel* problem = nullptr;
};
