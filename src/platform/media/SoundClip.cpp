// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/SoundClip.h"

#include "platform/SafeFiles.h"
#include "platform/media/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

namespace platform::media {
namespace {

constexpr int kChunkVolume = AudioSystem::soundVolume;
// Several minutes of sound; the recorder's own file is at most two.
constexpr qint64 kLargestClip = 64 * 1024 * 1024;
// What one clip may cost once the mixer has converted it to its own format: five minutes. A small
// file of few bits at a low rate grows many times over (a 60 MB file at 8 kHz and 8 bits made
// 1.3 GB and held the start-up for seconds), so the cost is told from the header before decoding.
constexpr double kLongestClipSeconds = 5 * 60;
// A sound in a format other than WAV does not tell its length up front; compressed, a small file
// may still hold minutes, so only a small one is taken.
constexpr qint64 kLargestOtherSound = 1024 * 1024;

qint64 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    qint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Whether the mixer's copy of the sound stays within kLongestClipSeconds, as the WAV header tells
// it: the samples the data chunk can hold at the file's own rate, channels and bits per sample.
bool affordable(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return bytes.size() <= kLargestOtherSound;
    qint64 channels = 0, rate = 0, bits = 0, data = -1;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const qint64 size = littleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (bytes.mid(at, 4) == "fmt " && body + 16 <= bytes.size()) {
            channels = littleEndian(bytes, body + 2, 2);
            rate = littleEndian(bytes, body + 4, 4);
            bits = littleEndian(bytes, body + 14, 2);
        } else if (bytes.mid(at, 4) == "data") {
            data = std::min<qint64>(size, bytes.size() - body);
        }
        at = body + size + (size & 1);
    }
    if (channels <= 0 || rate <= 0 || bits <= 0 || data < 0)
        return false;
    const double samples = double(data) * 8 / double(bits * channels);
    return samples / double(rate) <= kLongestClipSeconds;
}

} // namespace

SoundClip::~SoundClip() {
    unload();
}

bool SoundClip::load(const QString& path) {
    unload();
    // The mixer converts a file to the open device's format, so loading needs the output running.
    if (!AudioSystem::wakeOutput())
        return false;
    // Read here, not by the mixer from the path: only a regular file that the disk gives up in time.
    const FileRead file = readRegularFile(path, kLargestClip);
    if (!file.ok() || !affordable(file.bytes))
        return false;
    SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.constData(), static_cast<int>(file.bytes.size()));
    chunk_.reset(bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr);
    if (!chunk_)
        return false;
    Mix_VolumeChunk(chunk_.get(), kChunkVolume);
    return true;
}

void SoundClip::unload() {
    halt();
    tail_.reset();
    chunk_.reset();
    position_ = 0;
    followsPlayback_ = false;
}

bool SoundClip::play() {
    if (!chunk_)
        return false;
    if (isPlaying())
        return startAt(0);
    if (reachedEnd())
        return false;
    return startAt(position_);
}

bool SoundClip::rewind() {
    if (!chunk_)
        return false;
    position_ = 0;
    followsPlayback_ = false;
    return true;
}

bool SoundClip::stop() {
    if (!isPlaying())
        return false;
    position_ = currentFrame();
    followsPlayback_ = false;
    halt();
    return true;
}

bool SoundClip::isPlaying() const {
    // After a quiet spell the mixer's channels are gone (asking about one then would crash): nothing plays.
    if (channel_ < 0 || !chunk_ || !AudioSystem::outputRunning() || Mix_Playing(channel_) == 0)
        return false;
    // The channel may have finished and been taken by another device's clip.
    const Mix_Chunk* onChannel = Mix_GetChunk(channel_);
    return onChannel == chunk_.get() || (tail_ && onChannel == tail_.get());
}

bool SoundClip::atStart() const {
    return chunk_ && !followsPlayback_ && position_ == 0;
}

int64_t SoundClip::lengthFrames() const {
    return chunk_ ? chunk_->alen / AudioSystem::bytesPerFrame : 0;
}

int64_t SoundClip::currentFrame() const {
    if (!followsPlayback_)
        return position_;
    if (!isPlaying())
        return lengthFrames();
    // The mixer does not report a channel's position; the clock is close enough for resuming after a stop.
    const auto elapsedMs = static_cast<int64_t>(SDL_GetTicks64() - playStartTicks_);
    return std::min(lengthFrames(), playStartFrame_ + elapsedMs * AudioSystem::sampleRate / 1000);
}

bool SoundClip::reachedEnd() const {
    return currentFrame() >= lengthFrames();
}

bool SoundClip::startAt(int64_t frame) {
    if (!AudioSystem::wakeOutput())
        return false;
    halt();
    tail_.reset();
    Mix_Chunk* toPlay = chunk_.get();
    if (frame > 0) {
        const auto offset = static_cast<Uint32>(frame * AudioSystem::bytesPerFrame);
        tail_.reset(Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset));
        if (!tail_)
            return false;
        Mix_VolumeChunk(tail_.get(), kChunkVolume);
        toPlay = tail_.get();
    }
    channel_ = Mix_PlayChannel(-1, toPlay, 0);
    if (channel_ < 0)
        return false;
    followsPlayback_ = true;
    playStartFrame_ = frame;
    playStartTicks_ = SDL_GetTicks64();
    return true;
}

void SoundClip::halt() {
    if (isPlaying())
        Mix_HaltChannel(channel_);
    channel_ = -1;
}

} // namespace platform::media
