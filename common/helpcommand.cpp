/*
 * Builds the help viewer's program and argument list from the first line of the launcher file,
 * splitting words itself rather than through a shell.
 */
#include "helpcommand.h"

#include "error.h"
#include "files.h"

namespace wolf {

std::vector<std::string> splitCommandLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    // Example: `view "my docs" -x` gives view, my docs and -x; the quotes are dropped, `""` gives
    // one empty word because a quote sets inWord, and an unclosed quote runs to the end of the
    // line.
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

HelpCommand helpCommand(const ProgramFolders& folders, const std::string& helpFile)
{
    const std::filesystem::path ownLauncher = folders.work / "hexe.txt";
    // The work folder's hexe.txt wins whenever it exists; otherwise the data folder's is used.
    const std::filesystem::path launcher = fileExists(ownLauncher) ? ownLauncher : folders.data / "hexe.txt";
    std::vector<std::string> words = splitCommandLine(firstLine(launcher));
    if (words.empty()) {
        throw FileError(launcher, "the first line names no help viewer");
    }
    // The first word is the program and the rest are its arguments; the help file path is then
    // appended as one last argument.
    HelpCommand command{words.front(), {words.begin() + 1, words.end()}};
    command.arguments.push_back((folders.data / helpFile).string());
    return command;
}

} // namespace wolf
