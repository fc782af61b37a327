/*
 * Holds the option sets of the graphics window's file dialogs and picks among them. The
 * constructor gives each its title, filter and default extension. `startIn` points most import and
 * export dialogs at a newly opened file's folder. `importDialog` and `exportDialog` map a chunk
 * type to its dialog, and `chooseDictionary` finds the dictionary file or asks for one.
 */
#include "graphdialogs.h"

#include "grapheditor/chunks/graphicsdocument.h"

#include "common/files.h"

namespace wolf::graph {

namespace {

// Builds one option set; by default there is no default extension and no overwrite confirmation.
FileDialogOptions fileDialog(const char* title, const char* filter, const char* defaultExtension = "",
                             bool confirmOverwrite = false)
{
    FileDialogOptions options;
    options.title = title;
    options.filter = filter;
    options.defaultExtension = defaultExtension;
    options.confirmOverwrite = confirmOverwrite;
    return options;
}

} // namespace

GraphDialogs::GraphDialogs(const std::filesystem::path& dataFolder)
    : od1(fileDialog("Open VGAGRAPH file", "vgagraph (vgagraph.*)|vgagraph.*"))
    , od2(fileDialog("Load palette", "Palette file (*.pal;*.act)|*.pal;*.act|All files (*.*)|*.*"))
    , od3(fileDialog("Import any file", "All files {*.*)|*.*"))
    , od4(fileDialog("Import Endart text", "Text (*.txt)|*.txt|All files (*.*)|*.*"))
    , od5(fileDialog("Open wsf font file", "Wolfenstein-style font (*.wsf)|*.wsf|All files (*.*)|*.*"))
    , od6(fileDialog("Open rsd endscreen file", "Raw screen dump (*.rsd)|*.rsd|All files (*.*)|*.*"))
    , od7(fileDialog("", "Huffman key (VGADICT.*)|VGADICT.*"))
    , od8(fileDialog("", "Font (*.wsf)|*.wsf|All files (*.*)|*.*"))
    , od9(fileDialog("", "Demo (*.dmo)|*.dmo|All files (*.*) |*.*"))
    , sd1(fileDialog("Save Raw Data", "", "", true))
    , sd2(fileDialog("Save Palette", "palette file (*.pal)|*.pal", "pal", true))
    , sd3(fileDialog("Save Endart/Text", "Textfile (*.txt)|*.txt", "txt", true))
    , sd4(fileDialog("Save wsf font file", "Wolfenstein-style font (*.wsf)|*.wsf", "wsf"))
    , sd5(fileDialog("Save rsd endscreen file", "Raw screen dump (*.rsd)|*.rsd", "rsd"))
    , sp1(fileDialog("Save Picture", "Bitmaps (*.bmp)|*.bmp", "bmp"))
    , op1(fileDialog("Import Picture", "Bitmaps (*.bmp)|*.bmp"))
{
    // Both palette dialogs start in the data folder's palettes subfolder, and `startIn` leaves
    // them there.
    od2.initialFolder = dataFolder / "palettes";
    sd2.initialFolder = dataFolder / "palettes";
}

void GraphDialogs::startIn(const std::filesystem::path& folder)
{
    // `od1`, `od2`, `od7` and `sd2` are left out, so they keep the folders set elsewhere.
    for (FileDialogOptions* dialog : {&op1, &od3, &od4, &od5, &od6, &od8, &od9, &sd1, &sd3, &sd4, &sd5, &sp1}) {
        dialog->initialFolder = folder;
    }
}

FileDialogOptions& GraphDialogs::importDialog(ChunkType type)
{
    switch (type) {
    case ChunkType::Picture:
        return op1;
    case ChunkType::Palette:
        return od2;
    case ChunkType::Text:
        return od4;
    case ChunkType::Font:
        return od5;
    case ChunkType::Endscreen:
        return od6;
    // Any other type, such as Demo, imports through the any-file dialog `od3`.
    default:
        return od3;
    }
}

std::optional<std::filesystem::path> GraphDialogs::chooseDictionary(Dialogs& dialogs,
                                                                    const std::filesystem::path& graphFile)
{
    const std::filesystem::path dictionary = GraphicsDocument::dictionaryFor(graphFile);
    // When the expected dictionary exists it is used without asking.
    if (fileExists(dictionary)) {
        return dictionary;
    }
    // The title names the missing file, and the dialog opens in the graphics file's folder.
    od7.title = dictionary.filename().string() + " not found. Instead open:";
    od7.initialFolder = graphFile.parent_path();
    return dialogs.openFile(od7);
}

FileDialogOptions& GraphDialogs::exportDialog(ChunkType type)
{
    switch (type) {
    case ChunkType::Picture:
        return sp1;
    case ChunkType::Palette:
        return sd2;
    case ChunkType::Text:
        return sd3;
    case ChunkType::Font:
        return sd4;
    case ChunkType::Endscreen:
        return sd5;
    default:
        // Any other type exports as raw data through `sd1`, which confirms before overwriting.
        return sd1;
    }
}

} // namespace wolf::graph
