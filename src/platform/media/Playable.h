// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::media {

// What a media device plays, whatever the kind of file: a WAV clip or a MIDI tune. Each keeps its
// own position, so "play" after "stop" goes on from there and "rewind" moves back to the start.
class Playable {
public:
    virtual ~Playable() = default;

    virtual bool load(const QString& path) = 0;
    virtual void unload() = 0;
    virtual bool isLoaded() const = 0;

    // Plays from the current position; a sound still playing starts again from the start; at the end nothing.
    virtual bool play() = 0;
    virtual bool rewind() = 0;
    virtual bool stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool atStart() const = 0;

protected:
    Playable() = default;
    Playable(const Playable&) = default;
    Playable& operator=(const Playable&) = default;
};

} // namespace platform::media
