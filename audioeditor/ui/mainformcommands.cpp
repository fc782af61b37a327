// The command handlers of the audio editor's main window.
#include "mainform.h"

#include "splitterbar.h"

#include "audioeditor/chunktext.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/numbertext.h"
#include "common/ui/desktop.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"

#include <QLabel>
#include <QToolButton>

namespace wolf::audio {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void TForm1::log(const std::string& entry)
{
    log_.append(entry);
}

std::filesystem::path TForm1::headerFor(const std::filesystem::path& audioFile) const
{
    return resolveCaseInsensitive(audioFile.parent_path(), "AUDIOHED" + audioFile.extension().string());
}

ChunkTable TForm1::readValidatedPair(const std::filesystem::path& audioFile, std::filesystem::path& headerFile) const
{
    headerFile = headerFor(audioFile);
    if (!fileExists(headerFile)) {
        throw FileError(headerFile,
                        "the audio header file belonging to " + audioFile.filename().string() + " does not exist");
    }
    ChunkTable table(readFile(headerFile), readFile(audioFile));
    table.validate(headerFile, audioFile);
    return table;
}

void TForm1::rebuildUpperList()
{
    upper_.emplace(workFiles_.readHeader(), workFiles_.readAudio());
    lb1->setLines(upper_->lines());
    Label2->setText(qs(upper_->summary()));
    lb1Click();
}

void TForm1::sb1Click()
{
    Panel4->hide();
    FormResize();
    if (changeCount_ > 0 && services_.dialogs.confirm("Save changes first?")) {
        return;
    }
    std::filesystem::path chosen = rememberedFile_;
    if (openedBefore_ || !fileExists(chosen)) {
        const auto answer = services_.dialogs.openFile(od1);
        if (!answer) {
            return;
        }
        chosen = *answer;
    }
    setRememberedFile(chosen);
    guarded([&] {
        // The new pair is checked before anything of the open file is dropped.
        std::filesystem::path header;
        readValidatedPair(chosen, header);
        workFiles_.open(chosen, header);
        gameAudio_ = chosen;
        gameHeader_ = header;
        gameFolder_ = chosen.parent_path();
        sb4->setEnabled(hasBackup(gameAudio_));
        sb8->setEnabled(false);
        rebuildUpperList();
        setWindowTitle(qs(gameAudio_.string()));
        log_.setGameFile(gameAudio_);

        // The game folder is remembered at once; every line read at start-up
        // is kept, and all six are written again on close.
        SharedSettings settings = settingsAtStart_;
        settings.setLine(1, gameFolder_.string());
        settings.save(workFolder_ / SharedSettings::fileName);
        setOpenedLook(true);

        lb1->show();
        lb2->show();
        changeCount_ = 0;
        for (QToolButton* button : {sb2, sb5, sb6, sb9}) {
            button->setEnabled(true);
        }
        openedBefore_ = true;
        for (QWidget* widget : {commandPanel, static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(Label1),
                                static_cast<QWidget*>(Panel5), static_cast<QWidget*>(SpeedButton4)}) {
            widget->show();
        }
        FormResize();
    });
}

void TForm1::lb1Click()
{
    sb7->setEnabled(lb1->currentRow() >= 0 && lb2->currentRow() >= 0);
}

void TForm1::lb2Click()
{
    lb1Click();
}

void TForm1::showSecondTable(const ChunkTable& table, const std::filesystem::path& file)
{
    lb2->setLines(table.lines());
    Label3->setText(qs(file.string()));
    lb1Click();
}

void TForm1::sb5Click()
{
    const auto chosen = services_.dialogs.openFile(od1);
    if (!chosen) {
        SpeedButton1->show();
        return;
    }
    od1.initialFolder = chosen->parent_path();
    od1.fileName = chosen->filename().string();
    secondFile_ = *chosen;
    lb2->clear();
    lower_.reset();
    guarded([&] {
        std::filesystem::path header;
        lower_.emplace(readValidatedPair(*chosen, header));
        showSecondTable(*lower_, *chosen);
        SpeedButton1->show();
        chunkFileMode_ = false;
    });
}

void TForm1::sb6Click()
{
    const auto chosen = services_.dialogs.openFile(od2);
    if (!chosen) {
        return;
    }
    secondFile_ = *chosen;
    lb2->clear();
    guarded([&] {
        const Bytes chunk = readFile(*chosen);
        if (chunk.empty()) {
            throw FileError(*chosen, "the chunk file is empty");
        }
        lb2->setLines({"    " + rightAligned6(static_cast<std::int64_t>(chunk.size())) + " " + chunkText(chunk)});
        Label3->setText(qs(chosen->string()));
        writeFileAtomic(workFiles_.chunk(), chunk);
        chunkFileMode_ = true;
        lb1Click();
    });
}

void TForm1::applyEdit(const ChunkEdit& edit, const std::string& logEntry)
{
    workFiles_.commit(edit.header, edit.audio ? &*edit.audio : nullptr);
    rebuildUpperList();
    sb8->setEnabled(true);
    ++changeCount_;
    log(logEntry);
}

void TForm1::sb7Click()
{
    const int target = lb1->currentRow();
    const int source = lb2->currentRow();
    if (!upper_ || target < 0 || source < 0) {
        return;
    }
    guarded([&] {
        workFiles_.setUndoPoint();
        std::string entry = "   chunk" + rightAlignedLast(target, 4);
        if (chunkFileMode_) {
            entry += " " + secondFile_.string();
        } else {
            writeFileAtomic(workFiles_.chunk(), lower_->lineBytes(source, secondFile_));
            entry += " {chunk" + rightAlignedLast(source, 4) + " " + secondFile_.string();
        }
        applyEdit(upper_->replace(target, readFile(workFiles_.chunk())), entry);
    });
}

void TForm1::sb8Click()
{
    guarded([&] {
        workFiles_.undo();
        rebuildUpperList();
        sb8->setEnabled(false);
        --changeCount_;
        log("   Change Undone");
    });
}

void TForm1::sb2Click()
{
    const int line = lb1->currentRow();
    if (!upper_ || line < 0) {
        return;
    }
    const auto chosen = services_.dialogs.saveFile(sd1);
    if (!chosen) {
        return;
    }
    guarded([&] { writeFileAtomic(*chosen, upper_->lineBytes(line, gameAudio_)); });
}

void TForm1::sb9Click()
{
    const auto chosen = services_.dialogs.saveFile(sd2);
    if (!chosen) {
        return;
    }
    std::vector<std::string> lines{windowTitle().toStdString(), "", " Chunk  Size {Text}"};
    const std::vector<std::string> listed = lb1->lines();
    lines.insert(lines.end(), listed.begin(), listed.end());
    guarded([&] { writeLinesAtomic(*chosen, lines); });
}

void TForm1::sb3Click()
{
    if (!services_.dialogs.confirm("Save AUDIO files?")) {
        return;
    }
    const bool hadBackup = hasBackup(gameAudio_);
    const bool backup = services_.dialogs.confirm(hadBackup ? "Overwrite old backup?" : "No backup. Create one?");
    guarded([&] {
        std::string note;
        if (backup) {
            makeBackups({gameHeader_, gameAudio_});
            sb4->setEnabled(true);
            note = hadBackup ? " with backup overwriting old" : " with backup ";
        }
        writeFilesAtomic({{gameHeader_, workFiles_.readHeader()}, {gameAudio_, workFiles_.readAudio()}});
        changeCount_ = 0;
        log("   " + gameAudio_.filename().string() + " Saved" + note);
    });
}

void TForm1::sb4Click()
{
    if (!services_.dialogs.confirm("Restore from backup?")) {
        return;
    }
    guarded([&] {
        writeFilesAtomic(
            {{gameHeader_, readFile(backupPathOf(gameHeader_))}, {gameAudio_, readFile(backupPathOf(gameAudio_))}});
        std::string note;
        if (services_.dialogs.confirm("Delete backup?")) {
            deleteBackups({gameHeader_, gameAudio_});
            sb4->setEnabled(false);
            note = " (deleted)";
        }
        workFiles_.copyIn(gameAudio_, gameHeader_);
        rebuildUpperList();
        log("   " + gameAudio_.filename().string() + " Restored from backup" + note);
    });
}

void TForm1::SpeedButton1Click()
{
    if (!experts_
        && !services_.dialogs.warnYesNo("Adding or deleting lines may RUIN your mod and is STRICTLY "
                                        "for experts. Continue anyway?")) {
        SpeedButton1->show();
        return;
    }
    experts_ = true;
    Panel4->show();
    SpeedButton1->hide();
    FormResize();
}

void TForm1::SpeedButton3Click()
{
    if (!upper_) {
        return;
    }
    guarded([&] {
        workFiles_.setUndoPoint();
        applyEdit(upper_->insertAfter(lb1->currentRow()), "     Inserted 1 lines");
    });
}

void TForm1::SpeedButton2Click()
{
    const int line = lb1->currentRow();
    if (!upper_ || line < 0) {
        return;
    }
    guarded([&] {
        workFiles_.setUndoPoint();
        const ChunkEdit edit = upper_->remove(line);
        applyEdit(edit, "     Deleted  " + std::to_string(edit.removed) + " lines");
    });
}

void TForm1::helpClick()
{
    guarded([&] { services_.desktop.startHelp(helpCommand(workFolder_, "help/pavolti.html"), workFolder_); });
}

void TForm1::logClick()
{
    Form2->showLog(log_.path());
}

void TForm1::SpeedButton4Click()
{
    services_.desktop.openFolder(od1.initialFolder);
}

} // namespace wolf::audio
