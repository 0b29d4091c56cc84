// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <QDialog>

class SettingsChoices;

namespace Ui
{
class CConfigABC;
}

// The configuration panel: letter board, keyboard and voice. A modeless window of its own; every
// change goes to the program at once and is kept there, so the panel has no Cancel. It shows
// the program's choices each time it appears.
class CConfigABC : public QDialog
{
public:
    explicit CConfigABC(SettingsChoices& choices, QWidget* parent = nullptr);
    ~CConfigABC() override;

    // The controls set from the program's choices, without taking them as changes.
    void InitPanel();
    // What "Progrès…" opens: the teacher's view of the progress records.
    void attachProgressWindow(std::function<void()> show) { showProgress = std::move(show); }

    // The children's profiles are the application's, not the program's: it opens the "Élèves"
    // window and changes the child. A button whose action is null stays greyed.
    void attachProfileActions(std::function<void()> manageProfiles,
                              std::function<void()> changeProfile);

    void OnAutoPlacement();
    void OnEffectsCheck();
    void OnColoursChanged(int index);
    void OnZoomChanged(int index);
    void OnLinesChanged(int index);
    void OnCellsChanged(int index);
    void OnVoiceChanged(int index);
    void OnRateReleased();
    void OnVolumeReleased();
    void OnInstallVoices();
    void OnReloadPronunciations();
    void OnLetterEchoChanged(int index);
    void OnTypefaceChanged(int index);
    void OnLetterColoursChanged(int index);
    void OnSyllableReadingToggled(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A control the school locked is greyed where it stands, its tooltip and a note saying why.
    void showSchoolLocks();
    SettingsChoices& choices;
    std::function<void()> manageProfiles;
    std::function<void()> changeProfile;
    std::unique_ptr<Ui::CConfigABC> ui;
    std::function<void()> showProgress;
};
