// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/cconfigabc.h"

#include "app/settingschoices.h"
#include "settings/settingstable.h"
#include "ui_cconfigabc.h"

#include <QSignalBlocker>
#include <utility>
#include <string_view>
#include <vector>

namespace
{

// Mirrors the program's settings in a panel and sends each change straight back to
// SettingsChoices. InitPanel copies the state into the controls with their signals blocked, at
// construction and at each showing, then greys what the school has locked. From there each control
// has a slot that passes its new value on, and nothing is stored in the panel apart from the
// actions attached to three buttons. Those actions come from outside and may be null.
const QString SchoolLockText = QStringLiteral("réglé par l'établissement");

} // namespace

CConfigABC::CConfigABC(SettingsChoices& choices, QWidget* parent)
    : QDialog(parent), choices(choices), ui(std::make_unique<Ui::CConfigABC>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // The sliders reach exactly the values a choice may take.
    const SettingRange rate = settingRange(SettingId::RateSlider);
    ui->rateSlider->setRange(rate.low, rate.high);
    ui->volumeSlider->setRange(SpeechVolumeRange.low, SpeechVolumeRange.high);
    connect(ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->progressButton, &QPushButton::clicked, this, [this] {
        // The button stays enabled whether or not an action is attached, so a click without one
        // does nothing.
        if (showProgress) {
            showProgress();
        }
    });
    // The clicked signal comes from the user alone, not from setChecked. The combo boxes and the
    // syllable box use signals that also fire when the program sets them, which is why InitPanel
    // blocks them.
    connect(ui->autoPlacementCheck, &QCheckBox::clicked, this, &CConfigABC::OnAutoPlacement);
    connect(ui->soundEffectsCheck, &QCheckBox::clicked, this, &CConfigABC::OnEffectsCheck);
    connect(ui->visualEffectsCheck, &QCheckBox::clicked, this, &CConfigABC::OnEffectsCheck);
    connect(ui->colourCombo, &QComboBox::currentIndexChanged, this, &CConfigABC::OnColoursChanged);
    connect(ui->zoomCombo, &QComboBox::currentIndexChanged, this, &CConfigABC::OnZoomChanged);
    connect(ui->linesCombo, &QComboBox::currentIndexChanged, this, &CConfigABC::OnLinesChanged);
    connect(ui->cellsCombo, &QComboBox::currentIndexChanged, this, &CConfigABC::OnCellsChanged);
    connect(ui->voiceCombo, &QComboBox::currentIndexChanged, this, &CConfigABC::OnVoiceChanged);
    // A slider's value is committed when the thumb is let go, or at once when it moves by the
    // keyboard, the wheel or a click beside the thumb: the voice and the saved value never
    // disagree with the slider.
    connect(ui->rateSlider, &QSlider::sliderReleased, this, &CConfigABC::OnRateReleased);
    connect(ui->rateSlider, &QSlider::valueChanged, this, [this] {
        // While the thumb is held, intermediate values are passed over: a drag from 3 to 7 is sent
        // once, as 7, by sliderReleased.
        if (!ui->rateSlider->isSliderDown()) {
            OnRateReleased();
        }
    });
    connect(ui->volumeSlider, &QSlider::sliderReleased, this, &CConfigABC::OnVolumeReleased);
    connect(ui->volumeSlider, &QSlider::valueChanged, this, [this] {
        if (!ui->volumeSlider->isSliderDown()) {
            OnVolumeReleased();
        }
    });
    connect(ui->installButton, &QPushButton::clicked, this, &CConfigABC::OnInstallVoices);
    connect(ui->reloadPronunciationsButton, &QPushButton::clicked, this,
            &CConfigABC::OnReloadPronunciations);
    connect(ui->letterEchoCombo, &QComboBox::currentIndexChanged, this,
            &CConfigABC::OnLetterEchoChanged);
    connect(ui->typefaceCombo, &QComboBox::currentIndexChanged, this,
            &CConfigABC::OnTypefaceChanged);
    connect(ui->letterColoursCombo, &QComboBox::currentIndexChanged, this,
            &CConfigABC::OnLetterColoursChanged);
    // Unlike the other check boxes, this one reports changes made by code too, so setting it
    // without a blocker would count as a choice.
    connect(ui->syllableReadingCheck, &QCheckBox::toggled, this,
            &CConfigABC::OnSyllableReadingToggled);
    connect(ui->profilesButton, &QPushButton::clicked, this, [this] {
        if (manageProfiles) {
            manageProfiles();
        }
    });
    connect(ui->changeProfileButton, &QPushButton::clicked, this, [this] {
        if (changeProfile) {
            changeProfile();
        }
    });
    // Starts with both profile buttons greyed, until real actions are attached.
    attachProfileActions({}, {});
    InitPanel();
}

