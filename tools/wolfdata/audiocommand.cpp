/*
 * Implements the "wolfdata audio" subcommands on an audio file and its table, read together as an
 * `AudioPair`. `runAudio` checks the verb and the argument count, reads the pair, and dispatches
 * to the info listing, a raw export of every line, a WAV render of one chunk, or a replacement
 * done through the editor's `AudioDocument`. Export, render and replace validate the pair first.
 * Info only warns when validation fails, so damaged files can still be listed.
 */
#include "command.h"
#include "numberargument.h"

#include "audioeditor/audiodocument.h"
#include "audioeditor/audiopair.h"
#include "audioeditor/render/chunkplay.h"
#include "audioeditor/render/chunkrender.h"

#include "common/clock.h"
#include "common/error.h"
#include "common/files.h"
#include "common/privatefolder.h"

#include <cstdio>
#include <ostream>

namespace wolf::cli {

namespace {

constexpr const char* usage = "usage: wolfdata audio info AUDIOT-FILE\n"
                              "       wolfdata audio export AUDIOT-FILE DIR\n"
                              "       wolfdata audio render AUDIOT-FILE N OUT.wav\n"
                              "       wolfdata audio replace AUDIOT-FILE N CHUNK-FILE --out DIR\n";

using audio::AudioPair;

// What list line `line` holds and how long it plays: "music 61.28 s",
// "digitised placeholder", "AdLib, not played: …".
std::string playText(const AudioPair& pair, int line)
{
    // The table can list more lines than chunks; lines past `chunkCount` are labelled rather than
    // decoded.
    if (line >= pair.table.chunkCount()) {
        return "extra data";
    }
    Bytes bytes;
    try {
        bytes = pair.table.lineBytes(line, pair.audioFile);
    } catch (const FileError&) {
        return "outside the file";
    }
    const audio::ChunkPlay play = audio::chunkPlay(line, pair.table.chunkCount(), std::move(bytes));
    const std::string name = audio::kindName(play.kind);
    // A duration or a problem is shown only for PC speaker, AdLib and music chunks; other kinds
    // show just their name.
    if (play.kind != audio::ChunkKind::PcSpeaker && play.kind != audio::ChunkKind::AdLib
        && play.kind != audio::ChunkKind::Music) {
        return name;
    }
    if (!play.playable()) {
        return name + ", not played: " + play.problem;
    }
    return name + " " + audio::durationText(play.seconds);
}

int info(const AudioPair& pair, std::ostream& out, std::ostream& err)
{
    out << pair.table.summary() << "\n";
    const std::vector<std::string> list = audio::chunkListFile("", pair.table);
    constexpr std::size_t playColumn = 32;
    // `list[2]` is the header line, and the per-line entries start at index 3. The padding is at
    // least one space: a 20-character line gets 12 spaces and a 40-character line gets 1, so long
    // lines push the column to the right.
    out << list[2] << std::string(playColumn - std::min(playColumn - 1, list[2].size()), ' ') << "Kind and duration\n";
    for (std::size_t k = 3; k < list.size(); ++k) {
        const std::string& line = list[k];
        out << line << std::string(playColumn - std::min(playColumn - 1, line.size()), ' ')
            << playText(pair, static_cast<int>(k - 3)) << "\n";
    }
    try {
        // Called after the listing is printed, so a broken pair still gets its full list, followed
        // by a warning on err, and exits with 0.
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
    // Uses `lineCount`, so lines past the last chunk are exported too.
    for (int line = 0; line < pair.table.lineCount(); ++line) {
        char name[32];
        std::snprintf(name, sizeof name, "chunk%04d.bin", line);
        writeFileAtomic(dir / name, pair.table.lineBytes(line, pair.audioFile));
    }
    out << pair.table.lineCount() << " chunks written to " << dir.string() << "\n";
    return 0;
}

// Replaces the chunk through the editor's own document, on a work folder of
// this run's, and writes the game files as the document then has them.
int replace(const AudioPair& pair, const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    // `runAudio` already checked the count; this also requires "--out" in fifth place.
    if (arguments.size() != 6 || arguments[4] != "--out") {
        err << usage;
        return usageError;
    }
    int line = -1;
    try {
        // A value `stoi` cannot parse leaves -1 and is then reported as no such chunk.
        line = std::stoi(arguments[2]);
    } catch (const std::exception&) {
    }
    pair.validate();
    if (line < 0 || line >= pair.table.lineCount()) {
        err << "wolfdata: there is no chunk " << arguments[2] << " (the file lists " << pair.table.lineCount() << ")\n";
        return 1;
    }
    // The document works in a private folder under the system temporary directory, separate from
    // the output folder.
    const PrivateFolder work(std::filesystem::temp_directory_path(), "wolfdata-audio-");
    const SystemClock clock;
    audio::AudioDocument document(work.path(), clock);
    document.open(pair.audioFile);
    document.loadChunkFile(arguments[3]);
    document.replace(line, 0);
    const std::filesystem::path dir = arguments[5];
    std::filesystem::create_directories(dir);
    std::vector<FileContents> written;
    for (const GameFileContents& file : document.currentFiles()) {
        // Every file the document currently holds is written into the output folder under its own
        // name, and all of them are written in one `writeFilesAtomic` call.
        written.push_back({dir / file.name, file.contents});
    }
    writeFilesAtomic(written);
    document.close();
    out << "Chunk " << line << " replaced; written to " << dir.string() << "\n";
    return 0;
}

int render(const AudioPair& pair, const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const int chunk = numberArgument(arguments[2], "a chunk number");
    pair.validate();
    // Checked against `chunkCount`, not `lineCount`, so extra table lines cannot be rendered.
    if (chunk >= pair.table.chunkCount()) {
        err << "wolfdata: there is no chunk " << chunk << " (the file has " << pair.table.chunkCount() << ")\n";
        return 1;
    }
    const audio::ChunkPlay play =
        audio::chunkPlay(chunk, pair.table.chunkCount(), pair.table.lineBytes(chunk, pair.audioFile));
    if (!play.playable()) {
        err << "wolfdata: " << pair.audioFile.string() << ": chunk " << chunk << " (" << audio::kindName(play.kind)
            << ") cannot be played: " << play.problem << "\n";
        return 1;
    }
    // Rendered piece by piece straight into the file: a chunk may claim hours.
    audio::writeRenderedWav(arguments[3], *play.stream());
    out << "Chunk " << chunk << " (" << audio::kindName(play.kind) << ", " << audio::durationText(play.seconds)
        << ") written to " << arguments[3] << "\n";
    return 0;
}

} // namespace

int runAudio(const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    const std::string verb = arguments.empty() ? "" : arguments[0];
    // Counts include the verb: "info" takes the verb and the file, and "replace" takes six in all.
    // An unknown or missing verb maps to 0 and gets the usage text.
    const std::size_t expected = verb == "info"      ? 2
                                 : verb == "export"  ? 3
                                 : verb == "render"  ? 4
                                 : verb == "replace" ? 6
                                                     : 0;
    if (expected == 0 || arguments.size() != expected) {
        err << usage;
        return usageError;
    }
    // The pair is read only after the arguments pass, so a usage error never touches the files.
    const AudioPair pair = AudioPair::read(arguments[1]);
    if (verb == "info") {
        return info(pair, out, err);
    }
    if (verb == "export") {
        return exportAll(pair, arguments[2], out);
    }
    if (verb == "render") {
        return render(pair, arguments, out, err);
    }
    // The verb checks above leave "replace" as the only verb that reaches this line.
    return replace(pair, arguments, out, err);
}

} // namespace wolf::cli
