/*
 * Lays out a page file from its walls, sprites and sounds. The chunk list holds the walls, the
 * sprites, each sound cut into 4096-byte pages, and last the sound info page of (first page,
 * length) entries plus zero entries. Offsets are assigned after the header, optionally on 512-byte
 * boundaries. The header, tables and chunks are then written in that order.
 */
#include "pagebuilder.h"

#include "pagefile.h"

#include <algorithm>

namespace wolf::page {

Bytes buildPageFile(const PageContents& contents)
{
    std::vector<Bytes> chunks = contents.walls;
    chunks.insert(chunks.end(), contents.sprites.begin(), contents.sprites.end());
    ByteWriter info;
    std::int64_t page = 0;
    for (const Bytes& sound : contents.sounds) {
        // The first page counts from the first sound pointer, so the first sound's page is 0.
        info.u16(static_cast<std::uint16_t>(page));
        info.u16(static_cast<std::uint16_t>(sound.size()));
        const std::int64_t pages = soundPages(static_cast<std::int64_t>(sound.size()));
        for (std::int64_t j = 0; j < pages; ++j) {
            // The last page takes only the rest: a 5000-byte sound gives pages 0–4096 and
            // 4096–5000, and an empty sound still takes one empty page.
            const auto from = static_cast<std::size_t>(
                std::min<std::int64_t>(j * PageFile::pageSize, static_cast<std::int64_t>(sound.size())));
            const auto to = static_cast<std::size_t>(
                std::min<std::int64_t>((j + 1) * PageFile::pageSize, static_cast<std::int64_t>(sound.size())));
            chunks.emplace_back(sound.begin() + static_cast<std::ptrdiff_t>(from),
                                sound.begin() + static_cast<std::ptrdiff_t>(to));
        }
        page += pages;
    }
    for (int spare = 0; spare < contents.spareSoundEntries; ++spare) {
        info.u32(0);
    }
    chunks.push_back(info.take());

    const auto count = static_cast<std::uint16_t>(chunks.size());
    // Three header words are followed by a 4-byte offset and a 2-byte length per pointer, so 10
    // chunks give 66 bytes, aligned up to 512.
    const std::size_t headerSize = 6 + 6 * static_cast<std::size_t>(count);
    auto aligned = [&](std::size_t pos) { return contents.align512 ? (pos + 511) / 512 * 512 : pos; };
    std::vector<std::size_t> offsets;
    std::size_t pos = aligned(headerSize);
    for (const Bytes& chunk : chunks) {
        // An empty chunk gets offset 0 and takes no space.
        offsets.push_back(chunk.empty() ? 0 : pos);
        if (!chunk.empty()) {
            pos = aligned(pos + chunk.size());
        }
    }
    ByteWriter out;
    out.u16(count);
    out.u16(static_cast<std::uint16_t>(contents.walls.size()));
    out.u16(static_cast<std::uint16_t>(contents.walls.size() + contents.sprites.size()));
    for (std::size_t offset : offsets) {
        out.u32(static_cast<std::uint32_t>(offset));
    }
    for (const Bytes& chunk : chunks) {
        out.u16(static_cast<std::uint16_t>(chunk.size()));
    }
    Bytes file = out.take();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].empty()) {
            continue;
        }
        // Offsets only grow, so resize pads with zeros up to the chunk's start.
        file.resize(offsets[i], 0);
        file.insert(file.end(), chunks[i].begin(), chunks[i].end());
    }
    return file;
}

} // namespace wolf::page
