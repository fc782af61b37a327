/*
 * Runs the maps subcommands: runMaps picks a handler by the first argument and passes it the rest.
 * Each handler parses its own arguments and returns the usage text with usageError when they do
 * not fit. It then opens the map file through OpenedMap, which builds a MapDocument as the editor
 * does, with prompts that print to stderr and decline every question. Level numbers on the command
 * line count from 1, and listPositionArgument turns them into list positions before the document
 * chooses a level. Saved map files go through writeSaved, so the map file and its maphead are
 * written together in one writeFilesAtomic call.
 */
#include "command.h"
#include "datafolder.h"
#include "mapssavegame.h"
#include "numberargument.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/codeusage.h"
#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/definitions/definitionsfile.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/document/mapdocumenttexts.h"
#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/render3d/view3dpicture.h"
#include "mapeditor/render3d/view3dsources.h"
#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/statisticsreport.h"
#include "mapeditor/view/levelplan.h"

#include "common/error.h"
#include "common/files.h"
#include "common/numbertext.h"
#include "common/random.h"
#include "common/ui/qimages.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

namespace wolf::cli {

namespace {

using namespace wolf::maps;

// Printed on stderr for a bad command and on stdout for --help; each line is one action that
// runMaps dispatches.
const char* const usage = "usage: wolfdata maps info MAPFILE\n"
                          "       wolfdata maps save MAPFILE --compression none|rlew|carmack [--ignore-floors] "
                          "--out DIR\n"
                          "       wolfdata maps export-level MAPFILE N FILE.lvl\n"
                          "       wolfdata maps import-level MAPFILE N FILE.lvl --out DIR\n"
                          "       wolfdata maps render MAPFILE N FILE.png\n"
                          "       wolfdata maps codes MAPFILE [N] [--definitions FILE]\n"
                          "       wolfdata maps stats MAPFILE [N] [--definitions FILE] [--classes FILE]\n"
                          "       wolfdata maps view3d MAPFILE N --at X,Y --facing N|E|S|W [--sky] [--vswap FILE] "
                          "[--definitions FILE] OUT.bmp\n"
                          "       wolfdata maps savegame SAVEGAME-FILE [--lvl OUT.lvl] [--render OUT.png]\n";

// Lets a handler print the usage and return the status in one statement.
int usageFailure(std::ostream& err)
{
    err << usage;
    return usageError;
}

// Tells the document's messages on stderr and declines its questions: the
// commands below change nothing that would ask.
class MapsPrompts final : public Prompts {
public:
    // Only a reference is kept, so the stream must outlive the prompts. In OpenedMap it is the
    // caller's err, which outlives the whole command.
    explicit MapsPrompts(std::ostream& err)
        : err_(err)
    {
    }
    void tell(MessageKind, const std::string& text) override { err_ << text << "\n"; }
    // Appends " No" so the log shows the answer given, then returns false, so every question the
    // document asks is declined.
    bool ask(MessageKind, const std::string& text) override
    {
        err_ << text << " No\n";
        return false;
    }

private:
    std::ostream& err_;
};

// A map file opened as the editor opens it, without work files; the panel
// text goes to `err`.
struct OpenedMap {
    // The declaration order matters: prompts and random come before document and are built first,
    // so both exist when document's constructor takes them.
    MapsPrompts prompts;
    // Seeded from the steady clock when the map is opened, so the seed differs from run to run.
    SeededRandom random;
    MapDocument document;

    // Throws FileError when open fails. Otherwise a non-empty panel message is printed on err,
    // prefixed by the path, and the command goes on.
    OpenedMap(const std::filesystem::path& path, std::ostream& err)
        : prompts(err)
        , random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))
        , document(MapWorkspace{}, prompts, random)
    {
        if (!document.open(path)) {
            throw FileError(path, "no level found");
        }
        if (!document.panelMessage().empty()) {
            err << path.string() << ": " << document.panelMessage() << "\n";
        }
    }
    // The returned reference stays valid only while this OpenedMap lives.
    const MapFile& map() const { return document.map(); }
};

// The list position of level N (counted from 1, in list order).
int listPositionArgument(const MapFile& map, const std::string& text)
{
    // numberArgument already rejects signs and trailing text. For a file of 60 levels, "1" gives
    // position 0 and "60" gives 59, while "0" or "61" throws with the level count in the message.
    const int number = numberArgument(text, "a level number");
    if (number < 1 || number > map.levelCount()) {
        throw FileError(map.path(), "there is no level " + text + " (the file has " + std::to_string(map.levelCount())
                                        + " levels, counted from 1)");
    }
    return number - 1;
}

