/*
 * Builds and lays out the audio editor's main window and keeps its geometry. createControls makes
 * the button rows, the two lists, the splitter bar, the timer and the log window, and wires every
 * signal to a handler. FormCreate then sets the sizes, the dialog filters and the remembered game
 * file from the shared settings. A Qt layout places the header rows, while FormResize places the
 * two lists and the bar between them from splitterTop_, which resizing and dragging move. On
 * close, playback stops, settings are written only for an opened game, and the document closes.
 */
#include "mainform.h"

#include "splitterbar.h"

#include "common/files.h"
#include "common/ui/controlrows.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/logwindow.h"
#include "common/ui/pcmplayer.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowlook.h"
#include "common/ui/windowparts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

namespace wolf::audio {

namespace {

constexpr int startWidth = 714;
constexpr int startHeight = 338;
constexpr int narrowestWidth = 387;
constexpr int barHeight = 22;

// The kind and duration of the chunk beside a play button.
ElidingLabel* playLabel(QWidget* parent, const char* name)
{
    auto* result = new ElidingLabel(parent);
    result->setObjectName(name);
    // Apart from whatever follows it on its row.
    result->setContentsMargins(0, 0, 16, 0);
    // A short note stays readable at the window's narrowest.
    result->setMinimumWidth(result->fontMetrics().horizontalAdvance("PC speaker, 00.00 s") + 16);
    return result;
}

} // namespace

// Members initialise in declaration order. workFolder_ is moved in before document_ is built, so
// document_ must use the member and not folders.work, which has been moved from.
TForm1::TForm1(ProgramFolders folders, Services services, QWidget* parent)
    : EditorWindow(services.dialogs, parent)
    , workFolder_(std::move(folders.work))
    , dataFolder_(std::move(folders.data))
    , services_(services)
    , document_(workFolder_, services.clock)
{
    setObjectName("Form1");
    createControls();
    FormCreate();
}

TForm1::~TForm1()
{
    // Stops the sound before the window's members are destroyed.
    stopPlaying();
}

void TForm1::createControls()
{
    sb1 = speedButton(this, "sb1", "Open file", "AUDIOT.* and AUDIOHED.*");
    logButton = speedButton(this, "log", "LOG");
    help = speedButton(this, "help", "", "Help");
    help->setIcon(helpIcon());
    SpeedButton4 = speedButton(this, "SpeedButton4", "Open game directory");
    SpeedButton1 = speedButton(this, "SpeedButton1", "Experts", "For experts only");
    auto* top = controlRow({sb1, logButton, help, SpeedButton4, SpeedButton1});

    commandPanel = new QWidget(this);
    sb9 = speedButton(commandPanel, "sb9", "Save chunks list", "Save this list");
    sb3 = speedButton(commandPanel, "sb3", "Save to game", "Save AUDIOT.' and AUDIOHED.* to the game");
    sb2 = speedButton(commandPanel, "sb2", "Export selected ", "Save the selected chunk as a single file");
    sb4 = speedButton(commandPanel, "sb4", "Restore game", "Restore the game from backup");
    // The lambda reads the document when the button calls it, so it sees whichever game is open at
    // that time.
    testInGame = new GameTestButton(
        workFolder_, services_.dialogs, document_.log(),
        [this] { return openGameTest(document_.isOpen(), document_.gameAudio(), document_.currentFiles()); },
        commandPanel);
    commandPanel->setLayout(controlRow({sb9, sb3, testInGame, sb2, sb4}));

    Panel4 = new QWidget(this);
    Panel4->setObjectName("Panel4");
    SpeedButton3 = speedButton(Panel4, "SpeedButton3", "INSERT");
    SpeedButton2 = speedButton(Panel4, "SpeedButton2", "DELETE");
    Panel4->setLayout(controlRow(
        {SpeedButton3, new QLabel("-1 line after selection", Panel4), SpeedButton2, new QLabel("-selection", Panel4)}));

    Label1 = namedLabel(this, "Label1", "Chunk Size Text");
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Label2 = namedLabel(this, "Label2", "");
    playButton1 = speedButton(this, "playButton1", "Play", "Play the selected chunk of the upper list");
    playLabel1 = playLabel(this, "playLabel1");
    auto* listHeader = controlRow({Label1, Label2});
    listHeader->setSpacing(24);
    auto* playRow = controlRow({playButton1});
    // The label takes the row's spare width after the button.
    playRow->insertWidget(1, playLabel1, 1);
    listHeader->insertLayout(2, playRow, 1);

    // The header rows; the lists and the splitter bar below them are placed
    // by hand (FormResize) so the bar can be dragged.
    auto* header = new QVBoxLayout;
    header->setContentsMargins(4, 4, 4, 0);
    header->setSpacing(2);
    header->addLayout(top);
    header->addWidget(commandPanel);
    header->addWidget(Panel4);
    header->addLayout(listHeader);
    header->addStretch();
    setLayout(header);

    // The lists are children with no layout; FormResize sets their geometry.
    lb1 = new FixedPitchList(this);
    lb1->setObjectName("lb1");
    lb2 = new FixedPitchList(this);
    lb2->setObjectName("lb2");

    Panel5 = new SplitterBar(this);
    Panel5->setObjectName("Panel5");
    sb5 = speedButton(Panel5, "sb5", "From Audiot file", "Open new AUDIOT.* and AUDIOHED.*");
    sb6 = speedButton(Panel5, "sb6", "From chunk file", "replace the selected  chunk with a valid file of any name");
    sb7 = speedButton(Panel5, "sb7", "Replace selected", "Copy lower selection to upper selection");
    sb8 = speedButton(Panel5, "sb8", "UNDO", "Undo the latest change");
    Label3 = new ElidingLabel(Panel5);
    Label3->setObjectName("Label3");
    Label3->setElideMode(Qt::ElideMiddle);
    playButton2 = speedButton(Panel5, "playButton2", "Play", "Play the selected chunk of the lower list");
    playLabel2 = playLabel(Panel5, "playLabel2");
    auto* bar = controlRow({sb5, sb6, sb7, sb8});
    bar->setContentsMargins(2, 0, 2, 0);
    // Puts an 8-pixel gap after the four command buttons, then the play button, its label and the
    // file-name label, with the two labels sharing spare width 2 : 1.
    bar->insertSpacing(4, 8);
    bar->insertWidget(5, playButton2);
    bar->insertWidget(6, playLabel2, 2);
    bar->insertWidget(7, Label3, 1);
    Panel5->setLayout(bar);
    Panel5->addHandle(Label3);

    Timer1 = new QTimer(this);
    // Every 200 ms, Timer1Timer updates the save button and the played position.
    Timer1->setInterval(200);
    Form2 = new LogWindow(services_.dialogs, this);
    // Each line the document's log writes is echoed into the log window.
    document_.log().setListener([this](const std::string& line) { Form2->addWrittenLine(line); });

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Panel5, &SplitterBar::dragged, this, &TForm1::Panel5Drag);
    connect(lb1, &QListWidget::itemSelectionChanged, this, &TForm1::lb1Click);
    connect(lb2, &QListWidget::itemSelectionChanged, this, &TForm1::lb2Click);
    // One table pairs each command button with its handler, so the loop below connects them all
    // alike.
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        {sb1, &TForm1::sb1Click},
        {logButton, &TForm1::logClick},
        {help, &TForm1::helpClick},
        {SpeedButton1, &TForm1::SpeedButton1Click},
        {SpeedButton4, &TForm1::SpeedButton4Click},
        {SpeedButton3, &TForm1::SpeedButton3Click},
        {SpeedButton2, &TForm1::SpeedButton2Click},
        {sb9, &TForm1::sb9Click},
        {sb3, &TForm1::sb3Click},
        {sb2, &TForm1::sb2Click},
        {sb4, &TForm1::sb4Click},
        {sb5, &TForm1::sb5Click},
        {sb6, &TForm1::sb6Click},
        {sb7, &TForm1::sb7Click},
        {sb8, &TForm1::sb8Click},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    // Both play buttons share playClick and are told apart by the list number.
    connect(playButton1, &QToolButton::clicked, this, [this] { playClick(1); });
    connect(playButton2, &QToolButton::clicked, this, [this] { playClick(2); });
    // When the player finishes on its own, no list is marked as playing and the controls are
    // refreshed.
    connect(&services_.player, &PcmPlayer::finished, this, [this] {
        playingList_ = 0;
        refreshControls();
    });
}

