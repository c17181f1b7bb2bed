// Sink of the progress fraction of an image transfer.
#pragma once

class CProgressIF {
public:
    virtual ~CProgressIF() = default;
    // Takes a new progress fraction.
    virtual void SetProgress(float fraction) = 0;
    // The last fraction taken.
    virtual float GetProgress() = 0;
};
