#pragma once

#include "gametester.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace wolf {

class Dialogs;

// "Game program": DOSBox with the folder's DOS game program, or a source
// port with its argument template.
class GameProgramDialog : public QDialog {
    Q_OBJECT

public:
    GameProgramDialog(const std::filesystem::path& gameFolder, const game::Engine& proposed, Dialogs& dialogs,
                      QWidget* parent = nullptr);

    // The engine as the fields say.
    game::Engine engine() const;

private:
    void browse(QLineEdit* field, const std::string& title);
    void showKind();

    std::filesystem::path gameFolder_;
    Dialogs& dialogs_;
    QRadioButton* dosbox_;
    QRadioButton* port_;
    QLineEdit* dosboxProgram_;
    QLineEdit* gameProgram_;
    QCheckBox* sound_;
    QLineEdit* portProgram_;
    QLineEdit* portArguments_;
};

// Shows the dialog above `parent`.
class QtGameProgramChooser final : public GameProgramChooser {
public:
    QtGameProgramChooser(Dialogs& dialogs, QWidget* parent)
        : dialogs_(dialogs)
        , parent_(parent)
    {
    }

    std::optional<game::Engine> choose(const std::filesystem::path& gameFolder, const game::Engine& proposed) override;

private:
    Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace wolf