// A bad number throws before the document changes. After this call, document.level() returns the
// chosen level.
void chooseLevel(OpenedMap& opened, const std::string& text)
{
    opened.document.chooseLevel(listPositionArgument(opened.map(), text));
}

// Creates the folder and any missing parents, then writes both outputs under the file names the
// source map and maphead already have.
void writeSaved(const MapFile& map, const SavedFiles& files, const std::filesystem::path& outDir, std::ostream& out)
{
    std::filesystem::create_directories(outDir);
    const auto mapOut = outDir / map.path().filename();
    const auto headOut = outDir / map.mapheadPath().filename();
    writeFilesAtomic({{mapOut, files.map}, {headOut, files.maphead}});
    out << "Wrote " << mapOut.string() << " and " << headOut.string() << "\n";
}

// Needs exactly the map path. It prints the game type, the compression the file was read with, the
// level count, and one line per level with its list entry, size and plane count.
int info(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        return usageFailure(err);
    }
    const OpenedMap opened(args[0], err);
    const MapFile& map = opened.map();
    out << "Game type: " << opened.document.gameType().name << "\n";
    out << "Compression: " << compressionKey(map.sourceCompression()) << "\n";
    out << "Levels: " << map.levelCount() << "\n";
    // The entries are indexed by list position. The header is fetched by first converting that
    // list position into a file position, because the store keeps the two orders apart.
    const std::vector<std::string> entries = levelListLines(map.store());
    for (int list = 0; list < map.levelCount(); ++list) {
        const LevelHeader header = map.store().header(map.store().filePositionOf(list));
        out << entries[static_cast<std::size_t>(list)] << "  " << header.width << " x " << header.height << "  "
            << header.planeCount() << " planes\n";
    }
    return 0;
}

// Compares the key with the key of each of the three compressions in turn. Any other text, such as
// "lzw", gives nullopt.
std::optional<Compression> compressionFromKey(const std::string& key)
{
    for (const Compression c : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        if (compressionKey(c) == key) {
            return c;
        }
    }
    return std::nullopt;
}

// Arguments may come in any order. The first argument without a dash is the map file. A second
// such argument, an unknown option, or --compression or --out given last without a value all end
// in the usage failure.
int save(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> mapPath;
    std::optional<Compression> compression;
    std::optional<std::string> outDir;
    bool ignoreFloors = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--compression" && i + 1 < args.size()) {
            // An unknown compression key fails at once rather than leaving compression unset.
            compression = compressionFromKey(args[++i]);
            if (!compression) {
                return usageFailure(err);
            }
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (args[i] == "--ignore-floors") {
            ignoreFloors = true;
        } else if (!mapPath && !args[i].starts_with("-")) {
            mapPath = args[i];
        } else {
            return usageFailure(err);
        }
    }
    // The map, the compression and the output folder are all required; --ignore-floors is
    // optional.
    if (!mapPath || !compression || !outDir) {
        return usageFailure(err);
    }
    const OpenedMap opened(*mapPath, err);
    writeSaved(opened.map(), opened.document.savedFiles(*compression, ignoreFloors), *outDir, out);
    return 0;
}

// Takes exactly MAPFILE N FILE in that order, with no options.
int exportLevel(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 3) {
        return usageFailure(err);
    }
    OpenedMap opened(args[0], err);
    chooseLevel(opened, args[1]);
    writeFileAtomic(args[2], exportLevelFile(opened.document.level()));
    out << "Wrote " << args[2] << "\n";
    return 0;
}

// The order is fixed: MAPFILE N FILE.lvl, then --out as the fourth argument and the folder as the
// fifth.
int importLevel(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 5 || args[3] != "--out") {
        return usageFailure(err);
    }
    OpenedMap opened(args[0], err);
    chooseLevel(opened, args[1]);
    const Bytes file = readFile(args[2]);
    // beginChange hands out the writable buffer and the import fills it. storeLevel must run
    // before savedFiles, or the saved bytes would not hold the imported level.
    LevelBuffer& level = opened.document.beginChange();
    importLevelFile(file, args[2], level.planes(), level);
    opened.document.storeLevel();
    // Saves with the compression the file was read with and without ignoring floors.
    writeSaved(opened.map(), opened.document.savedFiles(opened.map().sourceCompression(), false), args[4], out);
    return 0;
}

