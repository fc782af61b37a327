#pragma once

#include "dialogs.h"

#include <QString>

class QFileDialog;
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
    QWidget* owner() const;

    QWidget* parent_;
};

// "desc|pattern|desc|pattern" → Qt's "desc;;desc": a description that lists
// its patterns in brackets stays as written (";" between patterns becomes a
// blank, as Qt reads them), any other gets " (patterns)" appended.
QString toQtFilter(const std::string& filter);

// Title, filter (matching names in any letter case), folder, file and default
// suffix of a file dialog.
void configureFileDialog(QFileDialog& dialog, const FileDialogOptions& options);

} // namespace wolf