void TForm1::FormCreate()
{
    setWindowTitle("PAVOLTI.u23: PC sounds - AdLib sounds - IMF MUSIC");
    resize(startWidth, startHeight);
    // The window never gets narrower than its command rows need.
    // No caption of a control is ever cut: the rows' own widths count too.
    layout()->activate();
    const int rowsWidth = std::max(layout()->minimumSize().width(), Panel5->minimumSizeHint().width());
    // The splitter bar is placed by hand, so its own size hint is taken separately above; the
    // height floor is fixed at 200.
    setMinimumSize(std::max(narrowestWidth, rowsWidth), 200);
    guarded([this] { document_.log().ensureExists(); });

    // Each filter is a sequence of description|pattern pairs.
    od1.filter = "Music file (audiot.*)|audiot.*";
    od2.filter = "All files (*.*)|*.*";
    sd1.filter = "IMF music (*.imf)|*.imf|All files (*.*)|*.*";
    sd1.defaultExtension = "imf";
    sd2.filter = "Textfile (*.txt)|*.txt";
    sd2.defaultExtension = "txt";

    settingsAtStart_ = SharedSettings::load(workFolder_ / SharedSettings::fileName);
    if (settingsAtStart_.existed()) {
        const std::filesystem::path gameFolder = settingsAtStart_.gameFolder();
        sb1->setToolTip(toQString(gameFolder));
        od1.initialFolder = gameFolder;
        if (!settingsAtStart_.gameExtension().empty()) {
            // Game files are found in any letter case ("audiot.wl1").
            setRememberedFile(resolveCaseInsensitive(gameFolder, "AUDIOT" + settingsAtStart_.gameExtension()));
        }
    }
    // The expert panel stays hidden until asked for, and the Experts button stays hidden until a
    // file opens or a second audio file is loaded.
    Panel4->hide();
    SpeedButton1->hide();
    setOpenedLook(false);
    refreshControls();
    Timer1->start();
}