// Draws the chosen level's plan and saves it as PNG. A false return from QImage::save becomes a
// FileError naming the output.
int render(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 3) {
        return usageFailure(err);
    }
    OpenedMap opened(args[0], err);
    chooseLevel(opened, args[1]);
    const QImage image = toQImage(drawLevelPlan(opened.document.level()));
    if (!image.save(QString::fromStdString(args[2]), "PNG")) {
        throw FileError(args[2], "cannot write the picture");
    }
    out << "Wrote " << args[2] << "\n";
    return 0;
}

// The definitions file named, or the one the level count and the file's
// kind suggest, from the supplied folder beside the program.
Definitions definitionsFor(const MapFile& map, const std::optional<std::string>& named)
{
    // Without --definitions, the file name comes from suggestDefinitions, given the level count
    // and whether the map is a maptemp file, and is looked up in the definitions folder under
    // dataFolder().
    const std::filesystem::path path =
        named ? std::filesystem::path(*named)
              : dataFolder() / definitionsFolderName / suggestDefinitions(map.levelCount(), map.isMaptemp()).fileName;
    return Definitions(readDefinitionsFile(path).lines);
}

// The name part of a description: the columns after it hold numbers.
std::string nameOf(std::string description)
{
    // Cuts at the first double space. For "Guard  12  3" the cut is at index 5, giving "Guard".
    // When there is no double space, find returns npos, min turns it into size(), and the whole
    // text stays.
    description.erase(std::min(description.find("  "), description.size()));
    return description;
}

// MAPFILE [N] with valued options ("--definitions FILE", …): nullopt when the
// arguments do not fit (an unknown option, a third name, no map file).
struct MapLevelArguments {
    std::string mapPath;
    std::optional<std::string> level;
    std::map<std::string, std::string> options;
};

