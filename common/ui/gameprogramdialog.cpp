/*
 * Builds the "Game program" dialog from a proposed engine and reads an engine back from its
 * fields. The constructor fills the fields of both kinds, so switching kind keeps what was typed.
 * `showKind` enables only the chosen kind's fields, `browse` fills a program field through the
 * shared Dialogs, and `engine()` takes the trimmed fields of the checked kind.
 * QtGameProgramChooser runs the dialog modally and returns nothing when it is not accepted.
 */
#include "gameprogramdialog.h"

#include "dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf {

namespace {

// The port arguments offered when the proposal is DOSBox or its template is empty.
constexpr const char* portTemplate = "--tedlevel {level} --nowait";

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

GameProgramDialog::GameProgramDialog(const std::filesystem::path& gameFolder, const game::Engine& proposed,
                                     Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , gameFolder_(gameFolder)
    , dialogs_(dialogs)
    , dosbox_(new QRadioButton("DOSBox with the game's DOS program", this))
    , port_(new QRadioButton("A source port", this))
    , dosboxProgram_(new QLineEdit(this))
    , gameProgram_(new QLineEdit(this))
    , sound_(new QCheckBox("Sound", this))
    , portProgram_(new QLineEdit(this))
    , portArguments_(new QLineEdit(this))
{
    // The object names identify the dialog and each control, so findChild lookups can reach them.
    setObjectName("GameProgram");
    setWindowTitle("Game program");
    dosbox_->setObjectName("dosbox");
    port_->setObjectName("port");
    dosboxProgram_->setObjectName("dosboxProgram");
    gameProgram_->setObjectName("gameProgram");
    sound_->setObjectName("sound");
    portProgram_->setObjectName("portProgram");
    portArguments_->setObjectName("portArguments");

    // Both radio buttons have this dialog as parent, so Qt's auto-exclusivity unchecks the other
    // one.
    const bool isDosbox = proposed.kind == game::Engine::Kind::Dosbox;
    (isDosbox ? dosbox_ : port_)->setChecked(true);
    // A port proposal still gets DOSBox defaults: "dosbox" as the program and the game program
    // that findGameProgram picks from the folder.
    dosboxProgram_->setText(text(isDosbox ? proposed.program : "dosbox"));
    gameProgram_->setText(text(isDosbox ? proposed.gameProgram : game::findGameProgram(gameFolder)));
    sound_->setChecked(proposed.sound);
    portProgram_->setText(text(isDosbox ? "" : proposed.program));
    portArguments_->setText(
        text(isDosbox || proposed.argumentTemplate.empty() ? portTemplate : proposed.argumentTemplate));

    // Each browse button captures its own field and title, so one `browse` method serves both
    // program fields.
    const auto withBrowse = [this](QLineEdit* field, const char* name, const std::string& title) {
        auto* row = new QHBoxLayout;
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText("…");
        connect(button, &QToolButton::clicked, this, [this, field, title] { browse(field, title); });
        row->addWidget(field, 1);
        row->addWidget(button);
        return row;
    };
    auto* dosboxForm = new QFormLayout;
    dosboxForm->addRow("DOSBox:", withBrowse(dosboxProgram_, "dosboxBrowse", "DOSBox"));
    dosboxForm->addRow("Game program:", gameProgram_);
    auto* portForm = new QFormLayout;
    portForm->addRow("Program:", withBrowse(portProgram_, "portBrowse", "Source port"));
    portForm->addRow("Arguments:", portArguments_);
    auto* note = new QLabel("In the arguments, {folder} is the game's copy, {level} the level's map number "
                            "(from 0) and {episode} its episode (from 1).",
                            this);
    note->setWordWrap(true);
    portForm->addRow(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(text("The program that plays " + gameFolder.string() + " for \"Test in game\":"), this));
    layout->addWidget(dosbox_);
    layout->addLayout(dosboxForm);
    layout->addWidget(port_);
    layout->addLayout(portForm);
    layout->addWidget(sound_);
    layout->addWidget(buttons);

    // `toggled` fires for the DOSBox button both when it gains and when it loses the check, so
    // this one connection covers switching either way. The direct call sets the starting state.
    connect(dosbox_, &QRadioButton::toggled, this, &GameProgramDialog::showKind);
    showKind();
}

game::Engine GameProgramDialog::engine() const
{
    game::Engine engine;
    // Only the checked kind's fields count. For example, with Port checked, argumentTemplate comes
    // from the arguments field and gameProgram keeps Engine's default.
    if (dosbox_->isChecked()) {
        engine.kind = game::Engine::Kind::Dosbox;
        engine.program = dosboxProgram_->text().trimmed().toStdString();
        engine.gameProgram = gameProgram_->text().trimmed().toStdString();
    } else {
        engine.kind = game::Engine::Kind::Port;
        engine.program = portProgram_->text().trimmed().toStdString();
        engine.argumentTemplate = portArguments_->text().trimmed().toStdString();
    }
    // Sound is read for either kind.
    engine.sound = sound_->isChecked();
    return engine;
}

void GameProgramDialog::browse(QLineEdit* field, const std::string& title)
{
    FileDialogOptions options;
    options.title = title;
    // One description and pattern pair whose "*" matches any file name.
    options.filter = "Programs|*";
    options.initialFolder = gameFolder_;
    if (const auto chosen = dialogs_.openFile(options)) {
        field->setText(text(chosen->string()));
    }
}

// Only the fields of the chosen kind take input; all keep their places.
void GameProgramDialog::showKind()
{
    const bool isDosbox = dosbox_->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{dosboxProgram_, gameProgram_}) {
        field->setEnabled(isDosbox);
    }
    for (QWidget* field : std::initializer_list<QWidget*>{portProgram_, portArguments_}) {
        field->setEnabled(!isDosbox);
    }
}

std::optional<game::Engine> QtGameProgramChooser::choose(const std::filesystem::path& gameFolder,
                                                         const game::Engine& proposed)
{
    GameProgramDialog dialog(gameFolder, proposed, dialogs_, parent_);
    // Cancel, or closing the dialog any other way, gives no engine.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.engine();
}

} // namespace wolf
