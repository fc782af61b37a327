#include "command.h"
#include "programfolder.h"

#include "mapeditor/definitions/codeusage.h"
#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/definitions/definitionsfile.h"

#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapsave.h"

#include "common/error.h"
#include "common/files.h"
#include "common/numbertext.h"
#include "common/random.h"

#include <QImage>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

namespace wolf::cli {

namespace {

using namespace wolf::maps;

const char* const usage = "usage: wolfdata maps info MAPFILE\n"
                          "       wolfdata maps save MAPFILE --compression none|rlew|carmack [--ignore-floors] "
                          "--out DIR\n"
                          "       wolfdata maps export-level MAPFILE N FILE.lvl\n"
                          "       wolfdata maps import-level MAPFILE N FILE.lvl --out DIR\n"
                          "       wolfdata maps render MAPFILE N FILE.png\n"
                          "       wolfdata maps codes MAPFILE [N] [--definitions FILE]\n";

int usageFailure(std::ostream& err)
{
    err << usage;
    return usageError;
}

// Opens the map file as the editor does; the panel text goes to `err`.
std::unique_ptr<MapFile> openMap(const std::filesystem::path& path, std::ostream& err)
{
    SeededRandom random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    OpenHooks hooks{random, {}, {}};
    OpenResult result = MapFile::open(path, hooks);
    if (!result.file) {
        throw FileError(path, result.fatalMessage);
    }
    if (!result.panelMessage.empty()) {
        err << path.string() << ": " << result.panelMessage << "\n";
    }
    return std::move(result.file);
}

int levelArgument(const MapFile& map, const std::string& text)
{
    int number = 0;
    try {
        number = std::stoi(text);
    } catch (const std::exception&) {
        number = 0;
    }
    if (number < 1 || number > map.levelCount()) {
        throw FileError(map.path(), "there is no level " + text + " (the file has " + std::to_string(map.levelCount())
                                        + " levels, counted from 1)");
    }
    return map.store().filePositionOf(number - 1);
}

void writeSaved(const MapFile& map, const SavedFiles& files, const std::filesystem::path& outDir, std::ostream& out)
{
    std::filesystem::create_directories(outDir);
    const auto mapOut = outDir / map.path().filename();
    const auto headOut = outDir / map.mapheadPath().filename();
    writeFilesAtomic({{mapOut, files.map}, {headOut, files.maphead}});
    out << "Wrote " << mapOut.string() << " and " << headOut.string() << "\n";
}

int info(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        return usageFailure(err);
    }
    const auto map = openMap(args[0], err);
    const GameType type = nameGameType(looksLikeSpear(map->levelCount()), map->levelCount(), map->isMaptemp());
    out << "Game type: " << type.name << "\n";
    out << "Compression: " << compressionKey(map->sourceCompression()) << "\n";
    out << "Levels: " << map->levelCount() << "\n";
    for (int list = 0; list < map->levelCount(); ++list) {
        const LevelHeader header = map->store().header(map->store().filePositionOf(list));
        out << map->store().listEntry(list) << "  " << header.width << " x " << header.height << "  "
            << header.planeCount() << " planes\n";
    }
    return 0;
}

std::optional<Compression> compressionFromKey(const std::string& key)
{
    for (const Compression c : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        if (compressionKey(c) == key) {
            return c;
        }
    }
    return std::nullopt;
}

int save(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> mapPath;
    std::optional<Compression> compression;
    std::optional<std::string> outDir;
    bool ignoreFloors = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--compression" && i + 1 < args.size()) {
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
    if (!mapPath || !compression || !outDir) {
        return usageFailure(err);
    }
    const auto map = openMap(*mapPath, err);
    writeSaved(*map, buildSavedFiles(*map, *compression, ignoreFloors), *outDir, out);
    return 0;
}

int exportLevel(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 3) {
        return usageFailure(err);
    }
    const auto map = openMap(args[0], err);
    LevelBuffer buffer;
    map->store().load(levelArgument(*map, args[1]), buffer, {});
    writeFileAtomic(args[2], exportLevelFile(buffer));
    out << "Wrote " << args[2] << "\n";
    return 0;
}