CConfigABC::~CConfigABC() = default;

// May be called again: the new pair replaces the old one, and each button is enabled or greyed on
// its own according to its action.
void CConfigABC::attachProfileActions(std::function<void()> manage, std::function<void()> change)
{
    manageProfiles = std::move(manage);
    changeProfile = std::move(change);
    ui->profilesButton->setEnabled(static_cast<bool>(manageProfiles));
    ui->changeProfileButton->setEnabled(static_cast<bool>(changeProfile));
}

// The controls of settings a school may lock, with their captions, by the settings' names.
void CConfigABC::showSchoolLocks()
{
    // Pairs each lockable setting's name with the widgets to grey. A caption is listed beside its
    // combo box so both grey together, and a group greys all it contains. The last four names are
    // written out here and must match the names isLocked knows.
    const struct {
        std::string_view name;
        std::vector<QWidget*> controls;
    } lockable[] = {
        {settingRow(SettingId::AutoPlacement).name, {ui->autoPlacementCheck}},
        {settingRow(SettingId::SoundEffectsOff).name, {ui->soundEffectsCheck}},
        {settingRow(SettingId::VisualEffectsOff).name, {ui->visualEffectsCheck}},
        {settingRow(SettingId::ColourScheme).name, {ui->colourLabel, ui->colourCombo}},
        {settingRow(SettingId::ZoomIndex).name, {ui->zoomLabel, ui->zoomCombo}},
        {settingRow(SettingId::LineCount).name, {ui->linesLabel, ui->linesCombo}},
        {settingRow(SettingId::CellsPerLine).name, {ui->cellsLabel, ui->cellsCombo}},
        {settingRow(SettingId::VoiceIndex).name, {ui->voiceGroup}},
        {settingRow(SettingId::RateSlider).name, {ui->rateGroup}},
        {"echo", {ui->letterEchoLabel, ui->letterEchoCombo}},
        {"police", {ui->typefaceLabel, ui->typefaceCombo}},
        {"couleurs", {ui->letterColoursLabel, ui->letterColoursCombo}},
        {"syllabes", {ui->syllableReadingCheck}},
    };
    // Gathers the locks over the whole table, as one note serves them all.
    bool anyLocked = false;
    for (const auto& [name, controls] : lockable) {
        const bool locked = choices.isLocked(name);
        anyLocked = anyLocked || locked;
        for (QWidget* control : controls) {
            // Both states are written each time, so a setting no longer locked gets its control
            // back and loses its tooltip.
            control->setEnabled(!locked);
            control->setToolTip(locked ? SchoolLockText : QString());
        }
    }
    ui->schoolLockNote->setVisible(anyLocked);
}

