// The command handlers of the audio editor's main window: each reads its
// controls, calls the document and refreshes the controls from it.
#include "mainform.h"

#include "splitterbar.h"

#include "common/files.h"
#include "common/ui/desktop.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"
#include "common/ui/qpaths.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace wolf::audio {

namespace {

// Replaces a list's lines only when they changed, so the selection and the
// scroll position stay while nothing in the list did.
void showLines(FixedPitchList* list, const std::vector<std::string>& lines)
{
    if (list->lines() != lines) {
        const QSignalBlocker quiet(list);
        list->setLines(lines);
    }
}

} // namespace

void TForm1::refreshControls()
{
    const bool open = document_.isOpen();
    showLines(lb1, document_.lines());
    showLines(lb2, document_.secondLines());
    Label2->setText(QString::fromStdString(document_.summary()));
    Label3->setFullText(toQString(document_.secondFile()));
    if (open) {
        setWindowTitle(toQString(document_.gameAudio()));
    }
    for (QWidget* widget :
         {commandPanel, static_cast<QWidget*>(Label1), static_cast<QWidget*>(lb1), static_cast<QWidget*>(lb2),
          static_cast<QWidget*>(Panel5), static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(playButton1),
          static_cast<QWidget*>(playLabel1)}) {
        widget->setVisible(open);
    }
    for (QToolButton* button : {sb2, sb5, sb6, sb9}) {
        button->setEnabled(open);
    }
    sb3->setEnabled(document_.changeCount() > 0);
    sb4->setEnabled(document_.hasBackup());
    sb7->setEnabled(open && lb1->selectedRow() >= 0 && lb2->selectedRow() >= 0);
    sb8->setEnabled(document_.canUndo());
    refreshPlayControls();
    FormResize();
}

// "Open file"
void TForm1::sb1Click()
{
    Panel4->hide();
    if (document_.changeCount() > 0 && services_.dialogs.confirm("Save changes first?")) {
        refreshControls();
        return;
    }
    std::filesystem::path chosen = rememberedFile_;
    if (openedBefore_ || !fileExists(chosen)) {
        const auto answer = services_.dialogs.openFile(od1);
        if (!answer) {
            refreshControls();
            return;
        }
        chosen = *answer;
    }
    // The attempt counts, not only the success: a bad remembered file must
    // not be retried without a dialog for ever.
    openedBefore_ = true;
    guarded([&] {
        document_.open(chosen);
        setRememberedFile(chosen);
        for (FileDialogOptions* dialog : {&od2, &sd1, &sd2}) {
            dialog->initialFolder = chosen.parent_path();
        }
        // The game folder is remembered at once; every line read at start-up
        // is kept, and all six are written again on close.
        SharedSettings settings = settingsAtStart_;
        settings.setLine(1, document_.gameAudio().parent_path().string());
        settings.save(workFolder_ / SharedSettings::fileName);
        setOpenedLook(true);
        SpeedButton1->show();
    });
    refreshControls();
}

// The upper list
// Choosing a chunk in either list stops the sound playing.
void TForm1::lb1Click()
{
    stopPlaying();
    refreshControls();
}

// The lower list
void TForm1::lb2Click()
{
    stopPlaying();
    refreshControls();
}

// "From Audiot file"
void TForm1::sb5Click()
{
    const auto chosen = services_.dialogs.openFile(od1);
    // The source of chunks is not the game: od1 keeps naming the game file,
    // which is the one remembered and whose folder "Open game directory" opens.
    if (chosen) {
        guarded([&] { document_.loadSecondAudio(*chosen); });
    }
    SpeedButton1->show();
    refreshControls();
}

// "From chunk file"
void TForm1::sb6Click()
{
    const auto chosen = services_.dialogs.openFile(od2);
    if (chosen) {
        guarded([&] { document_.loadChunkFile(*chosen); });
    }
    refreshControls();
}

// "Replace selected"
void TForm1::sb7Click()
{
    const int target = lb1->selectedRow();
    const int source = lb2->selectedRow();
    if (document_.isOpen() && target >= 0 && source >= 0) {
        guarded([&] { document_.replace(target, source); });
    }
    refreshControls();
}

// "UNDO"
void TForm1::sb8Click()
{
    guarded([&] { document_.undo(); });
    refreshControls();
}

// "Export selected "
void TForm1::sb2Click()
{
    const int line = lb1->selectedRow();
    if (!document_.isOpen() || line < 0) {
        return;
    }
    if (const auto chosen = services_.dialogs.saveFile(sd1)) {
        guarded([&] { writeFileAtomic(*chosen, document_.lineBytes(line)); });
    }
    refreshControls();
}

// "Save chunks list"
void TForm1::sb9Click()
{
    if (const auto chosen = services_.dialogs.saveFile(sd2)) {
        guarded([&] { writeLinesAtomic(*chosen, document_.listFile()); });
    }
    refreshControls();
}

// "Save to game"
void TForm1::sb3Click()
{
    guarded([&] { (void)document_.save(services_.dialogs); });
    refreshControls();
}

// "Restore game"
void TForm1::sb4Click()
{
    guarded([&] { (void)document_.restore(services_.dialogs); });
    refreshControls();
}

// "Experts"
void TForm1::SpeedButton1Click()
{
    if (!experts_
        && !services_.dialogs.warnYesNo("Adding or deleting lines may RUIN your mod and is STRICTLY "
                                        "for experts. Continue anyway?")) {
        SpeedButton1->show();
        refreshControls();
        return;
    }
    experts_ = true;
    Panel4->show();
    SpeedButton1->hide();
    refreshControls();
}

// "INSERT"
void TForm1::SpeedButton3Click()
{
    if (document_.isOpen()) {
        guarded([&] { document_.insertAfter(lb1->selectedRow()); });
    }
    refreshControls();
}

// "DELETE"
void TForm1::SpeedButton2Click()
{
    const int line = lb1->selectedRow();
    if (document_.isOpen() && line >= 0) {
        guarded([&] { document_.remove(line); });
    }
    refreshControls();
}

// The help button (no caption: "Help" is its tooltip)
void TForm1::helpClick()
{
    guarded([&] {
        services_.desktop.startHelp(helpCommand({workFolder_, dataFolder_}, "help/pavolti.html"), workFolder_);
    });
}

// "LOG"
void TForm1::logClick()
{
    Form2->showLog(document_.log().path());
}

// "Open game directory"
void TForm1::SpeedButton4Click()
{
    guarded([&] { services_.desktop.openFolder(od1.initialFolder); });
}

} // namespace wolf::audio
