// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/ccedit.h"

#include "app/exerciseediting.h"
#include "gui/dialogs/lettercolourhighlighter.h"
#include "platform/textencoding.h"
#include "ui_ccedit.h"

#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>

namespace
{

// Keeps a text box and the program's exercise in step, in both directions. An edit runs through
// OnTextChanged, which trims it to the room left and hands it to ExerciseEditing as Windows-1252;
// the program answers through the callbacks given to attachWindow, which refill or restyle the
// box. Signals are blocked while the program's side is shown, so that a refresh does not come back
// as an edit. The marking buttons change the box itself and let the ordinary edit path carry the
// result.
const QString TextFiles = QStringLiteral("Fichiers texte (*.txt)");

} // namespace

// The two functions are given by position, opening first and saving second. The empty title leaves
// the caption to the dialog helpers.
platform::FileDialogs desktopExerciseFileDialogs()
{
    return {
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToOpen(parent, {}, start, TextFiles, places);
        },
        [](QWidget* parent, const QString& start, const QStringList& places) {
            return platform::askFileToSave(parent, {}, start, TextFiles, places);
        },
    };
}

CCEdit::CCEdit(ExerciseEditing& editing, platform::FileDialogs dialogs, QWidget* parent)
    : QDialog(parent), editing(editing), dialogs(std::move(dialogs)),
      ui(std::make_unique<Ui::CCEdit>())
{
    ui->setupUi(this);
    setFixedSize(size());
    showTypeface();
    ui->textBox->setTextColor(Qt::black);
    // The lambdas write this->editing because the constructor's parameter hides the member of that
    // name and is not captured.
    ui->textBox->limitText([this] { return static_cast<int>(this->editing.textRoom()); },
                           [this] { this->editing.textTooLong(); });
    connect(ui->textBox, &QTextEdit::textChanged, this, &CCEdit::OnTextChanged);
    connect(ui->fixButton, &QPushButton::clicked, this, &CCEdit::OnFix);
    connect(ui->openButton, &QPushButton::clicked, this, &CCEdit::OnOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &CCEdit::OnSave);
    connect(ui->clearButton, &QPushButton::clicked, this, &CCEdit::OnClear);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::hide);
    // Where the teacher types, as from the main window.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this), &QShortcut::activated, this,
            &CCEdit::OnSave);
    connect(ui->hideButton, &QPushButton::clicked, this,
            [this] { mark(markSelection, Mark::Hidden); });
    connect(ui->linkButton, &QPushButton::clicked, this,
            [this] { mark(markSelection, Mark::Linked); });
    connect(ui->showButton, &QPushButton::clicked, this,
            [this] { mark(unmarkSelection, Mark::Hidden); });
    connect(ui->unlinkButton, &QPushButton::clicked, this,
            [this] { mark(unmarkSelection, Mark::Linked); });
    // The choice is fetched through a function, not stored, so a later rehighlight picks up the
    // current colours and corrections.
    highlighter = new LetterColourHighlighter(ui->textBox->document(), [this] {
        return LetterColourHighlighter::Choice{this->editing.letterColours(),
                                               this->editing.corrections()};
    });
    showExercise();
    // Comes last: the callbacks use the box and the highlighter, which must both exist before the
    // program can call them.
    editing.attachWindow(
        {[this] { showExercise(); }, [this] { showTypeface(); }, [this] { showLetterColours(); }});
}

CCEdit::~CCEdit()
{
    // The callbacks hold this window's address, and the ExerciseEditing is only referenced here
    // and may outlive it, so they are withdrawn first.
    editing.attachWindow({});
}

// The typeface the reading aids chose for the letters. With the first one, the text keeps Comic
// Neue, the free twin of the font children know from school sheets.
void CCEdit::showTypeface()
{
    static const QString families[LetterTypefaceCount] = {
        QStringLiteral("Comic Neue"), QStringLiteral("Andika"), QStringLiteral("OpenDyslexic")};
    // The typeface's number is the index into families, so the array must follow the order of the
    // enumeration.
    const auto typeface = static_cast<int>(editing.typeface());
    ui->textBox->setFont(QFont(families[typeface], 14));
}

void CCEdit::showLetterColours()
{
    // Colouring changes how the text looks, not the text: the board must not hear of it as an
    // edit.
    const QSignalBlocker quiet(ui->textBox);
    highlighter->rehighlight();
    ui->textBox->viewport()->update();
}

