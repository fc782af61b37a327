#include "viewcanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace wolf::maps {

namespace {

// Screen row y of a face of half-height `half` shows texture row
// (y + half) x height / (2 half). These step through the rows from `top`
// without dividing per row.
class RowSteps {
public:
    RowSteps(int half, int top, int height)
        : rows_(2 * half)
        , whole_(height / rows_)
        , rest_(height % rows_)
    {
        const long long texels = static_cast<long long>(top + half) * height;
        row_ = static_cast<int>(texels / rows_);
        remainder_ = static_cast<int>(texels % rows_);
    }

    int row() const { return row_; }
    // One screen row down.
    void next()
    {
        row_ += whole_;
        remainder_ += rest_;
        const bool carry = remainder_ >= rows_;
        remainder_ -= carry ? rows_ : 0;
        row_ += carry ? 1 : 0;
    }

private:
    int rows_;
    int whole_;
    int rest_;
    int row_ = 0;
    int remainder_ = 0;
};

// The same rows as runs, for faces at least as high as the texture (every
// texture row then shows on one screen row or more): each texture row from
// the one at `top` on, with the screen row where the next one starts.
class RowRuns {
public:
    RowRuns(int half, int top, int height)
        : half_(half)
        , height_(height)
        , whole_(2 * half / height)
        , rest_(2 * half % height)
    {
        const long long rows = 2LL * half;
        row_ = static_cast<int>(static_cast<long long>(top + half) * height / rows);
        // Texture row v starts at screen row ceil(v x rows / height) - half.
        const long long start = (row_ + 1) * rows;
        next_ = static_cast<int>((start + height - 1) / height);
        shortfall_ = static_cast<int>(static_cast<long long>(next_) * height - start);
    }

    int row() const { return row_; }
    int nextStart() const { return next_ - half_; }
    void advance()
    {
        ++row_;
        next_ += whole_;
        shortfall_ -= rest_;
        if (shortfall_ < 0) {
            shortfall_ += height_;
            ++next_;
        }
    }

private:
    int half_;
    int height_;
    int whole_;
    int rest_;
    int row_ = 0;
    int next_ = 0;      // ceil((row + 1) x rows / height)
    int shortfall_ = 0; // next x height - (row + 1) x rows
};

} // namespace

