// Reads the level out of a saved game as the map editor does and tells what
// it found; writes the level as a Floedit level file or a picture.
#include "mapssavegame.h"

#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/mapfile/savedgame.h"
#include "mapeditor/view/levelplan.h"

#include "common/error.h"
#include "common/files.h"
#include "common/latin1.h"
#include "common/ui/qimages.h"

#include <QImage>

#include <iostream>
#include <optional>

namespace wolf::cli {

namespace {

using namespace wolf::maps;

// Printed on stderr whenever the savegame arguments do not fit.
const char* const usage = "usage: wolfdata maps savegame SAVEGAME-FILE [--lvl OUT.lvl] [--render OUT.png]\n";

// The description is converted from Latin-1 to UTF-8 before printing. The skill is printed plus
// one, so a stored 0 reads as 1.
void describe(const SavedGame& game, std::ostream& out)
{
    out << "Description: " << latin1ToUtf8(game.description) << "\n";
    out << "Level: " << game.levelNumber << "\n";
    out << "Skill: " << game.skill + 1 << "\n";
    out << "Kind: " << (game.early ? "early" : "later") << " (tile map at " << game.tileMapOffset << ", "
        << (game.savegamLayout ? "SAVEGAM" : "other") << " layout)\n";
    out << "Actor record size: " << game.actorRecordSize << "\n";
    out << "Static object record size: " << game.staticRecordSize << "\n";
    out << "Actors: " << game.actors << "\n";
    out << "Static objects: " << game.statics << "\n";
    out << "Doors: " << game.doors << "\n";
}

} // namespace

// Options may come in any order. The first bare argument is the save file; a second one, an
// unknown option, or an option given last without a value prints the usage.
int runMapsSavegame(const Arguments& args, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> savePath;
    std::optional<std::string> lvlPath;
    std::optional<std::string> picturePath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lvl" && i + 1 < args.size()) {
            lvlPath = args[++i];
        } else if (args[i] == "--render" && i + 1 < args.size()) {
            picturePath = args[++i];
        } else if (!savePath && !args[i].starts_with("-")) {
            savePath = args[i];
        } else {
            err << usage;
            return usageError;
        }
    }
    if (!savePath) {
        err << usage;
        return usageError;
    }
    LevelBuffer level;
    const SavedGameRead read = readSavedGame(readFile(*savePath), *savePath, LevelBuffer::maxPlanes, level);
    // The reader's messages are printed before found is checked, so they show even when no level
    // was found and the status is 1.
    for (const SavedGameMessage& message : read.game.messages) {
        err << *savePath << ": " << message.text << "\n";
    }
    if (!read.found) {
        err << noLevelFoundMessage(*savePath) << "\n";
        return 1;
    }
    describe(read.game, out);
    // The .lvl file is written before the picture, so a picture that fails to save throws after
    // the .lvl is already on disk.
    if (lvlPath) {
        // Unlike export-level, this call also passes the output path to exportLevelFile.
        writeFileAtomic(*lvlPath, exportLevelFile(level, *lvlPath));
        out << "Wrote " << *lvlPath << "\n";
    }
    if (picturePath) {
        const QImage image = toQImage(drawLevelPlan(level));
        if (!image.save(QString::fromStdString(*picturePath), "PNG")) {
            throw FileError(*picturePath, "cannot write the picture");
        }
        out << "Wrote " << *picturePath << "\n";
    }
    return 0;
}

} // namespace wolf::cli