void CConfigABC::InitPanel()
{
    const ProgramState& state = choices.state();
    // The blockers last until the function returns, and each then restores its control's signals.
    // A control added to this panel with a change signal needs its own here, or showing the panel
    // would send its value back as a new choice.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui->autoPlacementCheck),  QSignalBlocker(ui->soundEffectsCheck),
        QSignalBlocker(ui->visualEffectsCheck),  QSignalBlocker(ui->colourCombo),
        QSignalBlocker(ui->zoomCombo),           QSignalBlocker(ui->linesCombo),
        QSignalBlocker(ui->cellsCombo),          QSignalBlocker(ui->voiceCombo),
        QSignalBlocker(ui->rateSlider),          QSignalBlocker(ui->volumeSlider),
        QSignalBlocker(ui->letterEchoCombo),     QSignalBlocker(ui->typefaceCombo),
        QSignalBlocker(ui->letterColoursCombo),  QSignalBlocker(ui->syllableReadingCheck)};
    ui->autoPlacementCheck->setChecked(state.panel.autoPlacement != 0);
    // Ticked means muted for both effects boxes, in line with what OnEffectsCheck sends.
    ui->soundEffectsCheck->setChecked(state.display.effectsMuted != 0);
    ui->visualEffectsCheck->setChecked(state.display.visualEffectsMuted != 0);
    ui->colourCombo->setCurrentIndex(state.panel.colourIndex);
    ui->zoomCombo->setCurrentIndex(state.panel.zoomIndex);
    ui->linesCombo->setCurrentIndex(state.panel.lineCountIndex);
    ui->cellsCombo->setCurrentIndex(state.panel.cellsPerLineIndex);
    // The voices are listed anew each time. Clearing moves the index to -1 and the first addItem
    // moves it to 0; unblocked, both would reach OnVoiceChanged as choices.
    ui->voiceCombo->clear();
    for (const std::string& label : state.voices.voiceLabels) {
        ui->voiceCombo->addItem(QString::fromStdString(label));
    }
    // Set after the labels are in, since an index is only accepted once its item exists.
    ui->voiceCombo->setCurrentIndex(state.voices.selectedVoiceIndex);
    // The state's rate is shifted by RateSliderOffset to fit the slider's scale; OnRateReleased
    // sends the slider's own value, without taking the offset off.
    ui->rateSlider->setValue(state.speech.panelRate + RateSliderOffset);
    ui->volumeSlider->setValue(state.speech.panelVolume);
    // The enumeration's number is used as the row, here and in the two boxes below, so the items
    // in the form must follow the order of the values.
    ui->letterEchoCombo->setCurrentIndex(static_cast<int>(state.readingAids.letterEcho));
    ui->typefaceCombo->setCurrentIndex(static_cast<int>(state.readingAids.typeface));
    ui->letterColoursCombo->setCurrentIndex(static_cast<int>(state.readingAids.colours));
    ui->syllableReadingCheck->setChecked(state.readingAids.syllableReading);
    showSchoolLocks();
}

void CConfigABC::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the panel appears with current values,
    // including settings changed elsewhere while it was hidden.
    InitPanel();
    QDialog::showEvent(event);
}

void CConfigABC::OnAutoPlacement()
{
    choices.setAutoPlacement(ui->autoPlacementCheck->isChecked());
}

void CConfigABC::OnEffectsCheck()
{
    // The two boxes share this slot, so both states are sent whichever was clicked: sound ticked
    // and visual not gives true, false.
    choices.setEffectsMuted(ui->soundEffectsCheck->isChecked(),
                            ui->visualEffectsCheck->isChecked());
}

void CConfigABC::OnColoursChanged(int index)
{
    choices.chooseColourScheme(index);
}

void CConfigABC::OnZoomChanged(int index)
{
    choices.chooseZoom(index);
    // Puts the panel back in front, should applying the new zoom have brought another window over
    // it. The slots for lines, cells, colours of letters and typeface do the same.
    raise();
}

void CConfigABC::OnLinesChanged(int index)
{
    choices.chooseLineCount(index);
    raise();
}

void CConfigABC::OnCellsChanged(int index)
{
    choices.chooseCellsPerLine(index);
    raise();
}

void CConfigABC::OnVoiceChanged(int index)
{
    choices.chooseVoice(index);
}

// Reached from the thumb's release and from moves made without it, so it reads the slider instead
// of taking a value.
void CConfigABC::OnRateReleased()
{
    choices.chooseRate(ui->rateSlider->value());
}

void CConfigABC::OnVolumeReleased()
{
    choices.chooseVolume(ui->volumeSlider->value());
}

void CConfigABC::OnInstallVoices()
{
    // The panel leaves the screen before the installation is asked for.
    hide();
    choices.installVoices();
}

void CConfigABC::OnReloadPronunciations()
{
    choices.reloadPronunciations();
}

void CConfigABC::OnLetterEchoChanged(int index)
{
    // A combo box reports -1 when nothing is selected. The test keeps that, and a row beyond the
    // last value, from being cast to the enumeration; the two slots below do likewise.
    if (index >= 0 && index < LetterEchoCount) {
        choices.chooseLetterEcho(static_cast<LetterEcho>(index));
    }
}

void CConfigABC::OnLetterColoursChanged(int index)
{
    if (index >= 0 && index < LetterColoursCount) {
        choices.chooseLetterColours(static_cast<LetterColours>(index));
        raise();
    }
}

void CConfigABC::OnTypefaceChanged(int index)
{
    if (index >= 0 && index < LetterTypefaceCount) {
        choices.chooseTypeface(static_cast<LetterTypeface>(index));
        raise();
    }
}

void CConfigABC::OnSyllableReadingToggled(bool on)
{
    choices.chooseSyllableReading(on);
}