int toPixel(double value)
{
    // Far beyond the screen is as good as its edge and keeps the cast safe.
    // Rounded half away from zero; the fraction below is exact.
    const double clamped = std::clamp(value, -1.0e6, 1.0e6);
    const auto whole = static_cast<int>(clamped);
    const double fraction = clamped - whole;
    return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

ViewCanvas::ViewCanvas(std::uint8_t ceiling, std::uint8_t floor)
{
    picture_.width = screen::width;
    picture_.height = screen::height;
    const auto all = static_cast<std::size_t>(screen::height) * screen::width;
    picture_.pixels.reserve(all);
    picture_.pixels.assign(static_cast<std::size_t>(screen::halfHeight) * screen::width, ceiling);
    picture_.pixels.resize(all, floor);
}

void ViewCanvas::drawFace(double xa, double xb, double ha, double hb, const PageTexture& face)
{
    const IndexedImage& texture = face.picture;
    const int from = toPixel(xa);
    const int to = toPixel(xb);
    if (to <= from || texture.width < 1 || texture.height < 1 || ha <= 0 || hb <= 0) {
        return;
    }
    ++faces_;
    const int first = std::max(from, -screen::halfWidth);
    const int last = std::min(to, screen::halfWidth);
    if (first >= last) {
        return;
    }
    const double span = to - from;
    if (ha == hb) {
        drawUpright(from, span, first, last, toPixel(ha), face);
        return;
    }
    for (int x = first; x < last; ++x) {
        const double h = ha + (hb - ha) * (x - from) / span;
        const int half = toPixel(h);
        if (half < 1) {
            continue;
        }
        const double column = std::abs(texture.width * screen::halfHeight * (1.0 / ha - 1.0 / h));
        drawColumn(x, half, std::clamp(static_cast<int>(column), 0, texture.width - 1), texture);
    }
}

// A face of one height: every column steps through the same texture rows,
// so the picture is drawn a row at a time, and a row that shows the same
// texture row as the one above it without transparent texels is a copy.
void ViewCanvas::drawUpright(int from, double span, int first, int last, int half, const PageTexture& face)
{
    const IndexedImage& texture = face.picture;
    if (half < 1) {
        return;
    }
    const int count = last - first;
    // Texture column (x - from) x width / span, whole numbers all: stepped
    // as a quotient and remainder.
    std::array<int, screen::width> across{};
    const auto columns = static_cast<int>(span);
    const int whole = texture.width / columns;
    const int rest = texture.width % columns;
    const long long start = static_cast<long long>(first - from) * texture.width;
    auto column = static_cast<int>(start / columns);
    auto remainder = static_cast<int>(start % columns);
    for (int i = 0; i < count; ++i) {
        across[static_cast<std::size_t>(i)] = std::min(column, texture.width - 1);
        column += whole;
        remainder += rest;
        if (remainder >= columns) {
            remainder -= columns;
            ++column;
        }
    }
    const int top = std::max(-half, -screen::halfHeight);
    const int bottom = std::min(half, screen::halfHeight - 1);
    const auto rowBytes = static_cast<std::size_t>(count);
    RowSteps rows(half, top, texture.height);
    std::array<std::uint8_t, screen::width> under{};
    int shownRow = -1;
    bool opaque = false;
    std::uint8_t* previous = nullptr;
    for (int y = top; y <= bottom; ++y, rows.next()) {
        const int v = std::min(rows.row(), texture.height - 1);
        std::uint8_t* target =
            &picture_.pixels[pixelIndex(screen::width, first + screen::halfWidth, y + screen::halfHeight)];
        if (v == shownRow && opaque) {
            std::memcpy(target, previous, rowBytes);
        } else {
            const std::uint8_t* texels = &texture.pixels[pixelIndex(texture.width, 0, v)];
            if (face.seeThrough) {
                std::memcpy(under.data(), target, rowBytes);
            }
            for (int i = 0; i < count; ++i) {
                target[i] = texels[across[static_cast<std::size_t>(i)]];
            }
            // Drawn whole; the pixels under transparent texels are put back.
            opaque = !face.seeThrough || std::memchr(target, transparentTexel, rowBytes) == nullptr;
            if (!opaque) {
                for (std::size_t i = 0; i < rowBytes; ++i) {
                    target[i] = target[i] == transparentTexel ? under[i] : target[i];
                }
            }
            shownRow = v;
        }
        previous = target;
    }
}

// One column of a face whose height changes across it: each texture row
// covers a run of screen rows, drawn without dividing per pixel.
void ViewCanvas::drawColumn(int x, int half, int u, const IndexedImage& texture)
{
    constexpr int runsFrom = 4; // screen rows per texture row
    const int top = std::max(-half, -screen::halfHeight);
    const int bottom = std::min(half, screen::halfHeight - 1);
    const std::uint8_t* texels = texture.pixels.data() + u;
    const auto stride = static_cast<std::size_t>(texture.width);
    std::uint8_t* target = &picture_.pixels[pixelIndex(screen::width, x + screen::halfWidth, top + screen::halfHeight)];
    if (2 * half < runsFrom * texture.height) {
        // A texture row for every screen row: texture rows repeat too
        // little for runs to pay.
        RowSteps rows(half, top, texture.height);
        for (int y = top; y <= bottom; ++y, rows.next(), target += screen::width) {
            const std::uint8_t texel =
                texels[static_cast<std::size_t>(std::min(rows.row(), texture.height - 1)) * stride];
            *target = texel != transparentTexel ? texel : *target;
        }
        return;
    }
    RowRuns runs(half, top, texture.height);
    for (int y = top; y <= bottom; runs.advance()) {
        const int end = std::min(runs.nextStart(), bottom + 1);
        const auto row = static_cast<std::size_t>(std::min(runs.row(), texture.height - 1));
        const std::uint8_t texel = texels[row * stride];
        if (texel != transparentTexel) {
            for (int k = y; k < end; ++k, target += screen::width) {
                *target = texel;
            }
        } else {
            target += static_cast<std::ptrdiff_t>(end - y) * screen::width;
        }
        y = end;
    }
}

} // namespace wolf::maps
