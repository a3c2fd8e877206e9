#pragma once

#include <string>

namespace zenarch {

// One-shot playback of short clips by name. The headless build plays nothing; the window
// installs a real player. Volume 0 silences every clip (the sound option).
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayOneShot(const std::string& clip) { m_lastClip = clip; }
    void SetVolume(float volume) { m_volume = volume; }
    float Volume() const { return m_volume; }
    // The last clip asked for, so headless tests can see that a sound was played.
    const std::string& LastClip() const { return m_lastClip; }

protected:
    std::string m_lastClip;
    float m_volume = 1.0f;
};

}  // namespace zenarch
