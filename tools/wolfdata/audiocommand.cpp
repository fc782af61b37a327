#include "command.h"

#include "audioeditor/audiopair.h"

#include "common/error.h"
#include "common/files.h"

#include <cstdio>
#include <ostream>

namespace wolf::cli {

namespace {

constexpr const char* usage = "usage: wolfdata audio info AUDIOT-FILE\n"
                              "       wolfdata audio export AUDIOT-FILE DIR\n"
                              "       wolfdata audio replace AUDIOT-FILE N CHUNK-FILE --out DIR\n";

using audio::AudioPair;

int info(const AudioPair& pair, std::ostream& out, std::ostream& err)
{
    out << pair.table.summary() << "\n";
    const std::vector<std::string> list = audio::chunkListFile("", pair.table);
    for (auto line = list.begin() + 2; line != list.end(); ++line) {
        out << *line << "\n";
    }
    try {
        pair.validate();
    } catch (const FileError& error) {
        err << "wolfdata: warning: " << error.what() << "\n";
    }
    return 0;
}

int exportAll(const AudioPair& pair, const std::filesystem::path& dir, std::ostream& out)
{
    pair.validate();
    std::filesystem::create_directories(dir);
    for (int line = 0; line < pair.table.lineCount(); ++line) {
        char name[32];
        std::snprintf(name, sizeof name, "chunk%04d.bin", line);
        writeFileAtomic(dir / name, pair.table.lineBytes(line, pair.audioFile));
    }
    out << pair.table.lineCount() << " chunks written to " << dir.string() << "\n";
    return 0;
}

int replace(const AudioPair& pair, const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 6 || arguments[4] != "--out") {
        err << usage;
        return usageError;
    }
    int line = -1;
    try {
        line = std::stoi(arguments[2]);
    } catch (const std::exception&) {
    }
    pair.validate();
    if (line < 0 || line >= pair.table.lineCount()) {
        err << "wolfdata: there is no chunk " << arguments[2] << " (the file lists " << pair.table.lineCount() << ")\n";
        return 1;
    }
    const audio::ChunkEdit edit = pair.table.replace(line, readFile(arguments[3]));
    const std::filesystem::path dir = arguments[5];
    std::filesystem::create_directories(dir);
    writeFilesAtomic({{dir / pair.headerFile.filename(), edit.header}, {dir / pair.audioFile.filename(), *edit.audio}});
    out << "Chunk " << line << " replaced; written to " << dir.string() << "\n";
    return 0;
}

} // namespace

int runAudio(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const std::string verb = arguments.empty() ? "" : arguments[0];
    const std::size_t expected = verb == "info" ? 2 : verb == "export" ? 3 : verb == "replace" ? 6 : 0;
    if (expected == 0 || arguments.size() != expected) {
        err << usage;
        return usageError;
    }
    const AudioPair pair = AudioPair::read(arguments[1]);
    if (verb == "info") {
        return info(pair, out, err);
    }
    if (verb == "export") {
        return exportAll(pair, arguments[2], out);
    }
    return replace(pair, arguments, out, err);
}

} // namespace wolf::cli
