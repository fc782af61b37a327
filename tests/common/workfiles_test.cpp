#include "common/workfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace wolf {

namespace {

std::string lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// Every name the program folder holds besides the work files, as a file
// system that ignores letter case sees it, with and without ".exe".
std::vector<std::string> programFolderNames()
{
    std::vector<std::string> names;
    for (const char* program : programNames) {
        names.push_back(lower(program));
        names.push_back(lower(program) + ".exe");
    }
    for (const char* supplied : suppliedNames) {
        names.push_back(lower(supplied));
    }
    return names;
}

// Whether a work file's name can be `taken`: an instance's file is its name
// with any number before the extension, and a work copy also has its "wk"
// file and its lock.
bool canBe(const WorkFile& file, const std::string& taken)
{
    const std::string name = lower(file.name);
    if (file.owner != WorkFileOwner::Instance) {
        return taken == name;
    }
    const std::size_t dot = name.find('.');
    const std::string stem = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    if (taken.size() <= stem.size() || taken.compare(0, stem.size(), stem) != 0) {
        return false;
    }
    std::size_t end = stem.size();
    while (end < taken.size() && std::isdigit(static_cast<unsigned char>(taken[end]))) {
        ++end;
    }
    if (end == stem.size()) {
        return false;
    }
    const std::string rest = taken.substr(end);
    return rest == extension || (extension.empty() && (rest == "wk" || rest == ".lock"));
}

} // namespace

TEST(WorkFolderFiles, NoWorkFileCanTakeTheNameOfAProgramOrASuppliedFile)
{
    for (const WorkFile& file : workFolderFiles) {
        for (const std::string& taken : programFolderNames()) {
            EXPECT_FALSE(canBe(file, taken)) << file.program << " keeps \"" << file.name << "\", which can be \""
                                             << taken << "\" of the program folder";
        }
    }
}

TEST(WorkFolderFiles, EveryNameHasOneOwnerAndOneMeaning)
{
    std::set<std::pair<std::string, bool>> seen;
    for (const WorkFile& file : workFolderFiles) {
        // A numbered file and a plain one of the same name are different
        // files ("vgexp0" and "vgexp").
        const bool numbered = file.owner == WorkFileOwner::Instance;
        EXPECT_TRUE(seen.insert({lower(file.name), numbered}).second) << file.name << " is listed twice";
        EXPECT_FALSE(file.removedWhen.empty()) << file.name;
    }
    // No plain name can be another editor's numbered file either.
    for (const WorkFile& plain : workFolderFiles) {
        for (const WorkFile& numbered : workFolderFiles) {
            if (plain.owner != WorkFileOwner::Instance && numbered.owner == WorkFileOwner::Instance) {
                EXPECT_FALSE(canBe(numbered, lower(plain.name))) << plain.name << " and " << numbered.name;
            }
        }
    }
}

TEST(WorkFolderFiles, TheClashCheckCatchesTheOldSignalFile)
{
    // GRIMBOL's signal file once was "grimbol": the program itself.
    const WorkFile old{"grimbol", "grimbol", WorkFileOwner::Exchange, "a second after start-up"};
    EXPECT_TRUE(canBe(old, "grimbol"));
    const WorkFile numbered{"selunta", "selunt", WorkFileOwner::Instance, "on close"};
    EXPECT_FALSE(canBe(numbered, "selunta"));
    const WorkFile numberedProgram{"pavolti", "pavolti.ex", WorkFileOwner::Instance, "on close"};
    EXPECT_FALSE(canBe(numberedProgram, "pavolti.exe"));
    const WorkFile digits{"x", "wolfdata", WorkFileOwner::Instance, "on close"};
    EXPECT_TRUE(canBe(digits, "wolfdata7"));
}

} // namespace wolf
