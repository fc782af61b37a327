#pragma once

#include <vector>

namespace wolf::page {

// Which pointer each frame of the preview's animation shows: either every
// step-th pointer from the current one ("II", "IIII", "I I I I"), or, with
// two or more items selected, exactly the selected items in list order.
class Animation {
public:
    void setPattern(int frames, int step);
    // Starts from `current`; `selected` are the pointers of the selected items.
    void start(int current, std::vector<int> selected);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    int frameCount() const;

    // A timer tick while running: the next frame's pointer.
    int tick();
    // "<" and ">": the manual frame moved by `direction` from `current`.
    int step(int current, int direction);

private:
    int pointerOf(int frame) const;

    int frames_ = 4;
    int step_ = 8;
    int base_ = 0;
    std::vector<int> selection_;
    int counter_ = 0;
    int manual_ = 0;
    bool running_ = false;
};

} // namespace wolf::page