void CCEdit::showExercise()
{
    const ExerciseState& exercise = editing.exercise();
    {
        const QSignalBlocker quiet(ui->textBox);
        QString text = platform::fromWindows1252(exercise.editorText);
        // The text box gives its lines back with a bare line feed; a carriage return left here
        // would make the comparison below differ each time.
        text.remove(QLatin1Char('\r'));
        // Replacing the text resets the cursor and the undo history, so a text the box already
        // shows, such as an edit coming straight back, is left alone.
        if (text != ui->textBox->toPlainText()) {
            const int position = ui->textBox->textCursor().position();
            ui->textBox->setPlainText(text);
            QTextCursor cursor = ui->textBox->textCursor();
            // The cursor returns to its old place or to the end of a shorter text: position 12 in
            // a text of 8 characters becomes 8.
            cursor.setPosition(std::min(position, static_cast<int>(text.size())));
            ui->textBox->setTextCursor(cursor);
        }
    }
    const QSignalBlocker quiet(ui->fixButton);
    ui->fixButton->setChecked(exercise.fixedExercise != 0);
}

void CCEdit::OnTextChanged()
{
    QString text = ui->textBox->toPlainText();
    // Typing at the limit: what was just typed before the cursor goes, not the text's end.
    const auto over = text.size() - static_cast<qsizetype>(editing.textRoom());
    // With room for 100 characters, a text of 103 and the cursor at 50, over is 3 and characters
    // 47 to 49 are removed.
    if (over > 0) {
        {
            const QSignalBlocker quiet(ui->textBox);
            QTextCursor cursor = ui->textBox->textCursor();
            // Brings the anchor to the cursor, so that the move below selects just the surplus
            // before it.
            cursor.clearSelection();
            cursor.setPosition(std::max(0, cursor.position() - static_cast<int>(over)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            ui->textBox->setTextCursor(cursor);
        }
        text = ui->textBox->toPlainText();
        // A cursor near the start may not have enough before it: at 2 with 5 over, only 2
        // characters go, and the cut here keeps what is sent within the room.
        text.truncate(static_cast<qsizetype>(editing.textRoom()));
        editing.textTooLong();
    }
    editing.editExerciseText(platform::toWindows1252(text));
}

void CCEdit::OnFix()
{
    editing.fixExerciseFromEditor(ui->fixButton->isChecked());
    showExercise(); // the list and the puzzle keep their board unfixed
}

void CCEdit::OnOpen()
{
    const MaterialFolders folders = editing.exerciseFolders();
    const QString file = dialogs.chooseFileToOpen(this, platform::dialogPath(folders.start),
                                                  platform::dialogPaths(folders.searched));
    // An empty name means the dialog was cancelled: the exercise stays as it is.
    if (!file.isEmpty()) {
        editing.openExercise(file.toStdString());
    }
    raise();
}

void CCEdit::OnSave()
{
    const MaterialFolders folders = editing.exerciseFolders();
    // Proposes a file name in the teacher's own folder, while the searched folders are offered as
    // places.
    const QString file =
        dialogs.chooseFileToSave(this, platform::dialogPath(folders.own / "Nom_Fichier.txt"),
                                 platform::dialogPaths(folders.searched));
    if (!file.isEmpty()) {
        editing.saveExercise(file.toStdString());
    }
}

void CCEdit::OnClear()
{
    // The box is not emptied here; its content follows the program's exercise through
    // showExercise.
    editing.clearExercise();
}

// The marking is markSelection or unmarkSelection, a plain function that works on a copy of the
// text and the selection's bounds, and returns both changed.
void CCEdit::mark(MarkedText (*marking)(const MarkedText&, Mark), Mark kind)
{
    const QTextCursor cursor = ui->textBox->textCursor();
    const MarkedText done =
        marking({ui->textBox->toPlainText(), cursor.selectionStart(), cursor.selectionEnd()}, kind);
    ui->textBox->setPlainText(done.text); // reaches the board through OnTextChanged
    // Taken afresh, since replacing the text has reset the cursor. The anchor goes to the start
    // and the cursor to the end, so a selection made backwards comes back forwards.
    QTextCursor selection = ui->textBox->textCursor();
    selection.setPosition(done.selectionStart);
    selection.setPosition(done.selectionEnd, QTextCursor::KeepAnchor);
    ui->textBox->setTextCursor(selection);
    // The click gave the focus to the button; typing can go on in the box.
    ui->textBox->setFocus();
}