int importLevel(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 5 || args[3] != "--out") {
        return usageFailure(err);
    }
    const auto map = openMap(args[0], err);
    const int file = levelArgument(*map, args[1]);
    LevelBuffer buffer;
    map->store().load(file, buffer, {});
    importLevelFile(readFile(args[2]), args[2], buffer.planes(), buffer);
    map->store().store(file, buffer, buffer.width(), buffer.height());
    writeSaved(*map, buildSavedFiles(*map, map->sourceCompression(), false), args[4], out);
    return 0;
}

// Plane 0 as coloured tiles (walls by code, doors, floor areas), plane 1 as a
// dot in the tile (player start, guards, other objects).
QRgb tileColour(std::uint16_t code)
{
    if (code == 0) {
        return qRgb(0, 0, 0);
    }
    if (code < 64) {
        return qRgb(80 + (code * 37) % 120, 80 + (code * 53) % 100, 90 + (code * 29) % 110);
    }
    if (code >= 90 && code <= 101) {
        return qRgb(200, 150, 40);
    }
    if (code >= 106 && code <= 143) {
        return qRgb(40 + (code - 106) * 2, 40 + (code - 106) * 2, 48 + (code - 106) * 2);
    }
    return qRgb(120, 0, 120);
}

std::optional<QRgb> objectColour(std::uint16_t code)
{
    if (code == 0) {
        return std::nullopt;
    }
    if (code >= 19 && code <= 22) {
        return qRgb(0, 230, 0);
    }
    if (code >= 23 && code <= 74) {
        return qRgb(60, 140, 255);
    }
    if (code >= 108) {
        return qRgb(230, 30, 30);
    }
    return qRgb(255, 255, 255);
}

int render(const Arguments& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 3) {
        return usageFailure(err);
    }
    const auto map = openMap(args[0], err);
    LevelBuffer buffer;
    map->store().load(levelArgument(*map, args[1]), buffer, {});
    constexpr int tile = 8;
    QImage image(buffer.width() * tile, buffer.height() * tile, QImage::Format_RGB32);
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            const QRgb ground = tileColour(buffer.cell(0, x, y));
            const auto object = objectColour(buffer.cell(1, x, y));
            for (int dy = 0; dy < tile; ++dy) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * tile + dy));
                for (int dx = 0; dx < tile; ++dx) {
                    const bool dot = object && dx >= 2 && dx < tile - 2 && dy >= 2 && dy < tile - 2;
                    line[x * tile + dx] = dot ? *object : ground;
                }
            }
        }
    }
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
    const std::filesystem::path path = named ? std::filesystem::path(*named)
                                             : programFolder() / definitionsFolderName
                                                   / suggestDefinitions(map.levelCount(), map.isMaptemp()).fileName;
    return Definitions(readDefinitionsFile(path).lines);
}

// The name part of a description: the columns after it hold numbers.
std::string nameOf(std::string description)
{
    description.erase(std::min(description.find("  "), description.size()));
    return description;
}

// Lists every code of planes 0 and 1 with its count and name; status 3 when
// a code has no definition.
int codes(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> mapPath;
    std::optional<std::string> level;
    std::optional<std::string> definitionsPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--definitions" && i + 1 < args.size()) {
            definitionsPath = args[++i];
        } else if (!mapPath) {
            mapPath = args[i];
        } else if (!level) {
            level = args[i];
        } else {
            return usageFailure(err);
        }
    }
    if (!mapPath) {
        return usageFailure(err);
    }
    const auto map = openMap(*mapPath, err);
    const Definitions definitions = definitionsFor(*map, definitionsPath);
    bool undefined = false;
    for (int list = 0; list < map->levelCount(); ++list) {
        if (level && map->store().filePositionOf(list) != levelArgument(*map, *level)) {
            continue;
        }
        LevelBuffer buffer;
        map->store().load(map->store().filePositionOf(list), buffer, {});
        out << map->store().listEntry(list) << "\n";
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
                undefined = undefined || !use.defined;
            }
        }
    }
    return undefined ? 3 : 0;
}

} // namespace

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
    return usageFailure(err);
}

} // namespace wolf::cli
