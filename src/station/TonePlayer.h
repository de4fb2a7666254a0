#pragma once

// The short beeps the keyer gives when a parallel port is opened or closed, where the
// PC speaker once sounded. Beep never blocks and never fails: without sound the
// operator loses a cue, nothing else.
class ITonePlayer
{
public:
    virtual ~ITonePlayer() = default;
    // Queues a tone of hertz (20..20000) lasting ms (1..2000) after the tones still
    // playing, so that two calls sound one after the other.
    virtual void Beep(int hertz, int ms) = 0;
};
