#pragma once

/// Hears how far a long compression has come; a progress bar implements it. The answers are not used here.
class Archive_Progress {
public:
    virtual ~Archive_Progress() = default;

    /// The position is the number of bytes consumed so far.
    virtual bool update(unsigned position, bool force) = 0;
    virtual bool update_steps(long steps) = 0;
};
