#pragma once

#include <array>
#include <string_view>

namespace wolf {

// Who a file in the work folder belongs to, and so who may remove it.
enum class WorkFileOwner {
    // One running instance: the name carries the instance's number (before
    // the extension, if any). Removed by its instance on close, or by the
    // next instance that claims a number once its owner has ended.
    Instance,
    // Handed between running instances of one editor on purpose. Written in
    // one go (a temporary file renamed over it); removed on close only when
    // no other instance of that editor lives.
    Exchange,
    // Kept for every instance and every editor (settings, logs): never removed
    // on close.
    AllInstances,
};

// One file an editor keeps in the work folder.
struct WorkFile {
    std::string_view program; // the editor that writes it; "all" for every editor
    std::string_view name;    // an Instance file's name gets the number inserted
    WorkFileOwner owner;
    std::string_view removedWhen;
};

// The names, one constant each, so the code and the table cannot drift apart.
namespace workfile {

inline constexpr std::string_view settings = "wt.ini";
inline constexpr std::string_view gamePrograms = "testgame.ini";

inline constexpr std::string_view mapLog = "maplog.txt";
inline constexpr std::string_view mapWork = "map";
inline constexpr std::string_view mapLevelCountMaps = "gamemaps.wk";
inline constexpr std::string_view mapLevelCountHead = "maphead.wk";
inline constexpr std::string_view mapExchangeLevel = "map.lvl";
inline constexpr std::string_view mapExchangeNote = "mes";
inline constexpr std::string_view mapOldExchangeLevel = "wp.lvl";
inline constexpr std::string_view mapSignal = "brakmir.signal";

inline constexpr std::string_view pageLog = "vswplog.txt";
inline constexpr std::string_view pageWork = "vswap";
inline constexpr std::string_view pageUndo = "vsw";
inline constexpr std::string_view pageMarker = "vswpny";
inline constexpr std::string_view pageSound = "snd";
inline constexpr std::string_view pageSoundCopy = "sound.wav";
inline constexpr std::string_view pageExchangePicture = "wp.bmp";
inline constexpr std::string_view pageExchangeRawSprite = "wp.rsd";
inline constexpr std::string_view pageExchangeSound = "wp.wav";
inline constexpr std::string_view pageExchangeNote = "trans.txt";
inline constexpr std::string_view pageScreenshot = "vswshot.png";
inline constexpr std::string_view pagePaletteWallCopy = "vuffil";
inline constexpr std::string_view pagePaletteWallNote = "vuffil.txt";
inline constexpr std::string_view pageSignal = "vswpp";

inline constexpr std::string_view graphLog = "vgalog.txt";
inline constexpr std::string_view graphWorkHeader = "vghed";
inline constexpr std::string_view graphWorkGraph = "vggrf";
inline constexpr std::string_view graphUndoHeader = "vgh";
inline constexpr std::string_view graphUndoGraph = "vgg";
inline constexpr std::string_view graphMarker = "vgany";
inline constexpr std::string_view graphImport = "vginn";
inline constexpr std::string_view graphPictureTable = "vgpic";
inline constexpr std::string_view graphDecode = "vgexp";
inline constexpr std::string_view graphExchangeDecode = "vgexp";
inline constexpr std::string_view graphExchangePicture = "vga.bmp";
inline constexpr std::string_view graphExchangeDemo = "vga.dem";
inline constexpr std::string_view graphExchangeNote = "trens.txt";
inline constexpr std::string_view graphOldPicture = "grimbol.bmp";
inline constexpr std::string_view graphOldSound = "grimbol.wav";
inline constexpr std::string_view graphSignal = "grimbol.signal";

inline constexpr std::string_view audioLog = "audilog.txt";
inline constexpr std::string_view audioWorkHeader = "auhed";
inline constexpr std::string_view audioWorkAudio = "audio";
inline constexpr std::string_view audioUndoHeader = "auh";
inline constexpr std::string_view audioUndoAudio = "aud";
inline constexpr std::string_view audioMarker = "audi";
inline constexpr std::string_view audioChunk = "chunk";

} // namespace workfile

// Every file the editors keep in the work folder. A work copy's "wk" file
// (prefix + n + "wk") and its lock (prefix + n + ".lock") come with it.
inline constexpr std::array workFolderFiles{
    WorkFile{"all", workfile::settings, WorkFileOwner::AllInstances,
             "never; an editor deletes it at start-up when its first line names a missing file"},
    WorkFile{"all", workfile::gamePrograms, WorkFileOwner::AllInstances,
             "never (the program that plays each game folder for \"Test in game\")"},

    WorkFile{"brakmir", workfile::mapLog, WorkFileOwner::AllInstances, "never (the log window rewrites it)"},
    WorkFile{"brakmir", workfile::mapWork, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"brakmir", workfile::mapLevelCountMaps, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"brakmir", workfile::mapLevelCountHead, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"brakmir", workfile::mapExchangeLevel, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"brakmir", workfile::mapExchangeNote, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"brakmir", workfile::mapOldExchangeLevel, WorkFileOwner::Exchange,
             "never written; removed when a definitions file is chosen and by the last instance to close"},
    WorkFile{"brakmir", workfile::mapSignal, WorkFileOwner::Exchange,
             "never written; removed about a second after start-up"},

    WorkFile{"selunta", workfile::pageLog, WorkFileOwner::AllInstances, "never (the log window rewrites it)"},
    WorkFile{"selunta", workfile::pageWork, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"selunta", workfile::pageUndo, WorkFileOwner::Instance, "its instance on close, UNDO, open and restore"},
    WorkFile{"selunta", workfile::pageSound, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"selunta", workfile::pageSoundCopy, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"selunta", workfile::pageMarker, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"selunta", workfile::pageExchangePicture, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"selunta", workfile::pageExchangeRawSprite, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"selunta", workfile::pageExchangeSound, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"selunta", workfile::pageExchangeNote, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"selunta", workfile::pageScreenshot, WorkFileOwner::Exchange,
             "the last instance to close (the paint program may still show it)"},
    WorkFile{"selunta", workfile::pagePaletteWallCopy, WorkFileOwner::AllInstances,
             "put back over its game file and removed when the palette wall is taken out, or by the next start"},
    WorkFile{"selunta", workfile::pagePaletteWallNote, WorkFileOwner::AllInstances, "together with vuffil"},
    WorkFile{"selunta", workfile::pageSignal, WorkFileOwner::Exchange,
             "about a second after an instance starts, and when one closes (a copy of wt.ini nothing reads)"},

    WorkFile{"grimbol", workfile::graphLog, WorkFileOwner::AllInstances, "never (the log window rewrites it)"},
    WorkFile{"grimbol", workfile::graphWorkHeader, WorkFileOwner::Instance, "its instance on close and open"},
    WorkFile{"grimbol", workfile::graphWorkGraph, WorkFileOwner::Instance, "its instance on close and open"},
    WorkFile{"grimbol", workfile::graphUndoHeader, WorkFileOwner::Instance, "its instance on close, UNDO and open"},
    WorkFile{"grimbol", workfile::graphUndoGraph, WorkFileOwner::Instance, "its instance on close, UNDO and open"},
    WorkFile{"grimbol", workfile::graphImport, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"grimbol", workfile::graphPictureTable, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"grimbol", workfile::graphDecode, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"grimbol", workfile::graphExchangeDecode, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"grimbol", workfile::graphMarker, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"grimbol", workfile::graphExchangePicture, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"grimbol", workfile::graphExchangeDemo, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"grimbol", workfile::graphExchangeNote, WorkFileOwner::Exchange, "the last instance to close"},
    WorkFile{"grimbol", workfile::graphOldPicture, WorkFileOwner::Exchange,
             "never written; the last instance to close"},
    WorkFile{"grimbol", workfile::graphOldSound, WorkFileOwner::Exchange, "never written; the last instance to close"},
    WorkFile{"grimbol", workfile::graphSignal, WorkFileOwner::Exchange,
             "the instance that wrote it, about a second after its start"},

    WorkFile{"pavolti", workfile::audioLog, WorkFileOwner::AllInstances, "never (the log window rewrites it)"},
    WorkFile{"pavolti", workfile::audioWorkHeader, WorkFileOwner::Instance, "its instance on close and open"},
    WorkFile{"pavolti", workfile::audioWorkAudio, WorkFileOwner::Instance, "its instance on close and open"},
    WorkFile{"pavolti", workfile::audioUndoHeader, WorkFileOwner::Instance, "its instance on close, UNDO and open"},
    WorkFile{"pavolti", workfile::audioUndoAudio, WorkFileOwner::Instance, "its instance on close, UNDO and open"},
    WorkFile{"pavolti", workfile::audioChunk, WorkFileOwner::Instance, "its instance on close"},
    WorkFile{"pavolti", workfile::audioMarker, WorkFileOwner::Exchange, "the last instance to close"},
};

// What the build installs in the program folder beside the work files:
// the programs (also with ".exe") and the supplied data.
inline constexpr std::array programNames{"brakmir", "selunta", "grimbol", "pavolti", "wolfdata", "figsheet"};
inline constexpr std::array suppliedNames{"palettes", "help",       "BRAKMIR",    "SELUNTA",    "hexe.txt",
                                          "fig.bmp",  "newpic.bmp", "newens.rsd", "newspr.bmp", "newwal.bmp"};

} // namespace wolf
