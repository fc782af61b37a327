#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wolf {

// Instances of one editor sharing a work folder number their work copies
// prefix + N. N is the smallest number from 0 whose file does not exist.
int smallestFreeNumber(const std::filesystem::path& folder, const std::string& prefix);

std::filesystem::path numberedFile(const std::filesystem::path& folder, const std::string& prefix, int number);

// When `marker` (a marker or exchange file that a running instance keeps) is
// absent, no other instance runs: every prefix + 0 … 999 left behind by a
// crashed run is deleted. Returns whether the stale files were removed.
bool removeStaleWorkFiles(const std::filesystem::path& folder, const std::string& marker,
                          const std::vector<std::string>& prefixes);

} // namespace wolf
