/*
 * Holds the page file the editor has open through a FileDocument, which keeps the work copy, its
 * undo copy and the instance's files. PageDocument adds the page editor's work file names and the
 * 1.0 check. It also parses the work copy as a PageFile and supplies the texts of the save
 * question. Work copy index 0 is the only one it reads.
 */
#include "pagedocument.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/workfiles.h"

#include <algorithm>
#include <cctype>

namespace wolf::page {

namespace {

bool hasMapTemp(const std::filesystem::path& folder)
{
    std::error_code error;
    // With an error code, a folder that cannot be listed yields no entries and counts as having no
    // MAPTEMP file instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string stem = entry.path().stem().string();
        // The stem is compared in upper case, so "maptemp.dat" counts, but a file named MAPTEMP
        // without an extension does not.
        std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
        if (stem == "MAPTEMP" && entry.path().has_extension()) {
            return true;
        }
    }
    return false;
}

} // namespace

PageDocument::PageDocument(std::filesystem::path workFolder, const Clock& clock)
    : files_(workFolder, workCopyNames(), workfile::pageLog, clock)
{
}

bool PageDocument::isVersion10(const std::filesystem::path& gameFile)
{
    return hasMapTemp(folderOf(gameFile));
}

// A single copy set is named, which is why read and path use index 0.
WorkCopyNames PageDocument::workCopyNames()
{
    // The imported sound is the instance's own; the exchange files go with
    // the last instance, so nothing of a session is left for the next one to
    // mistake for its own.
    using namespace workfile;
    return {.copies = {{.prefix = std::string(pageWork), .undo = std::string(pageUndo)}},
            .privateFiles = {std::string(pageSound), std::string(pageSoundCopy)},
            .exchangeFiles = {std::string(pageExchangePicture), std::string(pageExchangeRawSprite),
                              std::string(pageExchangeSound), std::string(pageExchangeNote),
                              std::string(pageScreenshot)},
            .marker = std::string(pageMarker)};
}

void PageDocument::open(const std::filesystem::path& gameFile)
{
    files_.open({gameFile}, 0);
    // Set only after the open succeeds, so an open that throws leaves the previous flag.
    version10_ = isVersion10(gameFile);
    files_.log().startRun(gameFile.filename());
}

PageFile PageDocument::read() const
{
    return readPageFile(files_.read(0), path());
}

void PageDocument::commit(const Bytes& rebuilt)
{
    files_.commit({rebuilt});
}

void PageDocument::undo()
{
    files_.undo("   Changes Undone");
}

Outcome PageDocument::save(Prompts& prompts)
{
    static const SaveTexts texts{"Save VSWAP file?", " with backup", " with backup overwriting old"};
    return files_.save(prompts, texts);
}

Outcome PageDocument::restore(Prompts& prompts)
{
    return files_.restore(prompts);
}

bool PageDocument::backupExists() const
{
    // Checks isOpen first, so no game file is looked at when none is open.
    return isOpen() && hasBackup(gameFile());
}

void PageDocument::close()
{
    files_.close();
}

} // namespace wolf::page
