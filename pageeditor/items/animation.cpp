/*
 * Picks the pointer each preview frame shows. start and tick cycle through either the selected
 * pointers or a base-plus-step pattern, while step moves a separate manual frame and drops any
 * selection.
 */
#include "animation.h"

namespace wolf::page {

void Animation::setPattern(int frames, int step)
{
    frames_ = frames;
    step_ = step;
}

void Animation::start(int current, std::vector<int> selected)
{
    base_ = current;
    selection_ = selected.size() >= 2 ? std::move(selected) : std::vector<int>{};
    counter_ = 0;
    running_ = true;
}

int Animation::frameCount() const
{
    return selection_.empty() ? frames_ : static_cast<int>(selection_.size());
}

int Animation::tick()
{
    // The first tick yields frame 1, not 0: with 4 frames and step 8 from pointer 100, ticks give
    // 108, 116, 124, 100.
    const int frame = (counter_ + 1) % frameCount();
    ++counter_;
    return pointerOf(frame);
}

int Animation::step(int current, int direction)
{
    base_ = current;
    selection_.clear();
    // Wraps negative moves: manual 0 with direction -1 and 4 frames gives 3.
    manual_ = ((manual_ + direction) % frames_ + frames_) % frames_;
    return pointerOf(manual_);
}

int Animation::pointerOf(int frame) const
{
    if (!selection_.empty()) {
        return selection_[static_cast<std::size_t>(frame)];
    }
    return base_ + frame * step_;
}

} // namespace wolf::page
