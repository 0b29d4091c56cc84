// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/copenlist2.h"

#include "app/wordlistediting.h"
#include "ui_copenlist2.h"

#include <QShortcut>
#include <QSignalBlocker>

namespace
{

// Lets the teacher edit, open and save the list of words or sentences, and set how it is played.
// WordListEditing holds the list and the options: edits and clicks go to it at once, and it calls
// showList back when the list must be shown again. Options are read again at each showing through
// InitPanel, while the text comes only from showList. Both fill their controls with signals
// blocked, so that showing a value does not send it back.
const QString ListFiles = QStringLiteral("Fichiers TXT (*.txt);;Tous les fichiers (*)");

} // namespace

// Opening comes first and saving second, as the structure is filled by position.
platform::FileDialogs desktopWordListFileDialogs()
{
    return {
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToOpen(
                parent, QStringLiteral("Ouvrir un fichier de mots/phrases (*.txt)"), start,
                ListFiles, places);
        },
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToSave(
                parent, QStringLiteral("Enregistrer un fichier de mots/phrases (*.txt)"), start,
                ListFiles, places);
        },
    };
}

COpenList2::COpenList2(WordListEditing& lists, platform::FileDialogs dialogs, QWidget* parent)
    : QDialog(parent), lists(lists), dialogs(std::move(dialogs)),
      ui(std::make_unique<Ui::COpenList2>())
{
    ui->setupUi(this);
    setFixedSize(size());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(166, 206, 224));
    setPalette(background);
    // Without this, Qt need not paint a widget's background from its palette.
    setAutoFillBackground(true);
    // The check boxes sit beside the pictures of the icons they hide.
    const std::filesystem::path pictures = lists.paths().assetFolder / "resb";
    // A picture that cannot be read gives an empty pixmap, and the window opens all the same.
    ui->helpPicture->setPixmap(QPixmap(platform::dialogPath(pictures / "wizard.bmp")));
    ui->solutionPicture->setPixmap(QPixmap(platform::dialogPath(pictures / "Solution.bmp")));
    connect(ui->openButton, &QPushButton::clicked, this, &COpenList2::OnOpenList);
    connect(ui->saveButton, &QPushButton::clicked, this, &COpenList2::OnSaveList);
    connect(ui->listBox, &QPlainTextEdit::textChanged, this, &COpenList2::OnListEdited);
    // A paste is handed to the program with the text on either side of it, so what goes in can
    // depend on the whole list. The lambda writes this->lists because the parameter hides the
    // member.
    ui->listBox->setPasteFilter([this](QStringView before, QStringView pasted, QStringView after) {
        return this->lists.pasteIntoList(before, pasted, after);
    });
    connect(ui->randomCheck, &QCheckBox::clicked, this, &COpenList2::OnRandomDraw);
    connect(ui->hideHelpCheck, &QCheckBox::clicked, this, &COpenList2::OnHideIcons);
    connect(ui->hideSolutionCheck, &QCheckBox::clicked, this, &COpenList2::OnHideIcons);
    connect(ui->autoAdvanceCombo, &QComboBox::currentIndexChanged, this,
            &COpenList2::OnAutoAdvanceChanged);
    // Hides the window without destroying it: the text stays in the box and the callback stays
    // attached.
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &COpenList2::OnSaveList);
    // The controls are filled before the callback is attached, so the program first calls into a
    // complete window.
    InitPanel();
    showList();
    lists.attachWindow([this] { showList(); });
}

COpenList2::~COpenList2()
{
    // The callback holds this window's address and must not remain once it is gone.
    lists.attachWindow({});
}

void COpenList2::InitPanel()
{
    // The combo box is the one that needs this most: its signal also fires on setCurrentIndex, and
    // would be taken as a new delay.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui->randomCheck), QSignalBlocker(ui->hideHelpCheck),
        QSignalBlocker(ui->hideSolutionCheck), QSignalBlocker(ui->autoAdvanceCombo)};
    ui->randomCheck->setChecked(lists.choices().randomDraw != 0);
    ui->hideHelpCheck->setChecked(lists.hiddenIcons().listHelp != 0);
    ui->hideSolutionCheck->setChecked(lists.hiddenIcons().listSolution != 0);
    ui->autoAdvanceCombo->setCurrentIndex(lists.choices().autoAdvanceIndex);
    // Each control is tied to the setting that may lock it; a new lockable option needs its pair
    // here.
    const std::pair<QWidget*, SettingId> lockable[] = {
        {ui->randomCheck, SettingId::RandomDraw},
        {ui->hideHelpCheck, SettingId::HideHelpIcon},
        {ui->hideSolutionCheck, SettingId::HideSolutionIcon},
        {ui->autoAdvanceCombo, SettingId::AutoAdvanceDelay}};
    for (const auto& [control, id] : lockable) {
        const bool locked = lists.isLocked(id);
        // Written for both cases, so a lock that has been lifted gives the control back at the
        // next showing.
        control->setEnabled(!locked);
        control->setToolTip(locked ? QStringLiteral("réglé par l'établissement") : QString());
    }
}

void COpenList2::showList()
{
    // Replacing the text fires textChanged; unblocked, it would return through OnListEdited as if
    // the teacher had typed the list.
    const QSignalBlocker quiet(ui->listBox);
    ui->listBox->setPlainText(lists.listText());
    ui->listInUseLabel->setText(lists.listInUseLine());
}

// Also runs when OnOpenList and OnSaveList bring the window back, so the options are refreshed
// after each file dialog.
void COpenList2::showEvent(QShowEvent* event)
{
    InitPanel();
    QDialog::showEvent(event);
}

void COpenList2::OnOpenList()
{
    // The window steps aside while a file is chosen, and comes back below whether one was picked
    // or the dialog was cancelled.
    hide();
    const MaterialFolders folders = lists.wordListFolders();
    const QString file = dialogs.chooseFileToOpen(this, platform::dialogPath(folders.start),
                                                  platform::dialogPaths(folders.searched));
    if (!file.isEmpty()) {
        lists.openWordList(file.toStdString());
    }
    show();
    raise();
}

void COpenList2::OnSaveList()
{
    hide();
    const MaterialFolders folders = lists.wordListFolders();
    // Starts in the teacher's own folder with no file name proposed, whereas opening starts from
    // folders.start.
    const QString file = dialogs.chooseFileToSave(this, platform::dialogPath(folders.own),
                                                  platform::dialogPaths(folders.searched));
    if (!file.isEmpty()) {
        // Saves the text as it stands in the box, read once the dialog has closed; an empty name
        // means cancelled, and nothing is written.
        lists.saveWordList(file.toStdString(), ui->listBox->toPlainText());
    }
    show();
    raise();
}

void COpenList2::OnListEdited()
{
    // The whole text is sent at each change, not just the part that was typed.
    lists.editWordList(ui->listBox->toPlainText());
}

void COpenList2::OnRandomDraw()
{
    lists.setRandomDraw(ui->randomCheck->isChecked());
}

void COpenList2::OnHideIcons()
{
    // One slot for two boxes: both states go together, ticked meaning hidden, so a click on one
    // resends the other unchanged.
    lists.setHiddenListIcons(ui->hideHelpCheck->isChecked(), ui->hideSolutionCheck->isChecked());
}

void COpenList2::OnAutoAdvanceChanged(int index)
{
    // The row number itself is passed on, the same number that autoAdvanceIndex gives back to
    // InitPanel.
    lists.chooseAutoAdvance(index);
}