void TForm1::setRememberedFile(const std::filesystem::path& file)
{
    rememberedFile_ = file;
    // od1 is the dialog for game files, so its proposed name is what "Open file" offers next.
    od1.propose(file);
}

void TForm1::openAtStart(const std::filesystem::path& file)
{
    // With openedBefore_ still false and the file present, sb1Click opens it without a dialog.
    setRememberedFile(file);
    sb1Click();
}

void TForm1::setOpenedLook(bool opened)
{
    fillBackground(*this, opened ? QColor(246, 246, 240) : QColor(200, 200, 196));
}

// The window's timer
void TForm1::Timer1Timer()
{
    // Polling keeps the save button in step with changes made anywhere in the document.
    sb3->setEnabled(document_.changeCount() > 0);
    showPlayedPosition();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The splitter keeps its proportion, so both lists share a new height.
    const int oldHeight = event->oldSize().height();
    if (oldHeight > 0 && event->size().height() != oldHeight) {
        // With splitterTop_ at 230 and the height going from 338 to 676, this gives 230 × 676 /
        // 338 = 460. long long keeps the product from overflowing int, and the oldHeight > 0 test
        // skips the first resize, which has no earlier size.
        splitterTop_ = static_cast<int>(static_cast<long long>(splitterTop_) * event->size().height() / oldHeight);
    }
    FormResize();
}

void TForm1::FormResize()
{
    // The bar stays at least its own height above the bottom and never rises
    // above the upper list's top.
    layout()->activate();
    const int listTop = Label1->geometry().bottom() + 4;
    // The upper bound is raised to listTop when the window is too short, because std::clamp needs
    // low ≤ high. At a height of 338, the bar's top is at most 316.
    splitterTop_ = std::clamp(splitterTop_, listTop, std::max(listTop, height() - barHeight));
    const int listWidth = width() - 8;
    lb1->setGeometry(4, listTop, listWidth, splitterTop_ - listTop);
    Panel5->setGeometry(0, splitterTop_, width(), barHeight);
    // The lower list takes what is left below the bar, and never a negative height.
    lb2->setGeometry(4, splitterTop_ + barHeight, listWidth, std::max(0, height() - splitterTop_ - barHeight));
}

// The splitter bar between the lists
void TForm1::Panel5Drag(int dy)
{
    // The value is left unclamped here; FormResize pulls it back into range.
    splitterTop_ += dy;
    FormResize();
}

void TForm1::FormClose()
{
    // Playback stops before the document is closed.
    stopPlaying();
    // Only a game that opened is remembered: a proposed name that was never
    // opened, or a file that failed, leaves line 1 as it was read.
    if (document_.isOpen()) {
        guarded([&] {
            settingsToWrite(settingsAtStart_, EditorId::Pavolti, document_.gameAudio())
                .save(workFolder_ / SharedSettings::fileName);
        });
    }
    // The document is closed whether or not the settings were written.
    document_.close();
}

} // namespace wolf::audio
