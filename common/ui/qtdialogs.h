#pragma once

#include "dialogs.h"

#include <QString>

class QWidget;

namespace wolf {

// Dialogs shown with QMessageBox and QFileDialog.
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }

    // The window the dialogs belong to (it may be created after them).
    void setParent(QWidget* parent) { parent_ = parent; }

    Answer message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::filesystem::path> openFile(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> saveFile(const FileDialogOptions& options) override;

private:
    QWidget* parent_;
};

// "desc|pattern|desc|pattern" → "desc (pattern);;desc (pattern)"; patterns
// separated by ";" become blank-separated, each joined by its upper-case form.
QString toQtFilter(const std::string& filter);

} // namespace wolf