// A known option takes the next argument as its value, and a repeated option keeps its last value.
// A known option given last has no value, so it falls through to the dash test and fails. The
// first bare argument is the map, the second is the level, and a third gives nullopt.
std::optional<MapLevelArguments> mapLevelArguments(const Arguments& args, std::initializer_list<const char*> known)
{
    MapLevelArguments parsed;
    std::optional<std::string> mapPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool option = std::find(known.begin(), known.end(), args[i]) != known.end();
        if (option && i + 1 < args.size()) {
            parsed.options[args[i]] = args[i + 1];
            ++i;
        } else if (args[i].starts_with("-")) {
            return std::nullopt;
        } else if (!mapPath) {
            mapPath = args[i];
        } else if (!parsed.level) {
            parsed.level = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (!mapPath) {
        return std::nullopt;
    }
    parsed.mapPath = *mapPath;
    return parsed;
}

std::optional<std::string> optionValue(const MapLevelArguments& parsed, const std::string& name)
{
    const auto found = parsed.options.find(name);
    return found == parsed.options.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// Lists every code of planes 0 and 1 with its count and name; status 3 when
// a code has no definition.
int codes(const Arguments& args, std::ostream& out, std::ostream& err)
{
    const auto parsed = mapLevelArguments(args, {"--definitions"});
    if (!parsed) {
        return usageFailure(err);
    }
    const std::optional<std::string>& level = parsed->level;
    const std::optional<std::string> definitionsPath = optionValue(*parsed, "--definitions");
    OpenedMap opened(parsed->mapPath, err);
    const MapFile& map = opened.map();
    const Definitions definitions = definitionsFor(map, definitionsPath);
    // The level number is checked before the loop, so a bad N throws before anything is printed.
    // Without N, only is -1, and it is never compared because the skip test also needs level.
    const int only = level ? listPositionArgument(map, *level) : -1;
    bool undefined = false;
    for (int list = 0; list < map.levelCount(); ++list) {
        if (level && list != only) {
            continue;
        }
        // Each listed level is chosen in turn so that document.level() returns its buffer.
        opened.document.chooseLevel(list);
        const LevelBuffer& buffer = opened.document.level();
        out << map.store().listEntry(list) << "\n";
        // Each plane's cells are collected row by row, with y outer and x inner, into a fresh
        // vector. countCodes is told whether the plane is plane 1.
        for (const int plane : {0, 1}) {
            std::vector<std::uint16_t> cells;
            for (int y = 0; y < buffer.height(); ++y) {
                for (int x = 0; x < buffer.width(); ++x) {
                    cells.push_back(buffer.cell(plane, x, y));
                }
            }
            out << "  plane " << plane << "\n";
            for (const CodeUse& use : countCodes(cells, plane == 1, definitions)) {
                out << "  " << rightAlignedLast(use.code, 6) << rightAlignedLast(use.count, 6) << "  "
                    << nameOf(use.name) << "\n";
                // Once a code is undefined the flag stays set, but the listing still runs to the
                // end.
                undefined = undefined || !use.defined;
            }
        }
    }
    // Status 3 means every code was listed and at least one had no definition.
    return undefined ? 3 : 0;
}

// The statistics report of one level, or of every level without N, as the
// map window's statistics window shows it with its definitions editor closed.
int stats(const Arguments& args, std::ostream& out, std::ostream& err)
{
    // Both --definitions and --classes take values. Without --classes, the default classes file in
    // the definitions folder is read.
    const auto parsed = mapLevelArguments(args, {"--definitions", "--classes"});
    if (!parsed) {
        return usageFailure(err);
    }
    const std::optional<std::string>& level = parsed->level;
    const std::optional<std::string> definitionsPath = optionValue(*parsed, "--definitions");
    const std::optional<std::string> classesPath = optionValue(*parsed, "--classes");
    OpenedMap opened(parsed->mapPath, err);
    const MapFile& map = opened.map();
    const Definitions definitions = definitionsFor(map, definitionsPath);
    const Classes classes = readClassesFile(classesPath ? std::filesystem::path(*classesPath)
                                                        : dataFolder() / definitionsFolderName / defaultClassesFile);
    // Without N, the level the document opened on stays current. It is the level given to
    // countAllLevels and used for the title and size labels.
    if (level) {
        chooseLevel(opened, *level);
    }
    const CodeCategories categories(ClassTestContext(definitions, classes));
    LevelStatistics statistics(categories);
    const LevelBuffer& shown = opened.document.level();
    if (level) {
        statistics.countLevel(shown, true);
    } else {
        countAllLevels(statistics, map.store(), map.store().filePositionOf(opened.document.currentListPosition()),
                       shown);
    }
    const bool allLevels = !level;
    const std::string title =
        reportTitle(opened.document.caption(), allLevels, map.store().listEntry(opened.document.currentListPosition()));
    // The size labels use the current level's width and height even when all levels are counted.
    const ReportRequest request{title,
                                statisticsLabels(shown.width(), shown.height(), statistics.totals(), allLevels, true),
                                statistics.table(),
                                definitions,
                                false,
                                statistics.structuresCounted()};
    for (const std::string& line : reportLines(request)) {
        out << line << "\n";
    }
    return 0;
}

// The viewer tile "X,Y" inside the level.
MapTile viewerArgument(const std::string& text, const LevelBuffer& level)
{
    // Splits at the first comma, so "3,4,5" leaves "4,5" for Y, which numberArgument rejects for
    // trailing text. In a 64 x 64 level, "63,0" is accepted and "64,0" throws, because tiles count
    // from 0.
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        throw ArgumentError("--at wants the viewer's tile as X,Y, got '" + text + "'");
    }
    const MapTile tile{numberArgument(text.substr(0, comma), "a tile column", "X"),
                       numberArgument(text.substr(comma + 1), "a tile row", "Y")};
    if (tile.x < 0 || tile.y < 0 || tile.x >= level.width() || tile.y >= level.height()) {
        throw ArgumentError("the tile " + text + " lies outside the level of " + std::to_string(level.width()) + " x "
                            + std::to_string(level.height()) + " tiles (counted from 0)");
    }
    return tile;
}

std::optional<Facing> facingArgument(const std::string& text)
{
    // The letter's index becomes the Facing value: N 0, E 1, S 2, W 3. The size check is needed
    // because find("") and find("NE") both return 0, which would otherwise pass as N.
    const std::string letters = "NESW";
    const auto found = letters.find(text);
    if (text.size() != 1 || found == std::string::npos) {
        return std::nullopt;
    }
    return static_cast<Facing>(found);
}

// Writes the 3D picture of level N as the 3D view shows it at factor 1, with
// the files the map window would choose beside the map file and the program.
int view3d(const Arguments& args, std::ostream& out, std::ostream& err)
{
    // Options may come in any order. Every argument without a dash is collected, and exactly three
    // are needed: MAPFILE, N and OUT.bmp.
    std::vector<std::string> positional;
    std::optional<std::string> at, vswap, definitionsPath;
    std::optional<Facing> facing;
    bool sky = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // When a valued option is the last argument, it is not consumed; it then fails as an
        // unknown dash argument.
        const bool valued = i + 1 < args.size();
        if (args[i] == "--at" && valued) {
            at = args[++i];
        } else if (args[i] == "--facing" && valued) {
            facing = facingArgument(args[++i]);
            if (!facing) {
                return usageFailure(err);
            }
        } else if (args[i] == "--vswap" && valued) {
            vswap = args[++i];
        } else if (args[i] == "--definitions" && valued) {
            definitionsPath = args[++i];
        } else if (args[i] == "--sky") {
            sky = true;
        } else if (!args[i].starts_with("-")) {
            positional.push_back(args[i]);
        } else {
            return usageFailure(err);
        }
    }
    if (positional.size() != 3 || !at || !facing) {
        return usageFailure(err);
    }
    OpenedMap opened(positional[0], err);
    const MapFile& map = opened.map();
    chooseLevel(opened, positional[1]);
    const LevelBuffer& level = opened.document.level();
    // The viewer is checked against the chosen level's size, so the level must be chosen first.
    const MapTile viewer = viewerArgument(*at, level);

    const std::filesystem::path folder = dataFolder();
    // Without --vswap, the page file is VSWAP plus the map file's extension in the game folder,
    // with the name matched without regard to case.
    const std::filesystem::path pageFile =
        vswap ? std::filesystem::path(*vswap) : resolveCaseInsensitive(map.gameFolder(), "VSWAP" + map.extension());
    // A missing page file stops the command before any other resource is read.
    if (!fileExists(pageFile)) {
        throw FileError(pageFile, "no page file: the 3D view draws with the game's VSWAP (or --vswap FILE)");
    }
    const bool spear = opened.document.gameType().spear;
    // The definitions path follows the same rule as definitionsFor. The classes, palette and
    // fig.bmp come from the data folder, and the palette file depends on whether the game type is
    // Spear.
    const MapResourceFiles files{definitionsPath ? std::filesystem::path(*definitionsPath)
                                                 : folder / definitionsFolderName
                                                       / suggestDefinitions(map.levelCount(), map.isMaptemp()).fileName,
                                 folder / definitionsFolderName / defaultClassesFile, folder / paletteFileFor(spear),
                                 folder / "fig.bmp", pageFile};
    // The callback passed returns false for every string it is given.
    const MapResources resources(files, [](const std::string&) { return false; });
    // A page problem is reported as a FileError naming the page file, even when the file exists.
    if (!resources.pageProblem().empty()) {
        throw FileError(pageFile, resources.pageProblem());
    }
    const int listPosition = opened.document.currentListPosition();
    // The picture is drawn from the chosen level and its list position, then written as BMP with
    // the resources' palette.
    const IndexedImage picture = render3D(view3DSources(resources, level, listPosition, spear),
                                          view3DRequest(resources.definitions(), viewer, *facing, sky));
    writeFileAtomic(positional[2], view3DBmp(picture, resources.palette()));
    out << "Wrote " << positional[2] << "\n";
    return 0;
}

} // namespace

// The first argument picks the action, and the remaining arguments go to its handler without it.
// --help or -h prints the usage on stdout with status 0. An empty list or an unknown action prints
// the usage on stderr.
int runMaps(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) {
        return usageFailure(err);
    }
    const std::string& action = arguments[0];
    if (action == "--help" || action == "-h") {
        out << usage;
        return 0;
    }
    const Arguments rest(arguments.begin() + 1, arguments.end());
    if (action == "info") {
        return info(rest, out, err);
    }
    if (action == "save") {
        return save(rest, out, err);
    }
    if (action == "export-level") {
        return exportLevel(rest, out, err);
    }
    if (action == "import-level") {
        return importLevel(rest, out, err);
    }
    if (action == "render") {
        return render(rest, out, err);
    }
    if (action == "codes") {
        return codes(rest, out, err);
    }
    if (action == "stats") {
        return stats(rest, out, err);
    }
    if (action == "view3d") {
        return view3d(rest, out, err);
    }
    if (action == "savegame") {
        return runMapsSavegame(rest, out, err);
    }
    return usageFailure(err);
}

} // namespace wolf::cli
